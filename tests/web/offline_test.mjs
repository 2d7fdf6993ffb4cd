// Once visited, the site plays without its server: the service worker
// answers every file.
import assert from 'node:assert/strict';
import http from 'node:http';
import {after, before, test} from 'node:test';

import {cellChanges, cellPixels, clickCell, openProgram, programStarted, startSite, storedForm} from './site.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.stop(); });

const reachable = (url) => new Promise((resolve) => {
  http.get(url, (response) => {
    response.resume();
    resolve(true);
  }).on('error', () => resolve(false));
});

test('the site can be installed as an app', async () => {
  const page = await openProgram(site, 'index.html', {stored: null});
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.createCDPSession();
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.match(manifest.data, /"設定"/, 'a shortcut to 設定');
  await page.close();
});

test('a reload with the server stopped still plays', async () => {
  // No mines: any click opens the whole board.
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '0', '1', '1', '0'])});
  // Every file is kept once the worker is active.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  site.stopServer();
  assert.equal(await reachable(site.url), false, 'the server is gone');

  await page.reload({waitUntil: 'load'});
  await programStarted(page);
  assert.equal(await page.title(), 'ゲームスタート');
  const covered = await cellPixels(page, 4, 4);
  await clickCell(page, 4, 4);
  await cellChanges(page, 4, 4, covered);
  // The board has no mine: that one click won it.
  await page.waitForFunction(() => document.title === 'ゲームクリア', {timeout: 5000});
  // 設定 too.
  await page.goto(site.url + 'settings.html', {waitUntil: 'load'});
  await programStarted(page);
  assert.equal(await page.title(), '設定');
  await page.close();
});
