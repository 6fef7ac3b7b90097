// After one visit the programs open and speak with the server gone: the
// service worker keeps them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, newContext, newPage, press, programStarted, settled } from './lib/browser.mjs';
import { isBlank, readFrame } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { startServer } from './lib/server.mjs';

describe('offline', () => {
  let server, browser;
  before(async () => {
    server = await startServer();  // our own: this test stops it
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('a reload after the first visit opens and speaks without the server', async () => {
    const context = await newContext(browser);
    const page = await newPage(context);
    await page.goto(`${server.url}abacor.html`);
    await programStarted(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    await server.stop();
    const unreachable = await fetch(server.url, { signal: AbortSignal.timeout(2000) }).then(() => false, () => true);
    assert.ok(unreachable, 'the server still answers');

    await page.reload();
    await programStarted(page);
    await settled(page);
    await press(page, abacor.first[3], { size: abacor.size });
    await page.waitForFunction(() => window.korvandaProbe.sounds.length > 0);
    assert.deepEqual(await page.evaluate(() => window.korvandaProbe.sounds.map((sound) => sound.kind)), ['voice']);

    // The other program and the start page were stored too.
    await page.goto(`${server.url}shapor.html`);
    await programStarted(page);
    assert.ok(!isBlank(await readFrame(page)));
    await page.goto(server.url);
    assert.equal(await page.locator('li a').count(), 2);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
