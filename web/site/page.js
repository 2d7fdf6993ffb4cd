// The page side of both programs: the window element and its controls,
// the queue of what the user does, text drawn with the canvas, the local
// storage that holds Data.ini, the web font, and the service worker that
// keeps the site for offline play. The program (the .wasm) calls in here;
// the listeners here never call the program, they only queue events for
// it to take.
// The build serves this with audio.js as one script, tobrek-page.js.
'use strict';

const Tobrek = (() => {
  // Event kinds, as the program numbers them.
  const kMouseDown = 1, kMouseMove = 2, kMouseUp = 3, kClick = 4, kScrollStep = 5, kScrollTo = 6;
  const kOptionChosen = 7, kScaleChanged = 8, kFirstFrame = 9, kFaceArrived = 10;
  // A press held this long on a touch screen is a right click.
  const kTouchHoldMs = 500;
  // A held scroll arrow repeats after this pause, this often.
  const kRepeatDelayMs = 400, kRepeatMs = 50;

  const events = [];
  const controls = new Map();
  const windowElement = document.getElementById('window');
  const canvas = document.getElementById('client');
  const context = canvas.getContext('2d');
  let pageAfterClose = null;

  const post = (kind, target, button = 0, x = 0, y = 0) => events.push({kind, target, button, x, y});

  // ---- the client area: pixels, size, the mouse and the touch screen

  // `refreshed`: the program showed what it drew (not only the canvas
  // filled again after a new size).
  function showPixels(bytes, width, height, left, top, boxWidth, boxHeight, refreshed) {
    const image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, width * height * 4), width,
                                height);
    context.putImageData(image, 0, 0, left, top, boxWidth, boxHeight);
    if (refreshed) noteFirstFrame();
  }

  // The frame that shows the first picture: the program hears of it when
  // it is on the screen, and the benchmark notes its time.
  let firstFrameNoted = false, firstFrameShown;
  const firstFrame = new Promise((resolve) => { firstFrameShown = resolve; });
  function noteFirstFrame() {
    if (firstFrameNoted) return;
    firstFrameNoted = true;
    requestAnimationFrame(() => {
      performance.mark('tobrek-first-frame');
      setTimeout(() => {
        post(kFirstFrame, 0);
        firstFrameShown();
      });
    });
  }

  // The window's caption is the page's title, and names the client area
  // (the board) for screen readers.
  canvas.setAttribute('role', 'img');
  function setTitle(title) {
    document.title = title;
    canvas.setAttribute('aria-label', title);
  }

  function setClientSize(width, height, deviceWidth, deviceHeight) {
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    for (const element of [canvas, windowElement]) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    }
  }

  // Client pixels of a pointer position, as the real numbers they are.
  function clientPosition(event) {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  }

  // The button codes of the programs: 1 left, 2 right, 4 middle.
  const buttonCode = (button) => ({0: 1, 1: 4, 2: 2})[button] || 0;

  // A press on the client area holds the mouse until its last button is
  // let go, wherever the pointer goes meanwhile.
  let mouseHeld = false;
  canvas.addEventListener('mousedown', (event) => {
    const code = buttonCode(event.button);
    if (code === 0) return;
    // The middle button would start the browser's scrolling.
    event.preventDefault();
    mouseHeld = true;
    post(kMouseDown, 0, code, ...clientPosition(event));
  });
  window.addEventListener('mousemove', (event) => {
    if (mouseHeld && event.buttons !== 0) post(kMouseMove, 0, event.buttons & 7, ...clientPosition(event));
  });
  window.addEventListener('mouseup', (event) => {
    if (!mouseHeld) return;
    const code = buttonCode(event.button);
    if (code !== 0) post(kMouseUp, 0, code, ...clientPosition(event));
    if ((event.buttons & 7) === 0) mouseHeld = false;
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // A tap is a left click; a press held half a second is a right click.
  let touch = null;
  canvas.addEventListener('touchstart', (event) => {
    event.preventDefault();
    if (touch || event.changedTouches.length === 0) return;
    const first = event.changedTouches[0];
    const at = clientPosition(first);
    touch = {id: first.identifier, at, held: false};
    touch.timer = setTimeout(() => {
      touch.held = true;
      post(kMouseDown, 0, 2, ...at);
    }, kTouchHoldMs);
  }, {passive: false});
  canvas.addEventListener('touchend', (event) => {
    event.preventDefault();
    if (!touch || ![...event.changedTouches].some((t) => t.identifier === touch.id)) return;
    clearTimeout(touch.timer);
    if (touch.held) {
      post(kMouseUp, 0, 2, ...touch.at);
    } else {
      post(kMouseDown, 0, 1, ...touch.at);
      post(kMouseUp, 0, 1, ...touch.at);
    }
    touch = null;
  }, {passive: false});
  canvas.addEventListener('touchcancel', () => {
    if (touch) clearTimeout(touch.timer);
    touch = null;
  });

  // A new device pixel ratio (another screen, the browser's zoom): the
  // program paints its pictures again.
  function watchScale() {
    const ratio = window.devicePixelRatio || 1;
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', () => {
      post(kScaleChanged, 0, 0, window.devicePixelRatio || 1);
      watchScale();
    }, {once: true});
  }
  watchScale();

  // ---- the window as a whole

  function setWindowEnabled(enabled) { windowElement.inert = !enabled; }

  // A page that a script did not open cannot close itself: the window goes,
  // and the page offers both programs again.
  function closeWindow() {
    windowElement.hidden = true;
    if (pageAfterClose) {
      location.assign(pageAfterClose);
      return;
    }
    window.close();
    const closed = document.getElementById('closed');
    if (closed) closed.hidden = false;
  }

  // ---- controls

  function makeControl(kind, number, parent, caption) {
    const make = makers[kind];
    const control = make(number, caption);
    control.kind = kind;
    control.element.id = 'control-' + number;
    const container = parent === 0 ? windowElement : controls.get(parent).element;
    container.appendChild(control.element);
    controls.set(number, control);
  }

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text) made.textContent = text;
    return made;
  }

  // Option buttons and check boxes: the input and its caption beside it.
  function captioned(type, caption) {
    const label = element('label', type === 'radio' ? 'option' : 'check');
    const input = element('input');
    input.type = type;
    const text = element('span', 'caption', caption);
    label.append(input, text);
    return {element: label, input, text};
  }

  const makers = {
    label: () => ({element: element('span', 'label')}),
    frame: (number, caption) => {
      const frame = element('div', 'frame');
      frame.setAttribute('role', 'group');
      if (caption) {
        frame.classList.add('captioned');
        frame.setAttribute('aria-label', caption);
        frame.appendChild(element('span', 'frame-caption', caption)).setAttribute('aria-hidden', 'true');
      }
      return {element: frame};
    },
    button: (number) => {
      const button = element('button', 'push');
      button.type = 'button';
      button.addEventListener('click', () => post(kClick, number));
      // A held Enter clicks once.
      button.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && event.repeat) event.preventDefault();
      });
      return {element: button};
    },
    textbox: () => {
      const box = element('input', 'value-box');
      box.type = 'text';
      box.disabled = true;
      return {element: box};
    },
    scrollbar: (number) => makeScrollBar(number),
    option: (number, caption) => {
      const option = captioned('radio', caption);
      option.input.addEventListener('change', () => {
        if (option.input.checked) post(kOptionChosen, number);
      });
      return option;
    },
    check: (number, caption) => captioned('checkbox', caption),
  };

  // A vertical bar: an arrow at each end, whose value grows downward.
  function makeScrollBar(number) {
    const bar = element('div', 'scrollbar');
    bar.tabIndex = 0;
    bar.setAttribute('role', 'scrollbar');
    bar.setAttribute('aria-orientation', 'vertical');
    const up = element('div', 'arrow up'), trough = element('div', 'trough'), down = element('div', 'arrow down');
    bar.append(up, trough, down);
    const step = (by) => post(kScrollStep, number, by);
    let repeat = null;
    const stopRepeating = () => {
      clearTimeout(repeat);
      clearInterval(repeat);
      repeat = null;
    };
    for (const [arrow, by] of [[up, -1], [down, 1]]) {
      arrow.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        bar.focus();
        arrow.setPointerCapture(event.pointerId);
        arrow.classList.add('pressed');
        step(by);
        stopRepeating();
        repeat = setTimeout(() => { repeat = setInterval(() => step(by), kRepeatMs); }, kRepeatDelayMs);
      });
      for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        arrow.addEventListener(end, () => {
          arrow.classList.remove('pressed');
          stopRepeating();
        });
      }
    }
    trough.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      bar.focus();
      const box = trough.getBoundingClientRect();
      step(event.clientY < box.top + box.height / 2 ? -1 : 1);
    });
    bar.addEventListener('keydown', (event) => {
      const steps = {ArrowUp: -1, ArrowLeft: -1, PageUp: -1, ArrowDown: 1, ArrowRight: 1, PageDown: 1};
      if (event.key in steps) {
        step(steps[event.key]);
      } else if (event.key === 'Home' || event.key === 'End') {
        post(kScrollTo, number, event.key === 'Home' ? 0 : 1);
      } else {
        return;
      }
      event.preventDefault();
    });
    return {element: bar};
  }

  function place(number, left, top, width, height) {
    const style = controls.get(number).element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width >= 0) {
      style.width = width + 'px';
      style.height = height + 'px';
    }
  }

  function show(number, visible) { controls.get(number).element.hidden = !visible; }

  function setCaption(number, caption) {
    const control = controls.get(number);
    if (control.kind === 'textbox') {
      control.element.value = caption;
    } else {
      (control.text || control.element).textContent = caption;
    }
  }

  function setFont(number, face, pixelSize, bold) {
    controls.get(number).element.style.font = fontOf(face, pixelSize, bold);
  }

  // Until the face has arrived the text is in a stand-in of the same kind.
  const fontOf = (face, pixelSize, bold) => `${bold ? 'bold ' : ''}${pixelSize}px "${face}", monospace`;

  function setTextColour(number, red, green, blue) {
    const style = controls.get(number).element.style;
    style.color = `rgb(${red}, ${green}, ${blue})`;
    style.webkitTextFillColor = style.color;
  }

  function setName(number, name) { controls.get(number).element.setAttribute('aria-label', name); }

  function setScroll(number, minimum, maximum, value) {
    const bar = controls.get(number).element;
    bar.setAttribute('aria-valuemin', minimum);
    bar.setAttribute('aria-valuemax', maximum);
    bar.setAttribute('aria-valuenow', value);
  }

  function setChecked(number, checked) { controls.get(number).input.checked = checked; }
  function isChecked(number) { return controls.get(number).input.checked; }
  function setGroup(number, group) { controls.get(number).input.name = 'group-' + group; }
  function focus(number) {
    const control = controls.get(number);
    (control.input || control.element).focus();
  }

  // ---- text: the glyphs' coverage from the canvas's own text drawing

  const glyphCanvas = document.createElement('canvas');
  const glyphs = glyphCanvas.getContext('2d', {willReadFrequently: true});

  function paintText(text, face, pixelSize, bold) {
    const font = fontOf(face, pixelSize, bold);
    if (!faceHere()) drawnInStandIn = true;
    glyphs.font = font;
    const metrics = glyphs.measureText(text);
    // The top of the text's line is the font's ascent above its baseline.
    const ascent = Math.round(metrics.fontBoundingBoxAscent);
    const left = Math.floor(-metrics.actualBoundingBoxLeft) - 1;
    const right = Math.ceil(metrics.actualBoundingBoxRight) + 1;
    const top = Math.floor(ascent - metrics.actualBoundingBoxAscent) - 1;
    const bottom = Math.ceil(ascent + metrics.actualBoundingBoxDescent) + 1;
    const width = Math.max(right - left, 1), height = Math.max(bottom - top, 1);
    glyphCanvas.width = width;
    glyphCanvas.height = height;
    glyphs.font = font;
    glyphs.fillStyle = '#000';
    glyphs.fillText(text, -left, ascent - top);
    const pixels = glyphs.getImageData(0, 0, width, height).data;
    const coverage = new Uint8Array(width * height);
    for (let i = 0; i < coverage.length; ++i) coverage[i] = pixels[4 * i + 3];
    return {left, top, width, height, coverage};
  }

  // ---- letting the page run inside a handler

  // One turn of the page's event loop, without the pause a timer would
  // add: the listeners run, the screen is drawn, then the program goes on.
  const channel = new MessageChannel();
  const turns = [];
  channel.port1.onmessage = () => turns.shift()();
  function yieldToPage() {
    return new Promise((resolve) => {
      turns.push(resolve);
      channel.port2.postMessage(0);
    });
  }

  async function wait(milliseconds) {
    const end = performance.now() + milliseconds;
    do {
      await yieldToPage();
    } while (performance.now() < end);
  }

  // ---- Data.ini in the local storage: one character a byte

  function storage() {
    try {
      return window.localStorage;
    } catch (refused) {
      return null;
    }
  }

  function storageUsable() { return storage() !== null; }

  // The item's length, -1 when there is none, -2 when the storage cannot
  // be read, -3 when it holds a character that is no byte.
  function storageRead(key, copy) {
    let text;
    try {
      text = storage().getItem(key);
    } catch (refused) {
      return -2;
    }
    if (text === null) return -1;
    for (let i = 0; i < text.length; ++i) {
      if (text.charCodeAt(i) > 255) return -3;
    }
    copy(text);
    return text.length;
  }

  // 0 when stored; 1 the storage is full, 2 it refuses this page, 3 anything else.
  function storageWrite(key, bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
    try {
      storage().setItem(key, text);
      return 0;
    } catch (refused) {
      if (refused && refused.name === 'QuotaExceededError') return 1;
      if (refused && refused.name === 'SecurityError') return 2;
      return 3;
    }
  }

  function hasStoredItem(key) {
    try {
      return storage().getItem(key) !== null;
    } catch (refused) {
      return false;
    }
  }

  // ---- the web font

  // The face is the system's IPAGothic where it is installed (page.css
  // names it, and it costs nothing to load), else the copy the site
  // ships, which is fetched only once the first picture is on the screen:
  // its six megabytes are no part of the first frame. Nothing waits for
  // it: text drawn before it has arrived is in a stand-in, and the
  // program draws it again when it comes. A face that never comes leaves
  // the stand-in.
  let drawnInStandIn = false;
  // The page has no faces but the system's and the shipped copy.
  const faceHere = () => [...document.fonts].some((face) => face.status === 'loaded');

  function fetchFace(face) {
    const font = fontOf(face, 16, false);
    const shipped = () => {
      const copy = new FontFace(face, 'url("ipag.ttf") format("truetype")', {display: 'swap'});
      document.fonts.add(copy);
      return copy.load();
    };
    document.fonts.load(font)
        .then((faces) => faces.length > 0, () => false)
        .then((fromSystem) => fromSystem || firstFrame.then(shipped))
        .then(() => {
          if (!drawnInStandIn) return;
          drawnInStandIn = false;
          post(kFaceArrived, 0);
        }, () => {});
  }

  // The worker that keeps the site is no part of the first frame.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js').catch(() => {}));
  }

  return {
    events, showPixels, setTitle, setClientSize, setWindowEnabled, closeWindow,
    openAfterClose: (page) => { pageAfterClose = page; },
    makeControl, place, show, setCaption, setFont, setTextColour, setName, setScroll, setChecked, isChecked, setGroup, focus,
    paintText, yieldToPage, wait, storageUsable, storageRead, storageWrite, hasStoredItem, fetchFace,
  };
})();
