// The Linux build's game as the browser build is held against: started
// from a folder of its own with the default settings, in the X server
// named by DISPLAY, its client area read back as RGB bytes.
import {execFileSync, spawn} from 'node:child_process';
import {copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {kSourceDir} from './site.mjs';

const kBinaryDir = process.env.TOBREK_LINUX_BUILD_DIR || path.join(kSourceDir, 'build');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function windowOf(pid) {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], {encoding: 'utf8'})
        .trim()
        .split('\n')[0];
  } catch {
    return '';
  }
}

// Resolves with {width, height, rgb} of the game's client area.
export async function linuxGamePixels() {
  if (!process.env.DISPLAY) throw new Error('the Linux game needs an X server: set DISPLAY (scripts/test does)');
  const root = mkdtempSync(path.join(tmpdir(), 'tobrek-linux-'));
  // The programs' own folder, so that no Data.ini of anyone else's is read.
  mkdirSync(path.join(root, 'bin'));
  mkdirSync(path.join(root, 'share'));
  mkdirSync(path.join(root, 'home'));
  copyFileSync(path.join(kBinaryDir, 'bin/Tobrek'), path.join(root, 'bin/Tobrek'));
  symlinkSync(path.join(kBinaryDir, 'share/tobrek'), path.join(root, 'share/tobrek'));
  const env = {...process.env, HOME: path.join(root, 'home'), XDG_CONFIG_HOME: path.join(root, 'home/.config'),
               SDL_AUDIODRIVER: 'dummy'};
  delete env.TOBREK_WINDOWS_DIR;
  const game = spawn(path.join(root, 'bin/Tobrek'), [], {env, stdio: 'ignore'});
  try {
    let id = '';
    for (let tries = 0; tries < 100 && !id; ++tries) {
      await sleep(100);
      id = windowOf(game.pid);
    }
    if (!id) throw new Error('the Linux game showed no window');
    // A window that just appeared is given a moment to draw itself.
    await sleep(500);
    const geometry = execFileSync('xwininfo', ['-id', id], {encoding: 'utf8'});
    const width = Number(/Width: (\d+)/.exec(geometry)[1]);
    const height = Number(/Height: (\d+)/.exec(geometry)[1]);
    const rgb = execFileSync('import', ['-silent', '-window', id, '-depth', '8', 'rgb:-'], {maxBuffer: 64 << 20});
    return {width, height, rgb};
  } finally {
    game.kill();
    rmSync(root, {recursive: true, force: true});
  }
}
