// Links leave the app only through the grown-up gate, and then in a tab of
// their own, with the browser's popup blocker on as in a user's browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';

const shared = b.sharedBrowser();

const tabs = async () => shared.browser.targets().filter((t) => t.type() === 'page').map((t) => t.url());

// The menu's star button asks for the gate; the gate's button is held.
async function holdGate(page, seconds) {
  await b.tap(page, 1119, 64);
  await b.waitForPixel(page, 400, 480, [236, 236, 245, 255], { tolerance: 12 });  // the hold button
  await page.mouse.move(640, 513);
  await page.mouse.down();
  await b.sleep(seconds * 1000);
  await page.mouse.up();
  await b.frames(page, 5);
}

test('a short hold on the gate opens nothing', async () => {
  const page = await shared.app();
  const before = await tabs();
  await holdGate(page, 1);
  await b.sleep(1000);
  assert.deepEqual(await tabs(), before);
  await page.close();
});

test('after a three-second hold the store page opens in a tab of its own', async () => {
  const page = await shared.app();
  await b.tap(page, 1119, 64);
  await b.waitForPixel(page, 400, 480, [236, 236, 245, 255], { tolerance: 12 });
  const opened = shared.browser.waitForTarget((t) => t.type() === 'page' && t.url().startsWith('https://'),
    { timeout: 15000 });
  await page.mouse.move(640, 513);
  await page.mouse.down();
  await b.sleep(3400);
  await page.mouse.up();
  const target = await opened;
  assert.match(target.url(), /^https:\/\/[^/]+\/.*[?&]id=com\.plenkogames\.tintwellpaint$/);
  // The new tab is in front now and the app's tab waits, as a browser does.
  await (await target.page())?.close();
  await page.bringToFront();
  await b.frames(page, 10);
  assert.ok(!(await b.appLog(page)).some((l) => l.includes('Could not')), 'the app saw the tab open');
  await page.close();
});

// (The DevTools protocol's touches count as a tap already when they land, so
// the opening at the lift that a tablet needs is not what runs here.)
test('held with a finger, the gate opens the store page', async () => {
  const page = await shared.app();
  const client = await page.createCDPSession();
  await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const touch = (type, x, y) => client.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', 1119, 64);
  await b.frames(page, 2);
  await touch('touchEnd');
  await b.waitForPixel(page, 400, 480, [236, 236, 245, 255], { tolerance: 12 });
  const opened = shared.browser.waitForTarget((t) => t.type() === 'page' && t.url().startsWith('https://'),
    { timeout: 15000 });
  await touch('touchStart', 640, 513);
  await b.sleep(3400);
  // The lift opens the tab, which puts the app's tab behind it: the lift's
  // own answer comes once the app's tab is in front again.
  const lifted = touch('touchEnd');
  const target = await opened;
  assert.match(target.url(), /[?&]id=com\.plenkogames\.tintwellpaint$/);
  await (await target.page())?.close();
  await page.bringToFront();
  await lifted;
  await page.close();
});
