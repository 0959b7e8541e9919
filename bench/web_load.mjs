// How fast the web build shows its first frame on a first visit, on the connections a phone
// has: `node bench/web_load.mjs [RUNS]` after scripts/build-web.sh and `npm ci` in tests/web.
// Each run is a fresh browser profile (nothing cached, no service worker) with Chromium's own
// network throttling (DevTools Network.emulateNetworkConditions); the first frame is the time
// from the start of the navigation to the game's first frame drawn. The bytes are those the
// server sent for the whole first visit, the service worker's offline copy included.
import { launchBrowser, serve, site, untilResolved } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] ?? 3);
const connections = [
  { name: 'localhost', goalMs: 400 },
  { name: '1.6 Mbit/s, 150 ms', goalMs: 5000, bitsPerSecond: 1.6e6, latencyMs: 150 },
  { name: '400 kbit/s, 400 ms', goalMs: 20000, bitsPerSecond: 400e3, latencyMs: 400 },
];
const goalBytes = 1.2e6;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstVisit(browser, server, connection) {
  const context = await browser.newContext({ viewport: { width: 800, height: 500 } });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    if (connection.bitsPerSecond) {
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: connection.latencyMs,
        downloadThroughput: connection.bitsPerSecond / 8,
        uploadThroughput: connection.bitsPerSecond / 8,
      });
    }
    server.responses.length = 0;
    await page.goto(server.url);
    await page.waitForFunction(() => window.escapeRoom.firstFrameMs !== null || window.escapeRoom.ended,
                               null, { timeout: 120000, polling: 50 });
    const firstFrameMs = await page.evaluate(() => window.escapeRoom.firstFrameMs);
    if (firstFrameMs === null) throw new Error(`the game did not start: ${await page.textContent('#notice')}`);
    // The visit is over once the offline copy is complete.
    await untilResolved(page, async () => (await caches.keys()).length === 1 &&
                                          navigator.serviceWorker.controller !== null,
                        null, 'no offline copy', 120000);
    const bytes = server.responses.reduce((sum, r) => sum + r.bytes, 0);
    return { firstFrameMs, bytes };
  } finally {
    await context.close();
  }
}

const server = await serve(site);
const browser = await launchBrowser();
try {
  console.log(`web load: ${site}, median of ${runs} first visits`);
  for (const connection of connections) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await firstVisit(browser, server, connection));
    const ms = median(results.map((r) => r.firstFrameMs));
    const bytes = median(results.map((r) => r.bytes));
    console.log(`${connection.name.padEnd(20)} first frame ${Math.round(ms).toString().padStart(6)} ms` +
                ` (goal ${connection.goalMs})  first visit ${(bytes / 1e6).toFixed(2)} MB` +
                ` (goal ${(goalBytes / 1e6).toFixed(1)})`);
  }
} finally {
  await browser.close();
  server.stop();
}
