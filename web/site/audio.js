// The game's sound on Web Audio: the media devices (each sound file of the
// site fetched and decoded when it is opened, then played from its
// samples) and the in-memory wave player for the explosion. Browsers let a
// page sound only after the user's first click or key: until then the
// page's audio stands still, and what was started plays from that moment.
'use strict';

Tobrek.audio = (() => {
  const AudioContextKind = window.AudioContext || window.webkitAudioContext;
  const context = AudioContextKind ? new AudioContextKind() : null;

  const unlock = () => {
    if (context && context.state === 'suspended') context.resume();
  };
  for (const gesture of ['pointerdown', 'mousedown', 'touchend', 'keydown']) {
    window.addEventListener(gesture, unlock, {capture: true});
  }

  // A device: its samples once decoded, where it stands (seconds from its
  // beginning), the source that plays it now, and whether a play waits
  // for the samples.
  const devices = new Map();

  function open(name, file) {
    if (!context || devices.has(name)) return;
    const device = {samples: null, failed: false, offset: 0, source: null, startedAt: 0, waiting: false};
    devices.set(name, device);
    fetch(file)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(file))))
        .then((data) => context.decodeAudioData(data))
        .then((samples) => {
          device.samples = samples;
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
    if (device.offset >= device.samples.duration) return;
    const source = context.createBufferSource();
    source.buffer = device.samples;
    source.connect(context.destination);
    source.onended = () => {
      if (device.source !== source) return;
      device.source = null;
      device.offset = device.samples.duration;
    };
    device.source = source;
    device.startedAt = context.currentTime - device.offset;
    source.start(0, device.offset);
  }

  // Stops the device where it stands.
  function halt(device) {
    device.waiting = false;
    const source = device.source;
    if (!source) return;
    device.source = null;
    device.offset = Math.min(context.currentTime - device.startedAt, device.samples.duration);
    source.onended = null;
    source.stop();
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
    if (!context) return;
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

  return {open, seekToStart, play, stop, hasStopped, close, playImage, stopImage, context};
})();
