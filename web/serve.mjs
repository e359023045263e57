// node web/serve.mjs FOLDER [--port N] [--plain]
//
// Serves the web build's folder on localhost, with the two headers that make
// the page cross-origin isolated (so the app runs with threads); --plain
// leaves them out, as a plain static host would. Also the browser tests'
// server (createServer).
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer as createHttpServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain',
};

// Each file is compressed once per version of it, as a static host would.
const compressed = new Map();
function gzipped(file) {
  const stamp = statSync(file).mtimeMs;
  const kept = compressed.get(file);
  if (kept && kept.stamp === stamp) return kept.body;
  const body = gzipSync(readFileSync(file), { level: 6 });
  compressed.set(file, { stamp, body });
  return body;
}

export function createServer(folder, { isolated = true } = {}) {
  const root = resolve(folder);
  return createHttpServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      statSync(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    if (isolated) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    }
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && extname(file) !== '.png') {
      const body = gzipped(file);
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': statSync(file).size });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const folder = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--port');
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  const isolated = !args.includes('--plain');
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [--port N] [--plain]');
    process.exit(2);
  }
  createServer(folder, { isolated }).listen(port, '127.0.0.1', () => {
    console.log(`Tintwell Paint on http://localhost:${port}/ ` +
                (isolated ? '(cross-origin isolated: with threads)' : '(plain: without threads)'));
  });
}
