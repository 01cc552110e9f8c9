// The page's language in a real browser: chosen by the address, the remembered
// choice or the browser's languages, switched at run time from the menu
// "Language / 言語". What the page shows in a language is compared with the
// native reference (tests/web/web_reference.cpp) given the same table.
// Each test starts its own browser: a remembered choice stays in a profile.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { assertCleanLog, launchBrowser, openPage, pageUnderTest } from "./browser.mjs";
import {
    Reference,
    act,
    hex,
    messageBoxesOf,
    pageState,
    panelDifferences,
    panelPixels,
    takeMessageBoxes,
    textMask,
} from "./harness.mjs";

const { url, referencePath } = pageUnderTest();

// Japanese script (kana, kanji, full-width forms): none may be left on a page
// in English but the language menu's own "日本語" and "言語".
const japaneseScript = /[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]/;

async function withBrowser(options, body) {
    const launched = await launchBrowser(options);
    try {
        return await body(launched.browser);
    } finally {
        await launched.close();
    }
}

// What the page shows as texts: each marked element's text or accessible name
// by its identifier, the title and the language attribute.
function shownTexts(page) {
    return page.evaluate(() => ({
        marked: [...document.querySelectorAll("[data-text]")].map((e) => [e.dataset.text, e.textContent]),
        labels: [...document.querySelectorAll("[data-text-aria-label]")].map((e) => [e.dataset.textAriaLabel, e.getAttribute("aria-label")]),
        title: document.title,
        lang: document.documentElement.lang,
        checked: [...document.querySelectorAll("[data-language]")].filter((e) => e.getAttribute("aria-checked") === "true").map((e) => e.dataset.language),
        // Everything a user can read in the main window and its windows, the
        // language menu left out.
        readable: [...document.querySelectorAll("#main-window, #help-window, #version-window")]
            .map((root) => {
                const copy = root.cloneNode(true);
                copy.querySelector("#language-menu-items")?.remove();
                copy.querySelector("#language-menu")?.remove();
                const values = [...root.querySelectorAll("input, textarea")].map((e) => e.value);
                const names = [...root.querySelectorAll("[aria-label]")].map((e) => e.getAttribute("aria-label"));
                return [copy.textContent, ...values, ...names].join("\n");
            })
            .join("\n"),
    }));
}

// The texts the reference gives for the page's identifiers, in its language.
async function expectedTexts(reference, shown) {
    const text = async (name) => (await reference.ask(`text ${name}`)).text;
    return {
        marked: await Promise.all(shown.marked.map(async ([name]) => [name, await text(name)])),
        labels: await Promise.all(shown.labels.map(async ([name]) => [name, await text(name)])),
        title: await text("PageTitle"),
    };
}

async function assertShownIn(page, reference, code) {
    const shown = await shownTexts(page);
    const expected = await expectedTexts(reference, shown);
    assert.deepEqual(shown.marked, expected.marked, `${code}: the marked texts`);
    assert.deepEqual(shown.labels, expected.labels, `${code}: the accessible names`);
    assert.equal(shown.title, expected.title);
    assert.equal(shown.lang, code);
    assert.deepEqual(shown.checked, [code], "the language menu marks the language in use");
    if (code === "en") assert.doesNotMatch(shown.readable, japaneseScript, "a Japanese text left on the English page");
    return shown;
}

const englishTable = (page) => page.evaluate(() => globalThis.Depletion.language.tableJson("en"));

async function chooseLanguage(page, code) {
    await page.click("#help-menu");
    await page.hover("#language-menu");
    await page.click(code === "ja" ? "#japanese" : "#english");
}

describe("the language the page opens in", () => {
    test("?lang=en gives every text, message and the help in English, as the core's English catalogue has them", async () => {
        await withBrowser({}, async (browser) => {
            const { page, log } = await openPage(browser, `${url}?lang=en`);
            const reference = new Reference(referencePath);
            reference.send(`language en ${hex(await englishTable(page))}`);
            await assertShownIn(page, reference, "en");

            const actions = [{ menu: "schottky-p" }, { box: 3, text: "1E16x" }, { button: "equilibrium" }, { box: 3, text: "1E16" }, { box: 5, text: "0.3" }, { button: "apply-voltage" }];
            const shown = [];
            for (const action of actions) {
                await act(page, reference, action);
                shown.push(...(await takeMessageBoxes(page)));
            }
            const expected = await reference.ask("query");
            assert.deepEqual(await pageState(page), expected.state);
            const messages = shown.map(({ title, text }) => ({ title, text }));
            assert.deepEqual(messages, messageBoxesOf(expected.requests));
            assert.equal(messages.length, 1);
            assert.doesNotMatch(messages[0].text, japaneseScript);
            const { panel } = await reference.ask("panel");
            const differences = panelDifferences(await panelPixels(page), panel, textMask(expected.texts), 1);
            assert.deepEqual(differences.slice(0, 5), [], `${differences.length} panel pixels differ`);

            await act(page, reference, { menu: "help-item" });
            const help = await page.$eval("#help-text", (e) => e.value);
            assert.equal(help, (await reference.ask("help")).help);
            assert.doesNotMatch(help, japaneseScript);
            await reference.close();
            assertCleanLog(log);
        });
    });

    test("the browser's languages decide: Japanese when the first is Japanese, English otherwise", async () => {
        for (const [browserLanguage, code] of [["ja-JP", "ja"], ["ja", "ja"], ["en-US", "en"], ["fr-FR", "en"]]) {
            await withBrowser({ lang: browserLanguage }, async (browser) => {
                const { page, log } = await openPage(browser, url);
                const reference = new Reference(referencePath);
                if (code === "en") reference.send(`language en ${hex(await englishTable(page))}`);
                await assertShownIn(page, reference, code);
                await reference.close();
                assertCleanLog(log);
            });
        }
    });

    test("a choice from the menu is remembered over the browser's languages, ?lang decides one visit, an unknown one is ignored", async () => {
        await withBrowser({ lang: "fr-FR" }, async (browser) => {
            const { page, log } = await openPage(browser, url);
            assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
            await chooseLanguage(page, "ja");
            assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");
            assert.deepEqual(await page.evaluate(() => ({ ...localStorage })), { "depletion.language": "ja" }, "only the choice is stored");

            const lang = async (address) => {
                await page.goto(address, { waitUntil: "load" });
                await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
                return page.evaluate(() => [document.documentElement.lang, document.title]);
            };
            assert.deepEqual(await lang(url), ["ja", "空乏層 — Depletion"]);
            assert.equal((await lang(`${url}?lang=en`))[0], "en");
            assert.equal((await lang(url))[0], "ja", "?lang is not remembered");
            assert.equal((await lang(`${url}?lang=xx`))[0], "ja");
            assertCleanLog(log);
        });
    });
});

