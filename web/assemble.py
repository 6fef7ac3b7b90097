#!/usr/bin/env python3
"""Assembles the browser pages from a web build: the start page, a page,
script, code and packed files per program, the voices of each language,
the web app manifests, the service worker, and one self-contained page per
program for opening from the disk.

    web/assemble.py <web build folder> <output folder>
"""
import base64
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
# The licence of the font the pages carry, as Debian ships it beside the font.
FONT_LICENCE = Path("/usr/share/doc/fonts-liberation2/copyright")
PROGRAMS = {
    "abacor": ("Abacor", "The bead trainer: children of 3 to 7 add and subtract 0 to 10 "
                         "with beads, pictures and spoken numbers."),
    "shapor": ("Shapor", "The shape trainer: children of 3 to 7 add and subtract 0 to 10 "
                         "by counting shapes and pictures."),
}


# The single page's code and packed files, inside the page as base64.
INSIDE = """var unpack = function (text) {
  var bytes = atob(text), out = new Uint8Array(bytes.length);
  for (var i = 0; i < bytes.length; ++i) out[i] = bytes.charCodeAt(i);
  return out.buffer;
};
Module.wasmBinary = unpack('@WASM@');
Module.getPreloadedPackage = function () { return unpack('@DATA@'); };"""


def page(program, head, after, script, voices):
    name, summary = PROGRAMS[program]
    text = (HERE / "program.html").read_text()
    for key, value in (("@HEAD@", head), ("@AFTER@", after), ("@SCRIPT@", script),
                       ("@NAME@", name), ("@SUMMARY@", summary), ("@PROGRAM@", program),
                       ("@VOICES@", json.dumps(voices))):
        text = text.replace(key, value)
    return text


def manifest(program):
    name, summary = PROGRAMS[program]
    return json.dumps({
        "id": program + ".html",
        "name": name,
        "short_name": name,
        "description": summary,
        "start_url": program + ".html",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "any",
        "background_color": "#505a64",
        "theme_color": "#505a64",
        "icons": [
            {"src": "icons/" + program + "-128.png", "sizes": "128x128", "type": "image/png"},
            {"src": "icons/" + program + "-256.png", "sizes": "256x256", "type": "image/png"},
            {"src": "icons/" + program + ".svg", "sizes": "any", "type": "image/svg+xml"},
        ],
        "categories": ["education", "kids"],
    }, indent=2) + "\n"


def licences(out):
    """The licences of what the pages hand out, in a folder beside them: the
    programs', every picture's and voice's, and the font's."""
    folder = out / "licences"
    folder.mkdir()
    shutil.copy(ROOT / "LICENSE", folder / "LICENSE")
    shutil.copy(ROOT / "packaging/copyright", folder / "copyright")
    shutil.copy(FONT_LICENCE, folder / "LiberationSans.txt")


def source(out):
    """The programs' source code, as their licence asks of whoever hands the
    compiled pages on: the checkout as it is, uncommitted changes included;
    outside a git checkout, the tree the build came from without what builds
    and tests leave in it."""
    archive = out / "licences/korvanda-source.tar.gz"
    try:
        changes = subprocess.run(["git", "-C", str(ROOT), "stash", "create"], check=True,
                                 capture_output=True, text=True).stdout.strip()
        subprocess.run(["git", "-C", str(ROOT), "archive", "--format=tar.gz", "--prefix=korvanda/",
                        "-o", str(archive), changes or "HEAD"], check=True, capture_output=True)
        return
    except (OSError, subprocess.CalledProcessError):
        pass
    left = re.compile(r"^(\.git|build[^/]*|dist|web/node_modules)(/|$)")
    with tarfile.open(archive, "w:gz") as tar:
        for path in sorted(ROOT.rglob("*")):
            name = str(path.relative_to(ROOT))
            if path.is_file() and not path.is_symlink() and not left.match(name):
                tar.add(path, arcname="korvanda/" + name)


