// The game's own pixels, on a canvas of their own that the page never shows
// (the loupe enlarges them), made here from the screen's palette indices.
// Their first put waits for the frame after the game's first picture: a new
// canvas's first put costs about as much as the picture's own. The loupe
// puts them first if it comes sooner.
(() => {
  'use strict';
  const {WIDTH, HEIGHT} = Module.kwiboPage;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  let image = null;  // made at the first put, not before the first frame
  let words = null;
  const colours = new Uint32Array(16);
  let pixelsAt = 0;  // the screen's pixels, in the program's memory
  let waitingPut = null;  // [x, y, width, height]

  function Show(x, y, width, height) {
    if (!image) {
      image = new ImageData(WIDTH, HEIGHT);
      words = new Uint32Array(image.data.buffer);
    }
    const indices = HEAPU8;  // read now: the program's memory may have grown
    for (let row = y; row < y + height; ++row) {
      for (let i = row * WIDTH + x, end = i + width; i < end; ++i) {
        words[i] = colours[indices[pixelsAt + i] & 15];
      }
    }
    context.putImageData(image, 0, 0, x, y, width, height);
  }

  function PutWaiting() {
    if (!waitingPut) return;
    const put = waitingPut;
    waitingPut = null;
    Show(put[0], put[1], put[2], put[3]);
  }

  Module.kwiboPage.screenPixels = {canvas, PutWaiting};

  Object.assign(Module.kwibo, {
    setScreenColours: (rgba) => colours.set(rgba),
    putScreenPixels: (pixels, x, y, width, height) => {
      pixelsAt = pixels;
      if (!image && !waitingPut) {
        waitingPut = [x, y, width, height];
        requestAnimationFrame(() => setTimeout(PutWaiting));
        return;
      }
      PutWaiting();
      Show(x, y, width, height);
    },
  });
})();
