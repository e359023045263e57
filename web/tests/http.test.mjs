// The app's HttpClient in the browser keeps the desktop client's limits:
// https only, the size limit while receiving, the time limit. A local https
// server (a certificate made for the run) plays the far end.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as b from './browser.mjs';

let far, site, browser, certDir;
const sent = { stream: 0 };

before(async () => {
  certDir = mkdtempSync(join(tmpdir(), 'tintwell-cert-'));
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=localhost',
    '-days', '1', '-keyout', join(certDir, 'key.pem'), '-out', join(certDir, 'cert.pem')],
  { stdio: 'ignore' });
  far = createServer({ key: readFileSync(join(certDir, 'key.pem')), cert: readFileSync(join(certDir, 'cert.pem')) },
    (request, response) => {
      const headers = { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/octet-stream' };
      if (request.url === '/ok') {
        response.writeHead(200, headers).end(Buffer.alloc(100, 7));
      } else if (request.url === '/big') {
        response.writeHead(200, { ...headers, 'Content-Length': 3000 }).end(Buffer.alloc(3000, 7));
      } else if (request.url === '/stream') {
        // No length announced: the client must count what arrives and stop.
        response.writeHead(200, headers);
        const timer = setInterval(() => {
          if (sent.stream >= 200000) { clearInterval(timer); response.end(); return; }
          response.write(Buffer.alloc(1000, 7));
          sent.stream += 1000;
        }, 10);
        response.on('close', () => clearInterval(timer));
      } else if (request.url === '/slow') {
        // Never answers.
      } else {
        response.writeHead(404, headers).end('missing');
      }
    });
  await new Promise((done) => far.listen(0, '127.0.0.1', done));
  site = await b.startServer({ isolated: false });
  browser = await b.launch({ extraArgs: ['--ignore-certificate-errors'] });
});

after(async () => {
  await browser?.close();
  await site?.stop();
  far?.closeAllConnections();
  await new Promise((done) => far ? far.close(done) : done());
  rmSync(certDir, { recursive: true, force: true });
});

async function get(url, { max = 4194304, timeout = 10000 } = {}) {
  const page = await browser.newPage();
  const query = new URLSearchParams({ url, max: String(max), timeout: String(timeout) });
  const started = Date.now();
  await page.goto(`${site.url}http-probe.html?${query}`);
  await page.waitForFunction(() => window.probe, { timeout: 20000 });
  const result = await page.evaluate(() => window.probe);
  result.ms = Date.now() - started;
  await page.close();
  return result;
}

test('https answers arrive whole; anything else fails the way the desktop client does', async (t) => {
  const https = `https://localhost:${far.address().port}`;
  const cases = [
    { name: 'an https answer', url: `${https}/ok`,
      want: { ok: true, failure: 'None', status: 200, bytes: 100 } },
    { name: 'plain http is refused before any request', url: `${site.url}index.html`,
      want: { ok: false, failure: 'Protocol', status: 0, bytes: 0 } },
    { name: 'a status outside 2xx', url: `${https}/missing`,
      want: { ok: false, failure: 'HttpStatus', status: 404, bytes: 0 } },
    { name: 'an announced length over the limit', url: `${https}/big`, max: 1000,
      want: { ok: false, failure: 'TooLarge', status: 200, bytes: 0 } },
    { name: 'a length exactly at the limit', url: `${https}/big`, max: 3000,
      want: { ok: true, failure: 'None', status: 200, bytes: 3000 } },
    { name: 'an unannounced length passing the limit', url: `${https}/stream`, max: 5000,
      want: { ok: false, failure: 'TooLarge', status: 200, bytes: 0 } },
    { name: 'no answer within the time limit', url: `${https}/slow`, timeout: 800,
      want: { ok: false, failure: 'Timeout', status: 0, bytes: 0 } },
  ];
  for (const c of cases) {
    const got = await get(c.url, c);
    const { ms, ...response } = got;
    assert.deepEqual(response, c.want, c.name);
    if (c.timeout) assert.ok(ms < 5000, `${c.name}: gave up after ${ms} ms`);
    t.diagnostic(`${c.name}: ${JSON.stringify(response)} in ${ms} ms`);
  }
  assert.ok(sent.stream < 100000, `the stream was cut off early, after ${sent.stream} bytes`);
});
