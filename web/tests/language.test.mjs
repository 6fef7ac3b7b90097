// The browser's language picks the window's words and the voices: a German
// browser sees German words and asks for the German voices, and no others.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { newContext, newPage, openProgram, press, settled } from './lib/browser.mjs';
import { countDifferences, readFrame } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { serverAndBrowser } from './lib/session.mjs';

const scaledBox = (box, scale) => ({
  left: Math.round(box.left * scale), top: Math.round(box.top * scale),
  right: Math.round(box.right * scale), bottom: Math.round(box.bottom * scale),
});

describe('language', () => {
  const shared = serverAndBrowser();

  // The prompt below the buttons, and the voices asked for after a choice.
  async function visit(locale) {
    const context = await newContext(shared.browser, { locale });
    const page = await newPage(context);
    const voices = [];
    page.on('request', (request) => {
      const path = new URL(request.url()).pathname;
      if (path.includes('/data/voices/')) voices.push(path.slice(path.indexOf('/data/voices/') + 1));
    });
    await openProgram(page, `${shared.server.url}abacor.html`);
    const frame = await readFrame(page);
    await press(page, abacor.first[3], { size: abacor.size });
    await page.waitForFunction(() => window.korvandaProbe.sounds.length > 0);
    await settled(page);
    const heard = await page.evaluate(() => window.korvandaProbe.sounds);
    const errors = page.errors;
    await context.close();
    return { frame, voices, heard, errors };
  }

  let english, german;
  before(async () => {
    english = await visit('en-US');
    german = await visit('de-DE');
  });

  test('a German browser shows German window words', () => {
    const prompt = scaledBox(abacor.prompt, english.frame.height / abacor.size.height);
    const inPrompt = countDifferences(english.frame, german.frame, prompt);
    assert.ok(inPrompt > 200, `the prompt is the English one (${inPrompt} pixels differ)`);
    const elsewhere = countDifferences(english.frame, german.frame) - inPrompt;
    assert.ok(elsewhere < 2000, `${elsewhere} pixels differ outside the words`);
  });

  test('a German browser fetches German voices only, and says its 3 in German', () => {
    // English voices come with the program; German ones from data/voices/de.
    assert.deepEqual(english.voices, []);
    assert.ok(german.voices.length > 0, 'no voice fetched');
    assert.deepEqual(german.voices.filter((path) => !path.startsWith('data/voices/de/')), []);
    assert.deepEqual(german.heard.map((sound) => sound.kind), ['voice']);
    assert.notEqual(german.heard[0].duration, english.heard[0].duration, 'the German 3 is the English one');
    assert.deepEqual([...english.errors, ...german.errors], []);
  });

  test('a language without voices keeps its fall-back to English voices', async () => {
    const { voices, heard, errors } = await visit('sv-SE');
    assert.deepEqual(voices, []);
    assert.deepEqual(heard.map((sound) => sound.kind), ['voice']);
    assert.deepEqual(errors, []);
  });
});
