// The browser tests' tools: the built site served on localhost, Debian's
// chromium started headless and driven through the DevTools protocol
// (puppeteer-core), and a few ways to look at and touch the running app.
import { mkdtempSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { createServer } from '../serve.mjs';
import { decodePng } from './png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.TINTWELL_WEB_SITE || join(here, '../../build/web/site'));
export const screenshotDir = resolve(process.env.TINTWELL_WEB_SCREENSHOTS || join(site, '../screenshots'));

// Chromium on PATH, or where TINTWELL_CHROMIUM says.
function findChromium() {
  if (process.env.TINTWELL_CHROMIUM) return process.env.TINTWELL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('No chromium on PATH (scripts/setup-web.sh installs it)');
}

export async function startServer({ isolated = !process.env.TINTWELL_WEB_PLAIN } = {}) {
  const server = createServer(site, { isolated });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return {
    url: `http://localhost:${server.address().port}/`,
    async stop() {
      for (const s of sockets) s.destroy();
      await new Promise((done) => server.close(done));
    },
  };
}

// A browser with a profile of its own, removed when it closes.
export async function launch({ extraArgs = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'tintwell-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--autoplay-policy=user-gesture-required',
    // Nothing here may leave the machine: only localhost resolves.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost', ...extraArgs];
  // Chromium refuses to start as root with its sandbox; users never are root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // The popup blocker stays on, as in a user's browser: links must open from a tap.
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
    userDataDir: profile, protocolTimeout: 120000, ignoreDefaultArgs: ['--disable-popup-blocking'] });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

// One server and one browser for the tests of a file, started before the
// first and stopped after the last; app(options) opens the app in a new tab.
export function sharedBrowser() {
  const shared = {
    server: null,
    browser: null,
    app: (options) => openApp(shared.browser, shared.server.url, options),
  };
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}

// Opens the app at width x height and waits for its first frame.
// The test ads stay away unless a test asks for them (ads: true).
export async function openApp(browser, url, { width = 1280, height = 800, page, ads = false } = {}) {
  if (!ads) url += '?no-ads';
  page = page || await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  const errors = [];
  const consoleLines = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => consoleLines.push(m.text()));
  page.tintwellErrors = errors;
  page.tintwellConsole = consoleLines;
  await page.goto(url, { waitUntil: 'load' });
  try {
    await waitForFirstFrame(page);
  } catch (e) {
    throw new Error(`${e.message}; page errors: ${errors.join(' | ')}; console: ${consoleLines.join(' | ')}`);
  }
  return page;
}

export async function waitForFirstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.tintwell && window.tintwell.firstFrameMs !== null,
    { timeout, polling: 50 });
}

// What the page shows, as the browser composites it (WebGL included).
export async function grab(page) {
  return decodePng(Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
}

export function pixelOf(image, x, y) {
  const i = (y * image.width + x) * 4;
  return Array.from(image.rgba.subarray(i, i + 4));
}

// The page's colour at a CSS pixel, [r, g, b, a].
export async function pixel(page, x, y) {
  return pixelOf(await grab(page), x, y);
}

// Waits until the pixel at (x, y) is `want` (within `tolerance` per channel).
export async function waitForPixel(page, x, y, want, { timeout = 10000, tolerance = 0 } = {}) {
  const until = Date.now() + timeout;
  let got;
  for (;;) {
    got = await pixel(page, x, y);
    if (want.every((v, i) => Math.abs(v - got[i]) <= tolerance)) return got;
    if (Date.now() > until) {
      throw new Error(`pixel (${x}, ${y}) is ${got}, not ${want} after ${timeout} ms`);
    }
    await sleep(50);
  }
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Waits for n more display frames of the page.
export async function frames(page, n) {
  await page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

export async function tap(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
}

export async function screenshot(page, name) {
  mkdirSync(screenshotDir, { recursive: true });
  const file = join(screenshotDir, name);
  await page.screenshot({ path: file });
  return file;
}

// The app's log lines so far.
export async function appLog(page) {
  return page.evaluate(() => window.tintwell.log.slice());
}
