// Takes the README's picture of the browser edition (docs/web-page.png) in
// headless Chromium: the page after "電圧印加" on a pn junction at 5 V reverse
// bias, as docs/main-window.png shows the desktop; in English with "en" as the
// language (docs/web-page-en.png).
// Usage: node tests/web/screenshot.mjs [site-dir] [out.png] [device-pixel-ratio] [ja|en]
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, openPage, siteUrl } from "./browser.mjs";
import { act } from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, "..", "..", "build-web", "site"));
const out = resolve(process.argv[3] || join(here, "..", "..", "docs", "web-page.png"));
const ratio = Number(process.argv[4] || 1);
const language = process.argv[5] || "ja";

const chromium = await launchBrowser({ deviceScaleFactor: ratio });
try {
    const { page, log } = await openPage(chromium.browser, `${siteUrl(site)}?lang=${language}`);
    const noReference = { send() {} };
    for (const action of [{ menu: "N3" }, { radio: 4 }, { box: 5, text: "5" }, { button: 1 }]) await act(page, noReference, action);
    await page.evaluate(() => document.activeElement.blur());
    await page.mouse.move(790, 610);
    const form = await page.$("#Form1");
    await form.screenshot({ path: out });
    if (log.errors.length || log.console.length) throw new Error([...log.errors, ...log.console].join("\n"));
    console.log(`Wrote ${out}`);
} finally {
    await chromium.close();
}
