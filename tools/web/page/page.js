// The page around the game: the loading bar, an error in words instead of a
// blank canvas, full screen and landscape on the first touch, and the worker
// that keeps the files for play without a network.
"use strict";

const page = {
  byId: (id) => document.getElementById(id),
  log: [],  // the game's last lines on stderr, shown with an error
  frameTimes: [],  // milliseconds in the game's step, each browser frame
  frameEnds: [],   // when each ended (performance.now())
  shown: false,
};

page.fail = function (why) {
  if (page.shown) return;
  page.shown = true;
  page.byId("loading").hidden = true;
  page.byId("turn").hidden = true;
  page.byId("canvas").hidden = true;
  const said = page.log.filter((line) => !why.includes(line)).slice(-6);
  page.byId("why").textContent = [why].concat(said).join("\n");
  page.byId("error").hidden = false;
  document.title = "Wishorb Fighters: could not start";
};

page.byId("retry").addEventListener("click", () => location.reload());
window.addEventListener("error", (e) => {
  const what = String(e.message || e.error || "the page failed");
  // The data's loader says only which address failed.
  page.fail(/\.data\b/.test(what) ? "The game's files could not be downloaded (" + what.replace(/^Uncaught Error: /, "") +
                                     "). Check the connection and try again." : what);
});
window.addEventListener("unhandledrejection", (e) => page.fail(String((e.reason && e.reason.message) || e.reason)));

// A run's options may be given in the address, ?args=--scene%20level1, and a
// recorded run to replay, ?input=FILE (a file beside the page), as the
// native game's --input: a bug report plays in the browser too.
const query = new URLSearchParams(location.search);
const args = (query.get("args") || "").split(" ").filter(Boolean);
const inputFile = query.get("input");
if (inputFile) args.push("--input", "/tmp/run.input");

var Module = {
  canvas: page.byId("canvas"),
  arguments: args,
  print: (text) => console.log(text),
  printErr: (text) => {
    console.warn(text);
    page.log.push(text);
    if (page.log.length > 40) page.log.shift();
  },
  // The data's download reports "Downloading data... (done/total)".
  setStatus: (text) => {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (m) {
      const part = Number(m[1]) / Number(m[2]);
      page.byId("progress").style.width = (100 * part).toFixed(1) + "%";
      page.byId("status").textContent = "Loading… " + Math.round(100 * part) + "%";
    } else if (text) {
      page.byId("status").textContent = text.replace(/\.\.\.$/, "…");
    }
  },
  onAbort: (what) => page.fail("The game stopped: " + what),
  preRun: [() => {
    if (!inputFile) return;
    Module.addRunDependency("run-input");
    fetch(inputFile).then((r) => {
      if (!r.ok) throw new Error(inputFile + ": the server answered " + r.status);
      return r.text();
    }).then((text) => {
      Module.FS.writeFile("/tmp/run.input", text);
      Module.removeRunDependency("run-input");
    }).catch((e) => page.fail("The run to replay could not be read: " + e.message));
  }],
  // How long each of the browser's frames spends in the game (the last few thousand).
  preMainLoop: () => { page.frameStart = performance.now(); },
  postMainLoop: () => {
    const now = performance.now();
    page.frameTimes.push(now - page.frameStart);
    page.frameEnds.push(now);
    if (page.frameTimes.length > 20000) page.frameTimes.shift(), page.frameEnds.shift();
  },
  postRun: [() => {
    if (!page.shown) page.byId("loading").hidden = true;
    page.started = performance.now();
  }],
  // From the game (app/main.cpp): its run ended, with its exit code and why.
  wfEnded: (code, why) => {
    page.exitCode = code;
    if (code !== 0) page.fail(why || "The game stopped with code " + code + ".");
  },
};

// A phone plays in full screen and sideways: asked for on the first touch,
// which is when a page may ask. Sound may start then too.
function firstTouch() {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === "suspended") audio.resume();
  if (page.wentFullScreen) return;
  page.wentFullScreen = true;
  const root = document.documentElement;
  if (!root.requestFullscreen || document.fullscreenElement) return;
  root.requestFullscreen({navigationUI: "hide"})
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
    .catch(() => {});  // a browser that refuses either still plays in the page
}
window.addEventListener("pointerup", (e) => { if (e.pointerType !== "mouse") firstTouch(); }, true);
window.addEventListener("touchend", firstTouch, true);
window.addEventListener("keydown", () => {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === "suspended") audio.resume();
}, true);

// Upright on a phone, until it turns (or the lock above turns it).
const upright = window.matchMedia("(orientation: portrait) and (pointer: coarse)");
function showTurn() { page.byId("turn").hidden = !upright.matches || page.shown; }
upright.addEventListener("change", showTurn);
showTurn();
page.byId("turn").addEventListener("click", firstTouch);

// Workers need a secure page: https, or this machine's own address.
if ("serviceWorker" in navigator && window.isSecureContext) {
  window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
}
