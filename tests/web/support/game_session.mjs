// The page played click by click and held against the in-memory program after
// the same clicks, as the window's session does: the dice come from the time
// of day, read once at start-up, so every second between loading the page and
// its first frame is a possible seed, and the seeds whose screens the page
// does not show are dropped as the game goes on.
import {ClickPixel, ExpectScreens, NewPage, PageSeconds, ReadScreen, ScreenDifferences, WaitFor} from './browser.mjs';
import {ReferenceSteps} from './reference.mjs';
import {BeepsHeard, RecorderListening} from './sound.mjs';

const kSecondsPerDay = 24 * 60 * 60;

export class GameSession {
  // Opens the page and waits for its first frame. With `clicks` null the
  // session follows the tour; otherwise the given clicks.
  static async Start(browser, url, {clicks = null, page: pageOptions = {}} = {}) {
    const session = new GameSession();
    session.page = await NewPage(browser, pageOptions);
    await session.page.goto('about:blank');
    const before = await PageSeconds(session.page);
    await session.page.goto(url);
    // The title bar is the first thing drawn, after the clock was read.
    const firstFrame = await WaitFor(async () => {
      const shown = await ReadScreen(session.page);
      return shown[2] === 170 ? undefined : 'nothing drawn yet';
    });
    if (firstFrame) throw new Error(`the page shows no picture: ${session.page.errors.join('; ')}`);
    const after = await PageSeconds(session.page);
    session.candidates = [];
    const span = (after - before + kSecondsPerDay) % kSecondsPerDay;
    for (let step = 0; step <= span; ++step) {
      const seed = (before + step) % kSecondsPerDay;
      session.candidates.push(
          {seed, steps: clicks ? ReferenceSteps(seed, clicks) : ReferenceSteps(seed)});
    }
    session.next = 1;
    await session.ExpectNextScreens();
    await session.ShowsAsReplayed();
    return session;
  }

  // The step the next click takes; it is the same for every seed still left.
  NextStep() {
    const steps = this.candidates.map((c) => c.steps[this.next]);
    if (steps.some((s) => !s)) return null;
    const click = JSON.stringify(steps[0].click);
    if (steps.some((s) => JSON.stringify(s.click) !== click)) {
      throw new Error(
          `seeds ${this.candidates.map((c) => c.seed)} still possible and their clicks differ`);
    }
    return steps[0];
  }

  // Clicks the next step's point and waits until the page shows its screen.
  Play() { return this.PlayWith((step) => ClickPixel(this.page, step.click[0], step.click[1])); }

  // The same, with the input for the step made by `input` (given the step).
  async PlayWith(input) {
    const step = this.NextStep();
    ++this.next;
    await this.ExpectNextScreens();
    await RecorderListening(this.page);
    await input(step);
    if (step.graphics) await this.ShowsAsReplayed();
    return step;
  }

  ExpectNextScreens() {
    const index = this.next - 1;
    return ExpectScreens(this.page, this.candidates.map((c) => c.steps[index].screen()));
  }

  // Waits until the page has beeped as often as, and shows exactly the screen
  // of, the in-memory program for one of the seeds left; keeps those seeds.
  async ShowsAsReplayed() {
    const index = this.next - 1;
    const step = this.candidates[0].steps[index];
    const beeps = await WaitFor(async () => {
      const heard = await BeepsHeard(this.page);
      return heard === step.beeps ? undefined : `${heard} beeps heard, expected ${step.beeps}`;
    });
    if (beeps) throw new Error(`${step.what}: ${beeps}`);
    let agreeing = [];
    const wrong = await WaitFor(async () => {
      const differences = await ScreenDifferences(this.page);
      agreeing = this.candidates.filter((c, i) => !differences[i]);
      return agreeing.length ? undefined : differences[0];
    });
    if (wrong) throw new Error(`the page does not show ${step.what}: ${wrong}`);
    this.candidates = agreeing;
    return step;
  }
}
