// The game's page in headless Chromium: its board against the Linux
// build's, a loss, the marks of the right button, the hint's peek.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {linuxGamePixels} from './linux_game.mjs';
import {cellChanges, cellPixels, clickCell, clientPixel, clientPixels, openProgram, pagePoint, pixelBecomes,
        startSite, storedForm, titleBecomes} from './site.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.stop(); });

test('the 16 x 16 board and its margin are the Linux build\'s pixels', async () => {
  const linux = await linuxGamePixels();
  const page = await openProgram(site, 'index.html', {stored: null});
  assert.equal(await page.title(), 'ゲームスタート');
  const size = await page.$eval('#client', (canvas) => [canvas.width, canvas.height]);
  assert.deepEqual(size, [576, 576]);
  assert.deepEqual([linux.width, linux.height], [576, 576]);
  // Below the label's row: the covered board and the black margin.
  const top = 32, rows = 576 - top;
  const web = await clientPixels(page, {left: 0, top, width: 576, height: rows});
  const linuxRows = linux.rgb.subarray(top * 576 * 3, 576 * 576 * 3);
  let differing = 0;
  for (let i = 0; i < web.length; i += 3) {
    if (web[i] !== linuxRows[i] || web[i + 1] !== linuxRows[i + 1] || web[i + 2] !== linuxRows[i + 2]) ++differing;
  }
  assert.equal(differing, 0, `${differing} of ${web.length / 3} pixels differ from the Linux build's`);
  await page.close();
});

test('at a device pixel ratio of 2 the board is painted at twice the pixels, crisp', async () => {
  const page = await openProgram(site, 'index.html', {stored: null, scale: 2});
  assert.deepEqual(await page.$eval('#client', (canvas) => [canvas.width, canvas.height, canvas.style.width]),
                   [1152, 1152, '576px']);
  // Cell (1, 1)'s border in device pixels: each frame of the raised edge
  // two pixels wide, in the edge's own colours, and the face inside.
  const row = [...(await clientPixels(page, {left: 64, top: 100, width: 64, height: 1}))];
  const colour = (x) => row.slice(3 * x, 3 * x + 3);
  assert.deepEqual([colour(0), colour(1), colour(2), colour(3), colour(4), colour(30)],
                   [[202, 202, 202], [202, 202, 202], [255, 255, 255], [255, 255, 255], [239, 239, 239],
                    [239, 239, 239]]);
  assert.deepEqual([colour(59), colour(60), colour(61), colour(62), colour(63)],
                   [[239, 239, 239], [159, 159, 159], [159, 159, 159], [118, 118, 118], [118, 118, 118]]);
  await page.close();
});

test('an all-mine 9 x 9 board is lost on one click, the mine exploded in red', async () => {
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '1/1', '1', '1', '0'])});
  assert.deepEqual(await page.$eval('#client', (canvas) => [canvas.width, canvas.height]), [352, 352]);
  await clickCell(page, 5, 5);
  await titleBecomes(page, 'ゲームオーバー');
  assert.equal(await page.$eval('#client', (canvas) => canvas.getAttribute('aria-label')), 'ゲームオーバー',
               'the board is named by the title');
  await pixelBecomes(page, 32 * 5 + 3, 32 * 5 + 3, [255, 0, 0]);
  assert.deepEqual(await clientPixel(page, 32 * 5 + 16, 32 * 5 + 20), [0, 0, 0], 'its mine');
  // Every other mine shows plainly: no red on it.
  assert.deepEqual(await clientPixel(page, 32 * 1 + 16, 32 * 1 + 20), [0, 0, 0]);
  assert.notDeepEqual(await clientPixel(page, 32 * 1 + 3, 32 * 1 + 3), [255, 0, 0]);
  // The next click deals a new board.
  await clickCell(page, 1, 1);
  await titleBecomes(page, 'ゲームスタート');
  await page.close();
});

test('a release already queued at a loss runs inside it, and the new board keeps its music', async () => {
  // Mines everywhere, sound on; the Web Audio sources that start are noted.
  const page = await openProgram(site, 'index.html', {
    stored: storedForm(['9', '9', '0', '0', '1/1', '1', '1', '0']),
    before: () => {
      window.started = [];
      const {start} = AudioBufferSourceNode.prototype;
      AudioBufferSourceNode.prototype.start = function(...times) {
        window.started.push(this.buffer.duration);
        return start.apply(this, times);
      };
    },
  });
  await page.waitForFunction(() => window.started.length > 0, {timeout: 10000});
  const covered = await cellPixels(page, 5, 5);
  // A click on a mine and the release after it, queued together as the
  // window system queues them when the user is quick.
  await page.evaluate(() => {
    const at = (kind, button, row, column) =>
      Tobrek.events.push({kind, target: 0, button, x: 32 * column + 16, y: 32 * row + 16});
    at(1, 1, 5, 5);
    at(3, 1, 5, 5);
    at(3, 1, 2, 2);
  });
  // The new board starts its music again.
  await page.waitForFunction(() => window.started.length >= 2 && Tobrek.events.length === 0, {timeout: 5000});
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await page.title(), 'ゲームスタート');
  assert.deepEqual(await cellPixels(page, 5, 5), covered, 'the new board is covered');
  const started = await page.evaluate(() => window.started);
  assert.ok(started.length >= 2 && started.every((length) => length > 5),
            `only music started, the new board's too, and no explosion: ${started}`);
  await page.close();
});

