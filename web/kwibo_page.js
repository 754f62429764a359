// The page around the program: the canvas and its scale, the pointer and the
// game's arrow, the speaker, the M key, the font file and the terminal. The
// program reaches all of it through Module.kwibo (src/platform/web/web_page.cpp).
'use strict';

Module.kwibo = (function() {
  var WIDTH = 640;
  var HEIGHT = 480;
  // A whole-number scale is kept while it fills this much of the page's
  // height; below that the picture fits the page instead.
  var WHOLE_SCALE_FILLS = 0.85;
  // Tones are queued only as each one's time comes, and the browser's timers
  // are a few milliseconds late; the browser renders sound in blocks of
  // baseLatency, and a tone queued into the block being rendered would start
  // late and run over the next. So sound is queued at least LOW_SECONDS ahead
  // of the sound's clock, and once less is left it starts anew LEAD_SECONDS
  // ahead.
  var LOW_SECONDS = 0.03;
  var LEAD_SECONDS = 0.05;

  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var arrowCanvas = document.getElementById('arrow');
  var terminal = document.getElementById('terminal');
  var again = document.getElementById('again');
  again.addEventListener('click', function() { location.reload(); });
  var picture = canvas.getContext('2d', {alpha: false});
  var arrowContext = arrowCanvas.getContext('2d');

  // The scale that the page's size allows.
  function PictureScale(pageWidth, pageHeight) {
    var fit = Math.min(pageWidth / WIDTH, pageHeight / HEIGHT);
    var whole = Math.floor(fit);
    if (whole >= 1 && whole * HEIGHT >= WHOLE_SCALE_FILLS * pageHeight) return whole;
    return fit;
  }

  function Layout() {
    var root = document.documentElement;
    var scale = PictureScale(root.clientWidth, root.clientHeight);
    stage.style.width = WIDTH * scale + 'px';
    stage.style.height = HEIGHT * scale + 'px';
  }
  window.addEventListener('resize', Layout);
  Layout();

  // The screen pixel under a pointer event; outside the canvas (the pointer
  // is captured while a button is held) it lies outside the screen, and the
  // mouse driver clamps it.
  function ScreenPixel(event) {
    var rect = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - rect.left) * WIDTH) / rect.width),
      y: Math.floor(((event.clientY - rect.top) * HEIGHT) / rect.height),
    };
  }

  // Pointer events wait here until the program takes them: nothing is lost
  // while it draws or sounds a tone.
  var queued = [];
  var wakeProgram = null;
  var buttonsHeld = 0;

  function Queue(event) {
    var last = queued[queued.length - 1];
    if (event.button === 0 && last && last.button === 0) {
      queued[queued.length - 1] = event;  // moves between two takes: the last counts
    } else {
      queued.push(event);
    }
    if (wakeProgram) {
      var wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }

  // The buttons as the mouse driver numbers them (1 left, 2 right, 4 middle)
  // are the bits of PointerEvent.buttons. One event may change several.
  function OnPointer(event) {
    var at = ScreenPixel(event);
    MoveArrowTo(at.x, at.y);
    var buttons = event.buttons & 7;
    var changed = buttons ^ buttonsHeld;
    buttonsHeld = buttons;
    if (changed === 0) {
      Queue({button: 0, down: false, x: at.x, y: at.y});
      return;
    }
    for (var bit = 1; bit <= 4; bit <<= 1) {
      if (changed & bit) Queue({button: bit, down: (buttons & bit) !== 0, x: at.x, y: at.y});
    }
  }

  canvas.addEventListener('pointerdown', function(event) {
    StartSound();
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch (error) {
      // A pointer the browser no longer knows: its release comes to the canvas anyway.
    }
    OnPointer(event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', OnPointer);
  canvas.addEventListener('pointerup', OnPointer);
  canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });

  // The game's own arrow, drawn over the picture where the game has the
  // pointer, shown while the mouse driver's hide counter is zero.
  var arrow = {image: null, visible: false, x: WIDTH / 2, y: HEIGHT / 2, drawnAt: null};
  var range = {minX: 0, maxX: WIDTH - 1, minY: 0, maxY: HEIGHT - 1};
  var arrowFrame = 0;

  function Clamp(value, low, high) { return Math.min(Math.max(value, low), high); }

  function DrawArrow() {
    arrowFrame = 0;
    if (arrow.drawnAt) {
      arrowContext.clearRect(
          arrow.drawnAt.x, arrow.drawnAt.y, arrow.image.width, arrow.image.height);
      arrow.drawnAt = null;
    }
    if (!arrow.visible || !arrow.image) return;
    arrowContext.drawImage(arrow.image, arrow.x, arrow.y);
    arrow.drawnAt = {x: arrow.x, y: arrow.y};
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

  // The font is fetched while the program itself loads; the program looks for
  // it in its current folder, named after the page's own.
  var fontBytes =
      fetch('system.cpf', {cache: 'no-cache'})
          .then(function(response) { return response.ok ? response.arrayBuffer() : null; })
          .catch(function() { return null; });

  Module.preRun = (Module.preRun || []).concat(function() {
    addRunDependency('system.cpf');
    fontBytes.then(function(bytes) {
      var folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
      try {
        FS.mkdirTree(folder);
        FS.chdir(folder);
      } catch (error) {
        FS.chdir('/');
      }
      if (bytes) FS.writeFile('system.cpf', new Uint8Array(bytes));
      removeRunDependency('system.cpf');
    });
  });

  function ShowTerminal() {
    stage.hidden = true;
    terminal.hidden = false;
  }

  return {
    showCanvas: function() {
      terminal.hidden = true;
      stage.hidden = false;
    },
    showTerminal: ShowTerminal,
    putPicture: function(heap, rgba, x, y, width, height) {
      var pixels = new Uint8ClampedArray(heap.buffer, rgba, WIDTH * HEIGHT * 4);
      picture.putImageData(new ImageData(pixels, WIDTH, HEIGHT), 0, 0, x, y, width, height);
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
      var bitmap = document.createElement('canvas');
      bitmap.width = width;
      bitmap.height = height;
      bitmap.getContext('2d').putImageData(image, 0, 0);
      arrow.image = bitmap;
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
