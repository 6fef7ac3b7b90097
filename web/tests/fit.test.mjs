// The window fills the viewport as far as it fits, centred and crisp: the
// canvas holds one pixel per device pixel, at any device pixel ratio, and
// it follows when the viewport changes.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram, settled } from './lib/browser.mjs';
import { serverAndBrowser } from './lib/session.mjs';

const LAPTOP = { width: 1280, height: 800 }, TABLET = { width: 768, height: 1024 };

const placement = (page) => page.evaluate(() => {
  const canvas = document.getElementById('window');
  const box = canvas.getBoundingClientRect();
  return { backing: [canvas.width, canvas.height], box: [box.left, box.top, box.width, box.height],
           room: [window.innerWidth, window.innerHeight], ratio: window.devicePixelRatio };
});

// Crisp, inside, centred and as large as fits (one side fills the viewport).
function assertFitted({ backing, box, room, ratio }, what, { crisp = true } = {}) {
  const [left, top, width, height] = box;
  const [roomWidth, roomHeight] = room;
  const tell = `${what}: canvas ${backing} at ${box.map((v) => v.toFixed(1))} in ${room} at ratio ${ratio}`;
  assert.ok(!crisp || Math.abs(width * ratio - backing[0]) <= 1 && Math.abs(height * ratio - backing[1]) <= 1, `not crisp: ${tell}`);
  assert.ok(left >= 0 && top >= 0 && left + width <= roomWidth + 0.01 && top + height <= roomHeight + 0.01, `not inside: ${tell}`);
  const pixel = 1 / ratio + 0.01;
  assert.ok(Math.abs(left - (roomWidth - left - width)) <= 2 * pixel &&
            Math.abs(top - (roomHeight - top - height)) <= 2 * pixel, `not centred: ${tell}`);
  assert.ok(Math.max(width / roomWidth, height / roomHeight) > 0.98, `not as large as fits: ${tell}`);
}

describe('fit', () => {
  const shared = serverAndBrowser();

  for (const program of ['abacor', 'shapor']) {
    test(`${program}: crisp, inside and centred at every ratio and size`, async () => {
      for (const deviceScaleFactor of [1, 1.5, 2, 3]) {
        for (const viewport of [LAPTOP, TABLET]) {
          const context = await newContext(shared.browser, { viewport, deviceScaleFactor });
          const page = await newPage(context);
          await openProgram(page, `${shared.server.url}${program}.html`);
          assertFitted(await placement(page), `${viewport.width}×${viewport.height}`);
          assert.deepEqual(page.errors, []);
          await context.close();
        }
      }
    });
  }

  // Known fault: the program keeps the frame it made for the first viewport
  // and the page scales it, so the turned window is fitted but not crisp.
  const turn = async () => {
    const context = await newContext(shared.browser, { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 });
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}abacor.html`);
    const landscape = await placement(page);
    await page.setViewportSize({ width: 768, height: 1024 });
    await page.waitForFunction(() => document.getElementById('window').getBoundingClientRect().right <= window.innerWidth);
    await settled(page, 500);
    const portrait = await placement(page);
    assert.deepEqual(page.errors, []);
    await context.close();
    return { landscape, portrait };
  };

  test('turning a tablet refits the window inside the new viewport, centred', async () => {
    const { landscape, portrait } = await turn();
    assertFitted(landscape, 'landscape');
    assertFitted(portrait, 'portrait', { crisp: false });
    assert.ok(portrait.box[2] < landscape.box[2], 'the window kept its width');
  });

  test('the turned window is drawn anew, crisp', async () => {
    assertFitted((await turn()).portrait, 'portrait');
  });
});
