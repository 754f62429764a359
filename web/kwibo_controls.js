// The page's own controls, in a column beside the picture (index.html): shown
// once the game's first picture is on the screen, or with the terminal, so
// that laying out their text does not hold that picture up. Among them the
// whole screen: hidden while the page fills the screen; a phone turns to
// landscape where it lets a page.
(() => {
  'use strict';
  const controls = document.getElementById('controls');
  let revealFrame = 0;

  Module.kwiboPage.controls = {
    // In the frame after the game's first picture.
    Reveal: () => {
      if (revealFrame || !controls.hidden) return;
      revealFrame = requestAnimationFrame(() => {
        setTimeout(() => {
          controls.hidden = false;
        });
      });
    },
    Show: () => {
      controls.hidden = false;
    },
  };

  const fullscreen = document.getElementById('fullscreen');
  const standalone = window.matchMedia && matchMedia('(display-mode: fullscreen)');
  function FollowFullscreen() {
    fullscreen.hidden = !document.fullscreenEnabled || !!document.fullscreenElement ||
                        (standalone && standalone.matches);
  }
  fullscreen.addEventListener('click', () => {
    document.documentElement.requestFullscreen({navigationUI: 'hide'})
        .then(() => {
          const phone = window.matchMedia && matchMedia('(pointer: coarse)').matches;
          if (phone && screen.orientation && screen.orientation.lock) {
            return screen.orientation.lock('landscape').catch(() => {});
          }
          return undefined;
        })
        .catch(() => {});
  });
  document.addEventListener('fullscreenchange', FollowFullscreen);
  FollowFullscreen();
})();
