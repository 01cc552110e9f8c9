// The page checked by axe-core (pinned in package.json) with the main, help
// and characteristics windows open, in Japanese and in English: no violation
// of serious or critical impact. The moderate and minor ones are printed.
//
// The page's Content-Security-Policy allows only its own scripts, so axe is not
// added as a script element: its source is evaluated through the driver
// (puppeteer's evaluate, over DevTools in Chromium and WebDriver BiDi in
// Firefox), which the policy does not govern, and the page's policy stays as
// it is for the check.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { launchBrowser, openPage, pageUnderTest } from "./browser.mjs";
import { act, settle } from "./harness.mjs";

const { url } = pageUnderTest();
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

for (const language of ["ja", "en"]) {
    test(`axe finds nothing serious with every window open (${language})`, async () => {
        const { browser, close } = await launchBrowser();
        try {
            const { page } = await openPage(browser, `${url}?lang=${language}`);
            await page.setViewport({ width: 1600, height: 1000 });
            const noReference = { send() {} };
            for (const action of [{ menu: "pn" }, { button: "apply-voltage" }, { menu: "characteristics-menu" }, { menu: "help-item" }])
                await act(page, noReference, action);
            await page.click("#help-menu");
            await page.click("#guide-item");
            await settle(page);
            await page.evaluate(axeSource);
            const { violations, passed } = await page.evaluate(async () => {
                const results = await globalThis.axe.run(document, { resultTypes: ["violations"] });
                return {
                    violations: results.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")) })),
                    passed: results.passes.map((p) => p.id),
                };
            });
            // axe ran over the page: the rules of names, labels and contrast among those it passed.
            for (const rule of ["button-name", "label", "color-contrast", "aria-allowed-role"]) assert.ok(passed.includes(rule), `${rule} checked`);
            for (const v of violations.filter((v) => v.impact === "moderate" || v.impact === "minor"))
                console.log(`axe (${language}) ${v.impact} ${v.id}: ${v.nodes.join(", ")}`);
            assert.deepEqual(violations.filter((v) => v.impact === "serious" || v.impact === "critical"), []);
        } finally {
            await close();
        }
    });
}
