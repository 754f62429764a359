// Pointer events wait here until the program takes them: nothing is lost
// while it draws or sounds a tone.
(() => {
  'use strict';
  const queued = [];
  let wakeProgram = null;

  function WakeProgram() {
    if (!wakeProgram) return;
    const wake = wakeProgram;
    wakeProgram = null;
    wake();
  }

  function Queue(event) {
    const last = queued[queued.length - 1];
    if (event.button === 0 && last && last.button === 0) {
      queued[queued.length - 1] = event;  // moves between two takes: the last counts
    } else {
      queued.push(event);
    }
    WakeProgram();
  }

  Module.kwiboPage.pointerQueue = {Queue, WakeProgram};

  Object.assign(Module.kwibo, {
    takePointerEvent: () => queued.shift() || null,
    // Also woken, with nothing queued, when the page's size changed.
    pointerEventQueued: () => {
      if (queued.length > 0) return Promise.resolve();
      return new Promise((wake) => {
        wakeProgram = wake;
      });
    },
  });
})();
