// What a child made survives the page: a reload brings it back from
// IndexedDB, a tab closed during a save keeps the save before it, and a reload
// without a network still starts the app from the service worker's copy.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';

const paper = [255, 255, 255, 255];
const red = [230, 25, 45, 255];
const blue = [30, 100, 230, 255];

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser?.close(); });

// A server and a browser profile of their own (its own IndexedDB and service
// workers) for each test; `open` starts the app in a new tab of that profile.
async function inFreshProfile(body) {
  const server = await b.startServer();
  const context = await browser.createBrowserContext();
  const open = async () => b.openApp(browser, server.url, { page: await context.newPage() });
  try {
    await body({ server, open });
  } finally {
    await context.close();
    await server.stop().catch(() => {});  // the offline test stops it itself
  }
}

async function openCat(page) {
  await b.tap(page, 484, 240);
  await b.waitForPixel(page, 300, 400, paper, { timeout: 15000 });
}

async function fill(page, swatch, x, y, colour) {
  if (swatch) await b.tap(page, swatch[0], swatch[1]);
  await b.tap(page, 654, 56);  // the fill tool
  await b.tap(page, x, y);
  await b.waitForPixel(page, x, y, colour);
}

const persisted = (page) => page.evaluate(() => Module.tintwellStorage.completed);

// Back to the menu, which saves; resolves once all of it is in IndexedDB.
async function backAndPersist(page) {
  const before = await persisted(page);
  await b.tap(page, 64, 56);
  await page.waitForFunction((n) => {
    const s = Module.tintwellStorage;
    return s.completed > n && s.saved;
  }, { timeout: 15000 }, before);
}

function storeProblems(lines) {
  return lines.filter((l) => /settings store|could not save|could not be kept/i.test(l));
}

test('a reload keeps the picture (IndexedDB)', async () => {
  await inFreshProfile(async ({ open }) => {
    const page = await open();
    await openCat(page);
    await fill(page, null, 640, 300, red);
    await backAndPersist(page);
    await page.reload({ waitUntil: 'load' });
    await b.waitForFirstFrame(page);
    await openCat(page);
    await b.waitForPixel(page, 640, 300, red);
    await b.screenshot(page, 'web_reloaded_1280x800.png');
    assert.deepEqual(await b.pixel(page, 640, 550), paper, 'nothing else was painted');
    assert.deepEqual(storeProblems(await b.appLog(page)), []);
  });
});

test('closing the tab during a save keeps the last completed save', async (t) => {
  await inFreshProfile(async ({ open }) => {
    let page = await open();
    await openCat(page);
    await fill(page, null, 640, 300, red);
    await backAndPersist(page);
    // The second visit's rating prompt: Later, then the menu's gallery again.
    await b.waitForPixel(page, 330, 510, [51, 153, 255, 255]);
    await b.tap(page, 330, 510);
    await b.waitForPixel(page, 358, 340, [219, 240, 255, 255]);
    await openCat(page);
    await fill(page, [608, 756], 640, 550, blue);
    // Back saves again; the tab goes the moment that copy to IndexedDB starts.
    const started = page.evaluate(() => new Promise((done) => {
      const state = Module.tintwellStorage;
      const persist = Module.tintwellPersist;
      Module.tintwellPersist = function () {
        persist();
        if (state.running) done(true);
      };
    }));
    await b.tap(page, 64, 56);
    assert.equal(await started, true);
    await page.close({ runBeforeUnload: false });

    page = await open();
    await openCat(page);
    await b.waitForPixel(page, 640, 300, red);
    const body = await b.pixel(page, 640, 550);
    assert.ok([paper, blue].some((c) => c.every((v, i) => v === body[i])),
      `the body is as saved before or after the last save, not ${body}`);
    t.diagnostic(body[2] === blue[2] ? 'the save in flight got in before the tab went'
                                     : 'the save in flight was lost; the one before it stayed');
    await b.screenshot(page, 'web_after_closed_save_1280x800.png');
    assert.deepEqual(storeProblems(await b.appLog(page)), []);
  });
});

test('without a network a reload starts the app from the service worker', async () => {
  await inFreshProfile(async ({ server, open }) => {
    const page = await open();
    await page.waitForFunction(() => window.tintwell.offlineReady === true, { timeout: 30000 });
    await server.stop();
    await page.reload({ waitUntil: 'load' });
    await b.waitForFirstFrame(page);
    await b.frames(page, 10);
    const shot = await b.screenshot(page, 'web_offline_menu_1280x800.png');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), shot);
    assert.deepEqual(await b.pixel(page, 95, 200), [51, 153, 255, 255], `the colouring card: ${shot}`);
    await openCat(page);
  });
});
