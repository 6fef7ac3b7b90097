// The server and the browser a group of tests shares: started before its
// first test and stopped after its last.
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { sharedServer } from './server.mjs';

export function serverAndBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await sharedServer();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}
