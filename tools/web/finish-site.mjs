// node finish-site.mjs PAGE SITE [FILE...] - the last step of the browser build. Copies the page's
// own files (those in the folder PAGE, and each FILE) into SITE beside the linked game, writes the build's version and sizes into index.html and
// the service worker, and writes a brotli (.br) and a gzip (.gz) copy beside every file, so a
// server can send them as they are.
//
// The version is a hash of everything the page downloads: index.html asks for its files under
// that version (long-cached by the server), and the service worker keeps them in a cache of that
// name, replaced on the first visit after a new build.
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

/// The game's files, written by the link step, that the page downloads.
const GAME_FILES = ["zoo-rescue.js", "zoo-rescue.wasm", "zoo-rescue.data"];
/// The page's files the build fills in: "/* build */ {}" becomes the build's facts.
const STAMPED = new Set(["index.html", "sw.js"]);
const MARK = "/* build */ {}";
/// Kinds of file worth compressing; pictures (PNG) are compressed already.
const COMPRESSIBLE = /\.(html|js|mjs|wasm|data|json|webmanifest|svg|txt)$/;

const brotli = (bytes) => brotliCompressSync(bytes, {
  params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
});

/// Writes FILE.br and FILE.gz unless they are newer than FILE; returns the brotli size.
function compress(file) {
  const { mtimeMs } = statSync(file);
  const fresh = (copy) => { try { return statSync(copy).mtimeMs >= mtimeMs; } catch { return false; } };
  if (!fresh(file + ".br")) writeFileSync(file + ".br", brotli(readFileSync(file)));
  if (!fresh(file + ".gz")) writeFileSync(file + ".gz", gzipSync(readFileSync(file), { level: 9 }));
  return statSync(file + ".br").size;
}

function writeIfChanged(file, bytes) {
  try {
    if (readFileSync(file).equals(bytes)) return;
  } catch { /* not there yet */ }
  writeFileSync(file, bytes);
}

function finishSite(page, site, extra) {
  const sources = new Map(readdirSync(page).map((name) => [name, join(page, name)]).concat(extra.map((file) => [basename(file), file]))
    .filter(([, file]) => statSync(file).isFile()));
  const names = [...sources.keys()];
  const hash = createHash("sha256");
  for (const name of [...GAME_FILES, ...names].sort()) {
    hash.update(name).update(readFileSync(sources.get(name) || join(site, name)));
  }
  const wire = Object.fromEntries(GAME_FILES.map((name) => [name, compress(join(site, name))]));
  const build = {
    version: hash.digest("hex").slice(0, 12),
    // The loading bar: how many bytes the wasm has once decoded, and each file's share of the wire.
    wasmBytes: statSync(join(site, "zoo-rescue.wasm")).size,
    wire,
    // What the service worker keeps for offline play, as the page asks for it. The PNG icons are
    // only fetched by a browser installing the game, which keeps its own copy.
    files: names.filter((name) => name !== "sw.js" && !name.endsWith(".png")).concat(GAME_FILES),
  };
  for (const [name, file] of sources) {
    let bytes = readFileSync(file);
    if (STAMPED.has(name)) {
      const text = bytes.toString("utf8");
      if (!text.includes(MARK)) throw new Error(`${file} has no "${MARK}" for the build's facts`);
      bytes = Buffer.from(text.replace(MARK, JSON.stringify(build)));
    }
    writeIfChanged(join(site, name), bytes);
  }
  for (const name of readdirSync(site)) {
    if (COMPRESSIBLE.test(name) && statSync(join(site, name)).isFile()) compress(join(site, name));
  }
  return build;
}

const [page, site, ...extra] = process.argv.slice(2);
if (!page || !site) {
  console.error("usage: node finish-site.mjs PAGE SITE [FILE...]");
  process.exit(2);
}
const build = finishSite(page, site, extra);
const total = Object.values(build.wire).reduce((sum, bytes) => sum + bytes, 0);
console.log(`site ${build.version}: the game's files are ${(total / 1e6).toFixed(2)} MB with brotli`);
