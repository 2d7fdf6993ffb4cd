// 設定's page in headless Chromium: what OK stores and where it goes on,
// the keyboard, the names screen readers hear, a storage that refuses,
// damaged stored values.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {kDefaultLines, kStorageKey, openProgram, programStarted, startSite, storedForm} from './site.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.stop(); });

const stored = (page) => page.evaluate((key) => localStorage.getItem(key), kStorageKey);
const valueOf = (page, name) => page.$eval(`input.value-box[aria-label="${name}"]`, (box) => box.value);
const buttonNamed = (page, caption) =>
  page.waitForSelector(`::-p-xpath(//button[text()="${caption}"])`, {timeout: 5000});

// Tabs until the control with this caption has the focus.
async function tabTo(page, caption) {
  for (let tries = 0; tries < 20; ++tries) {
    const focused = await page.evaluate(() => document.activeElement.textContent);
    if (focused === caption) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${caption}`);
}

test('OK stores the 208 default bytes and opens the game', async () => {
  const page = await openProgram(site, 'settings.html', {stored: null});
  assert.equal(await page.title(), '設定');
  const ok = await buttonNamed(page, 'OK');
  await Promise.all([page.waitForNavigation(), ok.click()]);
  assert.match(page.url(), /index\.html$/);
  await programStarted(page);
  assert.equal(await page.title(), 'ゲームスタート');
  const bytes = await stored(page);
  assert.equal(bytes.length, 208);
  assert.equal(bytes, storedForm(kDefaultLines));
  assert.deepEqual(await page.$eval('#client', (canvas) => [canvas.width, canvas.height]), [576, 576]);
  await page.close();
});

// From a file that chose the second mine option (40 mines) and the third
// style, without the game's start, keys pressed from the first bar, then
// Enter on OK: what is stored.
const kWalks = [
  {keys: [], lines: ['16', '16', '0', '0', '40', '3', '0', '0'], what: 'nothing pressed keeps every value'},
  {keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Space'], lines: ['16', '16', '0', '0', '40', '3', '0', '0'],
   what: 'Tab lands on the chosen mine option, Space changes nothing'},
  {keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'ArrowDown'], lines: ['16', '16', '0', '0', '1/8', '3', '0', '0'],
   what: 'Down on the last mine option wraps to the rate, clamped to 8'},
  {keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Space'], lines: ['16', '16', '0', '0', '40', '3', '0', '0'],
   what: 'the next Tab lands on the chosen style'},
  {keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'ArrowRight'], lines: ['16', '16', '0', '0', '40', '1', '0', '0'],
   what: 'Right on the last style wraps to the first'},
  {keys: ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'ArrowLeft'], lines: ['16', '16', '0', '0', '40', '2', '0', '0'],
   what: 'Left on the last style chooses the one before'},
  {keys: ['ArrowDown', 'ArrowDown', 'Tab', 'ArrowUp', 'Tab', 'Tab', 'Tab', 'End'],
   lines: ['18', '15', '0', '0', '225', '3', '0', '0'], what: 'the bars step with the arrows and End'},
  {keys: [...Array(8).fill('Tab'), 'Space', 'Shift+Tab', 'Shift+Tab', 'Space'],
   lines: ['16', '16', '0', '0', '40', '3', '0', '1'],
   what: 'Space checks the mute box; Shift+Tab goes back over the launch box to the chosen style'},
];

test('the keyboard walks 設定 as on the desktop', async (t) => {
  for (const walk of kWalks) {
    await t.test(walk.what, async () => {
      const page = await openProgram(site, 'settings.html', {stored: storedForm(['16', '16', '0', '0', '40', '3', '0', '0'])});
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), '横のマスの数',
                   'the first bar has the focus');
      for (const key of walk.keys) {
        const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(name);
        if (modifier) await page.keyboard.up(modifier);
      }
      await tabTo(page, 'OK');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('window').hidden, {timeout: 5000});
      assert.equal(await stored(page), storedForm(walk.lines));
      await page.close();
    });
  }
});

test('every control is named by its caption', async () => {
  const page = await openProgram(site, 'settings.html', {stored: null});
  const tree = await page.accessibility.snapshot({interestingOnly: false});
  const named = [];
  const walk = (node) => {
    if (['scrollbar', 'textbox', 'radio', 'checkbox', 'button'].includes(node.role)) named.push(`${node.role} ${node.name}`);
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  for (const caption of ['横のマスの数', '縦のマスの数', 'ヒント', '制限時間(秒)', '爆弾の出現率']) {
    assert.ok(named.includes(`scrollbar ${caption}`), `a bar named ${caption} in ${named}`);
    assert.ok(named.includes(`textbox ${caption}`), `a box named ${caption} in ${named}`);
  }
  for (const caption of ['爆弾の出現率', '爆弾の数', '銀', '銀と青', '緑']) assert.ok(named.includes(`radio ${caption}`), caption);
  for (const caption of ['プログラムを起動', '音を消す']) assert.ok(named.includes(`checkbox ${caption}`), caption);
  for (const caption of ['OK', 'キャンセル']) assert.ok(named.includes(`button ${caption}`), caption);
  // The mine value takes the name of the layout it is in.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  await page.waitForSelector('input.value-box[aria-label="爆弾の数"]', {timeout: 5000});
  assert.equal(await valueOf(page, '爆弾の数'), '10');
  await page.close();
});

test('Cancel stores nothing and closes the window', async () => {
  const before = storedForm(['20', '12', '3', '60', '40', '2', '0', '1']);
  const page = await openProgram(site, 'settings.html', {stored: before});
  await page.keyboard.press('ArrowDown');
  await (await buttonNamed(page, 'キャンセル')).click();
  await page.waitForFunction(() => document.getElementById('window').hidden, {timeout: 5000});
  assert.equal(await stored(page), before, 'every byte kept');
  assert.equal(await page.$eval('#closed', (links) => links.hidden), false, 'the page offers both programs again');
  await page.close();
});

test('a storage that refuses the save tells the user and keeps the window', async () => {
  const page = await openProgram(site, 'settings.html', {stored: null});
  await page.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  const told = new Promise((resolve) => page.once('dialog', async (dialog) => {
    resolve(dialog.message());
    await dialog.accept();
  }));
  await (await buttonNamed(page, 'OK')).click();
  assert.equal(await told, '設定を保存できませんでした（ディスクがいっぱいです）');
  assert.equal(await stored(page), null, 'nothing stored');
  assert.equal(await page.$eval('#window', (window) => window.hidden), false, 'the window stays');
  assert.match(page.url(), /settings\.html$/);
  await page.close();
});

test('damaged stored values give the defaults, in 設定 and in the game', async (t) => {
  const damaged = {
    'not the stored form': 'Data.ini',
    'a character that is no byte': storedForm(kDefaultLines).replace('F', '\u0100'),
    'seven lines': storedForm(kDefaultLines.slice(0, 7)),
    'a line that is no number': storedForm(['16', 'x', '0', '0', '1/5', '1', '1', '0']),
  };
  for (const [what, value] of Object.entries(damaged)) {
    await t.test(what, async () => {
      const settings = await openProgram(site, 'settings.html', {stored: value});
      assert.equal(await valueOf(settings, '横のマスの数'), '16');
      assert.equal(await valueOf(settings, '爆弾の出現率'), '5');
      await settings.close();
      const game = await openProgram(site, 'index.html', {stored: value});
      assert.deepEqual(await game.$eval('#client', (canvas) => [canvas.width, canvas.height]), [576, 576]);
      assert.equal(await game.$eval('.label', (label) => label.textContent), '爆弾の出現率 1/5');
      await game.close();
    });
  }
});
