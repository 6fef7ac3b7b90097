#!/usr/bin/env python3
"""Serves a folder over HTTP on localhost, as a static host does: the
types a page's code and manifest need, and gzip for whoever accepts it
(each file compressed once, as hosts keep their compressed copies).

    web/serve.py <folder> <port>
"""
import gzip
import http.server
import io
import os
import stat
import sys
from functools import partial

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".data": "application/octet-stream", ".flac": "audio/flac"}


_compressed = {}  # path: (size, modification time, gzip bytes)


def compressed(path):
    with open(path, "rb") as f:
        info = os.fstat(f.fileno())
        if not stat.S_ISREG(info.st_mode):
            raise IsADirectoryError(path)
        key = (info.st_size, info.st_mtime_ns)
        hit = _compressed.get(path)
        if hit and hit[0] == key:
            return hit[1]
        body = gzip.compress(f.read(), 6)
    _compressed[path] = (key, body)
    return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # quiet: the tests read the page, not the log

    def send_head(self):
        # Whole files are small here: compress in memory when the client asks.
        if "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        path = self.translate_path(self.path)
        try:
            body = compressed(path)
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), partial(Handler, directory=folder))
    server.serve_forever()


if __name__ == "__main__":
    main()
