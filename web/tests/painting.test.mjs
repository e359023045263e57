// The app in headless chromium, as a child at a tablet uses it: the menu, a
// page, a stroke and a fill under the pointer, two fingers, the screen shapes.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as b from './browser.mjs';
import { decodePng } from './png.mjs';

const paper = [255, 255, 255, 255];
const red = [230, 25, 45, 255];  // the starting colour
const ink = [0, 0, 0, 255];

const shared = b.sharedBrowser();

// Opens the first page (the cat) from the menu at 1280x800.
async function openCat(page) {
  await b.tap(page, 484, 240);
  // The painting screen's sheet: white where the menu shows its gallery.
  await b.waitForPixel(page, 300, 400, paper, { timeout: 15000 });
}

describe('at 1280x800', () => {
  test('the menu shows its modes and the gallery of pages', async () => {
    const page = await shared.app({ ads: true });
    // The stand-in networks' test banner (accent) under the menu, as on a
    // desktop; the menu lays itself out above its strip.
    await b.waitForPixel(page, 290, 725, [255, 204, 26, 255], { timeout: 15000 });
    await b.frames(page, 10);
    const shot = await b.screenshot(page, 'web_menu_1280x800.png');
    // The theme's colours: the cream page, the colouring card (primary) in
    // the chosen mode's ring (accent), the drawing card (secondary).
    const image = await b.grab(page);
    assert.deepEqual(b.pixelOf(image, 5, 5), [255, 247, 224, 255], shot);
    assert.deepEqual(b.pixelOf(image, 95, 200), [51, 153, 255, 255], shot);
    assert.deepEqual(b.pixelOf(image, 78, 250), [255, 204, 26, 255], shot);
    assert.deepEqual(b.pixelOf(image, 95, 450), [255, 115, 153, 255], shot);
    assert.ok((await b.appLog(page)).some((l) => /Drawing with SDL's \w+ renderer/.test(l)));
    assert.equal(await page.evaluate(() => window.tintwell.variant), 'mt',
      'the page is cross-origin isolated, so the app runs with threads');
    assert.deepEqual(page.tintwellErrors, []);
    await page.close();
  });

  test('a page opens; a stroke and a fill land under the pointer', async () => {
    const page = await shared.app();
    await openCat(page);
    // The brush in red, on the sheet beside the cat, in six moves.
    await page.mouse.move(300, 400);
    await page.mouse.down();
    for (let x = 320; x <= 420; x += 20) {
      await page.mouse.move(x, 400);
      await b.frames(page, 1);
    }
    await page.mouse.up();
    await b.waitForPixel(page, 360, 400, red);
    assert.deepEqual(await b.pixel(page, 360, 430), paper, 'beside the stroke');
    assert.deepEqual(await b.pixel(page, 460, 400), paper, 'past its end');
    // The fill tool, then the cat's head.
    await b.tap(page, 654, 56);
    await b.tap(page, 640, 300);
    await b.waitForPixel(page, 640, 300, red);
    const shot = await b.screenshot(page, 'web_painting_1280x800.png');
    assert.deepEqual(await b.pixel(page, 640, 254), red, `further up the head: ${shot}`);
    assert.deepEqual(await b.pixel(page, 640, 250), ink, 'the outline');
    assert.deepEqual(await b.pixel(page, 640, 240), paper, 'above the head');
    assert.deepEqual(await b.pixel(page, 640, 550), paper, 'the body below');
    await page.close();
  });

  // Two fingers through the DevTools protocol's touch events, as a tablet sends them.
  async function fingers(page) {
    const client = await page.createCDPSession();
    await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return async (type, points) => {
      await client.send('Input.dispatchTouchEvent',
        { type, touchPoints: points.map(([x, y], id) => ({ x, y, id: id + 1 })) });
      await b.frames(page, 1);
    };
  }

  test('two fingers paint two strokes at once, each under its finger', async () => {
    const page = await shared.app();
    await openCat(page);
    const touch = await fingers(page);
    await touch('touchStart', [[300, 500], [960, 500]]);
    for (let y = 510; y <= 560; y += 10) await touch('touchMove', [[300, y], [960, y]]);
    await touch('touchEnd', []);
    await b.waitForPixel(page, 300, 530, red);
    const shot = await b.screenshot(page, 'web_two_strokes_1280x800.png');
    assert.deepEqual(await b.pixel(page, 960, 530), red, `the second finger's stroke: ${shot}`);
    assert.deepEqual(await b.pixel(page, 200, 530), paper, 'nothing beside them');
    await page.close();
  });

  test('in zoom mode two fingers zoom the sheet and paint nothing', async () => {
    const page = await shared.app();
    await openCat(page);
    await b.tap(page, 1112, 550);  // zoom mode
    await b.frames(page, 10);
    await b.tap(page, 640, 478);  // the hint's OK, the first time
    await b.frames(page, 10);
    const before = await b.grab(page);
    const touch = await fingers(page);
    const spread = (r) => [[640 - r, 420], [640 + r, 420]];
    await touch('touchStart', spread(60));
    for (let r = 80; r <= 240; r += 20) await touch('touchMove', spread(r));
    await touch('touchEnd', []);
    await b.frames(page, 10);
    const shot = await b.screenshot(page, 'web_two_fingers_1280x800.png');
    const after = await b.grab(page);
    let reds = 0, changed = 0, sheet = 0;
    for (let y = 120; y < 700; y++) {
      for (let x = 120; x < 1060; x++) {
        const [r, g, bl] = b.pixelOf(after, x, y);
        if (r === red[0] && g === red[1] && bl === red[2]) reds++;
        const [r0, g0, b0] = b.pixelOf(before, x, y);
        if (r0 !== r || g0 !== g || b0 !== bl) changed++;
        sheet++;
      }
    }
    assert.equal(reds, 0, `no paint from the fingers: ${shot}`);
    assert.ok(changed > sheet / 10, `the sheet zoomed: ${changed} of ${sheet} pixels changed`);
    await page.close();
  });
});

test('upright at 800x1280 the menu reflows and a fill lands under the finger', async () => {
  const page = await shared.app({ width: 800, height: 1280 });
  await b.frames(page, 10);
  await b.screenshot(page, 'web_menu_800x1280.png');
  await b.tap(page, 125, 560);
  await b.waitForPixel(page, 100, 400, paper, { timeout: 15000 });
  await b.tap(page, 357, 168);
  await b.tap(page, 400, 790);
  await b.waitForPixel(page, 400, 790, red);
  const shot = await b.screenshot(page, 'web_painting_800x1280.png');
  assert.deepEqual(await b.pixel(page, 400, 740), red, `the belly's top: ${shot}`);
  assert.deepEqual(await b.pixel(page, 320, 790), paper, 'the body beside it');
  assert.deepEqual(await b.pixel(page, 200, 830), paper, 'the ball of wool');
  await page.close();
});

test('turning the tablet lays the screen out anew', async () => {
  const page = await shared.app();
  await openCat(page);
  await page.setViewport({ width: 800, height: 1280, deviceScaleFactor: 1 });
  await b.frames(page, 10);
  const shot = await b.screenshot(page, 'web_turned_800x1280.png');
  assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [800, 1280]);
  // The upright fill tool and the belly, as when the page opened upright.
  await b.tap(page, 357, 168);
  await b.tap(page, 400, 790);
  await b.waitForPixel(page, 400, 790, red);
  assert.deepEqual(await b.pixel(page, 320, 790), paper, `the body beside it: ${shot}`);
  await page.close();
});

test('the save button hands the picture to the browser as a download, and keeps no copy', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'tintwell-downloads-'));
  try {
    const page = await shared.app();
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await openCat(page);
    await b.tap(page, 654, 56);
    await b.tap(page, 640, 300);
    await b.waitForPixel(page, 640, 300, red);
    await b.tap(page, 1216, 176);  // save, in the column under the top bar
    const until = Date.now() + 15000;
    let files = [];
    while (Date.now() < until) {
      files = readdirSync(downloads).filter((f) => f.endsWith('.png'));
      if (files.length) break;
      await b.sleep(100);
    }
    assert.equal(files.length, 1, 'one picture downloaded');
    assert.match(files[0], /^Tintwell Paint \d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png$/);
    await b.sleep(200);  // the download is renamed from its partial name once complete
    const picture = decodePng(readFileSync(join(downloads, files[0])));
    assert.deepEqual([picture.width, picture.height], [1280, 800], 'the whole screen');
    assert.deepEqual(b.pixelOf(picture, 640, 300), red, 'with the fill');
    const kept = await page.evaluate(() => {
      const found = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const path = dir + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else if (path.endsWith('.png')) found.push(path);
        }
      };
      walk('/data');
      return found;
    });
    assert.deepEqual(kept, [], 'no copy left in the page storage');
    await page.close();
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
});
