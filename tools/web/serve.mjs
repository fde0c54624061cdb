// node tools/web/serve.mjs FOLDER [PORT] - serves the page's files on this machine only
// (127.0.0.1) and prints the address. Only files inside FOLDER are served; anything else is 404.
//
// Served as a real site would: the build's brotli or gzip copy (FILE.br, FILE.gz) when the browser
// takes it, an ETag on every answer (304 when the browser has it), and the game's versioned files
// (asked for as NAME?v=VERSION) kept for a year, so a reload downloads nothing.
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, join, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml",
};
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];
const A_YEAR = "public, max-age=31536000, immutable";

/// The representation to send: the first compressed copy the browser accepts, else the file.
async function pick(file, acceptEncoding) {
  const accepted = new Set(acceptEncoding.split(",").map((part) => part.split(";")[0].trim()).filter(Boolean));
  for (const [encoding, suffix] of ENCODINGS) {
    if (!accepted.has(encoding)) continue;
    const copy = await stat(file + suffix).catch(() => null);
    if (copy) return { path: file + suffix, encoding, info: copy };
  }
  return { path: file, encoding: null, info: await stat(file) };
}

/// Files with their ETags, read again only when they change on disk.
function makeReader() {
  const known = new Map();
  return async (path, info) => {
    const seen = known.get(path);
    if (seen && seen.mtimeMs === info.mtimeMs && seen.size === info.size) return seen;
    const body = await readFile(path);
    const entry = { body, mtimeMs: info.mtimeMs, size: info.size,
                    etag: `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"` };
    known.set(path, entry);
    return entry;
  };
}

export async function serve(folder, port = 0) {
  const root = await realpath(folder);
  const read = makeReader();
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, "http://localhost");
      const path = decodeURIComponent(url.pathname);
      const file = await realpath(join(root, path.endsWith("/") ? path + "index.html" : path));
      if (!file.startsWith(root + sep) || !(extname(file) in TYPES)) throw new Error("outside the page");
      const chosen = await pick(file, String(request.headers["accept-encoding"] || ""));
      const { body, etag } = await read(chosen.path, chosen.info);
      const headers = {
        "Content-Type": TYPES[extname(file)],
        // The page itself, its manifest and its service worker are checked on every visit (a
        // 304 costs a few hundred bytes); what they name under a version never changes.
        "Cache-Control": url.searchParams.has("v") ? A_YEAR : "no-cache",
        "Vary": "Accept-Encoding",
        "ETag": etag,
      };
      if (chosen.encoding) headers["Content-Encoding"] = chosen.encoding;
      const known = String(request.headers["if-none-match"] || "").split(",").map((tag) => tag.trim().replace(/^W\//, ""));
      if (known.includes(etag)) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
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
