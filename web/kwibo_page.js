// The page around the program: a file for each of its jobs, run one after
// the other before the program starts, in the order web/CMakeLists.txt gives
// (web/README.md). Each file is one function in strict mode. Module.kwibo
// holds the calls the program makes of the page, each declared once, as an
// EM_JS beside its caller in src/platform/web/; Module.kwiboPage holds what
// the page's parts offer one another, each part under its own name.
(() => {
  'use strict';
  Module.kwibo = {};
  Module.kwiboPage = {
    // The game's screen, in its own pixels.
    WIDTH: 640,
    HEIGHT: 480,
  };
})();
