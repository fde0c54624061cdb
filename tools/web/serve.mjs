// node tools/web/serve.mjs FOLDER [PORT] - serves the page's files on this machine only
// (127.0.0.1) and prints the address. Only files inside FOLDER are served; anything else is 404.
import { createServer } from "node:http";
import { readFile, realpath } from "node:fs/promises";
import { extname, join, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
};

export async function serve(folder, port = 0) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
      const file = await realpath(join(root, path.endsWith("/") ? path + "index.html" : path));
      if (!file.startsWith(root + sep) || !(extname(file) in TYPES)) throw new Error("outside the page");
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[extname(file)], "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" });
      response.end("not found\n");
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port || 8080));
  console.log(`Zoo Rescue is at ${url} (Ctrl+C stops the server)`);
}
