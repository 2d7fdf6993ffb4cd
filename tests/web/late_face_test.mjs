// The web font arriving late, as on a first visit from a system without
// IPAGothic: both pages show their first picture while the server still
// holds the font back, their text in a stand-in, and once it has come
// they hold exactly the pixels of a start that had the face from the
// beginning (the same page, the font loaded before its program was let
// go). Later visits take the font from the service worker.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchBrowser, withoutSystemGothic} from './browser.mjs';
import {clickCell, kSiteDir, kStorageKey, programStarted, storedForm} from './site.mjs';
import {folderHandler, listen} from '../../web/serve.mjs';

// The site, with files that the test holds back until it lets them go:
// `hold(name)` gives {asked(), release()}.
async function serveHolding(folder) {
  const answer = folderHandler(folder);
  const held = new Map();
  const {server, url} = await listen(async (request, response) => {
    const hold = held.get(new URL(request.url, 'http://127.0.0.1').pathname);
    if (hold) {
      ++hold.asked;
      await hold.gate;
    }
    answer(request, response);
  });
  return {
    server,
    url,
    hold(name) {
      const hold = {asked: 0};
      hold.gate = new Promise((resolve) => { hold.open = resolve; });
      held.set('/' + name, hold);
      return {
        asked: () => hold.asked,
        release() {
          held.delete('/' + name);
          hold.open();
        },
      };
    },
  };
}

const fonts = withoutSystemGothic();
let site, browser;
before(async () => {
  site = await serveHolding(kSiteDir);
  browser = await launchBrowser([], {env: fonts.env});
});
after(async () => {
  await browser?.close();
  site?.server.close();
  site?.server.closeAllConnections();
  fonts.remove();
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page in a browser context of its own (no cache, no worker shared),
// with `stored` as Data.ini and a clock that stands still, so that two
// games deal the same boards.
async function newPage(stored) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 800, height: 800, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument((key, value) => {
    const now = Date.UTC(2024, 0, 1, 12);
    Date.now = () => now;
    if (value !== null && !sessionStorage.getItem('tobrek-test-stored')) {
      sessionStorage.setItem('tobrek-test-stored', '1');
      localStorage.setItem(key, value);
    }
  }, kStorageKey, stored);
  page.context = context;
  return page;
}

// Whether a face of the page's is there: the system's or the shipped copy.
const faceLoaded = () => [...document.fonts].some((face) => face.status === 'loaded');
const faceHere = (page) => page.evaluate(faceLoaded);

// The whole client area, as RGBA bytes.
const canvasPixels = (page) => page.$eval('#client', (canvas) => {
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let i = 0; i < data.length; ++i) text += String.fromCharCode(data[i]);
  return btoa(text);
});

// The page as it is when the face is there before the program starts:
// the shipped copy, loaded while the program is held back.
async function startedWithTheFace(name, stored, program) {
  const page = await newPage(stored);
  const script = site.hold(program + '.js');
  const going = page.goto(site.url + name, {waitUntil: 'domcontentloaded'});
  while (script.asked() === 0) await sleep(10);
  await page.evaluate(async () => {
    const face = new FontFace('ＭＳ ゴシック', 'url("ipag.ttf") format("truetype")');
    document.fonts.add(face);
    await face.load();
  });
  script.release();
  await going;
  await programStarted(page);
  return page;
}

// Waits until the page's canvas holds `wanted`; the number of pixels
// that differ in the end.
async function differingPixels(page, wanted) {
  let now;
  for (let tries = 0; tries < 200; ++tries) {
    now = Buffer.from(await canvasPixels(page), 'base64');
    if (now.equals(wanted)) return 0;
    await sleep(25);
  }
  let differing = 0;
  for (let i = 0; i < now.length; i += 4) differing += now.readUInt32BE(i) !== wanted.readUInt32BE(i);
  return now.length === wanted.length ? differing : -1;
}

// `play` does the same in both pages once they have started: what it
// draws while the font is held is in the stand-in.
async function lateFaceEndsAsIfItHadBeenThere(name, program, stored, play) {
  const reference = await startedWithTheFace(name, stored, program);
  assert.ok(await faceHere(reference));
  await play(reference);
  await sleep(200);
  const wanted = Buffer.from(await canvasPixels(reference), 'base64');
  const wantedWindow = await (await reference.$('#window')).screenshot();

  const page = await newPage(stored);
  const font = site.hold('ipag.ttf');
  await page.goto(site.url + name, {waitUntil: 'domcontentloaded'});
  // The program draws and shows its first picture with the font held.
  await programStarted(page);
  assert.equal(await faceHere(page), false, 'the face has not come');
  // It is asked for once the first picture is on the screen.
  while (font.asked() === 0) await sleep(10);
  await play(page);
  await sleep(200);
  const standIn = Buffer.from(await canvasPixels(page), 'base64');
  assert.ok(!standIn.equals(wanted), 'the text drawn meanwhile is in the stand-in');

  font.release();
  await page.waitForFunction(faceLoaded, {timeout: 20000});
  assert.equal(await differingPixels(page, wanted), 0, 'pixels that differ from a start with the face');
  assert.ok((await (await page.$('#window')).screenshot()).equals(wantedWindow), 'the controls\' text too');
  await reference.context.close();
  return page;
}

test('設定 starts without the font, and its captions are drawn again in it', async () => {
  const page = await lateFaceEndsAsIfItHadBeenThere('settings.html', 'settings', null, async () => {});
  // Once kept by the worker, the font comes from it though the server
  // holds it back again.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  const font = site.hold('ipag.ttf');
  await page.reload({waitUntil: 'domcontentloaded'});
  await programStarted(page);
  await page.waitForFunction(faceLoaded, {timeout: 20000});
  assert.equal(font.asked(), 0, 'the server was not asked');
  font.release();
  await page.context.close();
});

test('the game starts without the font, and its digits and question mark are drawn again in it', async () => {
  // 60 mines on 9 x 9 and five hints: each hint opens a safe cell, which
  // shows a digit; a cell marked twice shows the question mark.
  const stored = storedForm(['9', '9', '5', '0', '60', '1', '1', '1']);
  const play = async (page) => {
    for (let left = 4; left >= 0; --left) {
      await page.click('button');
      await page.waitForFunction((caption) => document.querySelector('button').textContent === caption,
                                 {timeout: 5000}, `ヒント ${left}`);
    }
    for (let mark = 0; mark < 2; ++mark) await clickCell(page, 3, 3, 'right');
  };
  const page = await lateFaceEndsAsIfItHadBeenThere('index.html', 'tobrek', stored, play);
  await page.context.close();
});
