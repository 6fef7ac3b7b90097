// abacor in the page: a chosen numeral shows as beads and pictures, the space
// bar poses a problem, and the keys reach the window as on the desktop.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram, press, settled } from './lib/browser.mjs';
import { beadArea, countPictures } from './lib/counting.mjs';
import { countDifferences, readFrame, rgbAt } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { serverAndBrowser } from './lib/session.mjs';

const FIRST = 0, SECOND = 1, RESULT = 2;

describe('abacor', () => {
  const shared = serverAndBrowser();
  let context, page;
  const open = async (options) => {
    await context?.close();
    context = await newContext(shared.browser, options);
    page = await newPage(context);
    await openProgram(page, `${shared.server.url}abacor.html`);
  };
  const choose = async (place) => {
    await press(page, place, { size: abacor.size });
    await settled(page);
    return readFrame(page);
  };

  // At the page's own scale and at scale 1 (frame pixel for pixel).
  for (const viewport of [{ width: 1280, height: 800 }, { width: 800, height: 534 }]) {
    test(`numeral 3 of the first grid shows three beads and three pictures (${viewport.width}×${viewport.height})`, async () => {
      await open({ viewport });
      const one = await choose(abacor.first[1]);
      const three = await choose(abacor.first[3]);
      const beads = beadArea(three, FIRST) / beadArea(one, FIRST);
      assert.ok(Math.abs(beads - 3) < 0.3, `first row: ${beads.toFixed(2)} times the bead of 1`);
      assert.equal(countPictures(three, FIRST), 3);
      // 3 + 0: the result row shows the same, the second row nothing.
      assert.equal(countPictures(three, RESULT), 3);
      assert.ok(Math.abs(beadArea(three, RESULT) / beadArea(one, RESULT) - 3) < 0.3);
      assert.equal(countPictures(three, SECOND), 0);
      assert.equal(beadArea(three, SECOND), 0);
      assert.deepEqual(page.errors, []);
    });
  }

  test('7 - 3 shows 7, 3 and 4 pictures', async () => {
    await open();
    await choose(abacor.first[7]);
    await choose(abacor.second[3]);
    const frame = await choose(abacor.minus);
    assert.deepEqual([FIRST, SECOND, RESULT].map((row) => countPictures(frame, row)), [7, 3, 4]);
  });

  test('the space bar poses a new problem', async () => {
    await open();
    let before = await readFrame(page);
    // A random problem may repeat the one shown: three tries are plenty.
    let changed = 0;
    for (let i = 0; i < 3 && !changed; ++i) {
      await page.keyboard.press('Space');
      await settled(page);
      const after = await readFrame(page);
      changed = countDifferences(before, after);
      before = after;
    }
    assert.ok(changed > 1000, `${changed} pixels changed`);
  });

  // The system's high-contrast setting reaches the page as a media feature.
  test('a browser that asks for more contrast gets the high-contrast look', async () => {
    const greyGround = async (options) => {
      await open(options);
      const frame = await readFrame(page);
      let grey = 0;
      for (let y = 0; y < frame.height; ++y) for (let x = 0; x < frame.width; ++x) grey += rgbAt(frame, x, y) === 0xF0F0F0;
      return grey;
    };
    const normal = await greyGround();
    assert.ok(normal > 10000, `${normal} grey ground pixels in the normal look`);
    for (const wish of [{ contrast: 'more' }, { forcedColors: 'active' }]) {
      const grey = await greyGround(wish);
      assert.ok(grey < normal / 20, `${JSON.stringify(wish)}: ${grey} grey ground pixels of ${normal}`);
      assert.deepEqual(page.errors, []);
    }
    // Changed while the page is open, as when the user turns the setting
    // off and on again: the window follows.
    const greyNow = async () => {
      await settled(page);
      const frame = await readFrame(page);
      let grey = 0;
      for (let y = 0; y < frame.height; ++y) for (let x = 0; x < frame.width; ++x) grey += rgbAt(frame, x, y) === 0xF0F0F0;
      return grey;
    };
    // The page tells the change after emulateMedia returns: wait for the
    // repaint it brings before waiting for the canvas to settle.
    const changeTo = async (media) => {
      const before = await page.evaluate(() => window.korvandaProbe.paints);
      await page.emulateMedia(media);
      await page.waitForFunction((n) => window.korvandaProbe.paints > n, before, { polling: 50 });
      return greyNow();
    };
    assert.equal(await changeTo({ forcedColors: 'none' }), normal, 'the setting turned off');
    assert.ok(await changeTo({ contrast: 'more' }) < normal / 20, 'the setting turned on again');
    assert.deepEqual(page.errors, []);
  });

  test('arrows choose a numeral, Tab moves on and Enter presses the button', async () => {
    await open();
    // The focus starts on numeral 0 of the first grid: Right chooses 1.
    await page.keyboard.press('ArrowRight');
    await settled(page);
    let frame = await readFrame(page);
    assert.equal(countPictures(frame, FIRST), 1);
    assert.equal(countPictures(frame, RESULT), 1);
    // Tab: on to "+", whose Enter says "plus" (a sound of its own).
    await page.keyboard.press('Tab');
    await settled(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.korvandaProbe.sounds.length >= 2);
    const sounds = await page.evaluate(() => window.korvandaProbe.sounds);
    assert.deepEqual(sounds.map((sound) => sound.kind), ['voice', 'voice']);
    assert.notEqual(sounds[0].duration, sounds[1].duration, 'the number and "plus" sound alike');
    frame = await readFrame(page);
    assert.equal(countPictures(frame, FIRST), 1, 'Enter on "+" changed the problem');
    await context.close();
    context = null;
  });
});
