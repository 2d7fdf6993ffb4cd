// What the browser build's tests share: the site served on 127.0.0.1, a
// page of it that has started its program, the stored form of a settings
// record, and the pixels of the client area.
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser, openPage} from './browser.mjs';
import {serveFolder} from '../../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const kSourceDir = path.resolve(here, '../..');
// The site scripts/web builds, unless the test is told another.
export const kSiteDir = process.env.TOBREK_SITE_DIR || path.join(kSourceDir, 'build-web/site');

export const kStorageKey = 'tobrek/Data.ini';

// A served site and a browser (with these more switches), for one test
// file; `stop()` ends both.
export async function startSite(switches = []) {
  const {server, url} = await serveFolder(kSiteDir);
  const browser = await launchBrowser(switches);
  return {
    server,
    url,
    browser,
    // Stops the server and drops the connections the browser keeps open.
    stopServer() {
      server.close();
      server.closeAllConnections();
    },
    async stop() {
      await browser.close();
      this.stopServer();
    },
  };
}

// Resolves once the page's program has shown its first picture.
export async function programStarted(page) {
  await page.waitForFunction(() => performance.getEntriesByName('tobrek-first-frame').length > 0, {timeout: 20000});
}

// Opens a page of the site with its program started; `stored`, when
// given, is what the local storage holds under tobrek/Data.ini before the
// program starts (null: nothing); `before`, a function run in the page
// before its own scripts; `scale`, the device pixel ratio.
export async function openProgram(site, name, {stored, width = 1280, height = 1024, scale = 1, before} = {}) {
  const page = await openPage(site.browser, null, {width, height, scale});
  // What the page is to do before its own scripts run.
  if (before) await page.evaluateOnNewDocument(before);
  if (stored !== undefined) {
    await page.evaluateOnNewDocument((key, value) => {
      // Only before the first start: a reload keeps what the page stored.
      if (sessionStorage.getItem('tobrek-test-stored')) return;
      sessionStorage.setItem('tobrek-test-stored', '1');
      if (value === null) {
        localStorage.removeItem(key);
      } else {
        localStorage.setItem(key, value);
      }
    }, kStorageKey, stored);
  }
  await page.goto(site.url + name, {waitUntil: 'load'});
  await programStarted(page);
  return page;
}

// The stored form of a settings record: the lines joined by CR LF, each
// character as four hexadecimal digits of its complement, the digits
// reversed, each one a UTF-16LE code unit; as local storage holds it, one
// character per byte.
export function storedForm(lines) {
  const plain = lines.join('\r\n');
  const digits = [...plain].map((c) => (0xffff - c.charCodeAt(0)).toString(16).toUpperCase().padStart(4, '0'));
  return [...digits.join('')].reverse().map((digit) => digit + '\0').join('');
}

export const kDefaultLines = ['16', '16', '0', '0', '1/5', '1', '1', '0'];

// The client area's pixels in a box, as RGB bytes row by row.
export async function clientPixels(page, {left, top, width, height}) {
  const encoded = await page.evaluate((l, t, w, h) => {
    const canvas = document.getElementById('client');
    const data = canvas.getContext('2d').getImageData(l, t, w, h).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return btoa(text);
  }, left, top, width, height);
  return Buffer.from(encoded, 'base64');
}

// One pixel of the client area as [r, g, b].
export async function clientPixel(page, x, y) {
  return [...(await clientPixels(page, {left: x, top: y, width: 1, height: 1}))];
}

// Waits until client pixel (x, y) is [r, g, b]: a handler that lets the
// page run shows what it drew only at its end.
export async function pixelBecomes(page, x, y, rgb) {
  await page.waitForFunction((px, py, [r, g, b]) => {
    const data = document.getElementById('client').getContext('2d').getImageData(px, py, 1, 1).data;
    return data[0] === r && data[1] === g && data[2] === b;
  }, {timeout: 5000}, x, y, rgb);
}

// Where a client pixel is on the page, for the mouse.
export async function pagePoint(page, x, y) {
  const box = await page.$eval('#client', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return {left: rect.left, top: rect.top};
  });
  return {x: box.left + x, y: box.top + y};
}

// A click of `button` (left, right, middle) on the middle of cell (row, column).
export async function clickCell(page, row, column, button = 'left') {
  const at = await pagePoint(page, 32 * column + 16, 32 * row + 16);
  await page.mouse.click(at.x, at.y, {button});
}

// Waits until the page's title reads `title`.
export async function titleBecomes(page, title) {
  await page.waitForFunction((wanted) => document.title === wanted, {timeout: 5000}, title);
}

// The 32 x 32 pixels of cell (row, column).
export function cellPixels(page, row, column) {
  return clientPixels(page, {left: 32 * column, top: 32 * row, width: 32, height: 32});
}

// Waits until cell (row, column) shows something other than `before`.
export async function cellChanges(page, row, column, before) {
  for (let tries = 0; tries < 100; ++tries) {
    const now = await cellPixels(page, row, column);
    if (!now.equals(before)) return now;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`cell (${row}, ${column}) did not change`);
}
