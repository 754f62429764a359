// The pointer on the picture, as the mouse driver sees it: every move and
// every button change, in screen pixels, queued for the program. A mouse
// brings the game's arrow; a finger or a pen the outline and the loupe.
(() => {
  'use strict';
  const {WIDTH, HEIGHT, arrow, pointerQueue, speaker, touch} = Module.kwiboPage;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('picture');
  // The mouse driver's bit (1 left, 2 right, 4 middle) for each of
  // PointerEvent.button's numbers (0 left or a touch, 1 middle, 2 right);
  // the others (back, forward, a pen's eraser) are none of the game's.
  const BUTTON_BITS = [1, 4, 2];
  // The buttons the program was told are held, and the pointer holding them:
  // one pointer at a time is the game's mouse, so that a press and its
  // release come from the same one (not a mouse's press and a finger's lift).
  let buttonsHeld = 0;
  let holder = null;  // {id, type}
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

  // The pointer's press ended where the page cannot see it (cancelled, its
  // capture lost, let go beside the page): as for a release beside the
  // picture, the program is told nothing, and its mouse keeps the button
  // held until a release over the picture.
  function LetGo() {
    buttonsHeld = 0;
    holder = null;
    touch.Clear();
  }

  // Whether the event's pointer is the game's mouse: the primary one of its
  // kind, and no other pointer holds a button. A primary pointer pressed of
  // the holder's own kind means that the holder is gone unseen.
  function IsGames(event) {
    if (!event.isPrimary) return false;
    if (!holder || holder.id === event.pointerId) return true;
    if (event.type !== 'pointerdown' || holder.type !== event.pointerType) return false;
    LetGo();
    return true;
  }

  // The pointer at the event's point, holding `buttons`.
  function Follow(event, buttons) {
    const at = ScreenPixel(event);
    const mouse = event.pointerType === 'mouse';
    if (mouse === touching) {
      touching = !mouse;
      touch.Clear();
      arrow.SetTouching(touching);
      arrow.Redraw();
    }
    arrow.MoveTo(at.x, at.y);
    if (touching) {
      if (buttons) {
        touch.Draw(at, event.clientX, event.clientY);
      } else {
        touch.Clear();
      }
    }
    const changed = buttons ^ buttonsHeld;
    buttonsHeld = buttons;
    holder = buttons ? {id: event.pointerId, type: event.pointerType} : null;
    if (changed === 0) {
      pointerQueue.Queue({button: 0, down: false, x: at.x, y: at.y});
      return;
    }
    for (let bit = 1; bit <= 4; bit <<= 1) {
      if (changed & bit) {
        pointerQueue.Queue({button: bit, down: (buttons & bit) !== 0, x: at.x, y: at.y});
      }
    }
  }

  // A press or a release on the picture (pointerdown, pointerup, or a move
  // that presses or releases a second button): the one button it names.
  function OnButton(event) {
    if (!IsGames(event)) return;
    const bit = BUTTON_BITS[event.button] || 0;
    Follow(event, event.buttons & bit ? buttonsHeld | bit : buttonsHeld & ~bit);
  }

  // A move changes no button: one pressed beside the picture and brought
  // over it is no press on the picture. One that shows the holder's buttons
  // up was let go where the page did not see it.
  function OnMove(event) {
    if (event.button >= 0) {
      OnButton(event);
      return;
    }
    if (!IsGames(event)) return;
    if (holder && !(event.buttons & buttonsHeld)) LetGo();
    Follow(event, buttonsHeld);
  }

  function OnLost(event) {
    if (holder && holder.id === event.pointerId) LetGo();
  }

  canvas.addEventListener('pointerdown', (event) => {
    speaker.Start();
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch {
      // A pointer the browser no longer knows: its release comes to the canvas anyway.
    }
    OnButton(event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', OnMove);
  canvas.addEventListener('pointerup', OnButton);
  // Let go where the page cannot follow: beside the picture once the canvas
  // no longer has the pointer captured, cancelled (the browser took the touch
  // for a pinch or a scroll of the zoomed page), or the capture lost to a
  // release the browser noticed only later.
  document.addEventListener('pointerup', (event) => {
    if (event.target !== canvas) OnLost(event);
  });
  document.addEventListener('pointercancel', OnLost);
  canvas.addEventListener('lostpointercapture', OnLost);
  // No menu or selection on the page.
  for (const type of ['contextmenu', 'selectstart', 'dblclick']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
})();
