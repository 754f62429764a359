// The screen in words, for a player who does not see the picture or uses no
// pointer: each place that takes a click is a button at its place over the
// picture, named as the program names it, in its reading order, so that Tab,
// a screen reader's own navigation and a switch device reach it; the screen's
// name and its text are in the document, unseen; what changed is said in a
// polite live region. Focus on a button brings the game's arrow there, and
// its click (Enter, Space, a screen reader's action) is a press and a release
// of the mouse's left button there, queued as a pointer's are: the game sees
// only its mouse. The buttons take no pointer events and show nothing but
// their focus ring: a mouse player meets the picture alone.
(() => {
  'use strict';
  const {WIDTH, HEIGHT, arrow, pointerQueue, speaker, touch} = Module.kwiboPage;
  const canvas = document.getElementById('picture');
  const group = document.getElementById('targets');
  const title = document.getElementById('screen-title');
  const lines = document.getElementById('screen-lines');
  const news = document.getElementById('news');
  const kLeftButton = 1;

  // The screen as last described: its targets' areas, [x1, y1, x2, y2] each,
  // corners included.
  let areas = [];
  // Whether the program waits for a click on that screen. A press made
  // before the wait begins (during a throw) would be taken by the throw and
  // lost, as a mouse's is: a key's press is held for the next wait instead.
  let waiting = false;
  let pressHeld = null;
  // Keys (and not a pointer) are in use: the target they are on is outlined.
  let keysInUse = false;

  function Middle(area) {
    return {x: Math.floor((area[0] + area[2]) / 2), y: Math.floor((area[1] + area[3]) / 2)};
  }

  function Buttons() { return Array.from(group.children); }

  function AreaAt(x, y) {
    return areas.findIndex((a) => x >= a[0] && x <= a[2] && y >= a[1] && y <= a[3]);
  }

  function MoveArrowTo(area) {
    const at = Middle(area);
    arrow.MoveTo(at.x, at.y);
    pointerQueue.Queue({button: 0, down: false, x: at.x, y: at.y});
    return at;
  }

  function Press(area) {
    const at = MoveArrowTo(area);
    waiting = false;
    pointerQueue.Queue({button: kLeftButton, down: true, x: at.x, y: at.y});
    pointerQueue.Queue({button: kLeftButton, down: false, x: at.x, y: at.y});
  }

  function OnFocus(index) {
    MoveArrowTo(areas[index]);
    keysInUse = Buttons()[index].matches(':focus-visible');
    touch.Outline(keysInUse ? areas[index] : null);
  }

  function OnClick(index) {
    speaker.Start();
    keysInUse = true;
    touch.Outline(areas[index]);
    if (waiting) {
      Press(areas[index]);
    } else {
      pressHeld = areas[index];
    }
  }

  // The arrow keys go round the targets, as Tab and Shift+Tab go through them.
  function OnKey(event, index) {
    const step = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1}[event.key];
    if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const buttons = Buttons();
    buttons[(index + step + buttons.length) % buttons.length].focus();
  }

  function Place(button, area) {
    button.style.left = (100 * area[0]) / WIDTH + '%';
    button.style.top = (100 * area[1]) / HEIGHT + '%';
    button.style.width = (100 * (area[2] - area[0] + 1)) / WIDTH + '%';
    button.style.height = (100 * (area[3] - area[1] + 1)) / HEIGHT + '%';
  }

  function NewButton(index) {
    const button = document.createElement('button');
    button.type = 'button';
    button.addEventListener('focus', () => OnFocus(index));
    button.addEventListener('blur', () => {
      if (!group.contains(document.activeElement)) touch.Outline(null);
    });
    button.addEventListener('click', () => OnClick(index));
    button.addEventListener('keydown', (event) => OnKey(event, index));
    group.appendChild(button);
    return button;
  }

  // One button a target, kept from screen to screen where it can be, so that
  // the focus stays where it was; on the screen a click led to, the focus
  // starts from the target under the arrow, or the first.
  function ShowTargets(targets) {
    const focused = group.contains(document.activeElement);
    const before = JSON.stringify(areas);
    areas = targets.map((target) => target.area);
    const buttons = Buttons();
    while (buttons.length > targets.length) buttons.pop().remove();
    targets.forEach((target, index) => {
      const button = buttons[index] || NewButton(index);
      button.textContent = target.name;
      Place(button, target.area);
    });
    if (!focused || before === JSON.stringify(areas)) return;
    const at = arrow.At();
    const under = AreaAt(at.x, at.y);
    if (under >= 0) {
      Buttons()[under].focus();
    } else {
      group.focus();
    }
  }

  function ShowWords(screen) {
    title.textContent = screen.title;
    group.setAttribute('aria-label', screen.title);
    lines.replaceChildren(...screen.lines.map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
    if (screen.news && screen.news !== news.textContent) news.textContent = screen.news;
  }

  // On the group itself, between two screens' targets: the arrow keys go to
  // the first or the last, as Tab and Shift+Tab go on from it.
  group.addEventListener('keydown', (event) => {
    if (event.target !== group) return;
    const buttons = Buttons();
    const to = {ArrowRight: 0, ArrowDown: 0, ArrowLeft: -1, ArrowUp: -1}[event.key];
    if (to === undefined || !buttons.length || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    event.preventDefault();
    buttons[(to + buttons.length) % buttons.length].focus();
  });

  // A pointer on the picture takes over from the keys.
  for (const type of ['pointerdown', 'pointermove']) {
    canvas.addEventListener(type, (event) => {
      if (event.type === 'pointerdown') waiting = false;
      if (keysInUse) {
        keysInUse = false;
        touch.Outline(null);
      }
    });
  }

  // Before every wait for a click: the screen in words
  // (platform/util/screen_description.h).
  Module.kwibo.describeScreen = (screen) => {
    touch.SetTargets(screen.targets.map((target) => target.area));
    ShowTargets(screen.targets);
    ShowWords(screen);
    waiting = true;
    const focused = Buttons().indexOf(document.activeElement);
    if (keysInUse) touch.Outline(focused >= 0 ? areas[focused] : null);
    if (!pressHeld) return;
    const held = JSON.stringify(pressHeld);
    pressHeld = null;
    const index = areas.findIndex((area) => JSON.stringify(area) === held);
    if (index < 0) return;  // a key never clicks where the player did not go
    // The program describes the screen, then begins its wait, in one task:
    // a press queued now would count as one made before the wait began.
    setTimeout(() => {
      if (waiting) Press(areas[index]);
    });
  };
})();
