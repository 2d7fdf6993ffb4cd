// The game's sound on Web Audio: the media devices (each sound file of the
// site fetched and decoded when it is opened, then played from its
// samples) and the in-memory wave player for the explosion. Browsers let a
// page sound only after the user's first click or key: until then the
// page's audio stands still, and what was started plays from that moment.
'use strict';

Tobrek.audio = (() => {
  // Made when the first device opens, after the first frame: making it
  // takes a while.
  const AudioContextKind = window.AudioContext || window.webkitAudioContext;
  let context = null;
  const audio = () => {
    if (!context && AudioContextKind) context = new AudioContextKind();
    return context;
  };

  const unlock = () => {
    if (context && context.state === 'suspended') context.resume();
  };
  for (const gesture of ['pointerdown', 'mousedown', 'touchend', 'keydown']) {
    window.addEventListener(gesture, unlock, {capture: true});
  }

  // A device: its samples once decoded, where it ends and where it stands
  // (seconds from its beginning), the source that plays it now, and
  // whether a play waits for the samples.
  const devices = new Map();

  const bytesOf = (file) =>
    fetch(file).then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(file))));

  // `tune`, when given, is the MIDI file `file` was rendered from: a
  // rendering runs on while the last notes fade, and the device ends where
  // the tune's last event is, as the desktop's synthesiser ends it.
  function open(name, file, tune) {
    if (!audio() || devices.has(name)) return;
    const device = {samples: null, end: 0, failed: false, offset: 0, source: null, startedAt: 0, waiting: false};
    devices.set(name, device);
    Promise.all([bytesOf(file).then((data) => context.decodeAudioData(data)),
                 tune ? bytesOf(tune).then(midiLength) : Infinity])
        .then(([samples, length]) => {
          device.samples = samples;
          device.end = Math.min(samples.duration, length);
          if (device.waiting) begin(device);
        })
        .catch(() => {
          // A file that is not there stays silent, and never says it stopped.
          device.failed = true;
          device.waiting = false;
        });
  }

  function begin(device) {
    device.waiting = false;
    if (device.offset >= device.end) return;
    const source = context.createBufferSource();
    source.buffer = device.samples;
    source.connect(context.destination);
    source.onended = () => {
      if (device.source !== source) return;
      device.source = null;
      device.offset = device.end;
    };
    device.source = source;
    device.startedAt = context.currentTime - device.offset;
    source.start(0, device.offset, device.end - device.offset);
  }

  // Stops the device where it stands.
  function halt(device) {
    device.waiting = false;
    const source = device.source;
    if (!source) return;
    device.source = null;
    device.offset = Math.min(context.currentTime - device.startedAt, device.end);
    source.onended = null;
    source.stop();
  }

  // The time of the last event of a standard MIDI file, in seconds, by
  // its tempo changes. Every step moves on through the file, so a damaged
  // one ends the reading too.
  function midiLength(data) {
    const bytes = new Uint8Array(data);
    let at = 0;
    const word = (size) => {
      let value = 0;
      for (let i = 0; i < size; ++i) value = value * 256 + (bytes[at++] ?? 0);
      return value;
    };
    const quantity = (end) => {
      let value = 0;
      for (let i = 0; i < 4 && at < end; ++i) {
        const byte = bytes[at++];
        value = value * 128 + (byte & 0x7f);
        if (byte < 0x80) break;
      }
      return value;
    };
    if (word(4) !== 0x4d546864) throw new Error('not a MIDI file');  // "MThd"
    const headerEnd = at + 4 + word(4);
    at += 4;
    const division = word(2);
    if (division === 0 || division & 0x8000) throw new Error('no ticks per beat');
    at = headerEnd;
    const tempos = [];  // [tick, microseconds per beat]
    let last = 0;
    while (at + 8 <= bytes.length) {
      const isTrack = word(4) === 0x4d54726b;  // "MTrk"
      const end = Math.min(bytes.length, word(4) + at);
      let tick = 0, status = 0;
      while (isTrack && at < end) {
        tick += quantity(end);
        if (bytes[at] >= 0x80) status = bytes[at++];
        if (status === 0xff) {
          const type = bytes[at++];
          const size = quantity(end);
          if (type === 0x51 && size === 3) tempos.push([tick, (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2]]);
          at += size;
        } else if (status === 0xf0 || status === 0xf7) {
          at += quantity(end);
        } else {
          at += (status & 0xf0) === 0xc0 || (status & 0xf0) === 0xd0 ? 1 : 2;
        }
        last = Math.max(last, tick);
      }
      at = end;
    }
    tempos.sort((a, b) => a[0] - b[0]);
    let seconds = 0, tick = 0, tempo = 500000;
    for (const [change, next] of tempos) {
      if (change >= last) break;
      seconds += (change - tick) * tempo / division / 1e6;
      [tick, tempo] = [change, next];
    }
    return seconds + (last - tick) * tempo / division / 1e6;
  }

  const usable = (name) => {
    const device = devices.get(name);
    return device && !device.failed ? device : null;
  };

  function seekToStart(name) {
    const device = usable(name);
    if (!device) return;
    halt(device);
    device.offset = 0;
  }

  function play(name) {
    const device = usable(name);
    if (!device || device.source) return;
    if (device.samples) {
      begin(device);
    } else {
      device.waiting = true;
    }
  }

  function stop(name) {
    const device = usable(name);
    if (device) halt(device);
  }

  function hasStopped(name) {
    const device = usable(name);
    return device !== null && device.source === null && !device.waiting;
  }

  function close(name) {
    const device = usable(name);
    if (device) halt(device);
    devices.delete(name);
  }

  // ---- the wave player: one sound at a time, a new one stops the old

  const decodedImages = new Map();
  let imageSource = null;
  let imageRequest = 0;

  function playImage(key, bytes) {
    stopImage();
    if (!audio()) return;
    const request = imageRequest;
    let samples = decodedImages.get(key);
    if (!samples) {
      samples = context.decodeAudioData(bytes.buffer);
      decodedImages.set(key, samples);
    }
    Promise.resolve(samples).then((decoded) => {
      if (request !== imageRequest) return;
      const source = context.createBufferSource();
      source.buffer = decoded;
      source.connect(context.destination);
      source.start();
      imageSource = source;
    }).catch(() => {});
  }

  function stopImage() {
    ++imageRequest;
    if (imageSource) imageSource.stop();
    imageSource = null;
  }

  return {open, seekToStart, play, stop, hasStopped, close, playImage, stopImage, context: () => context};
})();
