// node smoke.mjs SITE MODULES - plays the browser build in headless Chromium: the menu draws, a tap
// starts the game, a whole sequence of minigames is played by taps, and a setting and the
// progress survive a reload. The server sends compressed, long-cached files; the page installs
// and opens offline; the back gesture goes back inside the game; a screen reader hears the screen's
// name; a phone held upright is asked to turn, and a tablet held by a thumb plays; the menu's
// pictures are kept for the next visit, and a storage that refuses them costs nothing else. Prints
// the sizes, the first-frame time and the slow frames.
import { createRequire } from "node:module";
import { get } from "node:http";
import { brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";
import { readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { serve } from "../serve.mjs";
import { centreOf, command, rectOf } from "./game-page.mjs";

const [site, modules] = process.argv.slice(2).map((path) => resolve(path));
const { chromium } = createRequire(join(modules, "node_modules") + "/")("playwright-core");
const SEQUENCE_TIMEOUT_MS = 240_000;
const ZOO_LOAD_TIMEOUT_MS = 60_000;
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
  const wire = ["zoo-rescue.wasm", "zoo-rescue.data", "zoo-rescue.js", "index.html"]
    .reduce((sum, name) => sum + readFileSync(join(site, name + ".br")).length, 0);
  check(wire < 1.2e6, `the first visit downloads under 1.2 MB with brotli (${(wire / 1e6).toFixed(2)} MB)`);
}

/// One answer of the server: status, headers and the body as sent.
function fetchRaw(url, headers) {
  return new Promise((resolve, reject) => {
    get(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

/// The server sends the build's compressed copies as the browser accepts them, keeps the versioned
/// files a year, and answers a page the browser already has with 304.
async function checkServer(url) {
  const version = /"version":"(\w+)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];
  const wasm = readFileSync(join(site, "zoo-rescue.wasm"));
  const decode = { br: brotliDecompressSync, gzip: gunzipSync, none: (body) => body };
  const cases = [
    { accept: "gzip, deflate, br", encoding: "br" },
    { accept: "gzip;q=1.0, identity", encoding: "gzip" },
    { accept: "", encoding: "none" },
  ];
  for (const { accept, encoding } of cases) {
    const answer = await fetchRaw(`${url}zoo-rescue.wasm?v=${version}`, { "Accept-Encoding": accept });
    const sent = answer.headers["content-encoding"] || "none";
    check(answer.status === 200 && sent === encoding && /Accept-Encoding/.test(answer.headers.vary || "") &&
          /immutable/.test(answer.headers["cache-control"] || "") && decode[encoding](answer.body).equals(wasm),
          `Accept-Encoding "${accept}": the wasm goes as ${encoding}, long-cached, the same bytes (${answer.status}, ${sent}, ` +
          `${answer.headers["cache-control"]}, ${answer.body.length} bytes)`);
  }
  const page = await fetchRaw(url, { "Accept-Encoding": "br" });
  const again = await fetchRaw(url, { "Accept-Encoding": "br", "If-None-Match": page.headers.etag || "none" });
  check(/no-cache/.test(page.headers["cache-control"] || "") && again.status === 304 && again.body.length === 0,
        `the page is checked on every visit and costs nothing when unchanged (${page.headers["cache-control"]}, then ${again.status})`);
}

/// Installable: the manifest names the game with its icons, full screen and landscape; the service
/// worker runs; Chromium finds nothing missing (beyond the test's own private window).
async function checkInstallable(page, context, url) {
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return link ? (await fetch(link.href)).json() : null;
  });
  const pngSize = (bytes) => `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  const icons = [];
  for (const icon of (manifest && manifest.icons) || []) {
    const answer = await fetchRaw(url + icon.src, {});
    icons.push(answer.status === 200 && pngSize(answer.body) === icon.sizes ? icon.sizes : `${icon.src} broken`);
  }
  check(manifest && manifest.name === "Zoo Rescue" && manifest.short_name && manifest.display === "fullscreen" &&
        manifest.orientation === "landscape" && /^#[0-9a-f]{6}$/i.test(manifest.theme_color) &&
        /^#[0-9a-f]{6}$/i.test(manifest.background_color) && icons.includes("192x192") && icons.includes("512x512"),
        `the manifest names the game, full screen and landscape, with 192 and 512 px icons (${icons.join(", ")})`);
  const worker = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active && r.active.state));
  check(worker === "activated", `the service worker is running (${worker})`);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  const missing = installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito");
  check(missing.length === 0, `Chromium finds the page installable${missing.length ? ": " + missing.join(", ") : ""}`);
}

/// What a screen reader hears: the canvas as a picture named after the screen, nothing of the
/// loading cover once it is gone.
async function heard(page) {
  return page.locator("body").ariaSnapshot();
}

/// The game's log and the page's errors, as the page reports them.
function watch(page, log, errors) {
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
    log.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
}

async function open(page, url, query = "") {
  await page.goto(url + "?log" + query);
  await gameRunning(page);
}

const gameRunning = (page) =>
  page.waitForFunction(() => window.Module && Module.zrCommand && Module.zrStats.frames > 5, null, { timeout: 60_000 });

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

/// A first visit speaks the browser's language (an Austrian browser German), ?lang= another for
/// that visit, and a ?lang= the game does not ship is logged and changes nothing. The settings'
/// language list shows which, by the languages' own names.
async function checkLanguages(browser, url) {
  const cases = [
    { locale: "de-AT", query: "", shown: "Deutsch", tag: "de" },
    { locale: "de-AT", query: "&lang=fr", shown: "Français", tag: "fr" },
    { locale: "de-AT", query: "&lang=xx", shown: "Deutsch", tag: "de", logged: /lang: the language 'xx' is not shipped/ },
    { locale: "sv-SE", query: "", shown: "English", tag: "en" },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 700 }, locale: c.locale });
    const page = await context.newPage();
    const log = [];
    watch(page, log, []);
    await open(page, url, c.query);
    await command(page, "click **/SettingsButton");
    await command(page, "wait 1");
    const caption = (await command(page, "tree")).find((l) => l.startsWith("Canvas/SettingsMenu/Panel/Language/Caption ["));
    const tag = await page.evaluate(() => document.documentElement.lang);
    check(caption && caption.endsWith(`"${c.shown}"`) && tag === c.tag && (!c.logged || log.some((l) => c.logged.test(l))),
          `a browser in ${c.locale} opening ?log${c.query} speaks ${c.shown}, page lang ${c.tag}${c.logged ? ", and says why" : ""} (${caption}, ${tag})`);
    await context.close();
  }
}

/// A browser storage that refuses the kept pictures (denied outright, or full when they are
/// written) costs the page nothing but the keeping: the menu opens, on the reload too, a warning
/// says why, and the saved zoo (another database) is untouched.
async function checkRefusedPictureStore(browser, url, errors) {
  const refusals = [
    { name: "denied", refuse: () => {
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (name, ...rest) {
        if (name === "zoo-rescue-pictures") throw new DOMException("denied here", "SecurityError");
        return open.call(this, name, ...rest);
      };
    } },
    { name: "full", refuse: () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (this.name === "pictures") throw new DOMException("the quota is used", "QuotaExceededError");
        return put.apply(this, args);
      };
    } },
  ];
  for (const refusal of refusals) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 700 } });
    await context.addInitScript(refusal.refuse);
    const page = await context.newPage();
    const log = [];
    watch(page, log, errors);
    const menus = [];
    for (let visit = 0; visit < 2; ++visit) {
      await (visit ? page.reload().then(() => gameRunning(page)) : open(page, url));
      await page.waitForFunction(() => Module.zrStats.picturesInMs !== null, null, { timeout: 30_000 });
      await command(page, "wait 0.5");
      menus.push((await command(page, "tree")).some((l) => l.startsWith("Canvas/MainMenu/PlayButton [")));
    }
    const warned = log.some((l) => /pictures are not kept for the next visit/.test(l));
    const found = await page.evaluate(() => Module.zrKeptPictures.found);
    check(menus.every(Boolean) && warned && found === 0,
          `with the picture storage ${refusal.name}, the menu opens on both visits and a warning says why (menus ${menus}, warned ${warned}, found ${found})`);
    await context.close();
  }
}

/// A tap by a second finger while a first rests on the screen's edge (a thumb holding a tablet).
async function tapBesideAThumb(page, point) {
  const cdp = await page.context().newCDPSession(page);
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { x: r.left + 12, y: r.top + r.height / 2 };
  });
  const thumb = { ...box, id: 1 };
  const finger = { x: point.x, y: point.y, id: 2 };
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [thumb] });
  await page.waitForTimeout(100);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [thumb, finger] });
  await page.waitForTimeout(60);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [finger] });  // the thumb stays
  await page.waitForTimeout(100);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

/// A phone upright is asked to turn (the game dimmed under the picture), and plays once turned; a
/// tablet plays at once, tapped beside the thumb that holds it. Both by real touches.
async function checkDevices(browser, url, errors) {
  const devices = [
    { name: "phone", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, turned: { width: 844, height: 390 } },
    { name: "tablet", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, heldByAThumb: true },
  ];
  for (const device of devices) {
    const context = await browser.newContext({ viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor,
                                               isMobile: device.isMobile, hasTouch: true });
    const page = await context.newPage();
    const log = [];
    watch(page, log, errors);
    await open(page, url);
    await page.waitForFunction(() => Module.zrStats.picturesInMs !== null, null, { timeout: 30_000 });
    const askedToTurn = () => page.evaluate(() => getComputedStyle(document.getElementById("turn-device")).display !== "none");
    const size = `${device.viewport.width}x${device.viewport.height}`;
    if (device.turned) {
      check(await askedToTurn(), `a ${device.name} held upright (${size}) is asked to turn`);
      await page.screenshot({ path: join(modules, `${device.name}-upright.png`) });
      await page.setViewportSize(device.turned);
      await page.waitForTimeout(300);
    }
    check(!(await askedToTurn()), `a ${device.name} sideways (${page.viewportSize().width}x${page.viewportSize().height}) shows the game alone`);
    await page.waitForTimeout(600);  // the loading screen fades out
    // The page's note about sound stands clear of the main menu's buttons until the first tap.
    const note = await page.evaluate(() => document.getElementById("sound").getBoundingClientRect().toJSON());
    const covered = [];
    for (const name of ["SettingsButton", "HowToPlayButton", "CreditsButton"]) {
      const r = await rectOf(page, "Canvas/MainMenu/" + name);
      if (note.left < r.x + r.width && r.x < note.right && note.top < r.y + r.height && r.y < note.bottom) covered.push(name);
    }
    check(covered.length === 0, `on a ${device.name}, the note about sound covers no button${covered.length ? ": " + covered.join(", ") : ""}`);
    const tapped = Date.now();
    const play = await centreOf(page, "Canvas/MainMenu/PlayButton");
    await (device.heldByAThumb ? tapBesideAThumb(page, play) : tapAt(page, play));
    // At the device's pixels the zoo's pictures are rasterised on the page's one thread, which
    // takes seconds on a busy machine: this checks that the touch lands, bench/web/run the time.
    const inZoo = await page.waitForFunction(() => /the zoo/.test(document.getElementById("canvas").getAttribute("aria-label")),
                                             null, { timeout: ZOO_LOAD_TIMEOUT_MS }).then(() => true, () => false);
    check(inZoo, `on a ${device.name}, a tap on Play${device.heldByAThumb ? " beside a resting thumb" : ""} opens the zoo (in ${((Date.now() - tapped) / 1000).toFixed(1)} s)`);
    await page.screenshot({ path: join(modules, `${device.name}.png`) });
    if (device.turned && !(await page.evaluate(() => !!Module._zr_set_page_paused))) {
      console.log(`note: this game cannot be held still by the page; the ${device.name}'s pause is not checked`);
    } else if (device.turned) {
      // Turned upright again the game waits under the picture, its sound stopped, and goes on
      // when the phone is sideways once more.
      const sound = (state, timeout = 5_000) => page.waitForFunction((wanted) => Module.SDL2 && Module.SDL2.audioContext &&
                                                    Module.SDL2.audioContext.state === wanted, state, { timeout })
        .then(() => true, () => false);
      // The page hears of a turn in its next rendering step, so the picture is waited for too.
      const asked = (wanted) => page.waitForFunction((want) => (getComputedStyle(document.getElementById("turn-device")).display !== "none") === want,
                                                     wanted, { timeout: ZOO_LOAD_TIMEOUT_MS }).then(() => true, () => false);
      const playing = await sound("running");
      await page.setViewportSize(device.viewport);
      // Each turn has the page's one thread rasterise the scene's pictures again for the new
      // canvas size before it answers, so both waits allow for that.
      const held = (await asked(true)) && await sound("suspended", ZOO_LOAD_TIMEOUT_MS);
      await page.setViewportSize(device.turned);
      const goesOn = (await asked(false)) && await sound("running", ZOO_LOAD_TIMEOUT_MS);
      check(playing && held && goesOn, `a ${device.name} turned upright holds the game still under the picture, and it goes on ` +
                                       `when turned back (sound playing ${playing}, held ${held}, going on ${goesOn})`);
      // A phone locked upright never turns: a tap on the picture plays on as it is.
      await page.setViewportSize(device.viewport);
      const askedAgain = (await asked(true)) && await sound("suspended", ZOO_LOAD_TIMEOUT_MS);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      const playsUpright = (await asked(false)) && await sound("running", ZOO_LOAD_TIMEOUT_MS);
      check(askedAgain && playsUpright, `a ${device.name} locked upright plays on after a tap on the picture ` +
                                        `(asked ${askedAgain}, playing ${playsUpright})`);
    }
    await context.close();
  }
}

async function main() {
  sizes();
  const { server, url } = await serve(site);
  await checkServer(url);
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
    const atMenu = await heard(page);
    check(/img "Zoo Rescue: the main menu"/.test(atMenu) && !/Opening the zoo/.test(atMenu),
          `a screen reader hears the main menu, not the loading cover (${atMenu.replace(/\n/g, " ")})`);
    await checkInstallable(page, context, url);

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
    const inMinigame = await page.waitForFunction(() => /playing with/.test(document.getElementById("canvas").getAttribute("aria-label")),
                                                  null, { timeout: 5_000 }).then(() => true, () => false);
    check(inMinigame, `the canvas is named after the minigame (${await page.getAttribute("#canvas", "aria-label")})`);
    await page.screenshot({ path: join(modules, "minigame.png") });

    const sequenceStart = Date.now();
    const played = await playSequence(page, log, firstMinigame);
    const difficulty = (await command(page, "tree")).find((l) => /"Difficulty: \d+"/.test(l)) || "";
    check(played.length >= 2 && /"Difficulty: 1"/.test(difficulty),
          `a whole sequence is played by taps in ${Math.round((Date.now() - sequenceStart) / 1000)} s: ` +
          `${played.join(", ")} (${difficulty.replace(/^.* "/, '"')})`);

    report("the first visit, through the whole sequence", await page.evaluate(() => Module.zrStats));


    await command(page, "wait 1");  // the last settings write reaches IndexedDB
    // Waited for where it is, not opened again: a second navigation would cut the reload's
    // download short, which the page reports as an error.
    await page.reload();
    await gameRunning(page);
    await command(page, "frames 2");
    await command(page, "click **/SettingsButton");
    await command(page, "wait 0.6");
    const settings = await command(page, "tree");
    const left = (name) => Number((/\[(-?\d+) /.exec(settings.find((l) => l.startsWith(`Canvas/SettingsMenu/Panel/${name}/Knob [`)) || "") || [])[1]);
    check(left("MusicVolume") < left("SoundVolume") - 100, "the music volume set before the reload is kept");
    await command(page, "click **/SettingsMenu/**/BackButton");
    await command(page, "wait 0.5");
    // The back gesture closes a popup of the main menu, and the page stays.
    await command(page, "click **/SettingsButton");
    await command(page, "wait 0.6");
    await page.evaluate(() => history.back());
    await command(page, "wait 1");
    const settingsAfterBack = (await command(page, "tree")).find((l) => l.startsWith("Canvas/SettingsMenu [")) || "";
    check(/\(inactive\)/.test(settingsAfterBack) && page.url().startsWith(url),
          `Back closes the settings popup, on the page (${settingsAfterBack.replace(/ \[.*\]/, "")})`);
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
    // The reload's menu comes from the pictures the first visit kept, not rasterised again.
    const { found, entries } = await page.evaluate(() => ({ found: Module.zrKeptPictures.found, entries: Module.zrKeptPictures.entries.size }));
    check(found >= 5, `the reload takes the menu's pictures from the last visit (${found} taken of ${entries} kept)`);

    // The back gesture in a minigame goes back to the zoo, and the page stays.
    const single = log.length;
    await tapAt(page, await centreOf(page, "Canvas/Menu/Launchers/LauncherPandas"));
    const playing = await waitForLog(log, /Init minigame /, single, 10_000);
    await command(page, "wait 1");
    await page.evaluate(() => history.back());
    const backOut = await waitForLog(log, /Uninit minigame /, single, 10_000);
    const toZoo = await page.waitForFunction(() => /the zoo/.test(document.getElementById("canvas").getAttribute("aria-label")),
                                             null, { timeout: 10_000 }).then(() => true, () => false);
    check(playing >= 0 && backOut >= 0 && toZoo && page.url().startsWith(url),
          `Back in a minigame goes to the zoo, on the page (${await page.getAttribute("#canvas", "aria-label")}, ${page.url()})`);

    // A page cannot close itself: neither the main menu nor the zoo has an exit door there.
    check(!menu.some((l) => l.includes("ExitButton")) && !afterReload.some((l) => l.includes("ExitButton")),
          "neither the main menu nor the zoo has an exit door on a page");

    // Offline, the page opens from the service worker's copy.
    await context.setOffline(true);
    const offline = await context.newPage();
    watch(offline, log, errors);
    const openedOffline = await open(offline, url).then(() => command(offline, "tree")).catch((error) => [error.message]);
    check(openedOffline.some((l) => l.startsWith("Canvas/MainMenu/PlayButton [")), "offline, a new visit opens the main menu");
    await offline.close();
    await context.setOffline(false);

    await checkDevices(browser, url, errors);
    await checkRefusedPictureStore(browser, url, errors);
    await checkLanguages(browser, url);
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
