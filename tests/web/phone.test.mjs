// The web build as a phone game: its manifest, playing offline after one visit, a new build
// taken at the next load with the save kept, the prompt to turn the phone when it is held
// upright, landscape play within the safe area without zoom, and one game per browser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  click,
  copyOfSite,
  finishSite,
  launchBrowser,
  openGame,
  pagePoint,
  playIntoFirstScene,
  query,
  reloadAndContinue,
  sendToBackground,
  serve,
  siteFiles,
  storedRecordWhen,
  touch,
  until,
  untilResolved,
  waitUntilStarted,
} from './harness.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// The page's server on a folder, and a fresh browser profile, for one test.
async function withSite(folder, options, run) {
  const server = await serve(folder);
  const context = await browser.newContext(options);
  try {
    await run(context, server);
  } finally {
    await context.close();
    server.stop();
  }
}

const phone = { hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
const landscape = { width: 844, height: 390 };
const portrait = { width: 390, height: 844 };

// Resolves once the service worker controls the page and its cache holds the build whose
// version `sw.js` of `folder` names; gives the names of the caches and the files in them.
async function offlineCopy(page, folder) {
  const version = /"version": "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];
  const cacheName = `escape-room-${version}`;
  await untilResolved(page, async (name) => {
    const keys = await caches.keys();
    return navigator.serviceWorker.controller !== null && keys.length === 1 && keys[0] === name;
  }, cacheName, `no offline copy of build ${version} alone`);
  return page.evaluate(async (name) => {
    const cache = await caches.open(name);
    const base = new URL('./', location.href).href;
    return {
      caches: await caches.keys(),
      files: (await cache.keys()).map((r) => r.url.slice(base.length)).sort(),
    };
  }, cacheName);
}

describe('installable and offline', () => {
  test('the browser reads the manifest and its icons', () =>
    withSite(undefined, { viewport: landscape, ...phone }, async (context, server) => {
      const page = await openGame(context, server.url);
      const cdp = await context.newCDPSession(page);
      const { url, errors, data } = await cdp.send('Page.getAppManifest');
      assert.equal(url, `${server.url}manifest.webmanifest`);
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.display, 'fullscreen');
      assert.equal(manifest.orientation, 'landscape');
      assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
      const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
        const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
        return { declared: icon.sizes, drawn: `${bitmap.width}x${bitmap.height}` };
      })), manifest.icons);
      assert.deepEqual(sizes.map((s) => s.drawn), ['192x192', '512x512']);
      assert.deepEqual(sizes.map((s) => s.declared), ['192x192', '512x512']);
    }));

  test('after one visit the game plays offline, a new build is taken at the next load, the save stays', async () => {
    const folder = copyOfSite();
    try {
      await withSite(folder, { viewport: { width: 800, height: 500 } }, async (context, server) => {
        const page = await openGame(context, server.url);
        const kept = await offlineCopy(page, folder);
        assert.deepEqual(kept.files, [...siteFiles(folder), '.build-files.json'].sort(),
                         'every file of the build is kept');

        await playIntoFirstScene(page, click);
        await click(page, 'Right_btn');
        await until(page, 'root.label', 'f1');
        await sendToBackground(page);
        assert.ok(await storedRecordWhen(page, (r) => r.lastFrame === 5), 'the game is saved');

        // Offline: the page comes from the offline copy, the saved game continues.
        await context.setOffline(true);
        await reloadAndContinue(page, 'f1');
        await context.setOffline(false);

        // The same build again costs no download: only the service worker is checked.
        server.responses.length = 0;
        await page.reload();
        await waitUntilStarted(page);
        assert.deepEqual(server.responses.filter((r) => r.path !== '/sw.js'), []);

        // A new build: fetched while the old one plays, used from the load after.
        const index = path.join(folder, 'index.html');
        fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(
          '</head>', '<meta name="escape-room-build" content="second">\n</head>'));
        finishSite(folder);
        server.responses.length = 0;
        await page.reload();
        await waitUntilStarted(page);
        assert.equal(await page.locator('meta[name="escape-room-build"]').count(), 0,
                     'the open page is the old build');
        const updated = await offlineCopy(page, folder);
        assert.equal(updated.caches.length, 1, `the old build is deleted: ${updated.caches}`);
        const fetched = [...new Set(server.responses.filter((r) => r.status === 200).map((r) => r.path))].sort();
        assert.deepEqual(fetched, ['/index.html', '/sw.js'], 'only the changed files are downloaded');

        await page.reload();
        await waitUntilStarted(page);
        assert.equal(await page.locator('meta[name="escape-room-build"]').count(), 1,
                     'the next load is the new build');
        await until(page, 'root.label', 'playpage');
        assert.equal(await query(page, 'loadbtn.frame'), 2, 'the save is still there');
        assert.equal(await query(page, 'store.lastFrame'), 5);
        assert.deepEqual(page.errors, []);
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('on a phone', () => {
  test('held upright the page asks to be turned, and the game waits saved behind it', () =>
    withSite(undefined, { viewport: landscape, ...phone }, async (context, server) => {
      const page = await openGame(context, server.url);
      const prompt = page.locator('#rotate-prompt');
      assert.equal(await prompt.isVisible(), false);
      await playIntoFirstScene(page, touch);
      await until(page, 'Ads.gametimeStart', true);

      await page.setViewportSize(portrait);
      await prompt.waitFor({ state: 'visible' });
      assert.match(await prompt.textContent(), /Turn your phone to play/);
      await until(page, 'Ads.timedeactive', true);
      assert.ok(await storedRecordWhen(page, (r) => r.lastFrame === 4), 'the game is saved');
      const clock = await query(page, 'Ads.timerunss');

      await page.setViewportSize(landscape);
      await prompt.waitFor({ state: 'hidden' });
      await until(page, 'Ads.timedeactive', false);
      await page.waitForFunction((c) => JSON.parse(window.escapeRoom.query('Ads.timerunss')) > c,
                                 clock, { timeout: 5000 });
      await touch(page, 'Right_btn');
      await until(page, 'root.label', 'f1');
      assert.deepEqual(page.errors, []);
    }));

  test('a tall window without touch shows no prompt', () =>
    withSite(undefined, { viewport: portrait }, async (context, server) => {
      const page = await openGame(context, server.url);
      assert.equal(await page.locator('#rotate-prompt').isVisible(), false);
      assert.equal(await query(page, 'Ads.timedeactive'), false);
    }));

  test('in landscape the stage fills the safe area, taps and drags play, nothing zooms', () =>
    withSite(undefined, { viewport: landscape, ...phone }, async (context, server) => {
      // This browser refuses the whole screen and the orientation lock; the game plays on.
      await context.addInitScript(() => {
        window.asked = [];
        Element.prototype.requestFullscreen = function () {
          window.asked.push('fullscreen');
          return Promise.reject(new TypeError('refused'));
        };
        screen.orientation.lock = (orientation) => {
          window.asked.push(`lock ${orientation}`);
          return Promise.reject(new DOMException('refused', 'NotSupportedError'));
        };
      });
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', (error) => page.errors.push(error.message));
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setSafeAreaInsetsOverride',
                     { insets: { top: 0, left: 47, right: 47, bottom: 21 } });
      await page.goto(server.url);
      await waitUntilStarted(page);

      // The safe area is 750 x 369 from (47, 0): the stage is 590 x 369 in its middle.
      await page.waitForFunction(() => document.getElementById('canvas').getBoundingClientRect().width === 590);
      const box = await page.locator('#canvas').boundingBox();
      assert.deepEqual(box, { x: 127, y: 0, width: 590, height: 369 });

      await playIntoFirstScene(page, touch);
      assert.deepEqual(await page.evaluate(() => window.asked), ['fullscreen', 'lock landscape'],
                       'the first tap asks once for both');
      await touch(page, 'Right_btn');
      await until(page, 'root.label', 'f1');

      // A pick-up by tap, then the item dragged out of the bar and let go over the scene.
      await page.waitForFunction(() => window.escapeRoom.query('Clip2.egg1.onscreen') === 'true');
      // The egg's art is a 60 x 60 box from its registration point.
      const egg = await stagePointOf(page, 'Clip2.egg1');
      const at = await pagePoint(page, egg.x + 30, egg.y + 30);
      await page.touchscreen.tap(at.x, at.y);
      await until(page, 'Ads.array', [29]);
      await until(page, 'input.locked', false);
      const slot = await stagePointOf(page, 'pannals.content.md29');
      const item = await pagePoint(page, slot.x, slot.y);
      const over = await pagePoint(page, 400, 200);
      await touchPath(page, cdp, [item, { x: (item.x + over.x) / 2, y: (item.y + over.y) / 2 }, over]);
      assert.equal(await query(page, 'called.frame'), 29, 'the egg is lifted');
      const followed = { x: await query(page, 'called.x'), y: await query(page, 'called.y') };
      assert.ok(Math.abs(followed.x - 400) < 2 && Math.abs(followed.y - 200) < 2,
                `the egg follows the finger: ${JSON.stringify(followed)}`);
      await touchEnd(cdp);
      await until(page, 'called.x', 1500);
      assert.deepEqual(await query(page, 'Ads.array'), [29], 'a drop on nothing sends it back');

      // A double tap and a pinch on the stage leave the page at its own scale.
      const middle = await pagePoint(page, 400, 100);
      await page.touchscreen.tap(middle.x, middle.y);
      await page.touchscreen.tap(middle.x, middle.y);
      await cdp.send('Input.synthesizePinchGesture',
                     { x: middle.x, y: middle.y, scaleFactor: 2, gestureSourceType: 'touch' });
      assert.equal(await page.evaluate(() => visualViewport.scale), 1);
      assert.equal(await query(page, 'root.label'), 'f1');
      assert.deepEqual(page.errors, []);
    }));
});

describe('one game per browser', () => {
  test('a second tab says the game is open in another and starts once that one closes', () =>
    withSite(undefined, { viewport: { width: 800, height: 500 } }, async (context, server) => {
      const first = await openGame(context, server.url);
      const second = await context.newPage();
      await second.goto(server.url);
      await second.waitForFunction(() => window.escapeRoom.elsewhere === true);
      assert.match(await second.textContent('#notice'), /open in another tab/);
      assert.equal(await second.evaluate(() => window.escapeRoom.ready || typeof Module.asm), 'undefined',
                   'the second tab has not even loaded the game');
      await first.close();
      await waitUntilStarted(second);
      await until(second, 'root.label', 'playpage');
    }));
});

// A display object's registration point on the stage, in stage units (no parent scaled).
async function stagePointOf(page, objectPath) {
  const names = objectPath.split('.');
  let x = 0;
  let y = 0;
  for (let i = 1; i <= names.length; ++i) {
    const prefix = names.slice(0, i).join('.');
    x += await query(page, `${prefix}.x`);
    y += await query(page, `${prefix}.y`);
  }
  return { x, y };
}

// Two of the page's animation frames: the game has taken what came before.
function twoFrames(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// One finger down at the first point and along the rest, a frame or two at each (CDP touch
// events); touchEnd lifts it.
async function touchPath(page, cdp, points) {
  const [first, ...rest] = points;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  await twoFrames(page);
  for (const point of rest) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
    await twoFrames(page);
  }
}

function touchEnd(cdp) {
  return cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
