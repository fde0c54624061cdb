// node smoke.mjs SITE MODULES - plays the browser build in headless Chromium: the menu draws, a tap
// starts the game, a whole sequence of minigames is played by taps, and a setting and the
// progress survive a reload. Prints the sizes, the first-frame time and the slow frames.
import { createRequire } from "node:module";
import { gzipSync } from "node:zlib";
import { readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { serve } from "../serve.mjs";

const [site, modules] = process.argv.slice(2).map((path) => resolve(path));
const { chromium } = createRequire(join(modules, "node_modules") + "/")("playwright-core");
const SEQUENCE_TIMEOUT_MS = 240_000;
const failures = [];
let passed = 0;
const check = (ok, what) => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (ok) ++passed;
  else failures.push(what);
};

function sizes() {
  for (const name of ["zoo-rescue.wasm", "zoo-rescue.data", "zoo-rescue.js"]) {
    const bytes = readFileSync(join(site, name));
    console.log(`size ${name}: ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB`);
  }
  const total = ["zoo-rescue.wasm", "zoo-rescue.data", "zoo-rescue.js", "index.html"]
    .reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name)), { level: 9 }).length, 0);
  check(total < 5e6, `the page is under 5 MB gzipped (${(total / 1e6).toFixed(2)} MB)`);
}

/// The game's log and the page's errors, as the page reports them.
function watch(page, log, errors) {
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
    log.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
}

async function open(page, url) {
  await page.goto(url + "?log");
  await page.waitForFunction(() => window.Module && Module.zrCommand && Module.zrStats.frames > 5, null, { timeout: 60_000 });
}

const command = (page, line) => page.evaluate((text) => Module.zrCommand(text), line);

