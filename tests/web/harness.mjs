// What the browser tests share: the built page served on 127.0.0.1, Debian's Chromium driven by
// Playwright, and the game read through window.escapeRoom.query.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

import { siteFiles } from '../../scripts/site-files.mjs';

export { siteFiles };

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(process.env.ER_WEB_SITE ?? path.join(here, '../../build-web'));
// The browser binary itself: /usr/bin/chromium is a launcher script.
const browserBinary = process.env.ER_CHROMIUM ?? '/usr/lib/chromium/chromium';

export const stage = { width: 800, height: 500 };

// Starts the page's server on `folder`; resolves to its address, the responses it has sent so
// far ({ method, path, status, bytes, encoding }, in order) and a stop function (by process id).
export async function serve(folder = site) {
  const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), folder, '0', '--log'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = readline.createInterface({ input: server.stdout });
  const responses = [];
  const port = await new Promise((resolve, reject) => {
    server.once('exit', () => reject(new Error('the page server did not start')));
    lines.once('line', (first) => resolve(Number(first.trim())));
  });
  if (!port) throw new Error('the page server did not start');
  lines.on('line', (line) => {
    const [method, url, status, bytes, encoding] = line.split(' ');
    responses.push({ method, path: url, status: Number(status), bytes: Number(bytes), encoding });
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    responses,
    stop: () => process.kill(server.pid),
  };
}

// A copy of the built site in a new temporary folder, with its service worker and compressed
// copies: a build the test may change.
export function copyOfSite() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'escape-room-site-'));
  for (const name of [...siteFiles(site), 'sw.js']) {
    for (const suffix of ['', '.br', '.gz']) {
      const from = path.join(site, name + suffix);
      if (!fs.existsSync(from)) continue;
      fs.mkdirSync(path.dirname(path.join(copy, name)), { recursive: true });
      fs.copyFileSync(from, path.join(copy, name + suffix));
    }
  }
  return copy;
}

// Runs the build's last step on `folder` again, after a test changed its files.
export function finishSite(folder) {
  const result = spawnSync(process.execPath, [path.join(here, '../../scripts/finish-web.mjs'), folder],
                           { encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`finish-web failed: ${result.stderr}`);
}

// The built site served and Chromium started before a test file's tests, both stopped after
// them: the object's `server` (serve's) and `browser` are there while the tests run.
export function servedBrowser() {
  const web = {};
  before(async () => {
    web.server = await serve();
    web.browser = await launchBrowser();
  });
  after(async () => {
    await web.browser?.close();
    web.server?.stop();
  });
  return web;
}

// Fails (never skips) when Chromium cannot start.
export function launchBrowser() {
  return chromium.launch({ executablePath: browserBinary, args: ['--no-sandbox'] });
}

// Opens the game in a new page of `context` and waits until it runs.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.logged = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => page.logged.push(message.text()));
  await page.goto(url);
  await waitUntilStarted(page);
  return page;
}

export async function waitUntilStarted(page) {
  await page.waitForFunction(() => window.escapeRoom.ready || window.escapeRoom.ended, null, {
    timeout: 30000,
  });
  const ended = await page.evaluate(() => window.escapeRoom.ended);
  if (ended) throw new Error(`the game did not start: ${await page.textContent('#notice')}`);
}

// The value of a scenario script EXPR.
export async function query(page, expr) {
  return JSON.parse(await page.evaluate((e) => window.escapeRoom.query(e), expr));
}

// Waits until EXPR has the value `expected`; fails with the value it last had.
export async function until(page, expr, expected, timeout = 20000) {
  const text = JSON.stringify(expected);
  try {
    await page.waitForFunction(([e, v]) => window.escapeRoom.query(e) === v, [expr, text], {
      timeout,
    });
  } catch (error) {
    throw new Error(`${expr}: expected ${text}, found ${JSON.stringify(await query(page, expr))}`,
                    { cause: error });
  }
}

// A point of the stage in the page's coordinates, as the canvas shows it now.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + (x * box.width) / stage.width, y: box.y + (y * box.height) / stage.height };
}

// Where a control on the root clip sits on the stage: its registration point, which the
// buttons are drawn around.
export async function placeOf(page, path) {
  return { x: await query(page, `${path}.x`), y: await query(page, `${path}.y`) };
}

export async function click(page, path) {
  const { x, y } = await placeOf(page, path);
  const point = await pagePoint(page, x, y);
  await page.mouse.click(point.x, point.y);
}

export async function touch(page, path) {
  const { x, y } = await placeOf(page, path);
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// From the splash through the menu and the instructions into the first scene.
export async function playIntoFirstScene(page, tap) {
  await until(page, 'root.label', 'playpage');
  await tap(page, 'play_btn');
  await until(page, 'root.label', 'instrcutionpage');
  await tap(page, 'next_btns');
  await until(page, 'root.label', 'main');
}

// The page sent to the background as a browser does it: hidden, then its visibilitychange.
export function sendToBackground(page) {
  return page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// Reloads the page and continues the saved game from the menu, by a mouse click on Continue,
// into the scene `label`.
export async function reloadAndContinue(page, label) {
  await page.reload();
  await waitUntilStarted(page);
  await until(page, 'root.label', 'playpage');
  if ((await query(page, 'loadbtn.frame')) !== 2) throw new Error('Continue is not offered');
  await click(page, 'loadbtn');
  await until(page, 'root.label', label);
}

// The record of the store "Zanthrop" as it is in IndexedDB now, or null.
export function storedRecord(page) {
  return page.evaluate(async () => {
    const request = (r) =>
      new Promise((resolve, reject) => {
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      try {
        if (!db.objectStoreNames.contains('FILE_DATA')) continue;
        const files = db.transaction('FILE_DATA').objectStore('FILE_DATA');
        const keys = await request(files.getAllKeys());
        const key = keys.find((k) => String(k).endsWith('/Zanthrop.json'));
        if (key === undefined) continue;
        const entry = await request(files.get(key));
        return JSON.parse(new TextDecoder().decode(entry.contents));
      } finally {
        db.close();
      }
    }
    return null;
  });
}

// The record of the store once IndexedDB holds one that `accept`s, or null after `timeout` ms.
export async function storedRecordWhen(page, accept, timeout = 5000) {
  const deadline = Date.now() + timeout;
  do {
    const record = await storedRecord(page);
    if (record && accept(record)) return record;
  } while (Date.now() < deadline);
  return null;
}

// Waits until the page's async function `check` resolves to a truthy value (checked every 50
// ms, as waitForFunction does not wait for promises); fails with `what` after `timeout` ms.
export async function untilResolved(page, check, arg, what, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (!(await page.evaluate(check, arg))) {
    if (Date.now() > deadline) throw new Error(`${what} within ${timeout} ms`);
    await page.waitForTimeout(50);
  }
}
