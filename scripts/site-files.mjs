// The files of a built web site (build-web/): everything in the folder but what only the build
// uses (deps/, cmake/, native/, logs), the service worker sw.js and the compressed copies
// (FILE.br, FILE.gz) written beside the files. Names are relative, with '/', sorted.
import fs from 'node:fs';
import path from 'node:path';

export const worker = 'sw.js';
export const compressedSuffixes = ['.br', '.gz'];
const buildOnlyFolders = new Set(['deps', 'cmake', 'native']);

// Calls visit(name, file) for every file of `site` outside the build-only folders.
export function eachFile(site, visit) {
  const walk = (folder, prefix) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const name = prefix + entry.name;
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) {
        if (!(prefix === '' && buildOnlyFolders.has(entry.name))) walk(file, name + '/');
      } else if (entry.isFile()) {
        visit(name, file);
      }
    }
  };
  walk(site, '');
}

export function siteFiles(site) {
  const files = [];
  eachFile(site, (name) => {
    if (name !== worker && !name.endsWith('.log') && !compressedSuffixes.some((s) => name.endsWith(s))) {
      files.push(name);
    }
  });
  return files.sort();
}
