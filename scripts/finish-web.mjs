// The last step of the web build: `node scripts/finish-web.mjs SITE`. Lists every file of the
// site folder, writes the service worker (sw.js) that keeps exactly those files offline under
// a cache named by their hash, and writes a brotli and a gzip copy beside each file that
// compresses, for servers that send them where the browser accepts them.
//
// The site's files are those of site-files.mjs.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { compressedSuffixes, eachFile, siteFiles, worker } from './site-files.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const workerSource = path.join(here, '../web/service-worker.js');

// The first 16 hex digits of a SHA-256: the service worker checks each file against it.
function hashOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);
}

function writeCompressed(file) {
  const bytes = fs.readFileSync(file);
  const copies = {
    '.br': () => zlib.brotliCompressSync(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
    '.gz': () => zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }),
  };
  for (const [suffix, compress] of Object.entries(copies)) {
    const packed = compress();
    // A copy that saves little (pictures, tiny files) is not worth a second encoding.
    if (packed.length < bytes.length * 0.9) {
      fs.writeFileSync(file + suffix, packed);
    } else {
      fs.rmSync(file + suffix, { force: true });
    }
  }
}

function removeStaleCopies(site, kept) {
  eachFile(site, (name, file) => {
    const suffix = compressedSuffixes.find((s) => name.endsWith(s));
    if (suffix && !kept.has(name.slice(0, -suffix.length))) fs.rmSync(file);
  });
}

const site = path.resolve(process.argv[2] ?? '');
if (!process.argv[2] || !fs.statSync(site, { throwIfNoEntry: false })?.isDirectory()) {
  console.error('usage: node scripts/finish-web.mjs SITE_FOLDER');
  process.exit(2);
}
const names = siteFiles(site);
if (!names.includes('index.html')) {
  console.error(`finish-web: ${site} holds no index.html`);
  process.exit(1);
}
const files = Object.fromEntries(names.map((n) => [n, hashOf(fs.readFileSync(path.join(site, n)))]));
const version = hashOf(names.map((n) => `${n} ${files[n]}\n`).join(''));
const build = JSON.stringify({ version, files }, null, 2);
const source = fs.readFileSync(workerSource, 'utf8');
if (!source.includes('__BUILD__')) throw new Error(`${workerSource} has no __BUILD__ to fill in`);
fs.writeFileSync(path.join(site, worker), source.replace('__BUILD__', () => build));

for (const name of [...names, worker]) writeCompressed(path.join(site, name));
removeStaleCopies(site, new Set([...names, worker]));
console.log(`web: ${names.length} files kept offline as build ${version}`);
