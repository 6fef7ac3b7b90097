// The page side of the web backend: the canvas that shows the window's
// frame, the input queue, the waits that suspend the program, and sound.
// Linked into every program with --js-library; the C++ side is Page.h.
//
// The page gives the canvas as Module.canvas, and where a sound not packed
// with the program lies as Module.locateSound(name), a URL.

var LibraryKorvandaPage = {
  $Page__deps: ['$Asyncify'],
  $Page: {
    queue: [],
    resume: null,   // ends the program's wait, while it waits
    timer: 0,
    canvas: null,
    context: null,
    frame: { width: 0, height: 0 },
    listening: false,

    // Event types and key names as PageInput.h has them.
    POINTER_DOWN: 1, POINTER_UP: 2, POINTER_MOVE: 3, KEY_DOWN: 4, EXPOSED: 5, RESIZED: 6, LOOK: 7,
    NAMED: { Tab: 1, Enter: 2, Escape: 3, ArrowLeft: 4, ArrowUp: 5, ArrowRight: 6, ArrowDown: 7,
             F10: 8, Alt: 9, AltGraph: 9 },

    push: function (event) {
      // Moves only matter as the latest place, a viewport only as it ends
      // up: one queued of each in a row is enough.
      var last = Page.queue[Page.queue.length - 1];
      if ((event[0] === Page.POINTER_MOVE || event[0] === Page.RESIZED) && last && last[0] === event[0]) {
        Page.queue[Page.queue.length - 1] = event;
      } else {
        Page.queue.push(event);
      }
      Page.wake();
    },

    wake: function () {
      var resume = Page.resume;
      if (!resume) return;
      Page.resume = null;
      clearTimeout(Page.timer);
      resume();
    },

    // The canvas at its frame size, shown at the largest size that fits the
    // viewport, placed on whole device pixels so that it stays sharp.
    fit: function () {
      var canvas = Page.canvas;
      if (!canvas || !Page.frame.width) return;
      var ratio = window.devicePixelRatio || 1;
      var roomWidth = Math.floor(window.innerWidth * ratio), roomHeight = Math.floor(window.innerHeight * ratio);
      var scale = Math.min(roomWidth / Page.frame.width, roomHeight / Page.frame.height);
      // A frame made for this viewport is shown pixel for pixel.
      if (Math.abs(scale - 1) < 0.01) scale = 1;
      var width = Math.round(Page.frame.width * scale), height = Math.round(Page.frame.height * scale);
      canvas.style.width = (width / ratio) + 'px';
      canvas.style.height = (height / ratio) + 'px';
      canvas.style.left = (Math.floor((roomWidth - width) / 2) / ratio) + 'px';
      canvas.style.top = (Math.floor((roomHeight - height) / 2) / ratio) + 'px';
    },

    framePoint: function (event) {
      var box = Page.canvas.getBoundingClientRect();
      var x = Math.floor((event.clientX - box.left) * Page.canvas.width / box.width);
      var y = Math.floor((event.clientY - box.top) * Page.canvas.height / box.height);
      return [x, y];
    },

    pointer: function (type, event) {
      if (!event.isPrimary) return;
      if (type !== Page.POINTER_MOVE && event.button !== 0) return;
      var at = Page.framePoint(event);
      Page.push([type, at[0], at[1], 0, 0, 0, 0]);
    },

    key: function (event) {
      var named = Page.NAMED[event.key] || 0;
      var character = 0;
      if (!named && event.key.length <= 2) {
        var c = event.key.codePointAt(0);
        if (String.fromCodePoint(c) === event.key) character = c;
      }
      var plain = 0, match = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code || '');
      if (match) plain = (match[1] ? match[1].toLowerCase() : match[2]).charCodeAt(0);
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                      (event.metaKey ? 8 : 0);
      // The browser keeps its own shortcuts; keys the window takes do not
      // also scroll or move the page's focus.
      if (!event.ctrlKey && !event.metaKey) event.preventDefault();
      Page.push([Page.KEY_DOWN, 0, 0, named, character, plain, modifiers]);
    },

    listen: function () {
      if (Page.listening) return;
      Page.listening = true;
      var canvas = Page.canvas;
      canvas.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        if (event.isPrimary && canvas.setPointerCapture) {
          try { canvas.setPointerCapture(event.pointerId); } catch (e) {}
        }
        Page.pointer(Page.POINTER_DOWN, event);
      });
      canvas.addEventListener('pointerup', function (event) { Page.pointer(Page.POINTER_UP, event); });
      canvas.addEventListener('pointermove', function (event) { Page.pointer(Page.POINTER_MOVE, event); });
      canvas.addEventListener('pointercancel', function (event) { Page.pointer(Page.POINTER_UP, event); });
      // A touch never scrolls, zooms, selects or opens a menu on the page.
      ['touchstart', 'touchmove', 'touchend', 'dblclick', 'contextmenu', 'gesturestart'].forEach(function (type) {
        canvas.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
      });
      window.addEventListener('keydown', Page.key);
      // The canvas follows the viewport at once; the program then draws the
      // window anew at the scale that fits it, sharp again.
      window.addEventListener('resize', function () {
        Page.fit();
        Page.push([Page.RESIZED, 0, 0, 0, 0, 0, 0]);
      });
      document.addEventListener('visibilitychange', function () {
        if (!document.hidden) Page.push([Page.EXPOSED, 0, 0, 0, 0, 0, 0]);
      });
      // Sound may start only after the first tap or key; browsers count a
      // touch as the user's only when it ends.
      ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'].forEach(function (type) {
        window.addEventListener(type, Sound.unlock, true);
      });
    },
  },

  $Sound: {
    context: null,
    clips: {},     // name: { buffer, failed, waiting (a promise) }
    playing: null,
    wanted: null,  // the name to play once decoded

    unlock: function () {
      try {
        if (!Sound.context) Sound.context = new (window.AudioContext || window.webkitAudioContext)();
        if (Sound.context.state === 'suspended') Sound.context.resume();
      } catch (e) {}
    },

    decoder: function () {
      // An offline context decodes before the page may play anything.
      if (!Sound.offline) Sound.offline = new (window.OfflineAudioContext || window.webkitOfflineAudioContext)(1, 1, 44100);
      return Sound.offline;
    },

    // `undecoded`: the line to write when the bytes are no sound we can play.
    decode: function (name, bytes, undecoded) {
      var clip = Sound.clips[name] = { buffer: null, failed: false };
      var settle = function (buffer) {
        clip.buffer = buffer;
        clip.failed = !buffer;
        if (!buffer) console.warn(undecoded);
        if (Sound.wanted === name) Sound.start(name);
      };
      if (!bytes) { settle(null); return; }
      clip.waiting = new Promise(function (done) {
        Sound.decoder().decodeAudioData(bytes, function (buffer) { done(buffer); }, function () { done(null); });
      }).then(settle);
    },

    fetch: function (name, undecoded) {
      var clip = Sound.clips[name] = { buffer: null, failed: false };
      var url = Module.locateSound ? Module.locateSound(name) : name;
      clip.waiting = fetch(url).then(function (response) {
        if (!response.ok) throw new Error(response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        // As on the desktop: a voice is a few words, never megabytes.
        if (bytes.byteLength > 4 * 1024 * 1024) throw new Error('larger than 4 MB');
        Sound.decode(name, bytes, undecoded);
      }).catch(function () {
        Sound.decode(name, null, undecoded);
      });
    },

    stop: function () {
      if (Sound.playing) {
        try { Sound.playing.stop(); } catch (e) {}
        Sound.playing = null;
      }
    },

    start: function (name) {
      var clip = Sound.clips[name];
      var context = Sound.context;
      Sound.stop();
      if (!context || context.state === 'closed') return;
      if (clip && !clip.buffer && !clip.failed) {
        Sound.wanted = name;  // played when decoded, unless another comes first
        return;
      }
      Sound.wanted = null;
      var source;
      if (clip && clip.buffer) {
        source = context.createBufferSource();
        source.buffer = clip.buffer;
      } else {
        // The short beep that stands in for a file that cannot be played.
        source = context.createOscillator();
        source.frequency.value = 880;
        var gain = context.createGain();
        gain.gain.value = 0.2;
        source.connect(gain);
        gain.connect(context.destination);
        source.start();
        source.stop(context.currentTime + 0.12);
        Sound.playing = source;
        return;
      }
      source.connect(context.destination);
      source.start();
      Sound.playing = source;
    },
  },

  // ENV and FS: web/program-pre.js lays out the file system and the
  // languages with them before the program starts.
  korvanda_page_open__deps: ['$Page', '$Sound', '$ENV', '$FS'],
  korvanda_page_open: function (width, height) {
    Page.canvas = Module.canvas;
    Page.canvas.width = width;
    Page.canvas.height = height;
    Page.context = Page.canvas.getContext('2d', { alpha: false });
    Page.frame = { width: width, height: height };
    Page.fit();
    Page.listen();
  },

  korvanda_page_close__deps: ['$Page', '$Sound'],
  korvanda_page_close: function () {
    // A page cannot close itself: it tells that the program ended (the
    // menu's Exit) and offers to start it again.
    Page.frame = { width: 0, height: 0 };
    Sound.stop();
    if (Module.onWindowClosed) Module.onWindowClosed();
  },

  korvanda_page_show__deps: ['$Page'],
  korvanda_page_show: function (rgba, frameWidth, x, y, width, height) {
    var frameHeight = Page.canvas.height;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, frameWidth * frameHeight * 4);
    Page.context.putImageData(new ImageData(pixels, frameWidth, frameHeight), 0, 0, x, y, width, height);
  },

  korvanda_page_room: function (out) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[out >> 2] = Math.floor(window.innerWidth * ratio);
    HEAP32[(out >> 2) + 1] = Math.floor(window.innerHeight * ratio);
    HEAP32[(out >> 2) + 2] = Math.round(ratio * 1000);
  },

  korvanda_page_take__deps: ['$Page'],
  korvanda_page_take: function (out) {
    var event = Page.queue.shift();
    if (!event) return 0;
    for (var i = 0; i < 7; ++i) HEAP32[(out >> 2) + i] = event[i];
    return 1;
  },

  korvanda_page_waiting__deps: ['$Page'],
  korvanda_page_waiting: function () {
    return Page.queue.length > 0 ? 1 : 0;
  },

  korvanda_page_wait__deps: ['$Page', '$Asyncify'],
  korvanda_page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (resume) {
      Page.resume = resume;
      if (milliseconds >= 0) Page.timer = setTimeout(Page.wake, milliseconds);
    });
  },

  korvanda_page_wake__deps: ['$Page'],
  korvanda_page_wake: function () {
    // Called by the program itself: the wait it ends has not begun, and the
    // flag it set is seen before the next one does.
    if (Page.resume) setTimeout(Page.wake, 0);
  },

  // The browser's wish for more contrast (the system's high-contrast
  // setting, or forced colours as Windows sets them), followed from now on:
  // a change comes as input.
  korvanda_page_high_contrast__deps: ['$Page'],
  korvanda_page_high_contrast: function () {
    if (!window.matchMedia) return 0;
    var queries = [window.matchMedia('(prefers-contrast: more)'), window.matchMedia('(forced-colors: active)')];
    var asks = function () { return queries[0].matches || queries[1].matches ? 1 : 0; };
    var told = asks();
    queries.forEach(function (query) {
      query.addEventListener('change', function () {
        if (asks() === told) return;
        told = asks();
        Page.push([Page.LOOK, told, 0, 0, 0, 0, 0]);
      });
    });
    return told;
  },

  korvanda_page_message: function (caption, text) {
    var message = UTF8ToString(caption) + ': ' + UTF8ToString(text);
    console.error(message);
    window.alert(message);
  },

  korvanda_sound_known__deps: ['$Sound'],
  korvanda_sound_known: function (name) {
    return Sound.clips[UTF8ToString(name)] ? 1 : 0;
  },

  korvanda_sound_decode__deps: ['$Sound'],
  korvanda_sound_decode: function (name, bytes, length, undecoded) {
    // A copy: the program's memory may move while the page decodes.
    Sound.decode(UTF8ToString(name), length > 0 ? HEAPU8.slice(bytes, bytes + length).buffer : null,
                 UTF8ToString(undecoded));
  },

  korvanda_sound_fetch__deps: ['$Sound'],
  korvanda_sound_fetch: function (name, undecoded) {
    Sound.fetch(UTF8ToString(name), UTF8ToString(undecoded));
  },

  korvanda_sound_play__deps: ['$Sound'],
  korvanda_sound_play: function (name) {
    Sound.start(UTF8ToString(name));
  },
};

mergeInto(LibraryManager.library, LibraryKorvandaPage);