/// The centre of the object at path in page coordinates, read from the game's own tree.
async function centreOf(page, path) {
  const tree = await command(page, "tree");
  // As the game's own paths: "**/" stands for any folder above the name.
  const line = path.startsWith("**/")
    ? tree.find((l) => / \[/.test(l) && !l.includes("(inactive)") && l.split(" [")[0].endsWith("/" + path.slice(3)))
    : tree.find((l) => l.startsWith(path + " ["));
  if (!line) throw new Error(`no ${path} in the tree`);
  const [x, y, w, h] = /\[(-?\d+) (-?\d+) (\d+) (\d+)\]/.exec(line).slice(1).map(Number);
  return page.evaluate(([cx, cy]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { x: box.left + cx * box.width / canvas.width, y: box.top + cy * box.height / canvas.height };
  }, [x + w / 2, y + h / 2]);
}

function report(when, stats) {
  const worst = stats.slowFrames.reduce((most, f) => Math.max(most, f.ms), 0);
  console.log(`frames over 50 ms in ${when}: ${stats.slowFrames.length} of ${stats.frames}` +
              (worst ? `, the longest ${worst} ms; ${stats.slowFrames.map((f) => `#${f.frame} ${f.ms} ms at ${(f.at / 1000).toFixed(1)} s`).join(", ")}` : ""));
}

async function tapAt(page, point) {
  await page.touchscreen.tap(point.x, point.y);
}

async function waitForLog(log, pattern, from, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const index = log.findIndex((line, i) => i >= from && pattern.test(line));
    if (index >= 0) return index;
    if (Date.now() > end) return -1;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/// Taps every minigame of the sequence: the how-to card first, then anywhere, won or lost, until
/// the sequence is over and the menu is back (a loss does not end it early). Returns the names of
/// the minigames played.
async function playSequence(page, log, from) {
  const end = Date.now() + SEQUENCE_TIMEOUT_MS;
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const count = (pattern) => log.slice(from).filter((line) => pattern.test(line)).length;
  // The next minigame starts before the one ending is torn down, so as many ends as starts means
  // the sequence is over and the menu is back.
  const over = () => count(/Uninit minigame /) === count(/Start new minigame\. Id: \d+/);
  for (let tap = 0; Date.now() < end && !over(); ++tap) {
    // Spread over the playfield above the menu's row of animals, and around its Play button, so a
    // tap landing just as the sequence ends starts nothing new.
    let x = 0.15 + 0.7 * ((tap * 0.37) % 1);
    const y = 0.3 + 0.4 * ((tap * 0.61) % 1);
    if (x > 0.38 && x < 0.62) x = x < 0.5 ? x - 0.24 : x + 0.24;
    await tapAt(page, { x: box.left + box.width * x, y: box.top + box.height * y });
    await page.waitForTimeout(200);
  }
  return log.slice(from).filter((line) => /Init minigame /.test(line) && !/Uninit/.test(line)).map((line) => line.split(" ").pop());
}

async function main() {
  sizes();
  const { server, url } = await serve(site);
  const browser = await chromium.launch({
    executablePath: process.env.ZR_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 700 }, hasTouch: true, isMobile: false });
    const page = await context.newPage();
    const log = [];
    const errors = [];
    watch(page, log, errors);

    const navigated = Date.now();
    await open(page, url);
    await page.waitForFunction(() => Module.zrStats.picturesInMs !== null, null, { timeout: 30_000 });
    const { firstFrameMs, picturesInMs } = await page.evaluate(() => Module.zrStats);
    console.log(`first frame ${Math.round(firstFrameMs)} ms after navigation, the menu's pictures all in at ` +
                `${Math.round(picturesInMs)} ms (page open ${Date.now() - navigated} ms)`);

    const menu = await command(page, "tree");
    check(menu.some((l) => l.startsWith("Canvas/MainMenu/PlayButton [")) && menu.some((l) => l.includes('"Zoo Rescue"')),
          "the main menu draws with its title and Play button");
    const box = await page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return r.width / r.height;
    });
    check(Math.abs(box - 16 / 9) < 0.01, `the canvas keeps 16:9 in a 1024x700 window (${box.toFixed(3)})`);
    await page.waitForTimeout(600);  // the loading screen fades out
    await page.screenshot({ path: join(modules, "menu.png") });

    // A setting first: the music volume pulled down in the settings popup.
    await command(page, "click **/SettingsButton");
    await command(page, "wait 0.6");
    await command(page, "drag **/MusicVolume -300 0 0.3");
    await command(page, "click **/SettingsMenu/**/BackButton");
    await command(page, "wait 0.5");

    // Taps (real touches) go into the game; on a first visit the zoo's Play tells the story first,
    // which a key skips, and the next tap on Play starts the sequence.
    const mark = log.length;
    await tapAt(page, await centreOf(page, "Canvas/MainMenu/PlayButton"));
    await command(page, "wait 3");
    let firstMinigame = -1;
    for (let attempt = 0; attempt < 4 && firstMinigame < 0; ++attempt) {
      await tapAt(page, await centreOf(page, "**/PlayButton"));
      firstMinigame = await waitForLog(log, /Start new minigame\. Id: 0/, mark, 5_000);
      if (firstMinigame < 0) {
        await command(page, "key space");
        await command(page, "frames 20");
      }
    }
    check(firstMinigame >= 0, "a tap on Play starts the first minigame");
    await page.screenshot({ path: join(modules, "minigame.png") });

    const sequenceStart = Date.now();
    const played = await playSequence(page, log, firstMinigame);
    const difficulty = (await command(page, "tree")).find((l) => /"Difficulty: \d+"/.test(l)) || "";
    check(played.length >= 2 && /"Difficulty: 1"/.test(difficulty),
          `a whole sequence is played by taps in ${Math.round((Date.now() - sequenceStart) / 1000)} s: ` +
          `${played.join(", ")} (${difficulty.replace(/^.* "/, '"')})`);

    report("the first visit, through the whole sequence", await page.evaluate(() => Module.zrStats));
    await command(page, "wait 1");  // the last settings write reaches IndexedDB
    await page.reload();
    await open(page, url);
    await command(page, "frames 2");
    await command(page, "click **/SettingsButton");
    await command(page, "wait 0.6");
    const settings = await command(page, "tree");
    const left = (name) => Number((/\[(-?\d+) /.exec(settings.find((l) => l.startsWith(`Canvas/SettingsMenu/Panel/${name}/Knob [`)) || "") || [])[1]);
    check(left("MusicVolume") < left("SoundVolume") - 100, "the music volume set before the reload is kept");
    await command(page, "click **/SettingsMenu/**/BackButton");
    await command(page, "wait 0.5");
    // A tap while the popup is still closing goes nowhere; a player would tap again.
    let afterReload = [];
    for (let attempt = 0; attempt < 3 && !afterReload.some((l) => l.startsWith("Canvas/Menu/PlayButton [")); ++attempt) {
      const play = await centreOf(page, "Canvas/MainMenu/PlayButton").catch(() => null);  // none while loading
      if (play) await tapAt(page, play);
      await command(page, "wait 3");
      afterReload = await command(page, "tree");
    }
    writeFileSync(join(modules, "tree-after-reload.txt"), afterReload.join("\n") + "\n");
    const kept = afterReload.find((l) => /"Difficulty: \d+"/.test(l)) || "";
    check(/"Difficulty: 1"/.test(kept), `the progress (one more animal open) is kept over the reload (${kept.replace(/^.* "/, '"')})`);

    report("after the reload", await page.evaluate(() => Module.zrStats));

    // The zoo's exit button leads back to the main menu, whose exit button ends the game; the page
    // cannot close, so it offers to start again.
    let ended = false;
    // A busy machine may still be loading the main menu at the second tap: a few more tries.
    for (let attempt = 0; attempt < 6 && !ended; ++attempt) {
      await page.evaluate(() => { Module.zrCommand("click **/ExitButton").catch(() => {}); });
      ended = await page.waitForFunction(() => /Tap to play again/.test(document.getElementById("status").textContent),
                                         null, { timeout: 5_000 }).then(() => true, () => false);
    }
    check(ended, "the exit button ends the game and the page offers to play again");
    check(errors.length === 0, `no console errors${errors.length ? ": " + errors.slice(0, 5).join(" | ") : ""}`);
    writeFileSync(join(modules, "game.log"), log.join("\n") + "\n");
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`web: ${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}

await main();
