// The page's language, chosen before the first frame: "?lang=ja" or "?lang=en"
// in the address decides for that visit; otherwise the choice the user made in
// the menu "Language / 言語" (the browser's local storage keeps that choice and
// nothing else); otherwise the browser's preferred languages: Japanese when the
// first of them is Japanese, English otherwise, as the desktop reads the
// system's. The page is made in Japanese; in another language every element
// marked with data-text (data-text-aria-label for its accessible name) takes
// that language's text from its table (scripts/translation-table.py, loaded
// just before this script). From then on the page asks the core, whose
// catalogue the same table becomes, for every text; the menu "Language / 言語"
// switches at once (choose) and is remembered.
"use strict";

(globalThis.Depletion ??= {}).language = (() => {
    const storageKey = "depletion.language";
    const tables = globalThis.depletionTexts || {};
    const known = (code) => code === "ja" || Object.prototype.hasOwnProperty.call(tables, code);

    // Storage may be refused (a browser's privacy settings, some file:// pages):
    // the choice then lasts for the visit.
    function remembered() {
        try {
            return localStorage.getItem(storageKey);
        } catch {
            return null;
        }
    }

    function remember(code) {
        try {
            localStorage.setItem(storageKey, code);
        } catch {
            // The choice lasts for the visit.
        }
    }

    function fromSystem() {
        const first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
        return /^ja(?:[-_]|$)/i.test(first) ? "ja" : "en";
    }

    function chosen() {
        const asked = new URLSearchParams(location.search).get("lang");
        if (asked && known(asked)) return asked;
        const kept = remembered();
        if (kept && known(kept)) return kept;
        const system = fromSystem();
        return known(system) ? system : "ja"; // Japanese without the table
    }

    // Every marked element, the title, the language attribute and the check
    // marks of the language menu, with the texts that textOf(name) gives.
    function show(code, textOf) {
        for (const element of document.querySelectorAll("[data-text]")) {
            const text = textOf(element.dataset.text);
            if (text && element.textContent !== text) element.textContent = text;
        }
        for (const element of document.querySelectorAll("[data-text-aria-label]")) {
            const text = textOf(element.dataset.textAriaLabel);
            if (text) element.setAttribute("aria-label", text);
        }
        document.title = textOf("PageTitle") || document.title;
        document.documentElement.lang = code;
        for (const item of document.querySelectorAll("[data-language]"))
            item.setAttribute("aria-checked", String(item.dataset.language === code));
    }

    const code = chosen();
    if (code !== "ja") show(code, (name) => tables[code][name]);

    const tableJson = (language) => JSON.stringify(tables[language] || {});

    // The core's catalogue in that language (it draws the panel again in it).
    function use(language) {
        return globalThis.Depletion.core.setLanguage(language, language === "ja" ? "" : tableJson(language));
    }

    // The user's choice: the core's catalogue changes first, then every text of
    // the page is asked of it and the help and version windows are made anew.
    function choose(language) {
        const { core, dialogs, windows } = globalThis.Depletion;
        if (!core.module || dialogs.isOpen() || !known(language) || !use(language)) return;
        remember(language);
        show(language, (name) => core.callText("depletion_text", name));
        windows.languageChanged();
        document.dispatchEvent(new Event("depletion-language"));
    }

    return Object.freeze({
        // The language the page opened in.
        code,
        // The table of a language other than Japanese, as JSON for the core.
        tableJson,
        known,
        use,
        choose,
    });
})();