def font_notice():
    """The font's copyright and licence, for the head of a page that carries
    the font inside it ("--" cannot stand in an HTML comment)."""
    text = FONT_LICENCE.read_text()
    while "--" in text:
        text = text.replace("--", "- -")
    return ("<!--\nThis page carries Korvanda Sans: Liberation Sans, regular and bold, cut\n"
            "down to the characters it shows and renamed as its licence asks of a\n"
            "changed face, under the SIL Open Font License 1.1:\n\n" + text + "-->")


def main():
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    if out.exists():
        shutil.rmtree(out)
    (out / "icons").mkdir(parents=True)
    (out / "single").mkdir()

    # The voices of every language but English, which the program packs,
    # compressed without loss (FLAC: the same samples in three quarters of
    # the bytes that gzip leaves of a WAV file).
    voices_folder = ROOT / "assets/data/voices"
    languages = sorted(p.name for p in voices_folder.iterdir() if p.is_dir())
    for language in languages:
        (out / "data/voices" / language).mkdir(parents=True)
        for voice in sorted((voices_folder / language).glob("*.wav")):
            flac = out / "data/voices" / language / (voice.stem + ".flac")
            subprocess.run(["flac", "--silent", "--best", "--no-padding", "-o", str(flac), str(voice)], check=True)

    # Each program's own icon: abacor's is the project's, shapor's lies in a folder of its own.
    icons = {"abacor": (ROOT / "assets/icons", "korvanda.svg"), "shapor": (ROOT / "assets/icons/shapor", "shapor.svg")}
    for program, (folder, svg) in icons.items():
        for size in ("128", "256"):
            shutil.copy(folder / f"{size}.png", out / f"icons/{program}-{size}.png")
        shutil.copy(folder / svg, out / f"icons/{program}.svg")
    shutil.copy(HERE / "index.html", out / "index.html")
    licences(out)
    source(out)

    keep_voices = """if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  // The voices fetched before the worker took over are stored as well.
  var keep = function () {
    var voices = performance.getEntriesByType('resource').map(function (entry) { return entry.name; })
      .filter(function (url) { return url.indexOf('/data/voices/') >= 0; });
    if (navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage({ keep: voices });
  };
  navigator.serviceWorker.register('sw.js');
  navigator.serviceWorker.addEventListener('controllerchange', keep);
  navigator.serviceWorker.ready.then(function () { setTimeout(keep, 1000); });
}"""
    for program in PROGRAMS:
        for suffix in (".js", ".wasm", ".data"):
            shutil.copy(build / program / (program + suffix), out / (program + suffix))
        # The code and the packed files are fetched while the script loads.
        head = (f'<link rel="preload" href="{program}.wasm" as="fetch" type="application/wasm" crossorigin>\n'
                f'<link rel="preload" href="{program}.data" as="fetch" crossorigin>\n'
                f'<link rel="manifest" href="{program}.webmanifest">\n'
                f'<link rel="icon" href="icons/{program}.svg" type="image/svg+xml">\n'
                f'<link rel="apple-touch-icon" href="icons/{program}-256.png">')
        (out / (program + ".html")).write_text(
            page(program, head, keep_voices, f'<script src="{program}.js"></script>', languages))
        (out / (program + ".webmanifest")).write_text(manifest(program))

        # Everything inside: the code, the pictures, the font and the English
        # voices, handed to the script instead of fetched.
        code = (build / program / (program + ".js")).read_text().replace("</script", "<\\/script")
        wasm = base64.b64encode((build / program / (program + ".wasm")).read_bytes()).decode()
        data = base64.b64encode((build / program / (program + ".data")).read_bytes()).decode()
        inside = INSIDE.replace("@WASM@", wasm).replace("@DATA@", data)
        (out / "single" / (program + ".html")).write_text(
            page(program, font_notice(), inside, "<script>\n" + code + "\n</script>", []))

    # The worker stores all but the voices and the licences when it is
    # installed; its name changes with the files, so a new version replaces
    # the old one.
    files = sorted(str(p.relative_to(out)) for p in out.rglob("*")
                   if p.is_file() and not str(p.relative_to(out)).startswith(("data/", "single/", "licences/")))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + (out / name).read_bytes())
    worker = (HERE / "sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:12])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
