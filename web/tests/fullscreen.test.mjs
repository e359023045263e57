// The page's fullscreen button covers none of the app's controls: on the
// menu with its test banner, on the painting screen, when the tool drawer
// opens while it shows, and over the sticker panel, at four window shapes.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';

const shared = b.sharedBrowser();

// The app's own list of its controls (window pixels, which are the page's
// here: the canvas fills the viewport at a device scale of 1) and the
// button's box, or null while it is hidden.
async function look(page) {
  return page.evaluate(() => {
    const list = JSON.parse(UTF8ToString(Module._tintwell_controls_on_screen()));
    const button = document.getElementById('fullscreen');
    const r = button.getBoundingClientRect();
    return {
      list,
      button: getComputedStyle(button).display === 'none' ? null
        : { left: r.left, top: r.top, right: r.right, bottom: r.bottom },
    };
  });
}

async function waitForControl(page, id, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const { list } = await look(page);
    const found = list.controls.find((c) => c.id === id);
    if (found) return found;
    if (Date.now() > until) throw new Error(`no control ${id} on screen after ${timeout} ms`);
    await b.sleep(100);
  }
}

// Taps the control `id` and waits for the control `shows` to come.
async function tapControl(page, id, shows) {
  const c = await waitForControl(page, id);
  await b.tap(page, c.x + c.width / 2, c.y + c.height / 2);
  await waitForControl(page, shows);
  await b.frames(page, 10);
}

// Shown, inside the window, and overlapping no control.
async function assertClear(page, width, height, shotName) {
  await b.sleep(400);  // the button looks for its place four times a second
  const { list, button } = await look(page);
  const shot = await b.screenshot(page, shotName);
  assert.deepEqual([list.width, list.height], [width, height], 'window pixels are page pixels');
  assert.ok(button, `the button shows: ${shot}`);
  assert.ok(button.left >= 0 && button.top >= 0 && button.right <= width && button.bottom <= height,
    `inside the window: ${JSON.stringify(button)} ${shot}`);
  assert.ok(list.controls.length > 0, 'controls on screen');
  for (const c of list.controls) {
    const apart = button.right <= c.x || c.x + c.width <= button.left ||
                  button.bottom <= c.y || c.y + c.height <= button.top;
    assert.ok(apart, `the button ${JSON.stringify(button)} covers ${c.id} ${JSON.stringify(c)}: ${shot}`);
  }
}

// As when the tablet turns: the button shows again for a while.
async function showAgain(page) {
  await page.evaluate(() => dispatchEvent(new Event('orientationchange')));
}

for (const [width, height] of [[1280, 800], [1280, 720], [1024, 768], [800, 1280]]) {
  describe(`at ${width}x${height}`, () => {
    test('the fullscreen button covers no control on the menu, the painting screen, the drawer and the sticker panel',
      async () => {
        const size = `${width}x${height}`;
        const page = await shared.app({ width, height, ads: true });
        await waitForControl(page, 'ad.banner');
        await showAgain(page);
        await assertClear(page, width, height, `web_fullscreen_menu_${size}.png`);

        // The painting screen comes while the button shows: where it was on
        // the menu lie the colours of some shapes, and it makes way.
        await showAgain(page);
        await tapControl(page, 'menu.page.cat', 'paint.back');
        await assertClear(page, width, height, `web_fullscreen_painting_${size}.png`);

        await showAgain(page);
        await tapControl(page, 'paint.drawer', 'drawer.stickers');
        await assertClear(page, width, height, `web_fullscreen_drawer_${size}.png`);

        await tapControl(page, 'drawer.stickers', 'stickers.close');
        await showAgain(page);
        await assertClear(page, width, height, `web_fullscreen_stickers_${size}.png`);
        assert.deepEqual(page.tintwellErrors, []);
        await page.close();
      });
  });
}
