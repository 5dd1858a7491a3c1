// The page around the game: it checks for WebGL, picks the pictures for the screen (at 2x once
// the canvas has more than 1.25 device pixels a design point, as every host picks them), shows a
// loading bar while the asset pack and those pictures download, starts the game with the
// browser's language, hands the canvas's mouse and touch
// events, Escape and the browser's back gesture, the tab's visibility and the window's size to
// the game, and does what the game asks of its host (a download, a message box, going back).
//
// For developers and tests, window.tumblekin answers questions about the running game
// (tumblekin.report('state'), tumblekin.report('tree menu_share.png')) and calls the host's
// callbacks (tumblekin.host.isAdColonyAdAvailable(), tumblekin.host.ScaleMyView('90'), ...).
'use strict';

(function() {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var problem = document.getElementById('problem');
  var message = document.getElementById('message');
  var running = false;

  // The pictures' scale: 1 or 2 (?scale=1|2 forces either). The canvas's drawing buffer has its
  // box's device pixels; the set is picked once, as the page loads.
  function pictureScale() {
    var asked = new URLSearchParams(window.location.search).get('scale');
    if (asked === '1' || asked === '2') return Number(asked);
    var pixelsPerPoint = canvas.getBoundingClientRect().width * window.devicePixelRatio / 1024;
    return pixelsPerPoint > 1.25 ? 2 : 1;
  }
  var scale = pictureScale();

  var tumblekin = window.tumblekin = {
    pictureScale: scale,  // which pictures the page loaded
    firstFrameMs: null,   // ms from the start of the page's loading to the first frame
    lastDownload: null,   // {name, size} of the last file offered
    report: function(question) {
      return JSON.parse(Module.ccall('tumblekin_report', 'string', ['string'], [question]));
    },
    // What Web Audio is doing: the context's state, the music, the effects playing, the
    // volumes and every file decoded so far.
    audio: function() {
      var a = Module.audio;
      var made = !!(a && a.context);
      return {
        state: made ? a.context.state : 'none',
        music: made && a.music ? a.music.path : null,
        musicPlaying: !!(made && a.music && a.music.source),
        effects: made ? Object.keys(a.effects).length : 0,
        effectsVolume: a ? a.effectsVolume : 1,
        musicVolume: a ? a.musicVolume : 1,
        decoded: made ? Object.keys(a.decoded) : [],
      };
    },
    host: {},  // one function a callback, once the game runs (hostCallbacks)
  };

  function callHost(name, text) {
    Module.ccall('tumblekin_host_callback', null, ['string', 'string'], [name, text]);
  }

  // The game's list of its callbacks makes tumblekin.host: tumblekin.host.ScaleMyView('90').
  function hostCallbacks() {
    var list = JSON.parse(Module.ccall('tumblekin_host_callbacks', 'string', [], []));
    list.forEach(function(callback) {
      tumblekin.host[callback.name] = callback.text ?
          function(text) { callHost(callback.name, String(text)); } :
          function() { callHost(callback.name, null); };
    });
  }

  function fail(text) {
    loading.hidden = true;
    problem.textContent = text;
    problem.hidden = false;
    console.error('tumblekin: ' + text);
  }

  function webglAvailable() {
    try {
      var test = document.createElement('canvas');
      return !!(window.WebGLRenderingContext &&
                (test.getContext('webgl') || test.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  function showProgress(loaded, total) {
    var percent = total > 0 ? Math.round(100 * loaded / total) : 0;
    loading.querySelector('.fill').style.width = percent + '%';
    loading.querySelector('.bar').setAttribute('aria-valuenow', String(percent));
    loading.querySelector('.label').textContent =
        'Loading… ' + (loaded / 1048576).toFixed(1) + ' of ' + (total / 1048576).toFixed(1) +
        ' MB';
  }

  // The page's address and the browser make the game's command line (web/page_options.h).
  function gameArguments() {
    var query = new URLSearchParams(window.location.search);
    var args = ['--lang', navigator.language || 'en', '--scale', String(scale)];
    ['seed', 'bench', 'frames'].forEach(function(name) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    });
    var trackingId = document.body.dataset.trackingId;
    if (trackingId) args.push('--tracking-id', trackingId);
    return args;
  }

  // ---- touches: the mouse is touch 0, each finger (or pen) gets the next number from 1 ----
  var touchIds = new Map();  // pointerId -> the game's touch id
  var nextFinger = 1;
  var Phase = {began: 0, moved: 1, ended: 2, cancelled: 3};

  function sendTouch(phase, id, event) {
    if (running) Module._tumblekin_touch(phase, id, event.offsetX, event.offsetY);
  }

  canvas.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    var id = event.pointerType === 'mouse' ? 0 : nextFinger++;
    touchIds.set(event.pointerId, id);
    // The finger keeps its touch when it slides off the canvas, until it is lifted.
    canvas.setPointerCapture(event.pointerId);
    sendTouch(Phase.began, id, event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', function(event) {
    if (touchIds.has(event.pointerId)) sendTouch(Phase.moved, touchIds.get(event.pointerId), event);
  });
  function endTouch(phase) {
    return function(event) {
      if (!touchIds.has(event.pointerId)) return;
      var id = touchIds.get(event.pointerId);
      touchIds.delete(event.pointerId);
      sendTouch(phase, id, event);
    };
  }
  canvas.addEventListener('pointerup', endTouch(Phase.ended));
  canvas.addEventListener('pointercancel', endTouch(Phase.cancelled));
  canvas.addEventListener('lostpointercapture', endTouch(Phase.cancelled));
  canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });

  // ---- the back key: Escape, and the browser's back gesture ----
  // A guard entry in the history turns the browser's back into the game's back key; when the
  // game is at its root (splash or title screen) it hands the back to its host, and the page
  // then lets the browser go back for real.
  var backFromBrowser = false;
  var leaving = false;

  window.addEventListener('keydown', function(event) {
    if (event.key === 'Escape' && !event.repeat && running) {
      Module._tumblekin_back();
      event.preventDefault();
    }
  });
  window.addEventListener('popstate', function() {
    if (leaving || !running) return;
    backFromBrowser = true;
    Module._tumblekin_back();
    backFromBrowser = false;
    if (!leaving) history.pushState({tumblekin: 'guard'}, '');
  });

  function backAtRoot() {
    if (!backFromBrowser) return;
    leaving = true;
    history.back();
  }

  // ---- the tab and the window ----
  document.addEventListener('visibilitychange', function() {
    if (running) Module._tumblekin_set_hidden(document.hidden ? 1 : 0);
  });
  // The canvas's box follows the window (the style sheet keeps it at 4:3); its drawing buffer
  // follows the box and the screen's pixel density.
  function resized() {
    if (running) Module._tumblekin_resized();
  }
  if (window.ResizeObserver) new ResizeObserver(resized).observe(canvas);
  window.addEventListener('resize', resized);

  // ---- what the game asks of its host ----
  function offerDownload(bytes, name) {
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    tumblekin.lastDownload = {name: name, size: bytes.length};
    // The download is the share sheet: it reports back as a phone's does once it is done.
    setTimeout(function() { tumblekin.host.saveShareCallback(); }, 0);
  }

  function showMessage(title, text) {
    message.querySelector('h2').textContent = title;
    message.querySelector('p').textContent = text;
    if (!message.open) message.showModal();
  }

  function firstFrame() {
    tumblekin.firstFrameMs = performance.now();
    loading.hidden = true;
    console.log('tumblekin: first frame ' + Math.round(tumblekin.firstFrameMs) +
                ' ms after the page began loading');
  }

  function loadScript(src) {
    return new Promise(function(resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = function() { reject(new Error('cannot load ' + src)); };
      document.body.appendChild(script);
    });
  }

  if (!webglAvailable()) {
    fail('Tumblekin draws with WebGL, which this browser does not offer or has turned off. ' +
         'Please try another browser, or turn on hardware acceleration in its settings.');
    return;
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    print: function(text) { console.log(text); },
    // The game's log lines: what it did, not errors.
    printErr: function(text) { console.log(text); },
    setStatus: function(text) {
      var progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (progress) showProgress(Number(progress[1]), Number(progress[2]));
    },
    onRuntimeInitialized: function() {
      running = true;
      hostCallbacks();
      history.pushState({tumblekin: 'guard'}, '');
    },
    onAbort: function(what) {
      running = false;
      fail('The game stopped: ' + what);
    },
    page: {
      offerDownload: offerDownload,
      showMessage: showMessage,
      backAtRoot: backAtRoot,
      firstFrame: firstFrame,
      fail: fail,
    },
  };

  // The asset pack without its pictures, the pictures at the screen's scale, then the game.
  loadScript('tumblekin.data.js')
      .then(function() { return loadScript('tumblekin-' + scale + 'x.data.js'); })
      .then(function() { return loadScript('tumblekin.js'); })
      .catch(function(error) { fail('The game could not be loaded: ' + error.message); });
})();
