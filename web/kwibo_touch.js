// A finger or a pen shows no arrow: while it is down, the target under it is
// outlined and a loupe above it enlarges the game's pixels around it. Both
// lie over the picture, never in it, and each takes only its own small part
// of the page.
(() => {
  'use strict';
  const {WIDTH, HEIGHT, pageSize, picture, screenPixels} = Module.kwiboPage;
  const stage = document.getElementById('stage');
  const outline = document.getElementById('target');
  const loupe = document.getElementById('loupe');
  const context = loupe.getContext('2d', {alpha: false});

  // The loupe's side, and how far above the finger it stands, in CSS pixels
  // of the page as it shows unpinched.
  const LOUPE_CSS_PIXELS = 128;
  const LOUPE_ABOVE_CSS_PIXELS = 48;
  // At least this many times the size the picture shows.
  const LOUPE_ENLARGES = 2.5;
  // Around the target's rectangle, its corners included, clear of its edge.
  const OUTLINE_CSS_PIXELS = 3;

  // The areas the screen's clicks act on, [x1, y1, x2, y2] each, corners
  // included, as the program's hit tests take them.
  let targets = [];
  function TargetAt(x, y) {
    for (const t of targets) {
      if (x >= t[0] && x <= t[2] && y >= t[1] && y <= t[3]) return t;
    }
    return null;
  }

  function Clear() {
    outline.hidden = true;
    loupe.hidden = true;
  }

  function OutlineTarget(target) {
    if (!target) {
      outline.hidden = true;
      return;
    }
    const rect = stage.getBoundingClientRect();
    const scale = rect.width / WIDTH;
    const gap = OUTLINE_CSS_PIXELS;
    outline.style.left = rect.left + target[0] * scale - gap + 'px';
    outline.style.top = rect.top + target[1] * scale - gap + 'px';
    outline.style.width = (target[2] - target[0] + 1) * scale + 2 * gap + 'px';
    outline.style.height = (target[3] - target[1] + 1) * scale + 2 * gap + 'px';
    outline.hidden = false;
  }

  // A rectangle's outline inside the loupe: black, then yellow.
  function StrokeInLoupe(x, y, width, height, line) {
    context.lineWidth = 3 * line;
    context.strokeStyle = '#000';
    context.strokeRect(x - line, y - line, width + 2 * line, height + 2 * line);
    context.lineWidth = line;
    context.strokeStyle = '#ff5';
    context.strokeRect(x - line, y - line, width + 2 * line, height + 2 * line);
  }

  // The part of the page in sight, in the page's CSS pixels, and how much the
  // browser enlarges it: a pinch zooms into the page and shows only part of it.
  function InSight() {
    const view = window.visualViewport;
    if (view) {
      return {left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height,
              scale: view.scale};
    }
    const root = document.documentElement;
    return {left: 0, top: 0, width: root.clientWidth, height: root.clientHeight, scale: 1};
  }

  // The finger at screen pixel `at`, at the page point (clientX, clientY).
  function Draw(at, clientX, clientY) {
    if (at.x < 0 || at.x >= WIDTH || at.y < 0 || at.y >= HEIGHT) {
      Clear();
      return;
    }
    const target = TargetAt(at.x, at.y);
    OutlineTarget(target);

    // The loupe keeps its size in sight however far the page is pinched: its
    // sizes are in pixels of the part in sight, each `devicePixels` device
    // pixels, and a CSS pixel of the page takes `ratio` device pixels.
    const sight = InSight();
    const devicePixels = pageSize.DevicePixelsPerCssPixel();
    const ratio = devicePixels * sight.scale;
    // Device pixels a screen pixel, as the picture is shown.
    const scale = (picture.Placed().width / WIDTH) * sight.scale;
    const line = Math.max(1, Math.round(devicePixels));
    // Every screen pixel a square of whole device pixels; an odd number of
    // them across, the touched one in the middle.
    const zoom = Math.max(1, Math.ceil(LOUPE_ENLARGES * scale));
    const across = Math.floor((LOUPE_CSS_PIXELS * devicePixels) / zoom) | 1;
    const side = across * zoom;
    const cssSide = side / ratio;
    if (loupe.width !== side) {
      loupe.width = side;
      loupe.height = side;
    }
    loupe.style.width = cssSide + 'px';
    loupe.style.height = cssSide + 'px';
    const gap = LOUPE_ABOVE_CSS_PIXELS / sight.scale;
    let left = clientX - cssSide / 2;
    let top = clientY - gap - cssSide;
    if (top < sight.top) {
      // No room above: beside the finger, on the side with more room.
      top = clientY - cssSide / 2;
      left = clientX > sight.left + sight.width / 2 ? clientX - gap - cssSide : clientX + gap;
    }
    left = Math.min(Math.max(left, sight.left), sight.left + sight.width - cssSide);
    top = Math.min(Math.max(top, sight.top), sight.top + sight.height - cssSide);
    // On whole device pixels, so that the loupe's own pixels stay sharp.
    loupe.style.left = sight.left + Math.round((left - sight.left) * ratio) / ratio + 'px';
    loupe.style.top = sight.top + Math.round((top - sight.top) * ratio) / ratio + 'px';

    screenPixels.PutWaiting();
    const firstX = at.x - (across - 1) / 2;
    const firstY = at.y - (across - 1) / 2;
    context.fillStyle = '#000';
    context.fillRect(0, 0, side, side);
    context.imageSmoothingEnabled = false;
    // Only the part of the screen inside the loupe's square is taken.
    const fromX = Math.max(firstX, 0);
    const fromY = Math.max(firstY, 0);
    const toX = Math.min(firstX + across, WIDTH);
    const toY = Math.min(firstY + across, HEIGHT);
    context.drawImage(screenPixels.canvas, fromX, fromY, toX - fromX, toY - fromY,
                      (fromX - firstX) * zoom, (fromY - firstY) * zoom, (toX - fromX) * zoom,
                      (toY - fromY) * zoom);
    if (target) {
      StrokeInLoupe((target[0] - firstX) * zoom, (target[1] - firstY) * zoom,
                    (target[2] - target[0] + 1) * zoom, (target[3] - target[1] + 1) * zoom, line);
    }
    // The pixel the finger acts on.
    const middle = ((across - 1) / 2) * zoom;
    context.lineWidth = line;
    context.strokeStyle = '#f5f';
    context.strokeRect(middle - line / 2, middle - line / 2, zoom + line, zoom + line);
    loupe.hidden = false;
  }

  // A new size moves the picture from under a finger that is down: what was
  // drawn for it goes until the finger moves.
  window.addEventListener('resize', Clear);

  Module.kwiboPage.touch = {
    Clear,
    Draw,
    // The area outlined, or none; the keys' target, as a finger's.
    Outline: OutlineTarget,
    SetTargets: (areas) => {
      targets = areas;
    },
  };
})();
