// Starts Debian's Chromium headless and opens the programs' pages in it, with
// the probes of probes.js installed and the page's errors collected.
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

const probes = readFileSync(new URL('probes.js', import.meta.url), 'utf8');

export const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.KORVANDA_CHROMIUM || '/usr/bin/chromium',
    args: ARGS,
    timeout: 30000,
  });
}

// A fresh context (no cache, no service worker) whose pages carry the probes.
export async function newContext(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  context.setDefaultTimeout(15000);
  await context.addInitScript({ content: probes });
  return context;
}

// A new page that lists its console errors and uncaught exceptions in page.errors.
export async function newPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  return page;
}

// Resolves when the program has started (status hidden) and painted its window.
export async function programStarted(page) {
  await page.waitForFunction(() => {
    const status = document.getElementById('status');
    return status && getComputedStyle(status).display === 'none' && window.korvandaProbe.paints > 0;
  });
}

export async function openProgram(page, url) {
  await page.goto(url);
  await programStarted(page);
  await settled(page);
}

// Resolves once the canvas has not been painted for `quiet` ms: the program
// has drawn all it does for the latest input.
export async function settled(page, quiet = 250) {
  await page.waitForFunction((ms) => {
    const probe = window.korvandaProbe;
    return probe.paints > 0 && performance.now() - probe.lastPaint >= ms;
  }, quiet, { polling: 50 });
}

// Where frame pixel (x, y) lies on the page, in CSS pixels.
export async function pagePoint(page, x, y) {
  return page.evaluate(([fx, fy]) => {
    const canvas = document.getElementById('window');
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (fx + 0.5) * box.width / canvas.width, y: box.top + (fy + 0.5) * box.height / canvas.height };
  }, [x, y]);
}

// A click (mouse) or a tap (touch) on frame pixel (x, y), given at scale 1 as
// a place in the frame of `size`: the layout scales uniformly with the frame.
export async function press(page, [x, y], { size, touch = false } = {}) {
  const scale = await page.evaluate((w) => document.getElementById('window').width / w, size.width);
  const at = await pagePoint(page, Math.floor(x * scale), Math.floor(y * scale));
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}
