// The page's size in device pixels. The program lays its picture out for it
// at its next present: a change wakes it.
(() => {
  'use strict';
  const {pointerQueue} = Module.kwiboPage;
  let page = {width: 0, height: 0};

  function MeasurePage() {
    const root = document.documentElement;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(root.clientWidth * ratio);
    const height = Math.round(root.clientHeight * ratio);
    if (width === page.width && height === page.height) return;
    page = {width, height};
    pointerQueue.WakeProgram();
  }
  window.addEventListener('resize', MeasurePage);
  MeasurePage();

  Module.kwiboPage.pageSize = {
    // The device pixels a CSS pixel takes: the browser's own figure. The
    // page's device pixels over its CSS pixels are off by the rounding of
    // the CSS pixels: zoomed to 150 %, 960 pixels showed on 959.5.
    DevicePixelsPerCssPixel: () => window.devicePixelRatio || 1,
  };

  Module.kwibo.pageDevicePixels = () => page;
})();
