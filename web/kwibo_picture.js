// The picture the program lays out for the page: placed where the program
// says, in device pixels, its canvas as many pixels as it shows, so that the
// browser shows them one for one.
(() => {
  'use strict';
  const {controls, pageSize} = Module.kwiboPage;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('picture');
  const context = canvas.getContext('2d', {alpha: false});
  let placed = {x: 0, y: 0, width: 640, height: 480};

  Module.kwiboPage.picture = {
    // Where the program placed its picture, in device pixels.
    Placed: () => placed,
  };

  Object.assign(Module.kwibo, {
    placePicture: (x, y, width, height) => {
      placed = {x, y, width, height};
      const ratio = pageSize.DevicePixelsPerCssPixel();
      stage.style.left = x / ratio + 'px';
      stage.style.top = y / ratio + 'px';
      stage.style.width = width / ratio + 'px';
      stage.style.height = height / ratio + 'px';
      canvas.width = width;
      canvas.height = height;
    },
    putPicture: (heap, rgba, rowWidth, x, y, width, height) => {
      const rows = canvas.height;
      const pixels = new Uint8ClampedArray(heap.buffer, rgba, rowWidth * rows * 4);
      context.putImageData(new ImageData(pixels, rowWidth, rows), 0, 0, x, y, width, height);
      controls.Reveal();
    },
  });
})();
