// Serves a folder on 127.0.0.1 as a plain static web server does, with the
// content types the site needs (the programs' .wasm among them):
//   node web/serve.mjs FOLDER [PORT]     (port 0 or none: a free one)
// Prints the address once it listens. Also a module: serveFolder(), and
// folderHandler() for a server that answers some requests its own way.
import {createReadStream, promises as fs} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.wav': 'audio/wav',
  '.oga': 'audio/ogg',
  '.mid': 'audio/midi',
};

// The request handler that answers from the folder.
export function folderHandler(folder) {
  const root = path.resolve(folder);
  return async (request, response) => {
    try {
      const address = new URL(request.url, 'http://127.0.0.1');
      let file = path.resolve(root, '.' + decodeURIComponent(address.pathname));
      // Nothing outside the folder is served.
      if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside');
      if ((await fs.stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const info = await fs.stat(file);
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') {
        response.end();
      } else {
        createReadStream(file).pipe(response);
      }
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
    }
  };
}

// Resolves with {server, url} once a server of `handler` listens.
export function listen(handler, port = 0) {
  const server = createServer(handler);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({server, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

// Resolves with {server, url} once the server listens.
export function serveFolder(folder, port = 0) { return listen(folderHandler(folder), port); }

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const {url} = await serveFolder(folder, Number(port || 0));
  console.log(url);
}
