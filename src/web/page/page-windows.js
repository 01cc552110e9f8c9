// The in-page windows beside the main window: help, version, the guide and
// characteristics. Not modal; each is raised by a click, moved by its title
// bar (which stays reachable) and closed by its close button or Escape. The
// help and version windows make their contents from the core's texts on first
// showing, as on the desktop, and again after a change of language.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);

    const helpWindow = $("help-window");
    const versionWindow = $("version-window");
    const guideWindow = $("guide-window");
    const characteristicsWindow = $("characteristics-window");
    const practiceWindow = $("practice-window");
    let topWindow = 20;

    function buildHelpWindow(client) {
        const memo = document.createElement("textarea");
        memo.id = "help-text";
        memo.spellcheck = false;
        memo.setAttribute("aria-labelledby", "help-window-title");
        memo.value = Depletion.core.callText("depletion_help_text");
        client.append(memo);
    }

    function buildVersionWindow(client) {
        ["VersionMaker", "VersionDate", "VersionNumber"].forEach((name, i) => {
            const label = document.createElement("span");
            label.id = `version-line-${i + 1}`;
            label.className = "label";
            label.textContent = Depletion.core.callText("depletion_text", name);
            client.append(label);
        });
    }

    // The guide's paragraphs as the core writes them (plain text, a blank line
    // between each two), in a box that scrolls by keyboard too.
    function buildGuideWindow(client) {
        const text = document.createElement("div");
        text.id = "guide-text";
        text.tabIndex = 0;
        text.setAttribute("aria-labelledby", "guide-window-title");
        for (const paragraph of Depletion.core.callText("depletion_guide_text").split("\n\n")) {
            const p = document.createElement("p");
            p.textContent = paragraph;
            text.append(p);
        }
        client.append(text);
    }

    function buildWindow(win, client) {
        if (win === helpWindow) buildHelpWindow(client);
        else if (win === guideWindow) buildGuideWindow(client);
        else buildVersionWindow(client);
    }

    function show(win) {
        const client = win.querySelector(".window-client");
        if (client && !client.hasChildNodes()) buildWindow(win, client);
        win.hidden = false;
        win.style.zIndex = String(++topWindow);
        win.querySelector(".window-close").focus();
    }

    // The help and version windows made again in the language now in use:
    // at once if shown, else on their next showing.
    function languageChanged() {
        for (const win of [helpWindow, versionWindow, guideWindow]) {
            const client = win.querySelector(".window-client");
            if (!client.hasChildNodes()) continue;
            client.replaceChildren();
            if (!win.hidden) buildWindow(win, client);
        }
    }

    for (const win of [helpWindow, versionWindow, guideWindow, characteristicsWindow, practiceWindow]) {
        const closeButton = win.querySelector(".window-close");
        closeButton.addEventListener("click", () => {
            win.hidden = true;
        });
        win.addEventListener("keydown", (e) => {
            if (e.key === "Escape") {
                win.hidden = true;
                e.stopPropagation();
            }
        });
        win.addEventListener("pointerdown", () => {
            win.style.zIndex = String(++topWindow);
        });
        const title = win.querySelector(".window-title");
        title.addEventListener("pointerdown", (e) => {
            // On a narrow screen the windows lie in the page's column, not moved.
            if (e.button !== 0 || e.target === closeButton || Depletion.screen.narrow()) return;
            // The pointer in the page's unscaled pixels (the page may be fitted to the screen).
            const scale = Depletion.screen.scale();
            const startX = e.clientX / scale - win.offsetLeft;
            const startY = e.clientY / scale - win.offsetTop;
            title.setPointerCapture(e.pointerId);
            const move = (m) => {
                // The title bar stays reachable (in the page's coordinates, which
                // a window below the main window scrolls to).
                const x = Math.min(
                    Math.max(m.clientX / scale - startX, 40 - win.offsetWidth),
                    (window.scrollX + window.innerWidth) / scale - 40,
                );
                const y = Math.min(
                    Math.max(m.clientY / scale - startY, 0),
                    (window.scrollY + window.innerHeight) / scale - 20,
                );
                win.style.left = `${x}px`;
                win.style.top = `${y}px`;
            };
            const end = () => {
                title.removeEventListener("pointermove", move);
                title.removeEventListener("pointerup", end);
                title.removeEventListener("pointercancel", end);
            };
            title.addEventListener("pointermove", move);
            title.addEventListener("pointerup", end);
            title.addEventListener("pointercancel", end);
            e.preventDefault();
        });
    }

    // F1 in the characteristics or practice window opens the guide, as on the desktop.
    for (const win of [characteristicsWindow, practiceWindow]) {
        win.addEventListener("keydown", (e) => {
            if (e.key !== "F1") return;
            e.preventDefault();
            show(guideWindow);
        });
    }

    Depletion.windows = Object.freeze({
        help: helpWindow,
        version: versionWindow,
        guide: guideWindow,
        characteristics: characteristicsWindow,
        practice: practiceWindow,
        show,
        languageChanged,
    });
})();
