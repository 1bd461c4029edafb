// Drives the browser build in Debian's chromium (headless) through puppeteer-core; run by
// scripts/web-test.sh, which serves the site and passes its address.
//   node test.mjs test|bench <site url> <bare window url> <output folder> [desktop bench output]
// The program is driven as a pupil drives it: clicks, taps and keys on the page. What it
// shows is read from the screenshots and from the page elements Qt keeps for screen readers
// (turned on through its own "Enable Screen Reader" button), which carry every control's
// object name, text and place.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

// puppeteer-core from the cache folder web-test.sh keeps it in (NODE_PATH).
const puppeteer = createRequire(path.join(process.env.NODE_PATH, "none.js"))("puppeteer-core");
const [mode, siteUrl, bareUrl, out, desktopBench] = process.argv.slice(2);
const design = { width: 578, height: 425 }; // the window's design size, in pixels
let failures = 0;
const ok = (what) => console.log(`ok    ${what}`);
const fail = (what) => {
  failures++;
  console.log(`FAIL  ${what}`);
};
const check = (cond, what) => (cond ? ok(what) : fail(what));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "formivia-chromium-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--no-sandbox", "--no-first-run", "--disable-extensions", "--lang=it-IT"],
});

async function newPage({ width = design.width, height = design.height, dpr = 1, touch = false,
                         context = browser.defaultBrowserContext() } = {}) {
  const page = await context.newPage();
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("page error: " + e.message));
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch, isMobile: touch });
  await page.emulateTimezone("Europe/Rome");
  return page;
}

// Loads the site and waits for the window's first paint; the time from navigation to that
// paint, in ms.
async function load(page, url = siteUrl + "?lang=it") {
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction("globalThis.formiviaPainted !== undefined", { timeout: 300000 });
  const painted = await page.evaluate("globalThis.formiviaPainted");
  await settle(page);
  return painted;
}

async function settle(page, ms = 500) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await new Promise((r) => setTimeout(r, ms));
}

async function shot(page, name) {
  const file = path.join(out, name + ".png");
  await page.screenshot({ path: file });
  return file;
}

// Qt's elements for screen readers, by the end of their id (the widgets' object names).
async function enableScreenReaderElements(page) {
  const done = await page.evaluate(() => {
    const all = [];
    const walk = (root) => {
      for (const e of root.querySelectorAll("*")) {
        all.push(e);
        if (e.shadowRoot) walk(e.shadowRoot);
      }
    };
    walk(document);
    const button = all.find((e) => e.tagName === "BUTTON" && e.innerText === "Enable Screen Reader");
    if (button) button.click();
    return !!button;
  });
  await settle(page);
  return done;
}

async function element(page, name) {
  return page.evaluate((name) => {
    const walk = (root, found) => {
      for (const e of root.querySelectorAll("*")) {
        if (e.id && (e.id === name || e.id.endsWith("." + name)) && e.ariaHidden !== "true") found.push(e);
        if (e.shadowRoot) walk(e.shadowRoot, found);
      }
      return found;
    };
    const e = walk(document, []).pop();
    if (!e) return null;
    const r = e.getBoundingClientRect();
    return { id: e.id, tag: e.tagName, text: e.innerHTML, x: r.x + r.width / 2, y: r.y + r.height / 2,
             w: r.width, h: r.height };
  }, name);
}

async function waitFor(page, what, test, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() - start > timeout) throw new Error("timed out waiting for " + what);
    await new Promise((r) => setTimeout(r, 200));
  }
}

// Elements whose text matches, newest last.
async function elementsWithText(page, pattern) {
  return page.evaluate((source) => {
    const re = new RegExp(source);
    const found = [];
    const walk = (root) => {
      for (const e of root.querySelectorAll("*")) {
        if (e.id && e.ariaHidden !== "true" && re.test(e.innerHTML)) {
          const r = e.getBoundingClientRect();
          found.push({ id: e.id, text: e.innerHTML, x: r.x + r.width / 2, y: r.y + r.height / 2 });
        }
        if (e.shadowRoot) walk(e.shadowRoot);
      }
    };
    walk(document);
    return found;
  }, pattern.source);
}

