// The game's sound in headless Chromium: what is played when, read off
// the page's Web Audio sources. Headless Chromium lets any page sound at
// once; the page's audio is held here as a browser a person uses holds
// it, until the first click or key.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {clickCell, kSiteDir, openProgram, startSite, storedForm, titleBecomes} from './site.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.stop(); });

// Every start and stop of a Web Audio source, with its sound's length,
// the states of the page's audio and the user's first press among them.
function recordSources() {
  window.played = [];
  const Context = window.AudioContext;
  window.AudioContext = function(...options) {
    const context = new Context(...options);
    context.suspend();
    context.addEventListener('statechange', () => played.push({what: context.state}));
    return context;
  };
  addEventListener('pointerdown', () => played.push({what: 'press'}), {capture: true, once: true});
  const {start, stop} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function(when, offset, duration) {
    played.push({what: 'start', length: this.buffer.duration, duration});
    return start.apply(this, arguments);
  };
  AudioBufferSourceNode.prototype.stop = function() {
    played.push({what: 'stop', length: this.buffer.duration});
    return stop.apply(this, arguments);
  };
}

// A WAV file's length in seconds, from its header.
function wavLength(file) {
  const bytes = readFileSync(path.join(kSiteDir, 'Media', file));
  const byteRate = bytes.readUInt32LE(28);
  let at = 12;
  while (bytes.toString('latin1', at, at + 4) !== 'data') at += 8 + bytes.readUInt32LE(at + 4);
  return bytes.readUInt32LE(at + 4) / byteRate;
}

// The tunes end at their last note, as on the desktop.
const kTuneLengths = [35.172388, 51, 30];
const isTune = (entry) => kTuneLengths.some((length) => Math.abs(entry.duration - length) < 0.01);
const is = (file) => (entry) => Math.abs(entry.length - wavLength(file)) < 0.001;
const isExplosion = (entry) => Math.abs(entry.length - 21640 / 22050) < 0.001;

const played = (page) => page.evaluate(() => window.played);
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  return played(page);
}

test('the music waits for the first click; a win plays the area effect, stops the music and plays the fanfare',
     async () => {
       // No mines: the first click opens the whole board and wins it.
       const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '0', '1', '1', '0']),
                                                          before: recordSources});
       await page.waitForFunction(() => window.played.some((entry) => entry.what === 'start'), {timeout: 10000});
       await clickCell(page, 3, 3);
       await titleBecomes(page, 'ゲームクリア');
       const all = await settle(page);
       const press = all.findIndex((entry) => entry.what === 'press');
       assert.ok(press > 0 && all.findIndex((entry) => entry.what === 'running') > press,
                 `silent until the first press: ${JSON.stringify(all)}`);
       const [music, ...then] = all.filter((entry) => entry.length !== undefined);
       assert.ok(music.what === 'start' && isTune(music) && all.indexOf(music) < press, 'the music, waiting');
       assert.equal(then.length, 3, JSON.stringify(then));
       assert.ok(is('Ir_begin.wav')(then[0]) && then[0].what === 'start', 'the area effect');
       assert.ok(then[1].what === 'stop' && then[1].length === music.length, 'the music stops');
       assert.ok(is('tada.wav')(then[2]) && then[2].what === 'start', 'the fanfare');
       await page.close();
     });

test('a loss stops the music and plays the explosion', async () => {
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '1/1', '1', '1', '0']),
                                                     before: recordSources});
  await page.waitForFunction(() => window.played.some((entry) => entry.what === 'start'), {timeout: 10000});
  await clickCell(page, 2, 2);
  await titleBecomes(page, 'ゲームオーバー');
  const sources = (await settle(page)).filter((entry) => entry.length !== undefined);
  assert.equal(sources.length, 3, JSON.stringify(sources));
  assert.ok(isTune(sources[0]));
  assert.ok(sources[1].what === 'stop' && sources[1].length === sources[0].length, 'the music stops');
  assert.ok(isExplosion(sources[2]) && sources[2].what === 'start', 'the explosion');
  await page.close();
});

test('muted, nothing plays', async () => {
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '1/1', '1', '1', '1']),
                                                     before: recordSources});
  await clickCell(page, 2, 2);
  await titleBecomes(page, 'ゲームオーバー');
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1500)));
  assert.deepEqual((await played(page)).filter((entry) => entry.length !== undefined), []);
  await page.close();
});
