// The game's own arrow, over the picture where the game has the pointer,
// shown while the mouse driver's hide counter is zero and the pointer is a
// mouse. It is a canvas of the arrow's own size, placed in screen pixels (per
// cent of the picture): a canvas the picture's size took the first frame
// about 1 ms to draw into, against 0.2 ms for this one.
(() => {
  'use strict';
  const {WIDTH, HEIGHT} = Module.kwiboPage;
  const canvas = document.getElementById('arrow');
  const context = canvas.getContext('2d');
  const arrow = {image: null, put: false, visible: false, x: WIDTH / 2, y: HEIGHT / 2};
  let range = {minX: 0, maxX: WIDTH - 1, minY: 0, maxY: HEIGHT - 1};
  let touching = false;
  let frame = 0;

  function Clamp(value, low, high) { return Math.min(Math.max(value, low), high); }

  function Draw() {
    frame = 0;
    const shown = arrow.visible && !!arrow.image && !touching;
    canvas.hidden = !shown;
    if (!shown) return;
    if (!arrow.put) {
      canvas.width = arrow.image.width;
      canvas.height = arrow.image.height;
      canvas.style.width = (100 * arrow.image.width) / WIDTH + '%';
      canvas.style.height = (100 * arrow.image.height) / HEIGHT + '%';
      context.putImageData(arrow.image, 0, 0);
      arrow.put = true;
    }
    canvas.style.left = (100 * arrow.x) / WIDTH + '%';
    canvas.style.top = (100 * arrow.y) / HEIGHT + '%';
  }

  function Redraw() {
    if (!frame) frame = requestAnimationFrame(Draw);
  }

  function MoveTo(x, y) {
    arrow.x = Clamp(x, range.minX, range.maxX);
    arrow.y = Clamp(y, range.minY, range.maxY);
    Redraw();
  }

  Module.kwiboPage.arrow = {
    // A finger or a pen on the page, not a mouse: no arrow (at the next redraw).
    SetTouching: (value) => {
      touching = value;
    },
    Redraw,
    MoveTo,
    // Where the game has the pointer, in screen pixels.
    At: () => ({x: arrow.x, y: arrow.y}),
  };

  Object.assign(Module.kwibo, {
    setArrowImage: (heap, argb, width, height) => {
      const image = new ImageData(width, height);
      for (let i = 0; i < width * height; ++i) {
        const pixel = heap[(argb >> 2) + i];
        image.data[4 * i] = (pixel >>> 16) & 255;
        image.data[4 * i + 1] = (pixel >>> 8) & 255;
        image.data[4 * i + 2] = pixel & 255;
        image.data[4 * i + 3] = pixel >>> 24;
      }
      arrow.image = image;
      arrow.put = false;
      Redraw();
    },
    showArrow: (visible) => {
      arrow.visible = visible;
      Redraw();
    },
    moveArrow: MoveTo,
    confineArrow: (minX, maxX, minY, maxY) => {
      range = {minX, maxX, minY, maxY};
      MoveTo(arrow.x, arrow.y);
    },
  });
})();
