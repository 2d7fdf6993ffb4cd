// Headless Chromium for the browser build's tests and benchmark: the
// browser found on PATH (or in $CHROMIUM), a profile of its own that goes
// with it, and no traffic beyond this machine.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH; scripts/bootstrap installs it, or set CHROMIUM');
}

// Resolves with a browser whose close() also removes its profile;
// `extra` are more of Chromium's switches, `env` its environment.
export async function launchBrowser(extra = [], {env = process.env} = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'tobrek-chromium-'));
  const args = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, ...extra,
  ];
  // Chromium refuses to start as root without it; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser =
      await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir: profile, env});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// A page of the site at 1 device pixel per CSS pixel, its console and
// errors kept for a failure's message.
export async function openPage(browser, url, {width = 800, height = 800, scale = 1} = {}) {
  const page = await browser.newPage();
  page.messages = [];
  page.on('console', (message) => page.messages.push(`console: ${message.text()}`));
  page.on('pageerror', (error) => page.messages.push(`error: ${error.message}`));
  await page.setViewport({width, height, deviceScaleFactor: scale});
  if (url) await page.goto(url, {waitUntil: 'load'});
  return page;
}

// The environment of a browser on a system without IPAGothic: a font
// configuration that knows only DejaVu, so that the pages take the copy
// of the face the site ships. `remove()` deletes the configuration.
export function withoutSystemGothic() {
  const folder = mkdtempSync(path.join(tmpdir(), 'tobrek-fonts-'));
  const file = path.join(folder, 'fonts.conf');
  writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${path.join(folder, 'cache')}</cachedir>
</fontconfig>
`);
  return {env: {...process.env, FONTCONFIG_FILE: file}, remove: () => rmSync(folder, {recursive: true, force: true})};
}