// A number as the program writes it ("1.234,56" or "62").
const number = (t) => {
  t = t.replace(/&nbsp;|\s/g, "");
  if (t.includes(",")) t = t.replace(/\./g, "").replace(",", ".");
  return parseFloat(t);
};

// The circle screen from the menu, answered right, by keyboard (a click to reach each box, keys
// to type and to check) or by touch (taps, then the on-screen keyboard's keys). The values are
// found as a pupil finds them: a first check of the empty boxes, then the hint's second press,
// whose formula with its numbers gives one box, from which the radius and the rest follow.
async function answerCircle(page, touch, label) {
  const hit = async (e) => {
    if (touch) await page.touchscreen.tap(e.x, e.y);
    else await page.mouse.click(e.x, e.y);
    await settle(page, 300);
  };
  await hit(await waitFor(page, "the menu's circle button", () => element(page, "frmscelta.cmdcerchio")));
  const main = await waitFor(page, "the circle's main button", () => element(page, "frmcerchio.cmdcontrolla"));
  if (touch) await hit(main);
  else {
    await page.keyboard.press("Enter"); // "Inizia!" holds the keyboard
    await settle(page);
  }
  await hit(main); // a check of the empty boxes
  const hint = await waitFor(page, "the hint button", async () => (await elementsWithText(page, /^Suggerimento$/)).pop());
  await hit(hint);
  await hit(hint);
  const formula = await waitFor(page, "the hint's numbers", async () =>
    (await elementsWithText(page, /\b[rdAC] = [^=<]+ = [\d.,() x:]+$/)).pop(), 10000).catch(() => null);
  await shot(page, `${label}-hint`);
  check(formula, `${label}: the hint gives ${formula ? formula.text : "nothing"}`);
  if (!formula) return;
  // "d = r x 2 = 36 x 2": the hinted box's value is the last side worked out.
  const found = /\b([rdAC]) = [^=<]+ = ([\d.,() x:]+)$/.exec(formula.text);
  const symbol = found[1];
  const sum = found[2].replace(/[\d.,]+/g, (n) => String(number(n)))
    .replace(/x/g, "*").replace(/:/g, "/");
  const value = Function(`"use strict"; return (${sum});`)();
  const r = Math.round({ r: value, d: value / 2, C: value / 6.28, A: Math.sqrt(value / 3.14) }[symbol]);
  const values = { txtr: r, txtd: 2 * r, txta: 3.14 * r * r, txtc: 3.14 * 2 * r };
  const shown = (v) => (Number.isInteger(v) ? String(v) : v.toFixed(2).replace(".", ","));
  for (const n of ["txtr", "txtd", "txta", "txtc"]) {
    const box = await element(page, "frmcerchio." + n);
    await hit(box);
    // Whatever is in the box goes; a given value is typed again as it is.
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await page.keyboard.type(shown(values[n]), { delay: 15 });
  }
  await shot(page, `${label}-typed`);
  if (touch) await hit(main);
  else {
    await page.keyboard.press("Enter");
    await settle(page);
  }
  const verdict = await waitFor(page, "the verdict", async () => {
    const m = await element(page, "frmcerchio.lblmess");
    return m && /Esatto/.test(m.text) ? m.text.trim() : null;
  }, 5000).catch(async () => ((await element(page, "frmcerchio.lblmess")) || { text: "" }).text);
  await shot(page, `${label}-esatto`);
  check(verdict === "Esatto!", `${label}: the verdict is "${verdict}"`);
}

// The history's files in the browser's storage (Emscripten's IndexedDB file system).
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve) => {
    indexedDB.databases().then((dbs) => {
      const names = dbs.map((d) => d.name);
      const name = names.find((n) => n && n.includes("formivia")) || names[0];
      if (!name) return resolve([]);
      const req = indexedDB.open(name);
      req.onerror = () => resolve([]);
      req.onsuccess = () => {
        const db = req.result;
        const tx = db.transaction(db.objectStoreNames[0], "readonly");
        const keys = tx.objectStore(db.objectStoreNames[0]).getAllKeys();
        keys.onsuccess = () => resolve(keys.result.map(String));
        keys.onerror = () => resolve([]);
      };
    });
  }));
}

