// node web/bench/budgets.mjs NATIVE_FILL_BUDGET [--plain]
//
// The web build's budgets, measured in headless chromium on the built site
// (make web-bench): the download (compressed, as the server sends it), the
// first menu frame, a full bucket fill at 2048x1536 against the native build
// (bench.html prints the ratios), a painting frame's work and the memory the
// app holds. Prints one line per figure and the whole as JSON; exits 1 when a
// budget is missed. --plain serves without cross-origin isolation: the
// variant without threads.
import { execFileSync } from 'node:child_process';
import * as b from '../tests/browser.mjs';

const args = process.argv.slice(2);
const nativeProgram = args.find((a) => !a.startsWith('--'));
const isolated = !args.includes('--plain');
if (!nativeProgram) {
  console.error('usage: node web/bench/budgets.mjs NATIVE_FILL_BUDGET [--plain]');
  process.exit(2);
}

const budgets = { downloadMB: 12, firstFrameMs: 2000, fillRatio: 3, paintFrameMs: 8, memoryMB: 300 };
const native = JSON.parse(execFileSync(nativeProgram).toString());

const server = await b.startServer({ isolated });
const browser = await b.launch();
const figures = { variant: null };
try {
  // First visit in a fresh profile: everything comes over the network.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await b.openApp(browser, server.url, { page });
  figures.variant = await page.evaluate(() => window.tintwell.variant);
  figures.firstFrameMs = await page.evaluate(() => window.tintwell.firstFrameMs);
  figures.downloadMB = await page.evaluate(() => performance.getEntriesByType('resource')
    .concat(performance.getEntriesByType('navigation'))
    .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0) / 1e6);

  // A painting frame: a long stroke across the cat's sheet, frame by frame.
  await b.tap(page, 484, 240);
  await b.waitForPixel(page, 300, 400, [255, 255, 255, 255], { timeout: 15000 });
  await b.frames(page, 30);
  const start = await page.evaluate(() => Module.tintwellFrames.count);
  await page.mouse.move(300, 200);
  await page.mouse.down();
  for (let i = 0; i <= 120; i++) {
    await page.mouse.move(300 + 5 * i, 200 + 300 * Math.abs(Math.sin(i / 12)));
    await b.frames(page, 1);
  }
  await page.mouse.up();
  const work = await page.evaluate((start) => {
    const f = Module.tintwellFrames;
    return f.workMs.slice(-(f.count - start));
  }, start);
  work.sort((x, y) => x - y);
  figures.paintFrames = work.length;
  figures.paintFrameMedianMs = work[Math.floor(work.length / 2)];
  figures.paintFrameMs = work[Math.floor(work.length * 0.95)];  // the 95th percentile
  figures.paintFrameMaxMs = work[work.length - 1];
  figures.memoryMB = await page.evaluate(() => HEAP8.buffer.byteLength / 1048576);
  // Back to the menu saves the picture: the longest frame while it does.
  const saveStart = await page.evaluate(() => Module.tintwellFrames.count);
  await b.tap(page, 64, 56);
  await page.waitForFunction(() => Module.tintwellStorage.saved, { timeout: 15000 });
  await b.frames(page, 10);
  figures.saveFrameMaxMs = await page.evaluate((start) => {
    const f = Module.tintwellFrames;
    return Math.max(...f.workMs.slice(-(f.count - start)));
  }, saveStart);
  await context.close();

  // The fills, in bench.html, against the native figures.
  const bench = await browser.newPage();
  await bench.goto(`${server.url}bench.html?native=${encodeURIComponent(JSON.stringify(native))}`);
  await bench.waitForFunction(() => window.fillBudget, { timeout: 120000 });
  const fill = await bench.evaluate(() => window.fillBudget);
  figures.fill = fill;
  figures.fillRatio = Math.max(...Object.values(fill.ratio));
  await b.screenshot(bench, `web_budgets_${figures.variant}.png`);
} finally {
  await browser.close();
  await server.stop();
}

const lines = [
  ['download (compressed)', figures.downloadMB, 'MB', budgets.downloadMB],
  ['first menu frame', figures.firstFrameMs, 'ms', budgets.firstFrameMs],
  ['full fill 2048x1536, web / native', figures.fillRatio, 'x', budgets.fillRatio],
  ['painting frame (95th percentile)', figures.paintFrameMs, 'ms', budgets.paintFrameMs],
  ['memory (wasm heap)', figures.memoryMB, 'MB', budgets.memoryMB],
];
const report = [['longest frame while back saves', figures.saveFrameMaxMs, 'ms']];
let missed = 0;
console.log(`Budgets of the web build (${figures.variant === 'mt' ? 'with' : 'without'} threads):`);
for (const [name, value, unit, budget] of lines) {
  const ok = value <= budget;
  if (!ok) missed++;
  console.log(`  ${name.padEnd(36)} ${value.toFixed(2).padStart(9)} ${unit.padEnd(3)} budget ${budget}` +
              `${ok ? '' : '  MISSED'}`);
}
for (const [name, value, unit] of report) {
  console.log(`  ${name.padEnd(36)} ${value.toFixed(2).padStart(9)} ${unit}`);
}
for (const [name, ms] of Object.entries(figures.fill.browser)) {
  console.log(`  fill ${name}: ${ms.toFixed(2)} ms in the browser, ${native[name].toFixed(2)} ms native, ` +
              `ratio ${figures.fill.ratio[name].toFixed(2)}`);
}
console.log(JSON.stringify(figures));
process.exit(missed ? 1 : 0);
