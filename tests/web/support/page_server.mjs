// A static web server on 127.0.0.1 for one folder, as any static host would
// serve the page. It notes every path asked for.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

export async function ServeFolder(folder) {
  const requested = [];
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requested.push(name);
    const file = path.join(folder, path.normalize(name.endsWith('/') ? name + 'index.html' : name));
    try {
      const body = await fs.readFile(file);
      const type = kTypes[path.extname(file)] || 'application/octet-stream';
      response.writeHead(200, {'content-type': type});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requested,
    // A browser keeps its connections open: they are closed with the server.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
