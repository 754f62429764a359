// The page played from start to end as a person plays it, the same tour as
// the window's end-to-end test: the canvas is read back after every click and
// compared, pixel for pixel, with the in-memory program's screen after the
// same clicks, and the beeps heard with the beeps it sounds.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {GameSession} from './support/game_session.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

test(
    'menu, help, info, a game left, a game played to its end, NEE, EINDE', {timeout: 240000},
    async () => {
      const session = await GameSession.Start(served.browser, served.server.url);
      while (session.NextStep()) await session.Play();

      const page = session.page;
      console.log(`${session.next} steps shown as the in-memory program showed them, seed ${
          session.candidates.map((c) => c.seed)}`);
      const last = session.candidates[0].steps[session.next - 1];
      assert.equal(last.what, 'EINDE');
      assert.equal(last.status, 0);
      const shown = await page.evaluate(() => ({
                                          canvas: !document.getElementById('stage').hidden,
                                          terminal: document.getElementById('terminal').textContent,
                                          again: !document.getElementById('again').hidden,
                                        }));
      assert.equal(shown.canvas, false, 'the canvas gives way to the terminal');
      assert.equal(shown.terminal, last.printed.map((line) => line + '\n').join(''));
      assert.equal(shown.again, true, 'a way to start again');
      assert.deepEqual(page.errors, []);
    });
