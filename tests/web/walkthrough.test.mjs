// The walkthrough page the web build ships beside the game, in Chromium: on a phone's screen,
// every step in order, each hint hidden until its button asks for it, and opened at a step,
// that step's first hint shown by itself. The game's walkthrough opens it in a new tab.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { servedBrowser } from './harness.mjs';

const web = servedBrowser();

async function openPage(address) {
  const context = await web.browser.newContext({
    viewport: { width: 360, height: 740 },
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(address);
  return { context, page };
}

// What the page shows of each step: its number and the hints visible.
function shownHints(page) {
  return page.$$eval('.step', (steps) =>
    steps.map((step) => ({
      id: step.id,
      shown: [...step.querySelectorAll('.hint')].filter((hint) => !hint.hidden).length,
      buttons: [...step.querySelectorAll('button')]
        .filter((button) => !button.hidden)
        .map((button) => button.textContent),
    })),
  );
}

describe('the walkthrough page', () => {
  test('holds every step in order under its room, each hint hidden until asked', async () => {
    const { context, page } = await openPage(`${web.server.url}walkthrough.html`);
    try {
      const steps = await shownHints(page);
      assert.ok(steps.length > 100, `${steps.length} steps`);
      steps.forEach((step, index) => {
        assert.equal(step.id, `step-${index + 1}`);
        assert.equal(step.shown, 0, `${step.id} shows a hint unasked`);
        assert.deepEqual(step.buttons, ['Hint'], step.id);
      });
      const rooms = await page.$$eval('h2', (headings) => headings.map((h) => h.textContent));
      assert.equal(rooms[0], 'Room 2');
      assert.ok(rooms.includes('In the inventory bar'));

      // Nothing is hidden from view that a phone has to scroll sideways for.
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= 360, `the page is ${width} px wide`);

      const step = page.locator('#step-19');
      await step.getByRole('button', { name: 'Hint' }).tap();
      assert.deepEqual(await step.locator('.hint:not([hidden])').allTextContents(), [
        'Room 2 has a lock in the wall.',
      ]);
      await step.getByRole('button', { name: 'More' }).tap();
      await step.getByRole('button', { name: 'Show me' }).tap();
      const hints = await step.locator('.hint:not([hidden])').allTextContents();
      assert.equal(hints.length, 3);
      assert.match(hints[2], /tap the dials 4, 1, 2 and 5 times/);
      assert.equal((await step.locator('button:not([hidden])').count()), 0);
      // The other steps still keep their hints.
      const others = (await shownHints(page)).filter((s) => s.id !== 'step-19');
      assert.ok(others.every((s) => s.shown === 0));
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('opened at a step shows that step\'s first hint by itself', async () => {
    const { context, page } = await openPage(`${web.server.url}walkthrough.html#step-23`);
    try {
      await page.waitForLoadState('load');
      const steps = await shownHints(page);
      for (const step of steps) {
        assert.equal(step.shown, step.id === 'step-23' ? 1 : 0, step.id);
      }
      assert.deepEqual(steps.find((s) => s.id === 'step-23').buttons, ['More']);
      const inView = await page.locator('#step-23').evaluate((element) => {
        const box = element.getBoundingClientRect();
        return box.bottom > 0 && box.top < window.innerHeight;
      });
      assert.ok(inView, 'step 23 is scrolled into view');
      await page.evaluate(() => { location.hash = '#step-40'; });
      await page.waitForFunction(() => !document.querySelector('#step-40-hint1').hidden);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});
