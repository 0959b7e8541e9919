// What the browser tests share: the built page served on 127.0.0.1, Debian's Chromium driven by
// Playwright, and the game read through window.escapeRoom.query.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(process.env.ER_WEB_SITE ?? path.join(here, '../../build-web'));
// The browser binary itself: /usr/bin/chromium is a launcher script.
const browserBinary = process.env.ER_CHROMIUM ?? '/usr/lib/chromium/chromium';

export const stage = { width: 800, height: 500 };

// Starts the page's server; resolves to its address and a stop function (by process id).
export async function serve() {
  const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), site], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [first] = await once(server.stdout, 'data');
  const port = Number(String(first).trim());
  if (!port) throw new Error(`the page server did not start: ${first}`);
  return {
    url: `http://127.0.0.1:${port}/`,
    stop: () => process.kill(server.pid),
  };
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
