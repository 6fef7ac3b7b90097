// abacor's voices reach the audio output in the page: what starts, in which
// order and how far apart, read from the page's audio starts.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newContext, newPage, openProgram, press, settled } from './lib/browser.mjs';
import { countPictures } from './lib/counting.mjs';
import { readFrame } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { serverAndBrowser } from './lib/session.mjs';

// "0", "plus", "0", "equals", "0": half a second a word, a whole one before the result.
const EQUATION_STARTS = [0, 500, 1000, 1500, 2500];
const TOLERANCE = 60;

const sounds = (page) => page.evaluate(() => window.korvandaProbe.sounds);
const soundCount = (page, count) =>
  page.waitForFunction((n) => window.korvandaProbe.sounds.length >= n, count, { timeout: 10000 });

describe('abacor speaks', () => {
  const shared = serverAndBrowser();

  test('"=" right after opening says 0 + 0 = 0 with the desktop spacing, then takes what came meanwhile', async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}abacor.html`);
    await press(page, abacor.equals, { size: abacor.size });
    await soundCount(page, 2);
    // A numeral chosen during the equation waits for its end.
    await press(page, abacor.first[3], { size: abacor.size });
    assert.ok(await page.evaluate(() => true), 'the page does not answer during the equation');
    await soundCount(page, 6);
    await settled(page);
    const heard = await sounds(page);
    assert.deepEqual(heard.map((sound) => sound.kind), Array(6).fill('voice'));
    const starts = heard.slice(0, 5).map((sound) => Math.round(sound.at - heard[0].at));
    starts.forEach((start, i) => assert.ok(Math.abs(start - EQUATION_STARTS[i]) <= TOLERANCE,
      `word ${i + 1} starts at ${start} ms, not ${EQUATION_STARTS[i]}: ${starts}`));
    const [zero, plus, , equals] = heard.map((sound) => sound.duration);
    assert.deepEqual([heard[2].duration, heard[4].duration], [zero, zero], 'the three zeros differ');
    assert.equal(new Set([zero, plus, equals]).size, 3, '"0", "plus" and "equals" sound alike');
    // Then the 3: its own word, once the result has been said.
    assert.notEqual(heard[5].duration, zero);
    assert.ok(heard[5].at >= heard[4].at, 'the 3 came before the result');
    assert.equal(countPictures(await readFrame(page), 0), 3);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('each choice says its own word at once', async () => {
    const context = await newContext(shared.browser);
    const page = await newPage(context);
    await openProgram(page, `${shared.server.url}abacor.html`);
    const places = [abacor.first[3], abacor.first[7], abacor.minus, abacor.first[3]];
    for (const [i, place] of places.entries()) {
      await press(page, place, { size: abacor.size });
      await soundCount(page, i + 1);
    }
    const heard = await sounds(page);
    assert.deepEqual(heard.map((sound) => sound.kind), Array(4).fill('voice'));
    const [three, seven, minus, threeAgain] = heard.map((sound) => sound.duration);
    assert.equal(threeAgain, three);
    assert.equal(new Set([three, seven, minus]).size, 3);
    await context.close();
  });
});
