// The web build in the system's Chromium, headless, as a phone plays it:
// touch taps through the menu into level 1, a scripted play of level 1 to
// the level-cleared panel, its stars there again after a reload, the canvas
// at the screen's shape, and a page that says why when its data is missing
// or bad. Screenshots and the figures go to --out.
//
//   node web_test.mjs --web DIR --out DIR --input FILE --frames N [--chromium PATH]
import { chromium } from "playwright-core";
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const opts = {};
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const need of ["web", "out", "input", "frames"])
  if (!opts[need]) throw new Error(`web_test.mjs: --${need} is missing`);
fs.mkdirSync(opts.out, { recursive: true });

const failures = [];
function check(ok, what, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  if (!ok) failures.push(what);
  return ok;
}

// Each case serves its own copy of the page, so one may lack a file or hold a bad one.
const work = fs.mkdtempSync(path.join(os.tmpdir(), "wishorb-web-"));
function siteCopy(name, change) {
  const dir = path.join(work, name);
  fs.cpSync(opts.web, dir, { recursive: true });
  if (change) change(dir);
  return dir;
}

async function serve(dir, extra = []) {
  const ready = path.join(dir, "..", path.basename(dir) + ".port");
  const server = spawn("python3", [path.join(here, "..", "serve.py"), dir, "--host", "127.0.0.1", "--port", "0",
                                   "--ready", ready, ...extra], { stdio: ["ignore", "ignore", "inherit"] });
  for (let i = 0; i < 100 && !fs.existsSync(ready); i++) await new Promise((r) => setTimeout(r, 100));
  if (!fs.existsSync(ready)) throw new Error("the test's server did not start");
  return { url: `http://127.0.0.1:${fs.readFileSync(ready, "utf8").trim()}/`, stop: () => server.kill() };
}

function chromiumPath() {
  if (opts.chromium) return opts.chromium;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (Debian: apt-get install chromium)");
}

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  // No background traffic; WebGL drawn by the CPU, as on a machine without a GPU.
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
         "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});

// A phone of the given screen in pixels, held sideways, with a touch screen.
function phone(width, height, scale) {
  return { viewport: { width: Math.round(width / scale), height: Math.round(height / scale) }, deviceScaleFactor: scale,
           hasTouch: true, isMobile: true };
}

