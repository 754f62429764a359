// The runtime set up for the page: the program's files asked for with this
// build's stamp, its font placed before main() runs, and its end taken
// quietly.
(() => {
  'use strict';
  // The build's stamp, the query of this script's address (index.html asks for
  // every file of the build with it): the program's other files are asked for
  // with it too, so that a cache never hands this script another build's.
  const build = document.currentScript ? new URL(document.currentScript.src).search : '';
  Module.locateFile = (path, prefix) => prefix + path + build;

  // The runtime ends every return from main() by throwing its exit status,
  // also the first, when main() first sleeps and hands the browser back its
  // thread. Nothing takes that throw for an error (the program reports its own
  // end), and the browser spent as long on it as on drawing the menu: it
  // works out where in the script the throw was made.
  Module.quit = (status, thrown) => {
    if (!(thrown instanceof ExitStatus)) throw thrown;
  };

  // The font, fetched by index.html while the program loads; the program looks
  // for it in its current folder, named after the page's own
  // (web/kwibo_files.js).
  Module.preRun = (Module.preRun || []).concat(() => {
    addRunDependency('system.cpf');
    Module.kwiboFont.then((bytes) => {
      const folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
      KwiboPlaceFile(folder, 'system.cpf', bytes ? new Uint8Array(bytes) : null);
      removeRunDependency('system.cpf');
    });
  });
})();
