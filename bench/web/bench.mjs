// node bench.mjs SITE MODULES [--runs N] - the page's figures in headless Chromium, on a phone
// (844x390 at 3x, touch) with the DevTools network throttled (4 Mbps / 100 ms, 1.6 Mbps / 150 ms)
// and the CPU slowed 4x: the time to a tappable main menu on a first and a repeat visit, the bytes
// each visit costs (and on a repeat visit, the pictures it took from the last one), the longest
// frame in a minigame, and the wasm memory, also at 1920x1080. The phone held upright (390x844,
// 4 Mbps / 100 ms) gives its minigame's longest frame and its memory, played on past the turn-me
// picture as a phone locked upright is.
// Prints medians over the runs; nothing here fails on a slow machine.
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { serve } from "../../tools/web/serve.mjs";
import { centreOf, command } from "../../tools/web/smoke/game-page.mjs";

const args = process.argv.slice(2);
const [site, modules] = args.filter((a) => !a.startsWith("--")).slice(0, 2).map((path) => resolve(path));
const runsAt = args.indexOf("--runs");
const RUNS = runsAt >= 0 ? Number(args[runsAt + 1]) : 3;
const { chromium } = createRequire(join(modules, "node_modules") + "/")("playwright-core");

const LINES = [
  { name: "4 Mbps / 100 ms", bitsPerSecond: 4e6, latencyMs: 100 },
  { name: "1.6 Mbps / 150 ms", bitsPerSecond: 1.6e6, latencyMs: 150 },
];
const CPU_SLOWDOWN = 4;
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const UPRIGHT_PHONE = { ...PHONE, viewport: { width: 390, height: 844 } };
const UPRIGHT_LINE = LINES[0];
const TURN_PICTURE_SECONDS = 30;
const DESKTOP = { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 };
const MINIGAME_SECONDS = 8;
const MINIGAME_START_SECONDS = 180;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1e3).toFixed(1)} kB`;
const MB = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

/// Bytes the server has written, headers included, over every connection so far.
function countBytes(server) {
  const sockets = [];
  server.on("connection", (socket) => sockets.push(socket));
  return () => sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);
}

async function throttle(page, line) {
  const cdp = await page.context().newCDPSession(page);
  if (line) {
    const bytesPerSecond = line.bitsPerSecond / 8;
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: line.latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  }
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: CPU_SLOWDOWN });
}

/// Opens the page and returns when the main menu is whole and takes taps (the loading cover is
/// gone), in milliseconds from the start of the navigation.
async function menuTime(page, url) {
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.Module && Module.zrStats && Module.zrStats.picturesInMs !== null, null,
                             { timeout: 120_000, polling: 100 });
  return page.evaluate(() => ({ menu: Module.zrStats.picturesInMs, firstFrame: Module.zrStats.firstFrameMs,
                                // the pictures kept by the visit before: when they were read, and how many were taken
                                keptReadIn: Module.zrKeptPictures ? Module.zrKeptPictures.readInMs : null,
                                keptTaken: Module.zrKeptPictures ? Module.zrKeptPictures.found : 0 }));
}

/// Starts the first minigame by touches, plays it by taps for a while and returns its longest
/// frame, as the display saw it (between animation frames) and as the game's own step cost.
async function minigameFrames(page) {
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  await page.evaluate(() => { Module.zrVerbose = true; });
  await page.touchscreen.tap(...Object.values(await centreOf(page, "Canvas/MainMenu/PlayButton")));
  const started = () => log.some((line) => /Init minigame /.test(line));
  // At 4x the zoo takes a while to load and to bring its menu in. Its Play is tapped only once it
  // shows and takes taps (a hidden one ignores them); Space only skips the story, never on a menu,
  // where it would press whatever control has the focus.
  const deadline = Date.now() + MINIGAME_START_SECONDS * 1000;
  while (!started() && Date.now() < deadline) {
    await page.waitForTimeout(1500);
    const tree = await command(page, "tree");
    const shown = (path) => tree.some((l) => l.startsWith(path + " [") && !/\((inactive|hidden|not interactable)\)/.test(l));
    if (shown("Canvas/Menu/PlayButton")) await page.touchscreen.tap(...Object.values(await centreOf(page, "Canvas/Menu/PlayButton")));
    else if (!shown("Canvas/Menu") && !shown("Canvas/MainMenu") && tree.some((l) => l.startsWith("Canvas/Menu ["))) await command(page, "key space");
  }
  if (!started()) {
    const screen = await command(page, "tree").then((tree) => tree.filter((l) => !l.includes("(inactive)")).slice(0, 12)).catch(() => []);
    throw new Error(`no minigame started; the game's last lines:\n  ${log.slice(-10).join("\n  ")}\nand its screen:\n  ${screen.join("\n  ")}`);
  }
  await page.waitForTimeout(1000);
  const firstFrame = await page.evaluate(() => Module.zrStats.frames);
  await page.evaluate(() => {
    window.benchLongestGap = 0;
    let last = performance.now();
    const step = (now) => {
      window.benchLongestGap = Math.max(window.benchLongestGap, now - last);
      last = now;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  for (let tap = 0; tap < MINIGAME_SECONDS * 2; ++tap) {
    await page.touchscreen.tap(box.left + box.width * (0.2 + 0.6 * ((tap * 0.37) % 1)), box.top + box.height * (0.3 + 0.4 * ((tap * 0.61) % 1)));
    await page.waitForTimeout(500);
  }
  return page.evaluate((from) => ({
    gapMs: window.benchLongestGap,
    stepMs: Math.max(0, ...Module.zrStats.slowFrames.filter((f) => f.frame >= from).map((f) => f.ms)),
    frames: Module.zrStats.frames - from,
  }), firstFrame);
}

const wasmMemory = (page) => page.evaluate(() => Module.HEAP8.buffer.byteLength);

/// Upright, the page asks for the phone sideways and holds the game under its picture; a tap on
/// the picture plays on as the phone is held. Throws if the picture never shows or never goes.
async function playOnUpright(page) {
  const asked = (wanted) => page.waitForFunction((want) => (getComputedStyle(document.getElementById("turn-device")).display !== "none") === want,
                                                 wanted, { timeout: TURN_PICTURE_SECONDS * 1000, polling: 100 })
    .then(() => true, () => false);
  if (!(await asked(true))) throw new Error("the phone held upright was not asked to turn");
  const { width, height } = page.viewportSize();
  await page.touchscreen.tap(width / 2, height / 2);
  if (!(await asked(false))) throw new Error("a tap on the turn-me picture did not let the game be played upright");
}

async function uprightRun(browser, url) {
  const context = await browser.newContext(UPRIGHT_PHONE);
  const page = await context.newPage();
  await throttle(page, UPRIGHT_LINE);
  await menuTime(page, url);
  await playOnUpright(page);
  const frames = await minigameFrames(page);
  const memory = await wasmMemory(page);
  await context.close();
  return { frames, memory };
}

/// The minigame's and the memory's lines, medians over the runs.
function printPlay(runs) {
  const pick = (f) => median(runs.map(f));
  console.log(`  minigame: longest frame ${Math.round(pick((r) => r.frames.gapMs))} ms between animation frames, ` +
              `longest game step ${pick((r) => r.frames.stepMs) ? Math.round(pick((r) => r.frames.stepMs)) + " ms" : "under 50 ms"} ` +
              `(${pick((r) => r.frames.frames)} frames)`);
  console.log(`  wasm memory: ${MB(pick((r) => r.memory))}`);
}

async function oneRun(browser, url, sent, line) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await throttle(page, line);
  const before = sent();
  const first = await menuTime(page, url);
  const firstToMenu = sent() - before;
  // The offline copy is made once the menu is up, mostly from the browser's cache.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);
  const firstAll = sent() - before;
  const beforeRepeat = sent();
  const repeat = await menuTime(page, url);
  const repeatBytes = sent() - beforeRepeat;
  const frames = await minigameFrames(page);
  const memory = await wasmMemory(page);
  await context.close();
  return { first, firstToMenu, firstAll, repeat, repeatBytes, frames, memory };
}

async function desktopMemory(browser, url) {
  const context = await browser.newContext(DESKTOP);
  const page = await context.newPage();
  await menuTime(page, url);
  await page.waitForTimeout(1000);
  const memory = await wasmMemory(page);
  await context.close();
  return memory;
}

async function main() {
  const { server, url } = await serve(site);
  const sent = countBytes(server);
  const browser = await chromium.launch({
    executablePath: process.env.ZR_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
  });
  try {
    console.log(`phone 844x390 at 3x, CPU ${CPU_SLOWDOWN}x slower; medians of ${RUNS} runs`);
    for (const line of LINES) {
      const runs = [];
      for (let run = 0; run < RUNS; ++run) runs.push(await oneRun(browser, url, sent, line));
      const pick = (f) => median(runs.map(f));
      console.log(`${line.name}:`);
      const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
      console.log(`  first visit: menu tappable at ${seconds(pick((r) => r.first.menu))} (first frame ${seconds(pick((r) => r.first.firstFrame))}), ` +
                  `${MB(pick((r) => r.firstToMenu))} ` +
                  `to the menu, ${MB(pick((r) => r.firstAll))} with the offline copy`);
      console.log(`  repeat visit: menu tappable at ${seconds(pick((r) => r.repeat.menu))} (first frame ${seconds(pick((r) => r.repeat.firstFrame))}), ` +
                  `${kB(pick((r) => r.repeatBytes))}; ${pick((r) => r.repeat.keptTaken)} pictures taken from the last visit, ` +
                  `read by ${seconds(pick((r) => r.repeat.keptReadIn || 0))}`);
      printPlay(runs);
    }
    const upright = [];
    for (let run = 0; run < RUNS; ++run) upright.push(await uprightRun(browser, url));
    console.log(`phone upright ${UPRIGHT_PHONE.viewport.width}x${UPRIGHT_PHONE.viewport.height} at 3x, ${UPRIGHT_LINE.name}, ` +
                `played on past the turn-me picture:`);
    printPlay(upright);
    console.log(`desktop 1920x1080: wasm memory ${MB(await desktopMemory(browser, url))}`);
  } finally {
    await browser.close();
    server.close();
  }
}

await main();
