// The page around the program: the canvases and their place, the pointer, the
// game's arrow and the touch loupe, the speaker, the M key, the font file and
// the terminal. The program reaches all of it through Module.kwibo
// (src/platform/web/web_page.cpp); the page's controls are index.html's.
'use strict';

Module.kwibo = (function() {
  var WIDTH = 640;
  var HEIGHT = 480;
  // Tones are queued only as each one's time comes, and the browser's timers
  // are a few milliseconds late; the browser renders sound in blocks of
  // baseLatency, and a tone queued into the block being rendered would start
  // late and run over the next. So sound is queued at least LOW_SECONDS ahead
  // of the sound's clock, and once less is left it starts anew LEAD_SECONDS
  // ahead.
  var LOW_SECONDS = 0.03;
  var LEAD_SECONDS = 0.05;

  // The build's stamp, the query of this script's address (index.html asks for
  // every file of the build with it): the program's other files are asked for
  // with it too, so that a cache never hands this script another build's.
  var build = document.currentScript ? new URL(document.currentScript.src).search : '';
  Module.locateFile = function(path, prefix) { return prefix + path + build; };

  var stage = document.getElementById('stage');
  var pictureCanvas = document.getElementById('picture');
  var screenCanvas = document.getElementById('screen');
  var arrowCanvas = document.getElementById('arrow');
  var loupeCanvas = document.getElementById('loupe');
  var outline = document.getElementById('target');
  var terminal = document.getElementById('terminal');
  var again = document.getElementById('again');
  again.addEventListener('click', function() { location.reload(); });
  var picture = pictureCanvas.getContext('2d', {alpha: false});
  var screenPixels = screenCanvas.getContext('2d', {alpha: false});
  var arrowContext = arrowCanvas.getContext('2d');
  var loupeContext = loupeCanvas.getContext('2d', {alpha: false});

  // Pointer events wait here until the program takes them: nothing is lost
  // while it draws or sounds a tone.
  var queued = [];
  var wakeProgram = null;
  var buttonsHeld = 0;

  function WakeProgram() {
    if (!wakeProgram) return;
    var wake = wakeProgram;
    wakeProgram = null;
    wake();
  }

  function Queue(event) {
    var last = queued[queued.length - 1];
    if (event.button === 0 && last && last.button === 0) {
      queued[queued.length - 1] = event;  // moves between two takes: the last counts
    } else {
      queued.push(event);
    }
    WakeProgram();
  }

  // The page's size in device pixels. The program lays its picture out for it
  // at its next present: a change wakes it.
  var page = {width: 0, height: 0};
  function MeasurePage() {
    var root = document.documentElement;
    var ratio = window.devicePixelRatio || 1;
    var width = Math.round(root.clientWidth * ratio);
    var height = Math.round(root.clientHeight * ratio);
    if (width === page.width && height === page.height) return;
    page = {width: width, height: height};
    WakeProgram();
  }
  window.addEventListener('resize', MeasurePage);

  // Where the program placed its picture, in device pixels.
  var placed = {x: 0, y: 0, width: 640, height: 480};
  function PlacePicture(x, y, width, height) {
    placed = {x: x, y: y, width: width, height: height};
    var ratio = page.width / document.documentElement.clientWidth || 1;
    stage.style.left = x / ratio + 'px';
    stage.style.top = y / ratio + 'px';
    stage.style.width = width / ratio + 'px';
    stage.style.height = height / ratio + 'px';
    pictureCanvas.width = width;
    pictureCanvas.height = height;
  }

  // The screen pixel under a pointer event; outside the canvas (the pointer
  // is captured while a button is held) it lies outside the screen, and the
  // mouse driver clamps it.
  function ScreenPixel(event) {
    var rect = stage.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - rect.left) * WIDTH) / rect.width),
      y: Math.floor(((event.clientY - rect.top) * HEIGHT) / rect.height),
    };
  }

  // The areas the screen's clicks act on, [x1, y1, x2, y2] each, corners
  // included, as the program's hit tests take them.
  var targets = [];
  function TargetAt(x, y) {
    for (var i = 0; i < targets.length; ++i) {
      var t = targets[i];
      if (x >= t[0] && x <= t[2] && y >= t[1] && y <= t[3]) return t;
    }
    return null;
  }

  // A finger or a pen shows no arrow: while it is down, the target under it
  // is outlined and a loupe above it enlarges the game's pixels around it.
  // A mouse brings the arrow back. Both lie over the picture, never in it,
  // and each takes only its own small part of the page.
  var touching = window.matchMedia && matchMedia('(hover: none)').matches;
  MeasurePage();

  function ClearTouch() {
    outline.hidden = true;
    loupeCanvas.hidden = true;
  }

  // The loupe's side in CSS pixels, and how far above the finger it stands.
  var LOUPE_CSS_PIXELS = 128;
  var LOUPE_ABOVE_CSS_PIXELS = 48;
  // At least this many times the size the picture shows.
  var LOUPE_ENLARGES = 2.5;

  // Around the target's rectangle, its corners included, clear of its edge.
  var OUTLINE_CSS_PIXELS = 3;
  function OutlineTarget(target) {
    if (!target) {
      outline.hidden = true;
      return;
    }
    var rect = stage.getBoundingClientRect();
    var scale = rect.width / WIDTH;
    var gap = OUTLINE_CSS_PIXELS;
    outline.style.left = rect.left + target[0] * scale - gap + 'px';
    outline.style.top = rect.top + target[1] * scale - gap + 'px';
    outline.style.width = (target[2] - target[0] + 1) * scale + 2 * gap + 'px';
    outline.style.height = (target[3] - target[1] + 1) * scale + 2 * gap + 'px';
    outline.hidden = false;
  }

  // A rectangle's outline inside the loupe: black, then yellow.
  function StrokeInLoupe(x, y, width, height, line) {
    loupeContext.lineWidth = 3 * line;
    loupeContext.strokeStyle = '#000';
    loupeContext.strokeRect(x - line, y - line, width + 2 * line, height + 2 * line);
    loupeContext.lineWidth = line;
    loupeContext.strokeStyle = '#ff5';
    loupeContext.strokeRect(x - line, y - line, width + 2 * line, height + 2 * line);
  }

  function DrawTouch(at, clientX, clientY) {
    if (at.x < 0 || at.x >= WIDTH || at.y < 0 || at.y >= HEIGHT) {
      ClearTouch();
      return;
    }
    var target = TargetAt(at.x, at.y);
    OutlineTarget(target);

    var ratio = page.width / document.documentElement.clientWidth || 1;
    var scale = placed.width / WIDTH;  // device pixels a screen pixel
    var line = Math.max(1, Math.round(ratio));
    // Every screen pixel a square of whole device pixels; an odd number of
    // them across, the touched one in the middle.
    var zoom = Math.max(1, Math.ceil(LOUPE_ENLARGES * scale));
    var across = Math.floor((LOUPE_CSS_PIXELS * ratio) / zoom) | 1;
    var side = across * zoom;
    if (loupeCanvas.width !== side) {
      loupeCanvas.width = side;
      loupeCanvas.height = side;
      loupeCanvas.style.width = side / ratio + 'px';
      loupeCanvas.style.height = side / ratio + 'px';
    }
    var cssSide = side / ratio;
    var gap = LOUPE_ABOVE_CSS_PIXELS;
    var left = clientX - cssSide / 2;
    var top = clientY - gap - cssSide;
    if (top < 0) {
      // No room above: beside the finger, on the side with more room.
      top = clientY - cssSide / 2;
      left = clientX > document.documentElement.clientWidth / 2 ? clientX - gap - cssSide :
                                                                  clientX + gap;
    }
    var root = document.documentElement;
    left = Math.min(Math.max(left, 0), root.clientWidth - cssSide);
    top = Math.min(Math.max(top, 0), root.clientHeight - cssSide);
    // On whole device pixels, so that the loupe's own pixels stay sharp.
    loupeCanvas.style.left = Math.round(left * ratio) / ratio + 'px';
    loupeCanvas.style.top = Math.round(top * ratio) / ratio + 'px';

    PutWaitingScreenPixels();
    var firstX = at.x - (across - 1) / 2;
    var firstY = at.y - (across - 1) / 2;
    var context = loupeContext;
    context.fillStyle = '#000';
    context.fillRect(0, 0, side, side);
    context.imageSmoothingEnabled = false;
    // Only the part of the screen inside the loupe's square is taken.
    var fromX = Math.max(firstX, 0);
    var fromY = Math.max(firstY, 0);
    var toX = Math.min(firstX + across, WIDTH);
    var toY = Math.min(firstY + across, HEIGHT);
    context.drawImage(screenCanvas, fromX, fromY, toX - fromX, toY - fromY,
                      (fromX - firstX) * zoom, (fromY - firstY) * zoom,
                      (toX - fromX) * zoom, (toY - fromY) * zoom);
    if (target) {
      StrokeInLoupe((target[0] - firstX) * zoom, (target[1] - firstY) * zoom,
                    (target[2] - target[0] + 1) * zoom, (target[3] - target[1] + 1) * zoom, line);
    }
    // The pixel the finger acts on.
    var middle = ((across - 1) / 2) * zoom;
    context.lineWidth = line;
    context.strokeStyle = '#f5f';
    context.strokeRect(middle - line / 2, middle - line / 2, zoom + line, zoom + line);
    loupeCanvas.hidden = false;
  }

  // The buttons as the mouse driver numbers them (1 left, 2 right, 4 middle)
  // are the bits of PointerEvent.buttons. One event may change several.
  function OnPointer(event) {
    if (!event.isPrimary) return;
    var at = ScreenPixel(event);
    var mouse = event.pointerType === 'mouse';
    if (mouse === touching) {
      touching = !mouse;
      ClearTouch();
      RedrawArrow();
    }
    MoveArrowTo(at.x, at.y);
    var buttons = event.buttons & 7;
    if (event.type === 'pointercancel') buttons = 0;
    if (touching) {
      if (buttons) {
        DrawTouch(at, event.clientX, event.clientY);
      } else {
        ClearTouch();
      }
    }
    var changed = buttons ^ buttonsHeld;
    buttonsHeld = buttons;
    if (changed === 0) {
      Queue({button: 0, down: false, x: at.x, y: at.y});
      return;
    }
    // A cancelled touch (the browser took it) acts nowhere.
    if (event.type === 'pointercancel') at = {x: -1, y: -1};
    for (var bit = 1; bit <= 4; bit <<= 1) {
      if (changed & bit) Queue({button: bit, down: (buttons & bit) !== 0, x: at.x, y: at.y});
    }
  }

  pictureCanvas.addEventListener('pointerdown', function(event) {
    StartSound();
    try {
      pictureCanvas.setPointerCapture(event.pointerId);
    } catch (error) {
      // A pointer the browser no longer knows: its release comes to the canvas anyway.
    }
    OnPointer(event);
    event.preventDefault();
  });
  pictureCanvas.addEventListener('pointermove', OnPointer);
  pictureCanvas.addEventListener('pointerup', OnPointer);
  pictureCanvas.addEventListener('pointercancel', OnPointer);
  // No menu, selection, zoom or scrolling of the page while playing.
  ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function(type) {
    document.addEventListener(type, function(event) { event.preventDefault(); });
  });

  // The game's own arrow, over the picture where the game has the pointer,
  // shown while the mouse driver's hide counter is zero and the pointer is a
  // mouse. It is a canvas of the arrow's own size, placed in screen pixels (per
  // cent of the picture): a canvas the picture's size took the first frame
  // about 1 ms to draw into, against 0.2 ms for this one.
  var arrow = {image: null, put: false, visible: false, x: WIDTH / 2, y: HEIGHT / 2};
  var range = {minX: 0, maxX: WIDTH - 1, minY: 0, maxY: HEIGHT - 1};
  var arrowFrame = 0;

  function Clamp(value, low, high) { return Math.min(Math.max(value, low), high); }

  function DrawArrow() {
    arrowFrame = 0;
    var shown = arrow.visible && !!arrow.image && !touching;
    arrowCanvas.hidden = !shown;
    if (!shown) return;
    if (!arrow.put) {
      arrowCanvas.width = arrow.image.width;
      arrowCanvas.height = arrow.image.height;
      arrowCanvas.style.width = (100 * arrow.image.width) / WIDTH + '%';
      arrowCanvas.style.height = (100 * arrow.image.height) / HEIGHT + '%';
      arrowContext.putImageData(arrow.image, 0, 0);
      arrow.put = true;
    }
    arrowCanvas.style.left = (100 * arrow.x) / WIDTH + '%';
    arrowCanvas.style.top = (100 * arrow.y) / HEIGHT + '%';
  }

  function RedrawArrow() {
    if (!arrowFrame) arrowFrame = requestAnimationFrame(DrawArrow);
  }

  function MoveArrowTo(x, y) {
    arrow.x = Clamp(x, range.minX, range.maxX);
    arrow.y = Clamp(y, range.minY, range.maxY);
    RedrawArrow();
  }

  // The speaker: an audio worklet that plays the samples queued to it one
  // after another, and silence when none are left. Connecting a new node for
  // every tone instead makes the browser drop a block of sound now and then (it
  // changes its graph while it renders); pages that have no worklets (served
  // over plain http from another machine) do it that way all the same.
  var kSpeaker = [
    'registerProcessor("kwibo-speaker", class extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super();',
    '    this.queued = [];',
    '    this.played = 0;',
    '    this.port.onmessage = (message) => this.queued.push(message.data);',
    '  }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0][0];',
    '    for (let i = 0; i < out.length && this.queued.length;) {',
    '      const chunk = this.queued[0];',
    '      const n = Math.min(out.length - i, chunk.length - this.played);',
    '      out.set(chunk.subarray(this.played, this.played + n), i);',
    '      i += n;',
    '      this.played += n;',
    '      if (this.played === chunk.length) {',
    '        this.queued.shift();',
    '        this.played = 0;',
    '      }',
    '    }',
    '    return true;',
    '  }',
    '});',
  ].join('\n');

  // Sound starts at the player's first click, as browsers require. A running
  // sound costs the browser a few per cent of a core even in silence, so it
  // is suspended a second after the last sound has played, and resumed for the
  // next.
  var SUSPEND_AFTER_SECONDS = 1;
  var audio = null;
  var speaker = null;
  var nextFrame = 0;
  var muted = false;
  var suspendTimer = 0;

  function SuspendWhenSilent() {
    clearTimeout(suspendTimer);
    var left = Math.max(nextFrame / audio.sampleRate - audio.currentTime, 0);
    suspendTimer = setTimeout(function() {
      if (nextFrame / audio.sampleRate > audio.currentTime) {
        SuspendWhenSilent();
      } else if (audio.state === 'running') {
        audio.suspend();
      }
    }, (left + SUSPEND_AFTER_SECONDS) * 1000);
  }

  function StartSound() {
    if (!audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        audio = new Context({sampleRate: 48000});
      } catch (error) {
        audio = new Context();
      }
      if (audio.audioWorklet) {
        var code = URL.createObjectURL(new Blob([kSpeaker], {type: 'text/javascript'}));
        audio.audioWorklet.addModule(code).then(function() {
          var node = new AudioWorkletNode(
              audio, 'kwibo-speaker', {numberOfInputs: 0, outputChannelCount: [1]});
          node.connect(audio.destination);
          speaker = node;
        });
      }
    }
    if (audio.state === 'suspended') audio.resume();
    SuspendWhenSilent();
  }

  // Plays the samples from the given frame of the sound's clock; the worklet
  // plays them when it comes to them, after `silence` frames of nothing.
  function Play(frame, silence, samples) {
    if (speaker) {
      if (silence > 0) speaker.port.postMessage(new Float32Array(silence));
      speaker.port.postMessage(samples, [samples.buffer]);
      return;
    }
    var buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
    buffer.getChannelData(0).set(samples);
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(frame / audio.sampleRate);
  }

  // M turns the sound off and on; tones keep their length either way (the
  // program times them, not the sound).
  window.addEventListener('keydown', function(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat) return;
    if (event.key !== 'm' && event.key !== 'M') return;
    muted = !muted;
  });

  // The runtime ends every return from main() by throwing its exit status,
  // also the first, when main() first sleeps and hands the browser back its
  // thread. Nothing takes that throw for an error (the program reports its own
  // end), and the browser spent as long on it as on drawing the menu: it
  // works out where in the script the throw was made.
  Module.quit = function(status, thrown) {
    if (!(thrown instanceof ExitStatus)) throw thrown;
  };

  // The font, fetched by index.html while the program loads; the program looks
  // for it in its current folder, named after the page's own
  // (web/kwibo_files.js).
  Module.preRun = (Module.preRun || []).concat(function() {
    addRunDependency('system.cpf');
    Module.kwiboFont.then(function(bytes) {
      var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
      KwiboPlaceFile(folder, 'system.cpf', bytes ? new Uint8Array(bytes) : null);
      removeRunDependency('system.cpf');
    });
  });

  // The game's own pixels, on a canvas of their own that the page never shows
  // (the loupe enlarges them), made here from the screen's palette indices.
  // Their first put waits for the frame after the game's first picture: a new
  // canvas's first put costs about as much as the picture's own. The loupe
  // puts them first if it comes sooner.
  var screenImage = null;  // made at the first put, not before the first frame
  var screenWords = null;
  var screenColours = new Uint32Array(16);
  var screenAt = 0;  // the screen's pixels, in the program's memory
  var waitingScreenPut = null;  // [x, y, width, height]
  function PutScreenPixels(pixels, x, y, width, height) {
    screenAt = pixels;
    if (!screenImage && !waitingScreenPut) {
      waitingScreenPut = [x, y, width, height];
      requestAnimationFrame(function() { setTimeout(PutWaitingScreenPixels); });
      return;
    }
    PutWaitingScreenPixels();
    ShowScreenPixels(x, y, width, height);
  }
  function PutWaitingScreenPixels() {
    if (!waitingScreenPut) return;
    var put = waitingScreenPut;
    waitingScreenPut = null;
    ShowScreenPixels(put[0], put[1], put[2], put[3]);
  }
  function ShowScreenPixels(x, y, width, height) {
    if (!screenImage) {
      screenImage = new ImageData(WIDTH, HEIGHT);
      screenWords = new Uint32Array(screenImage.data.buffer);
    }
    var indices = HEAPU8;  // read now: the program's memory may have grown
    for (var row = y; row < y + height; ++row) {
      for (var i = row * WIDTH + x, end = i + width; i < end; ++i) {
        screenWords[i] = screenColours[indices[screenAt + i] & 15];
      }
    }
    screenPixels.putImageData(screenImage, 0, 0, x, y, width, height);
  }

  // The page's controls (index.html) wait for the frame after the game's
  // first picture, or for the terminal, so that their text's layout does not
  // hold that picture up.
  var controls = document.getElementById('controls');
  var controlsFrame = 0;
  function RevealControls() {
    if (controlsFrame || !controls.hidden) return;
    controlsFrame = requestAnimationFrame(function() {
      setTimeout(function() { controls.hidden = false; });
    });
  }

  function ShowTerminal() {
    stage.hidden = true;
    terminal.hidden = false;
    controls.hidden = false;
  }

  return {
    showCanvas: function() {
      terminal.hidden = true;
      stage.hidden = false;
    },
    showTerminal: ShowTerminal,
    setScreenColours: function(rgba) { screenColours.set(rgba); },
    putScreenPixels: PutScreenPixels,
    pageDevicePixels: function() { return page; },
    placePicture: PlacePicture,
    putPicture: function(heap, rgba, rowWidth, x, y, width, height) {
      var rows = pictureCanvas.height;
      var pixels = new Uint8ClampedArray(heap.buffer, rgba, rowWidth * rows * 4);
      picture.putImageData(new ImageData(pixels, rowWidth, rows), 0, 0, x, y, width, height);
      RevealControls();
    },
    setClickTargets: function(corners) {
      targets = [];
      for (var i = 0; i + 3 < corners.length; i += 4) targets.push(corners.slice(i, i + 4));
    },
    printLine: function(line, error) {
      terminal.textContent += line + '\n';
      if (error) console.error(line);
    },
    programEnded: function(status) {
      ShowTerminal();
      // A normal end offers another round; a failure leaves its message alone.
      if (status === 0) again.hidden = false;
    },
    takePointerEvent: function() { return queued.shift() || null; },
    // Also woken, with nothing queued, when the page's size changed.
    pointerEventQueued: function() {
      if (queued.length > 0) return Promise.resolve();
      return new Promise(function(wake) { wakeProgram = wake; });
    },
    setArrowImage: function(heap, argb, width, height) {
      var image = new ImageData(width, height);
      for (var i = 0; i < width * height; ++i) {
        var pixel = heap[(argb >> 2) + i];
        image.data[4 * i] = (pixel >>> 16) & 255;
        image.data[4 * i + 1] = (pixel >>> 8) & 255;
        image.data[4 * i + 2] = pixel & 255;
        image.data[4 * i + 3] = pixel >>> 24;
      }
      arrow.image = image;
      arrow.put = false;
      RedrawArrow();
    },
    showArrow: function(visible) {
      arrow.visible = visible;
      RedrawArrow();
    },
    moveArrow: MoveArrowTo,
    confineArrow: function(minX, maxX, minY, maxY) {
      range = {minX: minX, maxX: maxX, minY: minY, maxY: maxY};
      MoveArrowTo(arrow.x, arrow.y);
    },
    audioSampleRate: function() { return audio ? audio.sampleRate : 0; },
    queueSamples: function(heap, samples, count) {
      if (!audio || muted || count === 0) return;
      if (audio.state === 'suspended') audio.resume();
      var rate = audio.sampleRate;
      var now = Math.ceil(audio.currentTime * rate);
      var blocks = 2 * (audio.baseLatency || 0);
      var silence = 0;
      if (nextFrame - now < (blocks + LOW_SECONDS) * rate) {
        var start = now + Math.round((blocks + LEAD_SECONDS) * rate);
        silence = start - Math.max(nextFrame, now);
        nextFrame = start;
      }
      var wave = new Float32Array(count);
      var first = samples >> 1;
      for (var i = 0; i < count; ++i) wave[i] = heap[first + i] / 32768;
      Play(nextFrame, silence, wave);
      nextFrame += count;
      SuspendWhenSilent();
    },
  };
})();
