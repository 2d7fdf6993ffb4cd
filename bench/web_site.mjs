// The browser build's size and first frame:
//   node bench/web_site.mjs [runs]      (after scripts/web and the tests' npm ci)
//
// Size: the programs' .wasm and .js as served and compressed (gzip -9,
// brotli), the font and the media apart; the aim is at most 1.5 MB
// compressed for both programs together.
//
// First frame: headless Chromium loads the game's page and, in turn, a
// page with one canvas (bench/web_empty_canvas.html), each time in a new
// profile with nothing kept (no cache, no service worker); the time is
// from the start of the navigation to the frame after the first picture
// was put on the canvas (the pages' mark 'tobrek-first-frame'), next to
// the browser's own first contentful paint. The witness: after each game
// load its canvas holds the covered board. Medians of `runs` loads
// (default 9, or $RUNS); the aim is at most 3 times the empty page's.
// Twice: with IPAGothic taken from the system where it is installed (as
// the site does), and in a browser whose font configuration hides it, as
// on a system without it, where the page takes the copy the site ships
// (which the first frame does not wait for).
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {launchBrowser, withoutSystemGothic} from '../tests/web/browser.mjs';
import {clientPixel, kSiteDir} from '../tests/web/site.mjs';
import {serveFolder} from '../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const runs = Number(process.argv[2] || process.env.RUNS || 9);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log('== size (wasm + js)');
let gzipTotal = 0, brotliTotal = 0;
for (const program of ['tobrek', 'settings']) {
  for (const suffix of ['.wasm', '.js']) {
    const bytes = readFileSync(path.join(kSiteDir, program + suffix));
    const gzip = zlib.gzipSync(bytes, {level: 9}).length;
    const brotli = zlib.brotliCompressSync(bytes).length;
    gzipTotal += gzip;
    brotliTotal += brotli;
    console.log(`${(program + suffix).padEnd(14)} ${kib(bytes.length).padStart(10)}  gzip ${kib(gzip).padStart(10)}` +
                `  brotli ${kib(brotli).padStart(10)}`);
  }
}
console.log(`both programs: gzip ${kib(gzipTotal)}, brotli ${kib(brotliTotal)}; aim 1536 KiB:`,
            gzipTotal <= 1536 * 1024 ? 'met' : 'missed');

const yardstick = await serveFolder(here);
const site = await serveFolder(kSiteDir);

async function load(browser, url, witness) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 800, height: 800, deviceScaleFactor: 1});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => performance.getEntriesByName('tobrek-first-frame').length > 0, {timeout: 20000});
  const times = await page.evaluate(() => ({
    frame: performance.getEntriesByName('tobrek-first-frame')[0].startTime,
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
  }));
  if (witness) await witness(page);
  await context.close();
  return times;
}

// The first frame shows the covered board: a covered cell's face.
async function boardShown(page) {
  const face = await clientPixel(page, 32 + 16, 32 + 16);
  if (face.join() !== '239,239,239') throw new Error(`the game's first frame shows ${face} where a covered cell is`);
}

async function firstFrames(name, env) {
  console.log(`== first frame, ${name} (${runs} loads each, new profile each time)`);
  const browser = await launchBrowser([], {env});
  const game = [], empty = [];
  for (let run = 0; run < runs; ++run) {
    game.push(await load(browser, site.url + 'index.html', boardShown));
    empty.push(await load(browser, yardstick.url + 'web_empty_canvas.html'));
  }
  await browser.close();
  report(game, empty);
}

const ms = (values) => {
  const known = values.filter((value) => value !== null);
  return known.length ? `${median(known).toFixed(1).padStart(7)} ms` : '   none';
};
const row = (name, times) => console.log(`${name.padEnd(14)} first frame ${ms(times.map((t) => t.frame))}` +
                                         `   first contentful paint ${ms(times.map((t) => t.paint))}`);
function report(game, empty) {
  const gameFrame = median(game.map((t) => t.frame)), emptyFrame = median(empty.map((t) => t.frame));
  row('game', game);
  row('empty canvas', empty);
  console.log(`ratio ${(gameFrame / emptyFrame).toFixed(2)}; aim at most 3:`, gameFrame <= 3 * emptyFrame ? 'met' : 'missed');
}

await firstFrames('IPAGothic from the system', process.env);
const hidden = withoutSystemGothic();
await firstFrames('the shipped IPAGothic', hidden.env);
hidden.remove();
site.server.close();
yardstick.server.close();
