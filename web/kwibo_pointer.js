// The pointer on the picture, as the mouse driver sees it: every move and
// every button change, in screen pixels, queued for the program. A mouse
// brings the game's arrow; a finger or a pen the outline and the loupe.
(() => {
  'use strict';
  const {WIDTH, HEIGHT, arrow, pointerQueue, speaker, touch} = Module.kwiboPage;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('picture');
  let buttonsHeld = 0;
  let touching = window.matchMedia && matchMedia('(hover: none)').matches;
  arrow.SetTouching(touching);

  // The screen pixel under a pointer event; outside the canvas (the pointer
  // is captured while a button is held) it lies outside the screen, and the
  // mouse driver clamps it.
  function ScreenPixel(event) {
    const rect = stage.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - rect.left) * WIDTH) / rect.width),
      y: Math.floor(((event.clientY - rect.top) * HEIGHT) / rect.height),
    };
  }

  // The buttons as the mouse driver numbers them (1 left, 2 right, 4 middle)
  // are the bits of PointerEvent.buttons. One event may change several.
  function OnPointer(event) {
    if (!event.isPrimary) return;
    let at = ScreenPixel(event);
    const mouse = event.pointerType === 'mouse';
    if (mouse === touching) {
      touching = !mouse;
      touch.Clear();
      arrow.SetTouching(touching);
      arrow.Redraw();
    }
    arrow.MoveTo(at.x, at.y);
    let buttons = event.buttons & 7;
    if (event.type === 'pointercancel') buttons = 0;
    if (touching) {
      if (buttons) {
        touch.Draw(at, event.clientX, event.clientY);
      } else {
        touch.Clear();
      }
    }
    const changed = buttons ^ buttonsHeld;
    buttonsHeld = buttons;
    if (changed === 0) {
      pointerQueue.Queue({button: 0, down: false, x: at.x, y: at.y});
      return;
    }
    // A cancelled touch (the browser took it) acts nowhere.
    if (event.type === 'pointercancel') at = {x: -1, y: -1};
    for (let bit = 1; bit <= 4; bit <<= 1) {
      if (changed & bit) {
        pointerQueue.Queue({button: bit, down: (buttons & bit) !== 0, x: at.x, y: at.y});
      }
    }
  }

  canvas.addEventListener('pointerdown', (event) => {
    speaker.Start();
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch {
      // A pointer the browser no longer knows: its release comes to the canvas anyway.
    }
    OnPointer(event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', OnPointer);
  canvas.addEventListener('pointerup', OnPointer);
  canvas.addEventListener('pointercancel', OnPointer);
  // No menu, selection, zoom or scrolling of the page while playing.
  for (const type of ['contextmenu', 'selectstart', 'dblclick', 'gesturestart']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
})();