function compareWithDesktop(webPng, desktopPng, label) {
  // The root mean square difference of the two pictures, 0..1 (ImageMagick).
  let rmse = 1;
  try {
    execFileSync("compare", ["-metric", "RMSE", webPng, desktopPng, "null:"], { stdio: "pipe" });
    rmse = 0;
  } catch (e) {
    const m = /\(([\d.e-]+)\)/.exec(String(e.stderr));
    rmse = m ? parseFloat(m[1]) : 1;
  }
  check(rmse < 0.08, `${label}: differs from the desktop's by ${(rmse * 100).toFixed(1)}% (RMSE, tolerance 8%)`);
}

// The share of a picture's pixels of the window's background colour, 0..1 (ImageMagick).
function backgroundShare(png) {
  const v = execFileSync("convert", [png, "-fuzz", "4%", "-fill", "white", "-opaque", "#ffc080",
                                     "-fill", "black", "+opaque", "white", "-format", "%[fx:mean]", "info:"]);
  return parseFloat(v.toString());
}

function rmse(a, b) {
  try {
    execFileSync("compare", ["-metric", "RMSE", a, b, "null:"], { stdio: "pipe" });
    return 0;
  } catch (e) {
    const m = /\(([\d.e-]+)\)/.exec(String(e.stderr));
    return m ? parseFloat(m[1]) : 1;
  }
}

// A control by its object name, or by its text when it has a space.
async function tap(page, name, touch) {
  const e = await waitFor(page, name, async () =>
    name.includes(" ") ? (await elementsWithText(page, new RegExp("^" + name + "$"))).pop() : element(page, name));
  if (touch) await page.touchscreen.tap(e.x, e.y);
  else await page.mouse.click(e.x, e.y);
  await settle(page);
  return e;
}