const game = {
  dump: (page) => page.evaluate(() => {
    const text = Module.calledRun ? Module.UTF8ToString(Module._wf_dump()) : "";
    return text ? JSON.parse(text) : null;
  }),
  // Where a finger presses the button, in the page's (CSS) pixels.
  pressPoint: (page, button) => page.evaluate((button) => {
    if (!Module.calledRun) return null;
    const at = Module.ccall("wf_press_point", "string", ["string"], [button]);
    if (!at) return null;
    const [x, y] = at.split(" ").map(Number);
    const canvas = document.getElementById("canvas");
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + x * rect.width / canvas.width, y: rect.top + y * rect.height / canvas.height };
  }, button),
  async waitFor(page, what, test, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const failed = await page.evaluate(() => !document.getElementById("error").hidden &&
                                               document.getElementById("why").textContent);
      if (failed) throw new Error(`${what}: the page shows an error: ${failed}`);
      const got = await test();
      if (got) return got;
      if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s`);
      await page.waitForTimeout(100);
    }
  },
  async scene(page, name, seconds) {
    return game.waitFor(page, `the scene "${name}"`, async () => {
      const d = await game.dump(page);
      return d && d.scene.name === name && d.frame > 5 ? d : null;
    }, seconds);
  },
  // A finger's tap on the button, once it stands still (panels open with a move).
  async tap(page, button) {
    let last = null;
    const at = await game.waitFor(page, `a finger can press "${button}"`, async () => {
      const now = await game.pressPoint(page, button);
      const still = now && last && Math.abs(now.x - last.x) < 0.5 && Math.abs(now.y - last.y) < 0.5;
      last = now;
      if (!still) await page.waitForTimeout(250);
      return still ? now : null;
    }, 30);
    await page.touchscreen.tap(at.x, at.y);
  },
  canvasSize: (page) => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]),
};

const figures = {};
const noticeText = "Trangthai:1\nThongbao:A word from the makers\n";
const good = siteCopy("good", (dir) => {
  fs.copyFileSync(opts.input, path.join(dir, "level1.input"));
  fs.writeFileSync(path.join(dir, "notice.txt"), noticeText);
  fs.writeFileSync(path.join(dir, "long-notice.txt"), noticeText + "#".repeat(64 * 1024));
  fs.writeFileSync(path.join(dir, "slow-notice.txt"), noticeText);
});
const site = await serve(good, ["--hold", "slow-notice.txt=12"]);
try {
  // A 20:9 phone: load to the menu, then Play and level 1 by touch.
  const context = await browser.newContext(phone(2400, 1080, 2.75));
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const started = Date.now();
  await page.goto(site.url);
  await game.scene(page, "Main Scene", 60);
  figures.loadToMenuMs = Date.now() - started;
  check(true, "the page loads to the menu", `${figures.loadToMenuMs} ms`);
  check(await page.evaluate(() => document.getElementById("loading").hidden), "the loading bar is gone once the game runs");
  const [w, h] = await game.canvasSize(page);
  check(w === 2400 && h === 1080, "the canvas fills a 20:9 phone's screen in its pixels", `${w}x${h}`);
  check((await game.dump(page)).objects.some((o) => o.path === "Canvas"), "the menu's canvas is there");
  await game.tap(page, "Play");
  await game.tap(page, "Button1");
  await game.scene(page, "level1", 60);
  check(true, "a tap on Play and one on level 1 start level 1");
  check(await page.evaluate(() => document.fullscreenElement !== null), "the first touch made the page full screen");
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(opts.out, "level1-2400x1080.png") });
  check(errors.length === 0, "no script errors", errors.join("; "));

  // The play-through of level 1, replayed from its script in the page.
  const frames = Number(opts.frames);
  await page.goto(site.url + `?input=level1.input&args=--scene%20level1%20--frames%20${frames}%20--dump%20/tmp/level1.json`);
  // The panel is shot as it shows; the page's canvas goes blank once the run ends.
  let shot = false;
  await game.waitFor(page, "the scripted play of level 1 to end", async () => {
    if (await page.evaluate(() => page.exitCode !== undefined)) return true;
    if (!shot) {
      const d = await game.dump(page);
      const p = d && d.objects.find((o) => o.path === "Information/LevelCleared");
      if (p && p.active) {
        await page.waitForTimeout(1000);
        await page.screenshot({ path: path.join(opts.out, "level1-cleared-2400x1080.png") });
        shot = true;
      }
    }
    await page.waitForTimeout(400);
    return false;
  }, frames / 60 * 4 + 60);
  check(shot, "the level-cleared panel showed in the page");
  const run = await page.evaluate(() => ({ code: page.exitCode, dump: Module.FS.readFile("/tmp/level1.json", { encoding: "utf8" }),
                                           times: page.frameTimes.slice(), ends: page.frameEnds.slice() }));
  check(run.code === 0, "the scripted run ends well", `exit code ${run.code}`);
  const cleared = JSON.parse(run.dump);
  const panel = cleared.objects.find((o) => o.path === "Information/LevelCleared");
  check(cleared.frame === frames, "the run played its frames", `${cleared.frame}`);
  check(panel && panel.active, "the scripted play of level 1 reaches the level-cleared panel");
  check(cleared.prefs["1"] === 3 && cleared.prefs.level === 2, "three stars and level 2 open",
        `stars ${cleared.prefs["1"]}, level ${cleared.prefs.level}`);
  // The browser's frames of the run: the time the game's step took in each
  // (its game frames and the drawing it hands to WebGL), and the time between them.
  const median = (list) => {
    const sorted = list.slice().sort((a, b) => a - b);
    return Number(sorted[Math.floor(sorted.length / 2)].toFixed(3));
  };
  const steps = run.times.slice(-run.ends.length);
  const gaps = run.ends.slice(1).map((t, i) => t - run.ends[i]);
  figures.level1BrowserFrames = steps.length;
  figures.level1GameFramesPerBrowserFrame = Number((frames / steps.length).toFixed(2));
  figures.level1MedianStepMs = median(steps);
  figures.level1MedianStepPerGameFrameMs = Number((median(steps) * steps.length / frames).toFixed(3));
  figures.level1MedianBrowserFrameMs = median(gaps);

  // The tab comes back: the stars are still in the browser's storage.
  await page.goto(site.url);
  const menu = await game.scene(page, "Main Scene", 60);
  check(menu.prefs["1"] === 3 && menu.prefs.level === 2, "the stars are there after a reload",
        `stars ${menu.prefs["1"]}, level ${menu.prefs.level}`);
  await game.tap(page, "Play");
  await game.waitFor(page, "the level list", () => game.pressPoint(page, "Button2"), 30);
  await page.waitForTimeout(800);
  await page.screenshot({ path: path.join(opts.out, "levels-after-reload-2400x1080.png") });
  await context.close();

  // 16:9 and 4:3 screens.
  for (const [width, height, scale, name] of [[1920, 1080, 3, "16:9"], [1024, 768, 1, "4:3"]]) {
    const other = await browser.newContext(phone(width, height, scale));
    const p = await other.newPage();
    await p.goto(site.url);
    await game.scene(p, "Main Scene", 60);
    const [cw, ch] = await game.canvasSize(p);
    check(cw === width && ch === height, `the canvas fills a ${name} screen`, `${cw}x${ch}`);
    await game.tap(p, "Play");
    await game.tap(p, "Button1");
    await game.scene(p, "level1", 60);
    await p.waitForTimeout(1500);
    await p.screenshot({ path: path.join(opts.out, `level1-${width}x${height}.png`) });
    await other.close();
  }

  // Held upright, the page asks to be turned; the first touch asks for full
  // screen and landscape (which a desktop Chromium may refuse to lock).
  const upright = await browser.newContext(phone(1080, 2400, 2.75));
  const up = await upright.newPage();
  await up.goto(site.url);
  await game.scene(up, "Main Scene", 60);
  check(await up.evaluate(() => !document.getElementById("turn").hidden), "upright, the page asks to turn the phone");
  await up.screenshot({ path: path.join(opts.out, "upright-1080x2400.png") });
  await upright.close();

  // Over a phone's network (40 Mbit/s) the loading bar fills as the data comes.
  const slow = await browser.newContext(phone(2400, 1080, 2.75));
  const sp = await slow.newPage();
  const cdp = await slow.newCDPSession(sp);
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 40, downloadThroughput: 40e6 / 8, uploadThroughput: 10e6 / 8 });
  const slowStart = Date.now();
  await sp.goto(site.url);
  const part = await game.waitFor(sp, "the loading bar to move", () => sp.evaluate(() => {
    const w = parseFloat(document.getElementById("progress").style.width || "0");
    return w > 20 && w < 90 ? w : 0;
  }), 60);
  await sp.screenshot({ path: path.join(opts.out, "loading-2400x1080.png") });
  check(part > 0, "the loading bar shows the data's download", `${part}%`);
  await game.scene(sp, "Main Scene", 120);
  figures.loadToMenuAt40MbitMs = Date.now() - slowStart;
  await slow.close();

  // Added to the home screen: the manifest asks for full screen and landscape,
  // and the worker keeps every file, so the game starts with no network.
  const offline = await browser.newContext(phone(2400, 1080, 2.75));
  const op = await offline.newPage();
  await op.goto(site.url);
  await game.scene(op, "Main Scene", 60);
  const manifest = await op.evaluate(() => fetch(document.querySelector("link[rel=manifest]").href).then((r) => r.json()));
  check(manifest.display === "fullscreen" && manifest.orientation === "landscape" &&
        manifest.icons.some((i) => i.sizes === "512x512"), "the manifest asks for full screen, landscape, with icons");
  const kept = await op.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  check(kept, "the service worker is installed");
  await op.waitForTimeout(500);
  await offline.setOffline(true);
  await op.reload();
  await game.scene(op, "Main Scene", 60);
  check(await op.evaluate(() => navigator.serviceWorker.controller !== null), "with no network the page loads to the menu from the worker's copy");
  await offline.close();

  // The makers' notice, read with the browser's fetch under the game's caps
  // (8 s, 64 KiB): its address set in the player's own settings.json.
  const noticeContext = await browser.newContext(phone(2400, 1080, 2.75));
  const np = await noticeContext.newPage();
  const said = [];
  np.on("console", (m) => said.push(m.text()));
  await np.goto(site.url);
  await game.scene(np, "Main Scene", 60);
  for (const [file, shown, why, seconds] of [["notice.txt", true, "", 10],
                                              ["long-notice.txt", false, "longer than 65536 bytes", 10],
                                              ["slow-notice.txt", false, "no answer within 8000 ms", 14]]) {
    await np.evaluate((url) => {
      Module.FS.writeFile("/libsdl/Wishorb/WishorbFighters/settings.json", JSON.stringify({ noticeUrl: url }));
      Module.wfPersist();
    }, site.url + file);
    await np.waitForTimeout(500);
    said.length = 0;
    await np.reload();
    await game.scene(np, "Main Scene", 60);
    const until = Date.now() + seconds * 1000;
    let showing = false, told = false;
    while (Date.now() < until && !showing && !(told && !shown)) {
      showing = JSON.stringify(await game.dump(np)).includes("A word from the makers");
      told = why !== "" && said.some((line) => line.includes(why));
      await np.waitForTimeout(250);
    }
    if (shown) {
      check(showing, "the notice read with fetch shows on the menu");
      await np.waitForTimeout(600);
      await np.screenshot({ path: path.join(opts.out, "notice-2400x1080.png") });
    } else check(!showing && told, `${file}: no notice, and the log says why`, why);
  }
  // Sharing from the page puts the text where other programs see it: the
  // browser's share sheet, or (as here, a desktop Chromium) its clipboard.
  await noticeContext.grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.url });
  await game.tap(np, "Shared");
  const copied = await game.waitFor(np, "the shared text on the clipboard",
                                    () => np.evaluate(() => navigator.clipboard.readText().catch(() => "")), 10);
  const settings = JSON.parse(fs.readFileSync(path.join(opts.web, "..", "web-stage", "assets", "settings.json"), "utf8"));
  check(copied.includes(settings.storePageUrl), "the share button puts the share text on the browser's clipboard", copied);
  await noticeContext.close();
} finally {
  site.stop();
}

// A page whose data is missing, or holds a bad scene list, says so in words.
async function failsInWords(name, change, expected) {
  const s = await serve(siteCopy(name, change));
  try {
    const context = await browser.newContext(phone(2400, 1080, 2.75));
    const page = await context.newPage();
    await page.goto(s.url);
    const why = await page.waitForFunction(() => !document.getElementById("error").hidden &&
                                                 document.getElementById("why").textContent, null, { timeout: 60000 })
      .then((h) => h.jsonValue()).catch(() => "");
    const canvasHidden = await page.evaluate(() => document.getElementById("canvas").hidden);
    check(why.includes(expected) && canvasHidden, `${name}: the page shows why instead of a blank canvas`, why.split("\n")[0]);
    await page.screenshot({ path: path.join(opts.out, `${name}.png`) });
    await context.close();
  } finally {
    s.stop();
  }
}
await failsInWords("missing-data", (dir) => fs.rmSync(path.join(dir, "wishorb.data")), "wishorb.data");
await failsInWords("bad-data", (dir) => {
  // The scene list inside the package, overwritten in place with bytes that are no JSON.
  const loader = fs.readFileSync(path.join(dir, "wishorb-data.js"), "utf8");
  const entry = /"filename":\s*"\/assets\/scenes\/build\.json",\s*"start":\s*(\d+),\s*"end":\s*(\d+)/.exec(loader);
  if (!entry) throw new Error("wishorb-data.js names no /assets/scenes/build.json");
  const data = fs.readFileSync(path.join(dir, "wishorb.data"));
  data.fill("#".charCodeAt(0), Number(entry[1]), Number(entry[2]));
  fs.writeFileSync(path.join(dir, "wishorb.data"), data);
}, "build.json");

await browser.close();
fs.rmSync(work, { recursive: true, force: true });
fs.writeFileSync(path.join(opts.out, "figures.json"), JSON.stringify(figures, null, 1) + "\n");
console.log("figures:", JSON.stringify(figures));
if (failures.length) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
