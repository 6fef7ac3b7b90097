// The self-contained pages work opened from the disk, with no server.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, newContext, newPage, openProgram, press, settled } from './lib/browser.mjs';
import { countPictures } from './lib/counting.mjs';
import { isBlank, readFrame } from './lib/frame.mjs';
import { abacor } from './lib/layout.mjs';
import { distFolder } from './lib/server.mjs';

describe('single-file pages', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });

  const open = async (program) => {
    const context = await newContext(browser);
    const page = await newPage(context);
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await openProgram(page, pathToFileURL(`${distFolder}/single/${program}.html`).href);
    return { context, page, requests };
  };

  test('abacor from file:// draws, shows a chosen 3 and says it', async () => {
    const { context, page, requests } = await open('abacor');
    await press(page, abacor.first[3], { size: abacor.size });
    await page.waitForFunction(() => window.korvandaProbe.sounds.length > 0);
    await settled(page);
    assert.equal(countPictures(await readFrame(page), 0), 3);
    assert.deepEqual(await page.evaluate(() => window.korvandaProbe.sounds.map((sound) => sound.kind)), ['voice']);
    assert.deepEqual(requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:')), []);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('each page carries the copyright and licence of the font inside it', () => {
    for (const program of ['abacor', 'shapor']) {
      const text = readFileSync(`${distFolder}/single/${program}.html`, 'utf8');
      const notice = /<!--([^]*?)-->/.exec(text)?.[1] ?? '';
      assert.match(notice, /Copyright \(c\) 2012 Red Hat, Inc\./, program);
      assert.match(notice, /SIL OPEN FONT LICENSE Version 1\.1/, program);
    }
  });

  test('shapor from file:// draws its window', async () => {
    const { context, page } = await open('shapor');
    assert.ok(!isBlank(await readFrame(page)));
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