async function tests() {
  fs.mkdirSync(out, { recursive: true });
  // The start screen at the design's size, at 1x and 2x, as the desktop draws it.
  let page = await newPage();
  await load(page);
  const start1x = await shot(page, "start-1x");
  compareWithDesktop(start1x, path.join(out, "desktop", "inizio.png"), "start screen at 1x");

  // A second tab while the first holds the history: it says so, then plays.
  const second = await newPage();
  await load(second);
  await settle(second, 800);
  const told = rmse(await shot(second, "second-tab"), start1x);
  await second.keyboard.press("Enter");
  await settle(second);
  const gone = rmse(await shot(second, "second-tab-answered"), start1x);
  check(told > 0.05 && gone < 0.02,
        `a second tab says the history is saved by the first (${(told * 100).toFixed(1)}% off the start screen, ${(gone * 100).toFixed(1)}% once answered)`);
  await second.close();

  const dpr2 = await newPage({ dpr: 2 });
  await load(dpr2);
  await settle(dpr2, 800);
  const start2x = await shot(dpr2, "start-2x");
  await dpr2.keyboard.press("Enter"); // it is a second tab too
  await settle(dpr2);
  await shot(dpr2, "start-2x");
  compareWithDesktop(path.join(out, "start-2x.png"), path.join(out, "desktop", "inizio@2x.png"), "start screen at 2x");
  void start2x;
  await dpr2.close();

  // The circle answered by keyboard (a click to reach each box, keys for the rest).
  check(await enableScreenReaderElements(page), "Qt's screen-reader elements turned on");
  await tap(page, "frminizio.cmdvai", false);
  await answerCircle(page, false, "circle-keyboard");
  await tap(page, "frmcerchio.cmdesci", false);
  await shot(page, "menu-after-keyboard");
  check(!page.lines.some((l) => /abort|exception|page error/i.test(l)),
        "no error in the page's console" + (page.lines.length ? ": " + page.lines.slice(-3).join(" | ") : ""));
  await page.close();

  // On a tablet, by touch; the history then in IndexedDB, and still there after a reload.
  page = await newPage({ width: 1024, height: 768, touch: true });
  await load(page);
  await shot(page, "tablet-start");
  await enableScreenReaderElements(page);
  await tap(page, "frminizio.cmdvai", true);
  await answerCircle(page, true, "circle-touch");
  await settle(page, 1000);
  const files = await storedFiles(page);
  check(files.some((f) => f.endsWith("storia.sqlite")), `the history is in IndexedDB (${files.join(" ")})`);
  await page.reload({ waitUntil: "domcontentloaded" });
  await page.waitForFunction("globalThis.formiviaPainted !== undefined", { timeout: 300000 });
  await settle(page, 1000);
  await shot(page, "tablet-reloaded");
  await enableScreenReaderElements(page);
  await tap(page, "frminizio.cmdvai", true);
  await tap(page, "frmscelta.cmdprogressi", true);
  await settle(page, 1000);
  await shot(page, "progress-after-reload");
  check(await element(page, "frmprogressi.tabfigure"), "after a reload the progress page lists the checks");

  // The worksheet of seed 7, downloaded: its text is the desktop's.
  const downloads = path.join(out, "downloads");
  fs.mkdirSync(downloads, { recursive: true });
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await tap(page, "frmprogressi.cmdesci", true);
  await tap(page, "frmscelta.cmdstampa", true);
  const seed = await tap(page, "frmscheda.txtseme", false);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type("7");
  await settle(page);
  await shot(page, "worksheet");
  await tap(page, "Salva PDF", true);
  const pdf = await waitFor(page, "the download", () => {
    const f = fs.readdirSync(downloads).filter((n) => n.endsWith(".pdf"));
    return f.length ? path.join(downloads, f[0]) : null;
  }, 60000).catch(() => null);
  await shot(page, "worksheet-downloaded");
  if (pdf) {
    const text = (f) => execFileSync("pdftotext", ["-layout", f, "-"]).toString();
    check(text(pdf) === text(path.join(out, "desktop", "scheda-7.pdf")),
          `the downloaded ${path.basename(pdf)} reads as the desktop's worksheet of seed 7`);
  } else fail("the worksheet was downloaded");
  void seed;
  await page.close();

  // A phone held upright is asked to turn; held sideways it plays.
  const phone = await newPage({ width: 390, height: 844, dpr: 3, touch: true });
  await load(phone);
  const upright = await shot(phone, "phone-upright");
  await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await settle(phone, 1000);
  const sideways = await shot(phone, "phone-sideways");
  const u = backgroundShare(upright), w = backgroundShare(sideways);
  check(u > 0.85 && w < u, `upright the page is the notice (${(u * 100).toFixed(0)}% background), sideways the screen (${(w * 100).toFixed(0)}%)`);
  await phone.close();

  // Storage refused (as in some private windows): said once over the start screen, and play
  // goes on.
  const priv = await browser.createBrowserContext();
  const refused = await newPage({ context: priv });
  await refused.evaluateOnNewDocument(() => {
    const refuse = () => {
      const request = { result: null, error: new DOMException("refused", "SecurityError") };
      setTimeout(() => request.onerror && request.onerror({ target: request, preventDefault() {} }), 0);
      return request;
    };
    Object.defineProperty(globalThis, "indexedDB", { get: () => ({ open: refuse, databases: async () => [] }) });
  });
  await load(refused);
  await settle(refused, 1000);
  const notice = await shot(refused, "storage-refused");
  const withNotice = rmse(notice, start1x);
  await refused.keyboard.press("Enter");
  await settle(refused);
  const after = await shot(refused, "storage-refused-answered");
  const answered = rmse(after, start1x);
  check(withNotice > 0.05 && answered < 0.02,
        `refused storage: a notice over the start screen (${(withNotice * 100).toFixed(1)}% off), gone after Enter (${(answered * 100).toFixed(1)}%)`);
  await enableScreenReaderElements(refused);
  await tap(refused, "frminizio.cmdvai", false);
  await answerCircle(refused, false, "circle-refused-storage");
  await refused.close();
  await priv.close();
}

