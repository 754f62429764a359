// The speaker heard for real: what the page plays is recorded as the browser
// renders it and measured as the window's sound test measures its disk audio
// file: which pitches, how long, in what order. M turns the sound off and on.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WaitFor} from './support/browser.mjs';
import {GameSession} from './support/game_session.mjs';
import {points, sounds} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';
import {Measure, RecordedSamples, SoundRecordedAhead} from './support/sound.mjs';

// The throw's tones and the console bell's beep, as the in-memory program
// has them (kwibo_web_reference sounds).
const kThrowTones = sounds.throw.tones;
const kToneToleranceHz = 3;
const kSeenEnoughSamples = 100;
const kLengthToleranceSamples = 2;

const served = ServedPage();

// The sound after `from` (a sample index), once it holds a whole throw: all
// of its last tone too, since the recording grows a block at a time and a
// tone cut off by the block last recorded is no whole tone.
async function ThrowHeard(page, from) {
  let heard;
  const missing = await WaitFor(async () => {
    const recorded = await RecordedSamples(page);
    heard = {rate: recorded.rate, samples: recorded.samples.subarray(from)};
    const joined = Measure(heard, kThrowTones).joined || 0;
    const toneSamples = ToneSamples(recorded.rate);
    return joined >= kThrowTones * toneSamples - kLengthToleranceSamples ?
        undefined :
        `${(joined / toneSamples).toFixed(2)} tones heard`;
  });
  assert.equal(missing, undefined, 'the throw was not heard in full');
  return heard;
}

function ToneSamples(rate) { return (rate * sounds.throw.toneTicks) / sounds.throw.ticksPerSecond; }

function CheckThrow(heard) {
  const measured = Measure(heard, kThrowTones);
  const toneSamples = ToneSamples(heard.rate);
  const throwSounds = measured.sounds.filter((sound) => !sound.beep);
  // Whole tones of 1/182 s: a pause made to catch up can only come between two.
  for (const sound of throwSounds) {
    const whole = Math.round(sound.length / toneSamples);
    assert.ok(whole >= 1);
    assert.ok(
        Math.abs(sound.length - whole * toneSamples) <= kLengthToleranceSamples,
        `a sound of ${sound.length} samples is no whole number of tones`);
  }
  assert.ok(
      Math.abs(measured.joined - kThrowTones * toneSamples) <= kLengthToleranceSamples,
      `the throw lasts ${measured.joined} samples`);
  // Their pitches in order; the first and the last may be seen only in part.
  const {fit} = measured;
  assert.ok(fit.worstMiss < 1, '25 tones of one length do not explain the sound');
  const heardHz = fit.hz.map((hz) => (hz === null ? 'none' : hz.toFixed(1))).join(' ');
  let seen = 0;
  for (let tone = 0; tone < kThrowTones; ++tone) {
    if (fit.seen[tone] < kSeenEnoughSamples) continue;
    ++seen;
    assert.ok(
        Math.abs(fit.hz[tone] - sounds.throw.hz[tone]) <= kToneToleranceHz,
        `tone ${tone + 1} at ${fit.hz[tone]} Hz; tones heard at (Hz): ${heardHz}`);
  }
  assert.ok(seen >= kThrowTones - 2, `tones heard at (Hz): ${heardHz}`);
  return throwSounds;
}

test(
    'a throw sounds 25 tones die by die, the help viewer beeps at either end, M mutes and unmutes',
    {timeout: 120000}, async () => {
      const clicks = [
        points.help,
        points.previousPage,
        points.nextPage,
        points.nextPage,
        points.nextPage,
        points.nextPage,
        points.menu,
        points.spelen,
        points.dobbellen,
        // muted:
        points.dobbellen,
        // sound on again:
        points.dobbellen,
        points.stoppen,
      ];
      const session = await GameSession.Start(served.browser, served.server.url, {clicks});
      const page = session.page;
      for (let i = 0; i < 9; ++i) await session.Play();

      const first = await ThrowHeard(page, 0);
      const measured = Measure(first, kThrowTones);
      const beeps = measured.sounds.filter((sound) => sound.beep);
      const throwSounds = CheckThrow(first);
      assert.equal(beeps.length, 2);
      for (const beep of beeps) {
        assert.ok(beep.start < throwSounds[0].start, 'the beeps come before the throw');
        assert.ok(
            Math.abs(beep.length - first.rate * sounds.beep.seconds) <= kLengthToleranceSamples,
            `a beep of ${beep.length} samples`);
        assert.ok(Math.abs(beep.hz - sounds.beep.hz) <= sounds.beep.hz / 100, `a beep at ${beep.hz} Hz`);
      }

      // Muted, the throw still shows its dice and ends; nothing is heard, not
      // even once the sound's clock has passed where the page would have played
      // its last tone (well under a tenth of a second ahead of its time).
      await page.keyboard.press('m');
      const beforeMuted = (await RecordedSamples(page)).samples.length;
      await session.Play();
      await SoundRecordedAhead(page, 0.2);
      const afterMuted = await RecordedSamples(page);
      assert.equal(afterMuted.samples.length, beforeMuted, 'a muted throw was heard');

      await page.keyboard.press('M');
      await session.Play();
      CheckThrow(await ThrowHeard(page, afterMuted.samples.length));
      await session.Play();
      assert.deepEqual(page.errors, []);
    });
