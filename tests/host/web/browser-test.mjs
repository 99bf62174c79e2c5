// The browser build played as on a phone: headless Chromium in a 390 × 844 portrait viewport with
// touch, taps through the menus into level 1 where the game shows them, lets the bot play the
// level (?autoplay=1), checks the report the page prints, then reloads and checks that the
// progress was kept. Takes screenshots of the main menu, the map and the level, and prints the
// time to the first frame and the frames per second.
//
//   node browser-test.mjs URL OUT_DIR      (scripts/web-test serves the page and runs this)
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import os from "node:os";

const require = createRequire(process.env.VORN_PUPPETEER_FROM || import.meta.url);
const puppeteer = require("puppeteer-core");

const [url, outDir] = process.argv.slice(2);
const seconds = (n) => n * 1000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const results = [];
let pageFailed = false;  // the game aborted or the page threw: nothing more will come

function check(name, ok, detail = "") {
  results.push(ok);
  console.log(`${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}

// Waits until `test()` is true, asking every quarter second; false after `ms` or once the page failed.
async function waitFor(test, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end && !pageFailed) {
    if (await test()) return true;
    await sleep(250);
  }
  return false;
}

async function openGame(browser, query, lines) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
    userAgent: "Mozilla/5.0 (Linux; Android 13) Mobile",
  });
  const log = fs.createWriteStream(path.join(outDir, `console${query ? "-" + query.replace(/\W+/g, "_") : ""}.log`));
  page.on("console", (message) => {
    lines.push(message.text());
    log.write(message.text() + "\n");
  });
  page.on("pageerror", (error) => {
    lines.push("page error: " + error.message);
    pageFailed = true;
  });
  await page.goto(url + query);
  return page;
}

const ask = (page, name) => (pageFailed ? "" : page.evaluate((fn) => Module.ccall(fn, "string", [], []), name));
const frames = (page) => (pageFailed ? 0 : page.evaluate(() => Module.ccall("vorn_frames", "number", [], [])));

// One finger: down, drawn up by `dragUp` CSS pixels in steps, lifted.
async function touch(page, x, y, dragUp) {
  const client = await page.target().createCDPSession();
  const send = (type, py) => client.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y: py }] });
  await send("touchStart", y);
  for (let step = 1; dragUp && step <= 5; ++step) {
    await sleep(30);
    await send("touchMove", y - (dragUp * step) / 5);
  }
  await sleep(60);
  await send("touchEnd", y - dragUp);
  await client.detach();
}

async function shoot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log(`screenshot: ${file}`);
}

async function fps(page) {
  const first = await frames(page);
  const start = Date.now();
  await sleep(seconds(5));
  return ((await frames(page)) - first) / ((Date.now() - start) / 1000);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vorn-browser-"));
const browser = await puppeteer.launch({
  executablePath: process.env.VORN_CHROMIUM || "/usr/bin/chromium",
  headless: "new",
  userDataDir: profile,
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required"],
});
try {
  const lines = [];
  const page = await openGame(browser, "?autoplay=1&seed=7", lines);
  const started = await waitFor(() => lines.some((line) => line.startsWith("vorn: first frame")), seconds(60));
  check("the page shows its first frame", started, lines.find((line) => line.startsWith("vorn: first frame")));
  const firstFrameMs = await page.evaluate(() => window.vornFirstFrameMs);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check("the canvas fills the screen at the device's pixel ratio", canvas[0] === 390 * 3 && canvas[1] === 844 * 3, canvas.join(" × "));

  // The screens before the level (the main menu, the map, the role select): each is photographed
  // once, then tapped where the game shows its next control.
  const seen = [];
  const inLevel = await waitFor(async () => {
    const screen = await ask(page, "vorn_screen");
    if (screen === "GameWorldScene") return true;
    const tap = await ask(page, "vorn_next_tap");
    if (!tap) return false;
    if (!seen.includes(screen)) {
      seen.push(screen);
      await sleep(seconds(1));  // the screen's entrance settles
      await shoot(page, `${seen.length}-${screen}.png`);
    }
    const [x, y, dragUp] = tap.split(" ").map(Number);
    await touch(page, x, y, dragUp);
    await sleep(seconds(1.5));
    return false;
  }, seconds(120));
  check("touches lead from the main menu through the map into a level", inLevel, seen.join(", "));

  await sleep(seconds(12));
  await shoot(page, `${seen.length + 1}-level.png`);
  const browserFps = await fps(page);

  // Level 1 is some 80 s of game time; a software-drawn canvas of 1170 × 2532 pixels may run it
  // at a third of its speed.
  const reported = await waitFor(() => lines.some((line) => line.startsWith("{")), seconds(900));
  const report = reported ? JSON.parse(lines.find((line) => line.startsWith("{"))) : {};
  check("the bot wins level 1", report.level === "1-1" && report.result === "won", JSON.stringify(report));
  check("no asset is missing", report.missingAssets === 0, `${report.missingAssets} missing`);
  check("the saves are kept when the run is over", await waitFor(() => lines.includes("vorn: run over, saves kept"), seconds(20)));

  // Again, as the player comes back: the progress is still there.
  await page.close();
  const againLines = [];
  const again = await openGame(browser, "", againLines);
  await waitFor(() => againLines.some((line) => line.startsWith("vorn: first frame")), seconds(60));
  const store = JSON.parse(await again.evaluate(() => {
    try {
      return FS.readFile("/save/UserDefault.json", { encoding: "utf8" });
    } catch (error) {
      return "{}";  // no store was kept
    }
  }));
  check("a new visit opens level 2", store.tNumGK >= 2, `tNumGK ${store.tNumGK}`);
  check("a new visit keeps the wallet", typeof report.wallet === "number" && store.user_gold_tag === report.wallet, `${store.user_gold_tag} vs ${report.wallet}`);
  const problems = [...lines, ...againLines].filter((line) => line.startsWith("page error") || /abort/i.test(line));
  check("the page runs without errors", problems.length === 0, problems.join(" | "));

  console.log(`figures: first frame after ${Math.round(firstFrameMs)} ms, ${browserFps.toFixed(1)} frames per second in a level`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
const failed = results.filter((ok) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
