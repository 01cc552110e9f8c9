// The page's script: the view of the main window in the browser. It forwards
// the user's events to the core (WebAssembly) by name, then mirrors the core's
// state (box texts, menu check marks, radio buttons) and shows what the handler
// asked for: the message boxes in order, the help and version windows. It draws
// the panel for the core. No handler's logic lives here.
"use strict";

(() => {
    const $ = (id) => document.getElementById(id);

    // --- Canvases ---------------------------------------------------------------

    // What the panel's and the plots' painters share: the font their canvas's
    // style gives, measured with the canvas's own text measuring (widths rounded
    // with `round`, kept for the texts drawn again and again), and the colours
    // the core names, system colours included.
    class CanvasFont {
        constructor(canvas, round) {
            const style = getComputedStyle(canvas);
            const rootStyle = getComputedStyle(document.documentElement);
            this.size = parseFloat(style.fontSize);
            this.family = style.fontFamily;
            this.systemColors = {
                8: rootStyle.getPropertyValue("--window-text").trim(),
                15: rootStyle.getPropertyValue("--button-face").trim(),
            };
            this.measuring = document.createElement("canvas").getContext("2d");
            this.measuring.font = this.at(1);
            const metrics = this.measuring.measureText("あ");
            const ascent = metrics.fontBoundingBoxAscent ?? this.size * 0.88;
            const descent = metrics.fontBoundingBoxDescent ?? this.size * 0.12;
            this.ascent = Math.round(ascent);
            this.height = Math.round(ascent) + Math.round(descent);
            this.round = round;
            this.widths = new Map();
        }

        // The CSS font at a device pixel ratio.
        at(ratio) {
            return `${this.size * ratio}px ${this.family}`;
        }

        width(text) {
            let width = this.widths.get(text);
            if (width === undefined) {
                width = this.round(this.measuring.measureText(text).width);
                if (this.widths.size > 512) this.widths.clear();
                this.widths.set(text, width);
            }
            return width;
        }

        // 0x00BBGGRR, or a system colour by its index with the top bit set.
        color(value) {
            if (value & 0x80000000) return this.systemColors[value & 0xff] || this.systemColors[15];
            return `rgb(${value & 0xff},${(value >>> 8) & 0xff},${(value >>> 16) & 0xff})`;
        }
    }

    // --- The panel ---------------------------------------------------------------

    // The core draws in panel pixels; a logical pixel k covers the device pixels
    // from round(k * ratio) to round((k + 1) * ratio), so every pixel is a solid
    // block at any ratio and one-pixel lines stay sharp. What was drawn since the
    // panel was last covered whole is kept, to draw it again at a new ratio.
    class PanelPainter {
        constructor(canvas) {
            this.canvas = canvas;
            this.context = canvas.getContext("2d", { alpha: true });
            this.size = canvas.width;  // logical pixels
            this.font = new CanvasFont(canvas, Math.round);
            this.log = [];
            this.ratio = 0;
            this.fitToRatio();
        }

        edge(k) {
            return Math.round(k * this.ratio);
        }

        // Called by the core.
        fill(left, top, right, bottom, color) {
            if (this.log) {
                if (left === 0 && top === 0 && right === this.size && bottom === this.size) this.log.length = 0;
                this.log.push([0, left, top, right, bottom, color]);
                if (this.log.length > 100000) this.log = null;  // beyond that a new ratio scales the picture
            }
            this.paintFill(left, top, right, bottom, color);
        }

        drawText(x, y, text, color) {
            if (this.log) this.log.push([1, x, y, text, color]);
            this.paintText(x, y, text, color);
        }

        textWidth(text) {
            return this.font.width(text);
        }

        fontHeight() {
            return this.font.height;
        }

        // Every pixel transparent again, as before anything was drawn (the core
        // draws the panel anew in another language from here).
        clear() {
            if (this.log) this.log.length = 0;
            this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        }

        paintFill(left, top, right, bottom, color) {
            const c = this.context;
            c.fillStyle = this.font.color(color);
            const x = this.edge(left);
            const y = this.edge(top);
            c.fillRect(x, y, this.edge(right) - x, this.edge(bottom) - y);
        }

        paintText(x, y, text, color) {
            const c = this.context;
            c.fillStyle = this.font.color(color);
            c.fillText(text, this.edge(x), this.edge(y + this.font.ascent));
        }

        // The picture at the screen's pixel ratio: drawn again from the log, or
        // scaled when the log was given up.
        fitToRatio() {
            const ratio = window.devicePixelRatio || 1;
            if (ratio === this.ratio) return;
            const old = this.ratio ? this.copy() : null;
            this.ratio = ratio;
            const pixels = this.edge(this.size);
            this.canvas.width = pixels;
            this.canvas.height = pixels;
            const c = this.context;
            c.font = this.font.at(ratio);
            c.textBaseline = "alphabetic";
            if (this.log) {
                for (const op of this.log) {
                    if (op[0] === 0) this.paintFill(op[1], op[2], op[3], op[4], op[5]);
                    else this.paintText(op[1], op[2], op[3], op[4]);
                }
            } else if (old) {
                c.imageSmoothingEnabled = false;
                c.drawImage(old, 0, 0, pixels, pixels);
            }
        }

        copy() {
            const copy = document.createElement("canvas");
            copy.width = this.canvas.width;
            copy.height = this.canvas.height;
            copy.getContext("2d").drawImage(this.canvas, 0, 0);
            return copy;
        }
    }

    // --- The core --------------------------------------------------------------------

    let core = null;
    let chart = null;  // the characteristics window (depletion-chart.js)
    const boxes = [];
    for (let i = 1; i <= 10; ++i) boxes.push($(`Edit${i}`));
    const menuChecks = ["N2", "N3", "N4", "N5"];
    const radioButtons = ["RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"];

    function callText(name, ...args) {
        return core.ccall(name, "string", args.map((a) => (typeof a === "number" ? "number" : "string")), args);
    }

    // A text of any length (a box text, a table of texts) goes through the heap,
    // not the stack: use(pointer) gets it as a C string for the time of the call.
    function withCString(text, use) {
        const size = core.lengthBytesUTF8(text) + 1;
        const pointer = core._malloc(size);
        try {
            core.stringToUTF8(text, pointer, size);
            return use(pointer);
        } finally {
            core._free(pointer);
        }
    }

    function setBoxText(index, text) {
        withCString(text, (pointer) => core._depletion_set_box_text(index, pointer));
    }

    function mirror() {
        const state = JSON.parse(callText("depletion_state"));
        state.boxes.forEach((text, i) => {
            if (boxes[i].value !== text) boxes[i].value = text;
        });
        for (const name of menuChecks) {
            const attribute = name === "N2" ? "data-checked" : "aria-checked";
            $(name).setAttribute(attribute, String(state.checked[name]));
        }
        for (const name of radioButtons) {
            const radio = $(name);
            const s = state.radioButtons[name];
            radio.checked = s.checked;
            radio.disabled = !s.enabled;
        }
    }

    // A user's event: the core runs it with the user's decimal separator.
    function dispatch(event) {
        if (!core || messageBox.open) return;
        learnDecimalSeparator();
        run(event);
    }

    // Runs an event in the core, then brings the page up to date with it.
    function run(event) {
        core.ccall("depletion_handle", "number", ["string"], [event]);
        mirror();
        chart?.refresh();
        for (const request of JSON.parse(callText("depletion_take_requests"))) {
            if (request.kind === "helpWindow") showWindow(helpWindow);
            else if (request.kind === "versionWindow") showWindow(versionWindow);
            else if (request.kind === "characteristicsWindow") chart?.open();
            else messageQueue.push(request);
        }
        showNextMessage();
    }

    // --- Message boxes: modal, shown one after the other ---------------------------------

    const messageBox = $("MessageBox");
    const messageQueue = [];
    let focusBeforeMessages = null;

    function showNextMessage() {
        if (messageBox.open) return;
        const next = messageQueue.shift();
        if (!next) {
            if (focusBeforeMessages && document.contains(focusBeforeMessages)) focusBeforeMessages.focus();
            focusBeforeMessages = null;
            return;
        }
        if (!focusBeforeMessages) focusBeforeMessages = document.activeElement;
        $("MessageBox-title").textContent = next.title;
        $("MessageBox-text").textContent = next.text;
        messageBox.showModal();
        $("MessageBox-ok").focus();
    }

    $("MessageBox-ok").addEventListener("click", () => messageBox.close());
    messageBox.addEventListener("close", () => showNextMessage());

    // --- The help and version windows: movable, not modal --------------------------------

    const helpWindow = $("Form2");
    const versionWindow = $("Form3");
    const chartWindow = $("Form4");
    let topWindow = 20;

    function buildHelpWindow(client) {
        const memo = document.createElement("textarea");
        memo.id = "Memo1";
        memo.spellcheck = false;
        memo.setAttribute("aria-labelledby", "Form2-title");
        memo.value = callText("depletion_help_text");
        client.append(memo);
    }

    function buildVersionWindow(client) {
        ["VersionMaker", "VersionDate", "VersionNumber"].forEach((name, i) => {
            const label = document.createElement("span");
            label.id = `VersionLabel${i + 1}`;
            label.className = "label";
            label.textContent = callText("depletion_text", name);
            client.append(label);
        });
    }

    function buildWindow(win, client) {
        (win === helpWindow ? buildHelpWindow : buildVersionWindow)(client);
    }

    function showWindow(win) {
        const client = win.querySelector(".window-client");
        if (client && !client.hasChildNodes()) buildWindow(win, client);
        win.hidden = false;
        win.style.zIndex = String(++topWindow);
        win.querySelector(".window-close").focus();
    }

    for (const win of [helpWindow, versionWindow, chartWindow]) {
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
            if (e.button !== 0 || e.target === closeButton) return;
            const startX = e.clientX - win.offsetLeft;
            const startY = e.clientY - win.offsetTop;
            title.setPointerCapture(e.pointerId);
            const move = (m) => {
                // The title bar stays reachable (in the page's coordinates, which
                // a window below the main window scrolls to).
                const x = Math.min(Math.max(m.clientX - startX, 40 - win.offsetWidth), window.scrollX + window.innerWidth - 40);
                const y = Math.min(Math.max(m.clientY - startY, 0), window.scrollY + window.innerHeight - 20);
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

    // --- Language ----------------------------------------------------------------------

    // The page opened in the language that depletion-language.js chose; the menu
    // "Language / 言語" switches at once and is remembered. The core's catalogue
    // changes first (it draws the panel again in the language), then every text
    // of the page is asked of it; the help and version windows are made anew.
    const language = globalThis.depletionLanguage;

    function useLanguage(code) {
        const json = code === "ja" ? "" : language.tableJson(code);
        return withCString(code, (c) => withCString(json, (table) => core._depletion_set_language(c, table))) === 1;
    }

    function chooseLanguage(code) {
        if (!core || messageBox.open || !language.known(code) || !useLanguage(code)) return;
        language.remember(code);
        language.show(code, (name) => callText("depletion_text", name));
        for (const win of [helpWindow, versionWindow]) {
            const client = win.querySelector(".window-client");
            if (!client.hasChildNodes()) continue;
            client.replaceChildren();
            if (!win.hidden) buildWindow(win, client);
        }
        document.dispatchEvent(new Event("depletion-language"));
    }

    // --- Menu bar: opened by click and keyboard ---------------------------------------------

    const menubar = $("MainMenu1");
    const topItems = [...menubar.querySelectorAll(":scope > .menu-host > .menubar-item")];

    function submenuOf(item) {
        const id = item.getAttribute("aria-controls");
        return id ? $(id) : null;
    }

    function itemsOf(menu) {
        return [...menu.querySelectorAll(":scope > .menu-item, :scope > .menu-host > .menu-item")];
    }

    function openMenu(item, focusFirst) {
        const menu = submenuOf(item);
        if (!menu) return;
        // Close the siblings' menus first.
        const parent = item.closest('[role="menu"], [role="menubar"]');
        for (const sibling of parent.querySelectorAll('[aria-expanded="true"]')) {
            if (sibling !== item && sibling.closest('[role="menu"], [role="menubar"]') === parent) closeMenu(sibling);
        }
        menu.hidden = false;
        item.setAttribute("aria-expanded", "true");
        if (focusFirst) itemsOf(menu)[0].focus();
    }

    function closeMenu(item) {
        const menu = submenuOf(item);
        if (!menu || menu.hidden) return;
        for (const open of menu.querySelectorAll('[aria-expanded="true"]')) closeMenu(open);
        menu.hidden = true;
        item.setAttribute("aria-expanded", "false");
    }

    function closeAllMenus() {
        for (const item of topItems) closeMenu(item);
    }

    function anyMenuOpen() {
        return topItems.some((item) => item.getAttribute("aria-expanded") === "true");
    }

    function setRovingFocus(item) {
        for (const top of topItems) top.tabIndex = top === item ? 0 : -1;
        item.focus();
    }

    // Where the focus was before the menu bar took it, to go back there when a
    // choice is made or the menu bar is left with Escape, as on the desktop.
    let focusBeforeMenu = null;
    menubar.addEventListener("focusin", (e) => {
        if (!menubar.contains(e.relatedTarget)) focusBeforeMenu = e.relatedTarget;
    });

    function leaveMenubar() {
        closeAllMenus();
        const back = focusBeforeMenu;
        focusBeforeMenu = null;
        if (back && document.contains(back) && !menubar.contains(back)) back.focus();
        else if (menubar.contains(document.activeElement)) document.activeElement.blur();
    }

    function activate(item) {
        const { event, language: code } = item.dataset;
        if (!event && !code) return;
        leaveMenubar();
        if (event) dispatch(event);
        else chooseLanguage(code);
    }

    for (const item of menubar.querySelectorAll('[role^="menuitem"]')) {
        item.addEventListener("click", (e) => {
            e.stopPropagation();
            if (submenuOf(item)) {
                const topLevel = topItems.includes(item);
                if (item.getAttribute("aria-expanded") === "true" && topLevel) closeAllMenus();
                else openMenu(item, false);
                if (topLevel) setRovingFocus(item);
            } else {
                activate(item);
            }
        });
        item.addEventListener("mouseenter", () => {
            if (topItems.includes(item)) {
                if (anyMenuOpen() && submenuOf(item)) {
                    closeAllMenus();
                    openMenu(item, false);
                    setRovingFocus(item);
                } else if (anyMenuOpen()) {
                    closeAllMenus();
                }
            } else {
                const parent = item.closest('[role="menu"]');
                for (const open of parent.querySelectorAll(':scope > .menu-host > [aria-expanded="true"]')) {
                    if (open !== item) closeMenu(open);
                }
                if (submenuOf(item)) openMenu(item, false);
                item.focus();
            }
        });
    }

    menubar.addEventListener("keydown", (e) => {
        const item = e.target.closest('[role^="menuitem"]');
        if (!item) return;
        const topLevel = topItems.includes(item);
        const menu = item.closest('[role="menu"]');
        const siblings = topLevel ? topItems : itemsOf(menu);
        const index = siblings.indexOf(item);
        const move = (delta) => {
            const next = siblings[(index + delta + siblings.length) % siblings.length];
            if (topLevel) {
                const wasOpen = anyMenuOpen();
                closeAllMenus();
                setRovingFocus(next);
                if (wasOpen && submenuOf(next)) openMenu(next, true);
            } else {
                next.focus();
            }
        };
        const parentItem = menu ? $(menu.getAttribute("aria-labelledby")) : null;
        let handled = true;
        switch (e.key) {
            case "ArrowRight":
                if (!topLevel && submenuOf(item)) openMenu(item, true);
                else if (topLevel) move(1);
                else {
                    // Out of a menu to the next item of the menu bar.
                    const top = topItems.find((t) => t.getAttribute("aria-expanded") === "true") || topItems[0];
                    const i = topItems.indexOf(top);
                    closeAllMenus();
                    const next = topItems[(i + 1) % topItems.length];
                    setRovingFocus(next);
                    if (submenuOf(next)) openMenu(next, true);
                }
                break;
            case "ArrowLeft":
                if (topLevel) move(-1);
                else if (parentItem && !topItems.includes(parentItem)) {
                    closeMenu(parentItem);
                    parentItem.focus();
                } else {
                    const i = topItems.indexOf(parentItem);
                    closeAllMenus();
                    const previous = topItems[(i - 1 + topItems.length) % topItems.length];
                    setRovingFocus(previous);
                    if (submenuOf(previous)) openMenu(previous, true);
                }
                break;
            case "ArrowDown":
                if (topLevel) {
                    if (submenuOf(item)) openMenu(item, true);
                } else move(1);
                break;
            case "ArrowUp":
                if (topLevel) {
                    if (submenuOf(item)) {
                        openMenu(item, false);
                        const items = itemsOf(submenuOf(item));
                        items[items.length - 1].focus();
                    }
                } else move(-1);
                break;
            case "Home":
                siblings[0].focus();
                break;
            case "End":
                siblings[siblings.length - 1].focus();
                break;
            case "Enter":
            case " ":
                if (submenuOf(item)) openMenu(item, true);
                else activate(item);
                break;
            case "Escape":
                if (parentItem) {
                    closeMenu(parentItem);
                    parentItem.focus();
                } else {
                    leaveMenubar();
                }
                break;
            case "Tab":
                closeAllMenus();
                handled = false;
                break;
            default:
                handled = false;
        }
        if (handled) {
            e.preventDefault();
            e.stopPropagation();
        }
    });

    document.addEventListener("pointerdown", (e) => {
        if (!menubar.contains(e.target)) closeAllMenus();
    });

    // F10 opens the menu bar, as on the desktop.
    document.addEventListener("keydown", (e) => {
        if (e.key === "F10" && !e.altKey && !e.ctrlKey && !e.metaKey && !messageBox.open) {
            e.preventDefault();
            closeAllMenus();
            setRovingFocus(topItems[0]);
        }
    });

    // --- Controls ---------------------------------------------------------------------

    for (const element of document.querySelectorAll("#client [data-event]")) {
        const event = element.dataset.event;
        // A radio button reports the user's checking it; the core decides.
        element.addEventListener(element.type === "radio" ? "change" : "click", () => dispatch(event));
    }

    boxes.forEach((box, i) => {
        box.addEventListener("input", () => {
            if (!core) return;
            setBoxText(i, box.value);
            chart?.refresh();
        });
    });

    // --- Start ----------------------------------------------------------------------------

    // The decimal separator of the user's locale, as the desktop takes it. The
    // browser loads its locale data for this (tens of milliseconds), so the core
    // starts with "." and learns the user's separator right after the first
    // frame, or before the first event that comes sooner.
    let separatorKnown = false;
    function learnDecimalSeparator() {
        if (separatorKnown || !core) return;
        separatorKnown = true;
        const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
        if (part && part.value !== ".") core.ccall("depletion_set_decimal_separator", null, ["string"], [part.value]);
    }

    const painter = new PanelPainter($("Panel"));
    // A zoom or another screen: both canvases at the new ratio.
    const fitToRatio = () => {
        painter.fitToRatio();
        chart?.fitToRatio();
    };
    const watchRatio = () => {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener("change", () => {
            fitToRatio();
            watchRatio();
        }, { once: true });
    };
    watchRatio();
    window.addEventListener("resize", fitToRatio);  // a zoom resizes the viewport too

    createDepletionCore().then((module) => {
        core = module;
        core.panel = painter;
        core.ccall("depletion_start", null, ["string"], ["."]);
        if (language.code !== "ja") useLanguage(language.code);  // the page shows it already
        chart = window.DepletionChart?.attach(core, { callText, withCString, CanvasFont, showWindow, blocked: () => messageBox.open }) ?? null;
        // What was typed before the core was ready goes to it first.
        const initial = JSON.parse(callText("depletion_state")).boxes;
        boxes.forEach((box, i) => {
            if (box.value !== initial[i]) setBoxText(i, box.value);
        });
        run("start");  // reads and writes no number: the separator can wait
        document.documentElement.dataset.ready = "true";
        // For the benchmark: when the page began to work, and its next frame.
        performance.mark("depletion-ready");
        requestAnimationFrame(() => {
            performance.mark("depletion-ready-frame");
            setTimeout(learnDecimalSeparator, 0);
        });
    });
})();