describe("switching the language at run time", () => {
    test("changes every text, keeps the boxes and the diagram, and remakes the open windows", async () => {
        await withBrowser({}, async (browser) => {
            const { page, log } = await openPage(browser, url);
            const reference = new Reference(referencePath);
            const table = await englishTable(page);
            for (const action of [{ menu: "pn" }, { radio: "reverse-bias" }, { box: 5, text: "5" }, { button: "apply-voltage" }, { menu: "help-item" }, { menu: "version-menu" }])
                await act(page, reference, action);
            await page.click("#help-menu");
            await page.click("#guide-item");
            const before = await reference.ask("query");
            const boxes = await pageState(page);

            for (const code of ["en", "ja"]) {
                await chooseLanguage(page, code);
                reference.send(code === "en" ? `language en ${hex(table)}` : "language ja");
                const after = await reference.ask("query");
                assert.deepEqual(await pageState(page), boxes, `${code}: the boxes, checks and radio buttons stay`);
                assert.deepEqual(after.state, before.state);
                await assertShownIn(page, reference, code);
                assert.equal(await page.$eval("#help-text", (e) => e.value), (await reference.ask("help")).help, `${code}: the help`);
                assert.equal(
                    await page.$$eval("#guide-text p", (ps) => ps.map((p) => p.textContent).join("\n\n")),
                    (await reference.ask("guide")).guide,
                    `${code}: the guide`,
                );
                assert.equal(await page.$eval("#version-line-2", (e) => e.textContent), (await reference.ask("text VersionDate")).text);
                assert.deepEqual(await page.$$eval("#help-window, #version-window", (w) => w.map((e) => e.hidden)), [false, false], "the windows stay open");
                const { panel } = await reference.ask("panel");
                const differences = panelDifferences(await panelPixels(page), panel, textMask([...before.texts, ...after.texts]), 1);
                assert.deepEqual(differences.slice(0, 5), [], `${code}: ${differences.length} panel pixels differ`);
            }
            await reference.close();
            assertCleanLog(log);
        });
    });

    test("the keyboard reaches the language menu", async () => {
        await withBrowser({}, async (browser) => {
            const { page, log } = await openPage(browser, url);
            await page.keyboard.press("F10");
            for (let i = 0; i < 5 && (await page.evaluate(() => document.activeElement.id)) !== "help-menu"; ++i) await page.keyboard.press("ArrowRight");
            for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown", "Enter"]) await page.keyboard.press(key);
            assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
            assert.equal(await page.$eval("#device-menu", (e) => e.textContent), "Device");
            assertCleanLog(log);
        });
    });
});

describe("the layout in both languages", () => {
    test("every text fits its place and overlaps no other control", async () => {
        await withBrowser({}, async (browser) => {
            for (const code of ["ja", "en"]) {
                const { page, log } = await openPage(browser, `${url}?lang=${code}`);
                const problems = await page.evaluate(() => {
                    const rect = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
                    const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
                    const form = rect(document.getElementById("client").getBoundingClientRect());
                    const controls = [...document.querySelectorAll("#client input[type=text], #client button, #client canvas, #client .radio input")]
                        .map((e) => ({ id: e.id, box: rect(e.getBoundingClientRect()) }));
                    const found = [];
                    for (const element of document.querySelectorAll("#client [data-text]")) {
                        const range = document.createRange();
                        range.selectNodeContents(element);
                        const text = rect(range.getBoundingClientRect());
                        const owner = element.closest("button, label")?.querySelector("input") ?? element.closest("button");
                        if (text.left < form.left || text.right > form.right || text.bottom > form.bottom)
                            found.push(`${element.dataset.text} leaves the window`);
                        for (const control of controls)
                            if (control.id !== owner?.id && control.id !== element.id && overlap(text, control.box))
                                found.push(`${element.dataset.text} overlaps ${control.id}`);
                        const button = element.closest("button");
                        if (button && (text.left < button.getBoundingClientRect().left || text.right > button.getBoundingClientRect().right))
                            found.push(`${element.dataset.text} is cut by its button`);
                    }
                    return found;
                });
                assert.deepEqual(problems, [], code);
                assertCleanLog(log);
                await page.close();
            }
        });
    });
});
