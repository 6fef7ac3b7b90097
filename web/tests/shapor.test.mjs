// shapor in the page: each new first number is drawn as a scene of that many
// whole objects on the white drawing surface, apart and clear of its edge.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram, press, programStarted, settled } from './lib/browser.mjs';
import { countDifferences, findPieces, largestPieceOf, readFrame } from './lib/frame.mjs';
import { shapor } from './lib/layout.mjs';
import { serverAndBrowser } from './lib/session.mjs';

const WHITE = 0xffffff;

// The objects on the surface: pieces of non-white pixels, and whether one
// of them reaches the surface's outermost pixels (an object cut off).
function objectsOn(frame) {
  const surface = largestPieceOf(frame, WHITE);
  const pieces = findPieces(frame, surface, (rgb) => rgb !== WHITE);
  const cut = pieces.some((p) => p.left === surface.left || p.top === surface.top ||
                                 p.right === surface.right - 1 || p.bottom === surface.bottom - 1);
  return { surface, count: pieces.length, cut };
}

describe('shapor', () => {
  const shared = serverAndBrowser();

  // Scaled (1280×800) and pixel for pixel (480×485); each number twice, as
  // the kind and the places are drawn at random.
  for (const viewport of [{ width: 1280, height: 800 }, { width: 480, height: 485 }]) {
    test(`a new first number draws that many objects (${viewport.width}×${viewport.height})`, async () => {
      const context = await newContext(shared.browser, { viewport });
      const page = await newPage(context);
      await openProgram(page, `${shared.server.url}shapor.html`);
      for (const n of [1, 4, 7, 10, 3, 8, 5, 1]) {
        await press(page, shapor.first[n], { size: shapor.size });
        await settled(page);
        const frame = await readFrame(page);
        const objects = objectsOn(frame);
        const { surface } = objects;
        assert.ok(surface.right - surface.left > frame.width / 5, `no drawing surface found: ${JSON.stringify(surface)}`);
        assert.equal(objects.count, n, `N1 ${n}: ${objects.count} objects`);
        assert.equal(objects.cut, false, `N1 ${n}: an object is cut by the edge`);
      }
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  test('the second number and the operator leave the scene as it is', async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}shapor.html`);
    await press(page, shapor.first[5], { size: shapor.size });
    await settled(page);
    const scene = await readFrame(page);
    const { surface } = objectsOn(scene);
    for (const place of [shapor.second[2], shapor.minus]) {
      await press(page, place, { size: shapor.size });
      await settled(page);
      const frame = await readFrame(page);
      assert.equal(countDifferences(scene, frame, surface), 0);
      assert.ok(countDifferences(scene, frame) > 0, 'the sum did not change');
    }
    await context.close();
  });

  // A page cannot close: the menu's Exit says the program ended, and the
  // next key starts it again.
  test("the menu's Exit ends the program, and a key starts it again", async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}shapor.html`);
    await page.keyboard.press('Alt+f');
    await settled(page);
    await page.keyboard.press('x');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('status')).display !== 'none');
    assert.match(await page.textContent('#status'), /Shapor has ended/);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('window')).display), 'none');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await programStarted(page);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
