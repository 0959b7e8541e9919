// Serves a folder on 127.0.0.1: `node serve.mjs FOLDER [PORT] [--log]`. Prints the port it
// listens on (any free one without PORT), then serves until it is stopped. With --log it prints
// one line for each response after that: "METHOD PATH STATUS BYTES ENCODING" (BYTES of the body).
//
// A file with a compressed copy beside it (FILE.br, FILE.gz, written by the build) is sent
// compressed where the request accepts that encoding. Every response may be kept by the browser
// but is checked again before each use (no-cache with an ETag), so an unchanged file costs a
// 304 and no body.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const args = process.argv.slice(2);
const logging = args.includes('--log');
const [folder = '.', port = '0'] = args.filter((a) => a !== '--log');
const root = path.resolve(folder);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
};
// Preferred first.
const encodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

function isFile(file) {
  try {
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

function accepted(request) {
  const header = String(request.headers['accept-encoding'] ?? '');
  const names = header.split(',').map((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return { name: name.trim(), refused: q !== undefined && Number(q.trim().slice(2)) === 0 };
  });
  return (encoding) => names.some((n) => n.name === encoding && !n.refused);
}

const server = http.createServer((request, response) => {
  const done = (status, bytes, encoding = '-') => {
    if (logging) console.log(`${request.method} ${request.url} ${status} ${bytes} ${encoding}`);
  };
  let relative;
  try {
    const url = new URL(request.url, 'http://127.0.0.1');
    relative = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
  } catch {
    response.writeHead(400).end('bad request');
    done(400, 11);
    return;
  }
  const file = path.join(root, path.normalize(relative));
  if (!file.startsWith(root + path.sep) || !isFile(file)) {
    response.writeHead(404).end('not found');
    done(404, 9);
    return;
  }
  const accepts = accepted(request);
  const encoding = encodings.find((e) => accepts(e.name) && isFile(file + e.suffix));
  const sent = encoding ? file + encoding.suffix : file;
  const stat = fs.statSync(sent);
  const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding.name : ''}"`;
  const headers = {
    'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: etag,
    Vary: 'Accept-Encoding',
  };
  if (request.headers['if-none-match'] === etag) {
    response.writeHead(304, headers).end();
    done(304, 0);
    return;
  }
  if (encoding) headers['Content-Encoding'] = encoding.name;
  headers['Content-Length'] = stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    done(200, 0);
    return;
  }
  fs.createReadStream(sent).pipe(response);
  done(200, stat.size, encoding?.name);
});

server.listen(Number(port), '127.0.0.1', () => console.log(server.address().port));
