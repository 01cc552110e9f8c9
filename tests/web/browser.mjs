// Starting the browser of the tests and benchmarks (the system's Chromium, or
// its Firefox ESR when DEPLETION_BROWSER says "firefox"), and opening the page
// with every console message, page error and request recorded. Chromium is
// driven through its DevTools protocol, Firefox through WebDriver BiDi: the
// tests use only what puppeteer offers over both.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const browserNames = ["chromium", "firefox"];
export const browserName = process.env.DEPLETION_BROWSER || "chromium";
if (!browserNames.includes(browserName)) throw new Error(`DEPLETION_BROWSER is chromium or firefox, not ${browserName}`);
export const inFirefox = browserName === "firefox";
export const chromiumPath = process.env.DEPLETION_CHROMIUM || "/usr/bin/chromium";
export const firefoxPath = process.env.DEPLETION_FIREFOX || "/usr/bin/firefox-esr";

// A headless browser (`name`: chromium or firefox) with a fresh profile that
// talks to nothing on its own, whose user prefers the language `lang`
// (navigator.language).
export async function launchBrowser({ deviceScaleFactor = 1, lang = "ja-JP", name = browserName } = {}) {
    const profile = mkdtempSync(join(tmpdir(), `depletion-${name}-`));
    const common = { headless: true, userDataDir: profile, defaultViewport: { width: 800, height: 620, deviceScaleFactor } };
    const browser = await puppeteer.launch(name === "firefox" ? firefoxOptions(common, lang) : chromiumOptions(common, lang));
    const close = async () => {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}

function chromiumOptions(common, lang) {
    return {
        ...common,
        executablePath: chromiumPath,
        args: [
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--allow-file-access-from-files=false",
            `--lang=${lang}`,
            `--accept-lang=${lang}`,  // what headless Chromium gives navigator.language
        ],
    };
}

// puppeteer's own preferences already keep Firefox from updating, reporting and
// fetching on start; these add the user's languages and close what remains.
function firefoxOptions(common, lang) {
    return {
        ...common,
        browser: "firefox",
        executablePath: firefoxPath,
        extraPrefsFirefox: {
            "intl.accept_languages": lang,  // what Firefox gives navigator.language
            "intl.locale.requested": lang,
            "network.dns.disablePrefetch": true,
            "network.prefetch-next": false,
            "browser.safebrowsing.update.enabled": false,
            "captivedetect.canonicalURL": "",
            "network.captive-portal-service.enabled": false,
            "network.connectivity-service.enabled": false,
        },
    };
}

// The page and the native reference under test, as run-browser-tests.sh names
// them: { url, referencePath }.
export function pageUnderTest() {
    const site = process.env.DEPLETION_SITE;
    const referencePath = process.env.DEPLETION_REFERENCE;
    if (!site || !referencePath) throw new Error("DEPLETION_SITE and DEPLETION_REFERENCE must be set");
    return { url: siteUrl(site), referencePath };
}

export function siteUrl(siteDir) {
    return pathToFileURL(join(siteDir, "index.html")).href;
}

// A page that ran without an uncaught error or a console error or warning.
export function assertCleanLog(log) {
    assert.deepEqual(log.errors, [], "uncaught errors on the page");
    assert.deepEqual(log.console, [], "console errors or warnings");
}

// Opens the page and waits until its core is running. The log holds every
// console message of level error or warning, every uncaught error and every
// request the page made.
export async function openPage(browser, url) {
    const page = await browser.newPage();
    const log = { console: [], errors: [], requests: [] };
    page.on("console", (m) => {
        if (m.type() === "error" || m.type() === "warn" || m.type() === "warning") log.console.push(`${m.type()}: ${m.text()}`);
    });
    page.on("pageerror", (e) => log.errors.push(String(e)));
    page.on("request", (r) => log.requests.push(r.url()));
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 20000 });
    return { page, log };
}
