// Takes the README's picture of the browser edition (docs/web-page.png) in
// headless Chromium: the page after "電圧印加" on a pn junction at 5 V reverse
// bias, as docs/main-window.png shows the desktop; in English with "en" as the
// language (docs/web-page-en.png). With "chart" after the language, the page with
// the characteristics window open beside the main window (docs/web-chart.png);
// with "firefox" there, the page in Firefox ESR.
// Usage: node tests/web/screenshot.mjs [site-dir] [out.png] [device-pixel-ratio] [ja|en] [chart] [chromium|firefox]
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { browserNames, launchBrowser, openPage, siteUrl } from "./browser.mjs";
import { act } from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || join(here, "..", "..", "build-web", "site"));
const out = resolve(process.argv[3] || join(here, "..", "..", "docs", "web-page.png"));
const ratio = Number(process.argv[4] || 1);
const language = process.argv[5] || "ja";
const options = process.argv.slice(6);
const withChart = options.includes("chart");
const name = options.find((o) => browserNames.includes(o)) || "chromium";

const launched = await launchBrowser({ deviceScaleFactor: ratio, name });
try {
    const { page, log } = await openPage(launched.browser, `${siteUrl(site)}?lang=${language}`);
    const noReference = { send() {} };
    for (const action of [{ menu: "pn" }, { radio: "reverse-bias" }, { box: 5, text: "5" }, { button: "apply-voltage" }]) await act(page, noReference, action);
    if (withChart) {
        // Wide enough for the window to open beside the main window.
        await page.setViewport({ width: 1580, height: 660, deviceScaleFactor: ratio });
        await act(page, noReference, { menu: "characteristics-menu" });
    }
    await page.evaluate(() => document.activeElement.blur());
    await page.mouse.move(790, 610);
    if (withChart) await page.screenshot({ path: out });
    else await (await page.$("#main-window")).screenshot({ path: out });
    if (log.errors.length || log.console.length) throw new Error([...log.errors, ...log.console].join("\n"));
    console.log(`Wrote ${out}`);
} finally {
    await launched.close();
}
