// The practice window of the page in a real browser, against the native
// reference (tests/web/web_reference.cpp): the same number gives the same
// problem, answers and worked solution; the marks of a check; "Explore" sets up
// the main window; a worksheet of ten problems prints on nine A4 portrait pages.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { assertCleanLog, launchBrowser, openPage, pageUnderTest } from "./browser.mjs";
import { Reference } from "./harness.mjs";

const { url, referencePath } = pageUnderTest();

let shared;
let reference;
before(async () => {
    shared = await launchBrowser();
    reference = new Reference(referencePath);
});
after(async () => {
    await reference?.close();
    await shared?.close();
});

// Each page's size in whole points, as poppler's pdfinfo reads the PDF
// (Firefox writes its page objects in compressed streams).
function pageSizes(pdf) {
    const folder = mkdtempSync(join(tmpdir(), "depletion-worksheet-"));
    try {
        writeFileSync(join(folder, "worksheet.pdf"), pdf);
        const info = execFileSync("pdfinfo", ["-f", "1", "-l", "1000", join(folder, "worksheet.pdf")], { encoding: "utf8" });
        return [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)].map((m) => `${Math.round(m[1])} × ${Math.round(m[2])}`);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The window as it shows: the problem's text, the answer boxes' captions, the marks and the solution.
const view = (page) =>
    page.evaluate(() => ({
        number: document.getElementById("practice-number").value,
        problem: document.getElementById("practice-problem").textContent,
        captions: [...document.querySelectorAll("#practice-answers label")].map((l) => l.textContent),
        marks: [...document.querySelectorAll("#practice-answers .practice-mark")].map((m) => m.textContent),
        solution: document.getElementById("practice-solution-text").textContent,
        solutionShown: !document.getElementById("practice-solution-text").hidden,
    }));

async function typeInto(page, selector, text) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press("End");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Home");
    await page.keyboard.up("Shift");
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
}

describe("practice window", () => {
    test("the same number gives the reference's problem, answers and solution", async () => {
        const { page, log } = await openPage(shared.browser, url);
        await page.click("#practice-menu");
        for (const number of ["1", "6", "29", "4000000000"]) {
            await typeInto(page, "#practice-number", number);
            await page.click("#practice-solution");
            const shown = await view(page);
            const { problem } = await reference.ask(`problem ${number}`);
            assert.equal(shown.problem, `問題 ${number}\n${problem.text}`);
            assert.deepEqual(shown.captions, problem.asked.map((a) => `${a.label} ＝`));
            assert.ok(shown.solutionShown);
            assert.equal(shown.solution, `${problem.steps.join("\n\n")}\n\n${problem.answers.join("\n")}`);
        }
        await page.click("#practice-next");
        assert.equal((await view(page)).number, "4000000001");
        assert.equal((await view(page)).solutionShown, false);
        assertCleanLog(log);
        await page.close();
    });

    test("check marks right, wrong and text that is no number", async () => {
        const { page, log } = await openPage(shared.browser, url);
        await page.click("#practice-menu");
        const { problem } = await reference.ask("problem 1");
        assert.ok(problem.asked.length >= 2);
        await typeInto(page, "#practice-answer-1", problem.asked[0].answer);
        await typeInto(page, "#practice-answer-2", "abc");
        await page.click("#practice-check");
        const marks = (await view(page)).marks;
        assert.equal(marks[0], "✓");
        assert.equal(marks[1], "数値ではありません");
        await typeInto(page, "#practice-answer-1", "1e30");
        assert.equal((await view(page)).marks[0], "", "an edit takes the mark away");
        await page.click("#practice-check");
        assert.equal((await view(page)).marks[0], "✗");
        assertCleanLog(log);
        await page.close();
    });

    test("explore sets up the main window as the problem gives it", async () => {
        const { page, log } = await openPage(shared.browser, url);
        await page.click("#practice-menu");
        await typeInto(page, "#practice-number", "2");
        await page.click("#practice-explore");
        const { problem } = await reference.ask("problem 2");
        const boxes = await page.evaluate(() =>
            ["area", "permittivity", "diffusion-potential", "donor-density", "acceptor-density", "voltage"].map(
                (id) => document.getElementById(id).value,
            ),
        );
        assert.deepEqual(boxes, problem.setup.boxes);
        const checked = await page.evaluate((id) => document.getElementById(id).checked, problem.setup.bias);
        assert.ok(checked);
        const chart = await page.evaluate(() => ({
            shown: !document.getElementById("characteristics-window").hidden,
            semiconductor: document.getElementById("characteristics-semiconductor").selectedIndex,
            temperature: document.getElementById("characteristics-temperature").value,
        }));
        assert.deepEqual(chart, { shown: true, semiconductor: problem.setup.semiconductor, temperature: problem.setup.temperature });
        assertCleanLog(log);
        await page.close();
    });

    test("a worksheet of ten problems prints on nine A4 portrait pages", async () => {
        const { page, log } = await openPage(shared.browser, url);
        const built = await page.evaluate(() => globalThis.Depletion.practice.buildWorksheet(10, 7));
        assert.equal(built, 4 + 5);
        const sizes = pageSizes(Buffer.from(await page.pdf({ format: "A4" })));
        assert.deepEqual(sizes, Array(9).fill("596 × 842"));
        assertCleanLog(log);
        await page.close();
    });
});
