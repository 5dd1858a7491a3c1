// The calls the game makes into its page (declared in page_calls.h), linked into the game's
// WebAssembly by emcc --js-library. Sound is Web Audio; what the page shows (downloads, message
// boxes, the loading bar, a failure) is asked of page.js through Module.page, and falls back to
// the console when the game runs without that page.

var LibraryTumblekin = {
  // ---- sound ----
  $TumblekinAudio__deps: ['$FS'],
  // The page reads what plays through Module.audio (window.tumblekin.audio()).
  $TumblekinAudio__postset: "Module['audio'] = TumblekinAudio;",
  $TumblekinAudio: {
    context: null,
    effectsGain: null,
    musicGain: null,
    effectsVolume: 1,
    musicVolume: 1,
    decoded: {},      // path -> promise of its AudioBuffer
    effects: {},      // handle -> {source, stopped}
    nextHandle: 1,
    music: null,      // {path, loop, buffer, source, startedAt, offset, paused, token}
    musicToken: 0,

    // The audio context, made on first use. Browsers keep it suspended until the player has
    // touched the page; every sound call asks it to run, and the call that comes with the
    // splash screen's play tap is allowed to.
    ensure: function() {
      var a = TumblekinAudio;
      if (!a.context) {
        var AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return null;
        a.context = new AudioContext();
        a.effectsGain = a.context.createGain();
        a.effectsGain.gain.value = a.effectsVolume;
        a.effectsGain.connect(a.context.destination);
        a.musicGain = a.context.createGain();
        a.musicGain.gain.value = a.musicVolume;
        a.musicGain.connect(a.context.destination);
      }
      if (a.context.state === 'suspended') a.context.resume().catch(function() {});
      return a.context;
    },

    // The decoded sound of a file of the asset pack, decoded once; null when the pack has no
    // such file.
    buffer: function(path) {
      var a = TumblekinAudio;
      if (!(path in a.decoded)) {
        var bytes;
        try {
          bytes = FS.readFile(path);
        } catch (e) {
          console.log('sound: ' + path + ' is not in the asset pack');
          return null;
        }
        a.decoded[path] = a.context.decodeAudioData(bytes.buffer.slice(
            bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
        a.decoded[path].catch(function() {
          console.log('sound: the browser cannot decode ' + path + '; it stays silent');
        });
      }
      return a.decoded[path];
    },

    startMusic: function(offset) {
      var a = TumblekinAudio, m = a.music;
      var source = a.context.createBufferSource();
      source.buffer = m.buffer;
      source.loop = m.loop;
      source.connect(a.musicGain);
      source.start(0, offset % m.buffer.duration);
      m.source = source;
      m.startedAt = a.context.currentTime - offset;
    },

    stopMusicSource: function() {
      var m = TumblekinAudio.music;
      if (m && m.source) {
        m.source.stop();
        m.source = null;
      }
    },
  },

  tumblekin_sound_play_effect__deps: ['$TumblekinAudio'],
  tumblekin_sound_play_effect: function(path, loop) {
    var a = TumblekinAudio;
    if (!a.ensure()) return 0;
    var decoding = a.buffer(UTF8ToString(path));
    if (!decoding) return 0;
    var handle = a.nextHandle++;
    var effect = {source: null, stopped: false};
    a.effects[handle] = effect;
    decoding.then(function(buffer) {
      if (effect.stopped) return;  // stopped while the browser was still decoding it
      var source = a.context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(a.effectsGain);
      source.onended = function() { delete a.effects[handle]; };
      source.start();
      effect.source = source;
    }, function() { delete a.effects[handle]; });
    return handle;
  },

  tumblekin_sound_stop_effect__deps: ['$TumblekinAudio'],
  tumblekin_sound_stop_effect: function(handle) {
    var effect = TumblekinAudio.effects[handle];
    if (!effect) return;  // ended, stopped before, or never played
    effect.stopped = true;
    if (effect.source) effect.source.stop();
    delete TumblekinAudio.effects[handle];
  },

  tumblekin_sound_stop_all_effects__deps: ['$TumblekinAudio'],
  tumblekin_sound_stop_all_effects: function() {
    var effects = TumblekinAudio.effects;
    for (var handle in effects) {
      effects[handle].stopped = true;
      if (effects[handle].source) effects[handle].source.stop();
    }
    TumblekinAudio.effects = {};
  },

  tumblekin_sound_set_effects_volume__deps: ['$TumblekinAudio'],
  tumblekin_sound_set_effects_volume: function(volume) {
    TumblekinAudio.effectsVolume = volume;
    if (TumblekinAudio.effectsGain) TumblekinAudio.effectsGain.gain.value = volume;
  },

  tumblekin_sound_play_music__deps: ['$TumblekinAudio'],
  tumblekin_sound_play_music: function(path, loop) {
    var a = TumblekinAudio;
    a.stopMusicSource();
    a.music = null;
    if (!a.ensure()) return;
    var name = UTF8ToString(path);
    var decoding = a.buffer(name);
    if (!decoding) return;
    var m = {path: name, loop: !!loop, buffer: null, source: null, startedAt: 0, offset: 0,
             paused: false, token: ++a.musicToken};
    a.music = m;
    decoding.then(function(buffer) {
      if (a.music !== m) return;  // another music came first
      m.buffer = buffer;
      if (!m.paused) a.startMusic(m.offset);
    }, function() {});
  },

  tumblekin_sound_pause_music__deps: ['$TumblekinAudio'],
  tumblekin_sound_pause_music: function() {
    var a = TumblekinAudio, m = a.music;
    if (!m || m.paused) return;
    if (m.source) m.offset = a.context.currentTime - m.startedAt;
    a.stopMusicSource();
    m.paused = true;
  },

  tumblekin_sound_resume_music__deps: ['$TumblekinAudio'],
  tumblekin_sound_resume_music: function() {
    var a = TumblekinAudio, m = a.music;
    if (!m || !m.paused) return;
    m.paused = false;
    a.ensure();
    if (m.buffer) a.startMusic(m.offset);
  },

  tumblekin_sound_set_music_volume__deps: ['$TumblekinAudio'],
  tumblekin_sound_set_music_volume: function(volume) {
    TumblekinAudio.musicVolume = volume;
    if (TumblekinAudio.musicGain) TumblekinAudio.musicGain.gain.value = volume;
  },

  // ---- the page ----
  tumblekin_page_offer_download__deps: ['$FS'],
  tumblekin_page_offer_download: function(path, name) {
    var file = UTF8ToString(path), saveAs = UTF8ToString(name);
    var bytes;
    try {
      bytes = FS.readFile(file);
    } catch (e) {
      console.log('host: no picture at ' + file + ' to offer');
      return;
    }
    if (Module.page) Module.page.offerDownload(bytes, saveAs);
  },

  tumblekin_page_show_message: function(title, text) {
    var t = UTF8ToString(title), x = UTF8ToString(text);
    if (Module.page) Module.page.showMessage(t, x);
    else console.log('message box: ' + t + ': ' + x);
  },

  tumblekin_page_back_at_root: function() {
    if (Module.page) Module.page.backAtRoot();
  },

  tumblekin_page_first_frame: function() {
    if (Module.page) Module.page.firstFrame();
  },

  tumblekin_page_failed: function(why) {
    var text = UTF8ToString(why);
    if (Module.page) Module.page.fail(text);
    else console.error(text);
  },

  // ---- local storage (private browsing may refuse it: then nothing is kept) ----
  tumblekin_storage_get: function(key) {
    var text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {}
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
  },
  tumblekin_storage_get__deps: ['malloc'],

  tumblekin_storage_set: function(key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (e) {
      console.log('settings: the browser keeps no local storage for this page; they last ' +
                  'until it closes');
    }
  },
};

mergeInto(LibraryManager.library, LibraryTumblekin);
