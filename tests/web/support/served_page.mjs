// The page's folder served on 127.0.0.1 and a browser opened, once for a test
// file: made before its first test and closed after its last. The fields of
// what it returns are set once the tests begin.
import {after, before} from 'node:test';

import {LaunchBrowser} from './browser.mjs';
import {site} from './environment.mjs';
import {ServeFolder} from './page_server.mjs';

export function ServedPage() {
  const served = {server: null, browser: null};
  before(async () => {
    served.server = await ServeFolder(site);
    served.browser = await LaunchBrowser();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
