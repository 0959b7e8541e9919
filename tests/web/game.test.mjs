// The web build in Chromium: the page's layout, play by mouse and by touch, the save made on
// going to the background, and the no-connection notice.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  click,
  openGame,
  playIntoFirstScene,
  query,
  reloadAndContinue,
  sendToBackground,
  servedBrowser,
  storedRecord,
  storedRecordWhen,
  touch,
  until,
  waitUntilStarted,
} from './harness.mjs';

const web = servedBrowser();

// A fresh browser profile for each test: its own IndexedDB, so every test is a first start.
async function withContext(options, run) {
  const context = await web.browser.newContext(options);
  try {
    await run(context);
  } finally {
    await context.close();
  }
}

async function canvasLayout(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const root = document.scrollingElement;
    return {
      box: { x: box.x, y: box.y, width: box.width, height: box.height },
      pixels: { width: canvas.width, height: canvas.height },
      scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
      noticeShown: !document.getElementById('notice').hidden,
    };
  });
}

describe('the page', () => {
  const layouts = [
    { name: '800 x 500 shows the stage 1:1', viewport: { width: 800, height: 500 }, ratio: 1,
      box: { x: 0, y: 0, width: 800, height: 500 }, pixels: { width: 800, height: 500 } },
    { name: 'a wide window letterboxes left and right, at the device pixel ratio',
      viewport: { width: 1000, height: 500 }, ratio: 2,
      box: { x: 100, y: 0, width: 800, height: 500 }, pixels: { width: 1600, height: 1000 } },
    { name: 'a tall window letterboxes above and below',
      viewport: { width: 400, height: 700 }, ratio: 3,
      box: { x: 0, y: 225, width: 400, height: 250 }, pixels: { width: 1200, height: 750 } },
  ];
  for (const layout of layouts) {
    test(layout.name, () =>
      withContext({ viewport: layout.viewport, deviceScaleFactor: layout.ratio }, async (context) => {
        const page = await openGame(context, web.server.url);
        await page.waitForFunction((w) => document.getElementById('canvas').width === w,
                                   layout.pixels.width);
        const shown = await canvasLayout(page);
        assert.deepEqual(shown.box, layout.box);
        assert.deepEqual(shown.pixels, layout.pixels);
        assert.equal(shown.scrolls, false);
        assert.equal(shown.noticeShown, false, 'the loading notice is gone once the game runs');
        assert.deepEqual(page.errors, []);
      }));
  }

  test('resizing the window fits the stage again', () =>
    withContext({ viewport: { width: 800, height: 500 } }, async (context) => {
      const page = await openGame(context, web.server.url);
      await page.setViewportSize({ width: 1200, height: 900 });
      await page.waitForFunction(() => document.getElementById('canvas').width === 1200);
      assert.deepEqual((await canvasLayout(page)).box, { x: 0, y: 75, width: 1200, height: 750 });
    }));
});

describe('play', () => {
  test('mouse clicks go from the menu into the first scene', () =>
    withContext({ viewport: { width: 800, height: 500 } }, async (context) => {
      const page = await openGame(context, web.server.url);
      await until(page, 'root.label', 'playpage');
      assert.equal(await query(page, 'loadbtn.frame'), 1, 'no saved game on a first start');
      await click(page, 'play_btn');
      await until(page, 'root.label', 'instrcutionpage');
      assert.equal(await query(page, 'sounds.Button'), 1);
      await click(page, 'next_btns');
      await until(page, 'root.label', 'main');
      assert.equal(await query(page, 'MyVar.monopen'), true);
      await click(page, 'Right_btn');
      await until(page, 'root.label', 'f1');
      assert.deepEqual(page.errors, []);

      // The debug log goes to the console, line by line.
      const prefix = '[AdMobExample] ';
      const inConsole = page.logged.filter((line) => line.includes(prefix)).length;
      assert.ok(inConsole > 0);
      assert.equal(inConsole, await query(page, `log.count "${prefix}"`));
    }));

  test('touch taps go from the menu into the first scene, each tap counted once', () =>
    withContext({ viewport: { width: 480, height: 300 }, deviceScaleFactor: 2, hasTouch: true,
                  isMobile: true }, async (context) => {
      const page = await openGame(context, web.server.url);
      await until(page, 'root.label', 'playpage');
      await touch(page, 'play_btn');
      await until(page, 'root.label', 'instrcutionpage');
      await touch(page, 'next_btns');
      await until(page, 'root.label', 'main');
      await touch(page, 'Right_btn');
      await until(page, 'root.label', 'f1');
      assert.equal(await query(page, 'sounds.Button'), 3);
      assert.deepEqual(page.errors, []);
    }));

  test('the test surface reports expressions it cannot read', () =>
    withContext({}, async (context) => {
      const page = await openGame(context, web.server.url);
      const refused = (expr) =>
        page.evaluate((e) => {
          try {
            window.escapeRoom.query(e);
            return null;
          } catch (error) {
            return error.message;
          }
        }, expr);
      assert.match(await refused('nowhere.frame'), /nowhere/);
      assert.match(await refused('root.label extra'), /extra/);
      assert.match(await refused(''), /missing/);
      assert.equal(await query(page, 'store.lastFrame'), null);
      assert.equal(await query(page, 'nowhere.exists'), false);
    }));
});

describe('the save', () => {
  test('going to the background saves the game, which continues after a reload', () =>
    withContext({ viewport: { width: 800, height: 500 } }, async (context) => {
      const page = await openGame(context, web.server.url);
      await playIntoFirstScene(page, click);
      await click(page, 'Right_btn');
      await until(page, 'root.label', 'f1');
      assert.equal(await storedRecord(page), null, 'nothing is saved before the background');

      await sendToBackground(page);
      assert.equal(await query(page, 'store.lastFrame'), 5);
      const record = await storedRecordWhen(page, (r) => r.lastFrame === 5);
      assert.ok(record, 'the save is in IndexedDB');

      await reloadAndContinue(page, 'f1');
      assert.deepEqual(page.errors, []);
    }));

  test('reloading the page during play saves the game on pagehide', () =>
    withContext({ viewport: { width: 800, height: 500 } }, async (context) => {
      const page = await openGame(context, web.server.url);
      await playIntoFirstScene(page, click);
      await click(page, 'Right_btn');
      await until(page, 'root.label', 'f1');
      await page.reload();
      await waitUntilStarted(page);
      await until(page, 'root.label', 'playpage');
      assert.equal(await query(page, 'loadbtn.frame'), 2, 'Continue is offered');
      assert.equal(await query(page, 'store.lastFrame'), 5);
    }));
});

describe('the network', () => {
  test('going offline shows the no-connection notice and coming back online clears it', () =>
    withContext({ viewport: { width: 800, height: 500 } }, async (context) => {
      const page = await openGame(context, web.server.url);
      await playIntoFirstScene(page, click);
      assert.equal(await query(page, 'popUp.visible'), false);

      await context.setOffline(true);
      await until(page, 'MyVar.monVal', true, 5000);
      await until(page, 'popUp.visible', true, 5000);

      await context.setOffline(false);
      await until(page, 'popUp.visible', false, 5000);
      assert.equal(await query(page, 'MyVar.monVal'), false);
      assert.deepEqual(page.errors, []);
    }));
});