// Time to the first painted start screen and the bytes a server sends compressed, each
// against the bare window; page changes against the desktop's medians.
async function bench() {
  const runs = Number(process.env.WEB_BENCH_RUNS || 7);
  const measure = async (url) => {
    const times = [];
    let bytes = 0;
    for (let i = 0; i < runs; i++) {
      const ctx = await browser.createBrowserContext();
      const page = await newPage({ context: ctx });
      const bodies = [];
      page.on("response", async (r) => {
        try { bodies.push(zlib.gzipSync(await r.buffer(), { level: 6 }).length); } catch (e) {}
      });
      times.push(await load(page, url));
      await settle(page, 300);
      bytes = bodies.reduce((a, b) => a + b, 0);
      await ctx.close();
    }
    times.sort((a, b) => a - b);
    return { ms: times[Math.floor(times.length / 2)], bytes };
  };
  const bare = await measure(bareUrl);
  const mine = await measure(siteUrl);
  const rt = mine.ms / bare.ms, rb = mine.bytes / bare.bytes;
  console.log(`Web start-up (chromium headless, navigation to first paint, median of ${runs})`);
  console.log(`  bare Qt window, same Qt modules          ${bare.ms.toFixed(0).padStart(8)} ms  ${(bare.bytes / 1e6).toFixed(2)} MB compressed  (floor)`);
  console.log(`  Formivia start screen                    ${mine.ms.toFixed(0).padStart(8)} ms  ${(mine.bytes / 1e6).toFixed(2)} MB compressed`);
  console.log(`  time ${rt.toFixed(2)}x (target <= 1.2x): ${rt <= 1.2 ? "ok" : "MISSED"}; bytes ${rb.toFixed(2)}x (target <= 1.2x): ${rb <= 1.2 ? "ok" : "MISSED"}`);
  if (rt > 1.2 || rb > 1.2) failures++;

  // Page changes: a click's release to the window's next paint, the same routes the desktop's
  // bench-screens times (its rows: target, route, median).
  const desktop = {};
  if (desktopBench && fs.existsSync(desktopBench))
    for (const line of fs.readFileSync(desktopBench, "utf8").split("\n")) {
      const m = /^\s+(frm\S+)\s+(\S+)\s+([\d.]+) ms\s+[\d.]+x/.exec(line);
      if (m) desktop[m[1]] = parseFloat(m[3]);
    }
  const page = await newPage();
  await load(page);
  await enableScreenReaderElements(page);
  const click = async (name) => {
    const b = await waitFor(page, name, () => element(page, name));
    const timing = page.evaluate(() => new Promise((resolve) => {
      const before = globalThis.formiviaPaintCount || 0;
      let released = 0;
      addEventListener("pointerup", () => { released = performance.now(); }, { once: true, capture: true });
      const poll = () => {
        if (released && (globalThis.formiviaPaintCount || 0) > before && globalThis.formiviaPaintedAt > released)
          resolve(globalThis.formiviaPaintedAt - released);
        else setTimeout(poll, 1);
      };
      poll();
    }));
    await page.mouse.click(b.x, b.y);
    const ms = await timing;
    await settle(page, 300);
    return ms;
  };
  const routes = [["frmscelta", "frminizio.cmdvai"], ["frmcerchio", "frmscelta.cmdcerchio"],
                  ["frmscelta", "frmcerchio.cmdesci"], ["frmregole", "frmscelta.cmdregole"],
                  ["frmscelta", "frmregole.cmdesci"]];
  const times = {};
  for (let i = 0; i < runs; i++) {
    for (const [target, button] of routes) {
      if (button === "frminizio.cmdvai" && i > 0) continue; // the start screen is seen once
      const ms = await click(button).catch(() => NaN);
      (times[target + "/" + button] ||= []).push(ms);
    }
  }
  const median = (v) => { const s = v.filter((x) => !isNaN(x)).sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
  console.log(`\nPage changes in the browser (median of ${runs}, click's release to the window's next paint)`);
  const ratios = [];
  for (const [key, v] of Object.entries(times)) {
    const target = key.split("/")[0];
    const web = median(v), desk = desktop[target];
    const r = desk ? web / desk : NaN;
    if (!isNaN(r)) ratios.push(r);
    console.log(`  ${key.padEnd(28)} ${web.toFixed(2).padStart(8)} ms  desktop ${desk ? desk.toFixed(2).padStart(8) + " ms" : "       -   "}  ${isNaN(r) ? "" : r.toFixed(2) + "x"}`);
  }
  const mr = median(ratios);
  console.log(`  median ${mr ? mr.toFixed(2) : "-"}x of the desktop's (target <= 1.5x): ${mr && mr <= 1.5 ? "ok" : "MISSED"}`);
  if (!(mr && mr <= 1.5)) failures++;
  await page.close();
}

try {
  if (mode === "bench") await bench();
  else await tests();
} catch (e) {
  fail("unexpected: " + (e && e.stack ? e.stack : e));
}
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
