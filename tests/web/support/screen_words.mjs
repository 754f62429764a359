// The screen in words as the page shows it to a screen reader: the screen's
// name, the targets' buttons over the picture and the live region's news;
// and the keys that reach a target and press it.
import {kHeight, kWidth, WaitFor} from './browser.mjs';

// The words the page shows now: `title`, `news`, `lines`, and `targets`,
// each with its `name` and `area` in screen pixels (corners included), in
// the document's order; `focused`, the index of the target with the focus
// (-1 for none).
export async function ScreenWords(page) {
  return page.evaluate(([width, height]) => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('#targets button')];
    return {
      title: document.getElementById('screen-title').textContent,
      news: document.getElementById('news').textContent,
      lines: [...document.querySelectorAll('#screen-lines p')].map((p) => p.textContent),
      targets: buttons.map((button) => {
        const box = button.getBoundingClientRect();
        const x = (left) => Math.round(((left - stage.left) * width) / stage.width);
        const y = (top) => Math.round(((top - stage.top) * height) / stage.height);
        return {
          name: button.textContent,
          area: [x(box.left), y(box.top), x(box.right) - 1, y(box.bottom) - 1],
        };
      }),
      focused: buttons.indexOf(document.activeElement),
    };
  }, [kWidth, kHeight]);
}

// Waits until the live region says something other than `before`; returns
// the words then.
export async function NewsAfter(page, before) {
  let words;
  const wrong = await WaitFor(async () => {
    words = await ScreenWords(page);
    return words.news && words.news !== before ? undefined : `the news is still "${before}"`;
  }, 20000);
  if (wrong) throw new Error(wrong);
  return words;
}

function Contains([x1, y1, x2, y2], [x, y]) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// Moves the focus with the arrow keys to the target at the screen point, as
// a player who listens to the names would. Throws when no target of the
// screen holds the point.
export async function KeyFocus(page, point) {
  let words = await ScreenWords(page);
  if (!words.targets.some((target) => Contains(target.area, point))) {
    throw new Error(`no target at ${point} on "${words.title}"`);
  }
  for (let step = 0; step <= words.targets.length; ++step) {
    if (words.focused >= 0 && Contains(words.targets[words.focused].area, point)) return;
    // Into the targets from wherever the focus is, then round them.
    await page.keyboard.press(words.focused < 0 && !(await InGroup(page)) ? 'Tab' : 'ArrowDown');
    words = await ScreenWords(page);
  }
  throw new Error(`the arrow keys do not reach the target at ${point}`);
}

// The same, and Enter there.
export async function KeyPress(page, point) {
  await KeyFocus(page, point);
  await page.keyboard.press('Enter');
}

function InGroup(page) {
  return page.evaluate(() => document.getElementById('targets').contains(document.activeElement));
}
