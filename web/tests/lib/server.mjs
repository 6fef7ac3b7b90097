// Serves a folder as a static host does (web/serve.py) on a free local port,
// for the tests and the benchmark.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../..', import.meta.url));
export const distFolder = `${root}dist/web`;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.unref();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function answers(url) {
  try {
    const response = await fetch(url, { signal: AbortSignal.timeout(1000) });
    await response.arrayBuffer();
    return response.ok;
  } catch {
    return false;
  }
}

// Starts web/serve.py and resolves once it answers; stop() ends it.
export async function startServer(folder = distFolder) {
  const port = await freePort();
  const child = spawn('python3', [`${root}web/serve.py`, folder, String(port)], { stdio: 'ignore' });
  // Also ended when this process ends without stopping it (a test timed out).
  const orphan = () => child.kill();
  process.once('exit', orphan);
  child.once('exit', () => process.off('exit', orphan));
  const url = `http://127.0.0.1:${port}/`;
  const stop = () => new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode) return resolve();
    child.once('exit', () => resolve());
    child.kill();
  });
  const deadline = Date.now() + 10000;
  while (!(await answers(url))) {
    if (child.exitCode !== null || Date.now() > deadline) {
      await stop();
      throw new Error(`web/serve.py did not answer on port ${port}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return { url, stop };
}

// The server scripts/web-test started (KORVANDA_WEB_URL), or one of our own.
export async function sharedServer() {
  const given = process.env.KORVANDA_WEB_URL;
  if (given) return { url: given.endsWith('/') ? given : `${given}/`, stop: async () => {} };
  return startServer();
}
