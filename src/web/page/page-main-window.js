// The main window's view in the browser: it forwards the user's events (buttons,
// radio buttons, menu items, typing) to the core by name, then mirrors the core's
// state (box texts, menu check marks, radio buttons) and shows what the handler
// asked for: the message boxes in order, the help, version and characteristics
// windows. No handler's logic lives here.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);

    // In the order of the core's box indices.
    const boxes = [
        "area",
        "permittivity",
        "diffusion-potential",
        "donor-density",
        "acceptor-density",
        "voltage",
        "n-width",
        "p-width",
        "width",
        "capacitance",
    ].map($);
    // Element ids by the keys of the core's state; the submenu's item shows its
    // check mark as data-checked, the others as their aria-checked.
    const menuChecks = { schottkyMenu: "schottky-menu", pn: "pn", schottkyP: "schottky-p", schottkyN: "schottky-n" };
    const radioButtons = {
        forwardBias: "forward-bias",
        reverseBias: "reverse-bias",
        metalAbove: "metal-above",
        metalBelow: "metal-below",
    };
    let characteristics = null; // the characteristics window's hooks, once the core runs

    function mirror() {
        const state = Depletion.core.state();
        state.boxes.forEach((text, i) => {
            if (boxes[i].value !== text) boxes[i].value = text;
        });
        for (const [key, id] of Object.entries(menuChecks)) {
            const attribute = key === "schottkyMenu" ? "data-checked" : "aria-checked";
            $(id).setAttribute(attribute, String(state.checked[key]));
        }
        for (const [key, id] of Object.entries(radioButtons)) {
            const radio = $(id);
            const s = state.radioButtons[key];
            radio.checked = s.checked;
            radio.disabled = !s.enabled;
        }
    }

    // The decimal separator of the user's locale, as the desktop takes it. The
    // browser loads its locale data for this (tens of milliseconds), so the core
    // starts with "." and learns the user's separator right after the first
    // frame, or before the first event that comes sooner.
    let separatorKnown = false;
    function learnDecimalSeparator() {
        if (separatorKnown || !Depletion.core.module) return;
        separatorKnown = true;
        const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
        if (part && part.value !== ".") Depletion.core.setDecimalSeparator(part.value);
    }

    // A user's event: the core runs it with the user's decimal separator.
    function dispatch(event) {
        if (!Depletion.core.module || Depletion.dialogs.isOpen()) return;
        learnDecimalSeparator();
        run(event);
    }

    // Runs an event in the core, then brings the page up to date with it.
    function run(event) {
        Depletion.core.handle(event);
        update();
    }

    // A set-up (a file's text, or a link's fragment) replayed through the
    // core's handlers; one message if it cannot be read.
    function applySetUp(text, fragment, fileName = "") {
        if (!Depletion.core.module || Depletion.dialogs.isOpen()) return false;
        learnDecimalSeparator();
        const applied = Depletion.core.applySetUp(text, fragment, fileName);
        update();
        // A set-up that has the characteristics window closed closes it.
        const win = $("characteristics-window");
        if (applied && !win.hidden && !JSON.parse(Depletion.core.callText("depletion_chart_state")).shown) {
            win.hidden = true;
        }
        return applied;
    }

    // The page mirrors the core after its handlers ran and shows what they asked for.
    function update() {
        const { core, dialogs, windows } = Depletion;
        mirror();
        characteristics?.refresh();
        for (const request of core.takeRequests()) {
            if (request.kind === "helpWindow") windows.show(windows.help);
            else if (request.kind === "versionWindow") windows.show(windows.version);
            else if (request.kind === "characteristicsWindow") characteristics?.open();
            else if (request.kind === "practiceWindow") Depletion.practice?.open(request.number);
            else dialogs.queue(request);
        }
        dialogs.showNext();
    }

    for (const element of document.querySelectorAll("#client [data-event]")) {
        const event = element.dataset.event;
        // A radio button reports the user's checking it; the core decides.
        element.addEventListener(element.type === "radio" ? "change" : "click", () => dispatch(event));
    }

    boxes.forEach((box, i) => {
        box.addEventListener("input", () => {
            if (!Depletion.core.module) return;
            Depletion.core.setBoxText(i, box.value);
            characteristics?.refresh();
        });
    });

    // The core has just started: what was typed before it was ready goes to it
    // first, then its "start" event, as on the desktop. The characteristics
    // window follows the main window from then on.
    function start(characteristicsHooks) {
        characteristics = characteristicsHooks;
        const initial = Depletion.core.state().boxes;
        boxes.forEach((box, i) => {
            if (box.value !== initial[i]) Depletion.core.setBoxText(i, box.value);
        });
        run("start"); // reads and writes no number: the separator can wait
    }

    Depletion.mainWindow = Object.freeze({ start, dispatch, learnDecimalSeparator, applySetUp });
})();
