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
    // The device pixels a CSS pixel takes, as the page was last measured.
    DevicePixelsPerCssPixel: () => page.width / document.documentElement.clientWidth || 1,
  };

  Module.kwibo.pageDevicePixels = () => page;
})();
