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

  // The picture's place in the page's CSS pixels.
  function PlaceStage() {
    const ratio = pageSize.DevicePixelsPerCssPixel();
    stage.style.left = placed.x / ratio + 'px';
    stage.style.top = placed.y / ratio + 'px';
    stage.style.width = placed.width / ratio + 'px';
    stage.style.height = placed.height / ratio + 'px';
  }
  // The browser's zoom changes the CSS pixels a device pixel takes, often
  // without changing the page's device pixels: then the program keeps its
  // picture, which must stand on the same device pixels as before.
  window.addEventListener('resize', PlaceStage);

  Module.kwiboPage.picture = {
    // Where the program placed its picture, in device pixels.
    Placed: () => placed,
  };

  Object.assign(Module.kwibo, {
    placePicture: (x, y, width, height) => {
      placed = {x, y, width, height};
      PlaceStage();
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