test('the countdown runs out one second after the board shows: every mine explodes', async () => {
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '1', '1/1', '1', '1', '1'])});
  const labels = () => page.$$eval('.label', (all) => all.map((label) => label.textContent));
  assert.deepEqual(await labels(), ['爆弾の出現率 1/1', '時間 001/001']);
  await titleBecomes(page, 'ゲームオーバー');
  assert.deepEqual(await labels(), ['爆弾の出現率 1/1', '時間 000/001']);
  await pixelBecomes(page, 32 * 9 + 3, 32 * 9 + 3, [255, 0, 0]);
  for (const [row, column] of [[1, 1], [5, 5]]) {
    assert.deepEqual(await clientPixel(page, 32 * column + 3, 32 * row + 3), [255, 0, 0], `(${row}, ${column})`);
  }
  await page.close();
});

test('a right click cycles a flag, a question mark and nothing', async () => {
  // No mines: every mark is on a safe cell.
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '0', '1', '1', '0'])});
  const covered = await cellPixels(page, 3, 4);
  await clickCell(page, 3, 4, 'right');
  const flag = await cellChanges(page, 3, 4, covered);
  assert.deepEqual([...flag.subarray((10 * 32 + 14) * 3, (10 * 32 + 14) * 3 + 3)], [255, 0, 0], 'a red flag');
  await clickCell(page, 3, 4, 'right');
  const question = await cellChanges(page, 3, 4, flag);
  assert.notDeepEqual(question, covered);
  let black = 0;
  for (let i = 0; i < question.length; i += 3) black += question[i] + question[i + 1] + question[i + 2] === 0;
  assert.ok(black > 20, 'a black question mark');
  await clickCell(page, 3, 4, 'right');
  assert.deepEqual(await cellChanges(page, 3, 4, question), covered, 'covered again');
  // A middle click changes nothing.
  await clickCell(page, 3, 4, 'middle');
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.deepEqual(await cellPixels(page, 3, 4), covered);
  assert.equal(await page.title(), 'ゲームスタート');
  // The browser's own menu stays away from the board.
  const shown = await page.$eval('#client', (canvas) =>
    canvas.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true})));
  assert.equal(shown, false, 'the context menu is suppressed');
  await page.close();
});

test('on a touch screen a tap uncovers and a press held half a second flags', async () => {
  // Mines everywhere: a tap loses at once, and the flagged mine keeps its flag.
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '0', '0', '1/1', '1', '1', '0'])});
  await page.setViewport({width: 1280, height: 1024, hasTouch: true});
  const at = await pagePoint(page, 32 * 2 + 16, 32 * 6 + 16);
  const covered = await cellPixels(page, 6, 2);
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 700));
  await page.touchscreen.touchEnd();
  const flag = await cellChanges(page, 6, 2, covered);
  assert.deepEqual([...flag.subarray((10 * 32 + 14) * 3, (10 * 32 + 14) * 3 + 3)], [255, 0, 0], 'a flag');
  const other = await pagePoint(page, 32 * 8 + 16, 32 * 8 + 16);
  await page.touchscreen.tap(other.x, other.y);
  await titleBecomes(page, 'ゲームオーバー');
  await pixelBecomes(page, 32 * 8 + 3, 32 * 8 + 3, [255, 0, 0]);
  assert.deepEqual(await cellPixels(page, 6, 2), flag, 'the flag stays');
  await page.close();
});

test('the peek shows the mines for at least half a second, then covers them again', async () => {
  // Mines everywhere, one peek.
  const page = await openProgram(site, 'index.html', {stored: storedForm(['9', '9', '-1', '0', '1/1', '1', '1', '1'])});
  const covered = await cellPixels(page, 2, 2);
  const hint = await page.$('button');
  assert.equal(await hint.evaluate((button) => button.textContent), 'ヒント');
  // The page's own timers keep running while the game pauses.
  await page.evaluate(() => {
    window.ticks = [];
    setInterval(() => window.ticks.push(performance.now()), 20);
  });
  const started = Date.now();
  await hint.click();
  const peeked = await cellChanges(page, 2, 2, covered);
  assert.notDeepEqual(peeked, covered, 'the mine shows through');
  assert.deepEqual(await cellChanges(page, 2, 2, peeked), covered, 'covered again');
  assert.ok(Date.now() - started >= 500, 'at least half a second');
  assert.equal(await hint.evaluate((button) => button.hidden), true, 'the hint is used up');
  const ticks = await page.evaluate(() => window.ticks);
  const longest = Math.max(...ticks.slice(1).map((tick, i) => tick - ticks[i]));
  assert.ok(ticks.length >= 20 && longest < 200, `the page went on: ${ticks.length} ticks, ${longest} ms at most apart`);
  await page.close();
});
