// A tablet: a tap chooses a numeral, and touches never scroll or zoom the page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram, pagePoint, press, settled } from './lib/browser.mjs';
import { countPictures } from './lib/counting.mjs';
import { readFrame } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { serverAndBrowser } from './lib/session.mjs';

const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

const pageView = (page) => page.evaluate(() => ({
  scrollX: window.scrollX, scrollY: window.scrollY, zoom: window.visualViewport.scale,
  offset: [window.visualViewport.offsetLeft, window.visualViewport.offsetTop],
  selected: String(window.getSelection()),
}));
const STILL = { scrollX: 0, scrollY: 0, zoom: 1, offset: [0, 0], selected: '' };

describe('touch', () => {
  const shared = serverAndBrowser();

  test('a tap chooses a numeral and speaks; taps, a double tap and a swipe move nothing', async () => {
    const context = await newContext(shared.browser, TABLET);
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}abacor.html`);
    await press(page, abacor.first[3], { size: abacor.size, touch: true });
    await settled(page);
    assert.equal(countPictures(await readFrame(page), 0), 3);
    await page.waitForFunction(() => window.korvandaProbe.sounds.length > 0);
    assert.deepEqual(await pageView(page), STILL);

    // A double tap (a zoom elsewhere) and a swipe over the canvas by touch.
    const at = await pagePoint(page, 10, 10);
    await page.touchscreen.tap(at.x, at.y);
    await page.touchscreen.tap(at.x, at.y);
    const client = await context.newCDPSession(page);
    const swipe = (type, x, y) => client.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await swipe('touchStart', 400, 800);
    for (let y = 760; y >= 200; y -= 80) await swipe('touchMove', 400, y);
    await swipe('touchEnd');
    await settled(page);
    assert.deepEqual(await pageView(page), STILL);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
