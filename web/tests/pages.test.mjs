// Every page opens with no error and shows what it should: the start page
// its two programs, each program its window drawn on the canvas.
import assert from 'node:assert/strict';
import { gunzipSync } from 'node:zlib';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram } from './lib/browser.mjs';
import { isBlank, readFrame } from './lib/frame.mjs';
import { serverAndBrowser } from './lib/session.mjs';

describe('pages', () => {
  const shared = serverAndBrowser();

  test('the start page links both programs with their icons', async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await page.goto(shared.server.url);
    await page.waitForLoadState('load');
    const links = await page.$$eval('li a', (all) => all.map((a) => [a.getAttribute('href'), a.querySelector('img').naturalWidth]));
    assert.deepEqual(links.map(([href]) => href).sort(), ['abacor.html', 'shapor.html']);
    for (const [href, width] of links) assert.ok(width > 0, `${href}: icon not loaded`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the start page links the licences of the programs, their files and the font they carry, and the source', async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await page.goto(shared.server.url);
    const links = await page.$$eval('footer a', (all) => all.map((a) => a.href));
    const texts = {}, bodies = {};
    for (const link of links) {
      const response = await page.request.get(link);
      assert.ok(response.ok(), `${link}: ${response.status()}`);
      bodies[new URL(link).pathname] = await response.body();
      texts[new URL(link).pathname] = bodies[new URL(link).pathname].toString();
    }
    assert.match(texts['/licences/LICENSE'], /GNU GENERAL PUBLIC LICENSE\s+Version 3/);
    assert.match(texts['/licences/copyright'], /^Files: /m);
    assert.match(texts['/licences/LiberationSans.txt'], /SIL OPEN FONT LICENSE Version 1\.1/);
    // The source the pages were built from, as their licence asks.
    const source = gunzipSync(bodies['/licences/korvanda-source.tar.gz']).toString('latin1');
    for (const file of ['korvanda/CMakeLists.txt', 'korvanda/runtime/Runtime.h', 'korvanda/web/assemble.py'])
      assert.ok(source.includes(file), `the source archive lacks ${file}`);
    await context.close();
  });

  for (const program of ['abacor', 'shapor']) {
    test(`${program} starts, hides its status and draws its window`, async () => {
      const context = await newContext(shared.browser);
      const page = await newPage(context);
      await openProgram(page, `${shared.server.url}${program}.html`);
      const frame = await readFrame(page);
      assert.ok(frame.width > 100 && frame.height > 100, `frame ${frame.width}×${frame.height}`);
      assert.ok(!isBlank(frame), 'the canvas is blank');
      assert.equal(await page.isVisible('#status'), false);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
