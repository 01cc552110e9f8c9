// ESLint for the page's scripts, the browser tests and the web benchmark, run
// from the project's root by CTest's web.lint:
//   tests/web/node_modules/.bin/eslint -c tests/web/eslint.config.mjs src/web/page tests/web bench
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["**/node_modules/**"] },
    js.configs.recommended,
    // Leaving out a property by rest destructuring ({ revision, ...view }) is how
    // an object is copied without it.
    { rules: { "no-unused-vars": ["error", { ignoreRestSiblings: true }] } },
    {
        // The page: classic scripts in the browser, sharing the one namespace
        // Depletion through globalThis; the core's factory comes from depletion-core.js.
        files: ["src/web/page/**/*.js"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "script",
            globals: { ...globals.browser, createDepletionCore: "readonly" },
        },
        rules: { strict: ["error", "global"] },
    },
    {
        // The tests and benchmarks: ES modules in Node.js, with callbacks that
        // puppeteer runs in the page.
        files: ["tests/web/**/*.mjs", "bench/**/*.mjs"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "module",
            globals: { ...globals.node, ...globals.browser },
        },
    },
];
