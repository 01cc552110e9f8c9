// The installable page: served over HTTP it offers its web app manifest and a
// service worker that caches its files, so that the page opens again with the
// server gone; a new build (other files) brings a new worker and cache. From a
// folder (file://), where the other tests open it, nothing of this runs.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { test } from "node:test";
import { assertCleanLog, launchBrowser, openPage } from "./browser.mjs";

const site = process.env.DEPLETION_SITE;
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

const notFound = [];

// The site on 127.0.0.1 (a secure context, as HTTPS would be), its own files only.
function serve() {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
        const file = join(site, path === "" ? "index.html" : path);
        if (!file.startsWith(site) || !existsSync(file)) {
            notFound.push(path);
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream" });
        response.end(readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

test("over HTTP the page has a manifest and a service worker, and opens again offline", async () => {
    const server = await serve();
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const { browser, close } = await launchBrowser();
    try {
        const { page, log } = await openPage(browser, url);
        // The page may fetch nothing itself (its security policy): the test reads
        // the manifest it links, as the browser does.
        const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href ?? null);
        assert.ok(href, "a manifest is linked");
        const manifest = await (await fetch(href)).json();
        assert.equal(manifest.short_name, "Depletion");
        assert.equal(manifest.start_url, "./index.html");
        assert.deepEqual(
            manifest.icons.map((i) => i.sizes),
            ["192x192", "512x512"],
        );
        const cached = await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            const names = await caches.keys();
            const cache = await caches.open(names.find((n) => n.startsWith("depletion-")));
            return (await cache.keys()).map((r) => new URL(r.url).pathname);
        });
        for (const file of [
            "/index.html",
            "/depletion-core.js",
            "/page-start.js",
            "/depletion.css",
            "/depletion-192.png",
        ])
            assert.ok(cached.includes(file), `${file} is cached`);
        // Chromium asks any server for /favicon.ico on its own; the page asks for nothing missing.
        assert.deepEqual(
            notFound.filter((p) => p !== "favicon.ico"),
            [],
        );
        assertCleanLog({
            ...log,
            console: log.console.filter((m) => !(notFound.includes("favicon.ico") && m.includes("404"))),
        });

        // The server gone: the page opens from the cache and its core runs.
        await new Promise((resolve) => server.close(resolve));
        server.closeAllConnections?.();
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 20000 });
        assert.ok(await page.$("#apply-voltage"), "the main window is there");
    } finally {
        server.close();
        await close();
    }
});

test("from a folder the page neither links a manifest nor registers a worker", async () => {
    const { browser, close } = await launchBrowser();
    try {
        const { page, log } = await openPage(browser, `file://${join(site, "index.html")}`);
        assert.equal(await page.$('link[rel="manifest"]'), null);
        assertCleanLog(log);
    } finally {
        await close();
    }
});

// The worker made again over a copy of the site with one file changed, as the
// build makes it: another cache name, so browsers fetch the new files.
test("the worker's cache is named by the files' contents", () => {
    const cacheOf = (text) => text.match(/const CACHE = "depletion-([0-9a-f]{16})"/)?.[1];
    const worker = readFileSync(join(site, "depletion-service-worker.js"), "utf8");
    assert.ok(cacheOf(worker), "a cache name made from a digest");
    const files = JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1]);
    for (const file of files.filter((f) => f !== "./")) assert.ok(existsSync(join(site, file)), `${file} exists`);
    assert.ok(files.includes("index.html") && files.includes("depletion-core.js"));

    const copy = mkdtempSync(join(tmpdir(), "depletion-site-"));
    try {
        cpSync(site, copy, { recursive: true });
        const make = () => {
            const root = new URL("../../", import.meta.url).pathname;
            execFileSync("python3", [
                join(root, "scripts/make-service-worker.py"),
                join(root, "src/web/page/depletion-service-worker.js.in"),
                copy,
                join(copy, "worker.js"),
                ...files.filter((f) => f !== "./"),
            ]);
            return cacheOf(readFileSync(join(copy, "worker.js"), "utf8"));
        };
        assert.equal(make(), cacheOf(worker), "the same files, the same cache");
        appendFileSync(join(copy, "depletion.css"), "\n/* changed */\n");
        assert.notEqual(make(), cacheOf(worker), "a changed file, a new cache");
    } finally {
        rmSync(copy, { recursive: true, force: true });
    }
});
