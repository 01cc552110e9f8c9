// The characteristics window of the page: the view of the core's characteristics
// model. It forwards the user's events in the window to the core by control name,
// mirrors the window's state (status line, boxes, slider, log toggle, operating
// point, the values read from the 1/C² line) and paints the plots for the core on
// an HTML canvas. The chart's logic, its numbers and its texts are the core's.
// page-start.js attaches it once the core runs; the main window's view tells it
// when to open and when the main window has changed.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);

    // --- Downloads ------------------------------------------------------------------------

    function download(blob, name) {
        const url = URL.createObjectURL(blob);
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        // The download has taken the blob once the click's task has run.
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    // --- The window -----------------------------------------------------------------------

    // Once the core runs. Returns the hooks of the main window's view: open() on
    // the core's request, refresh() after each of its events, fitToRatio().
    function attach() {
        const core = Depletion.core;
        const module = core.module;
        const win = Depletion.windows.characteristics;
        const status = $("characteristics-status");
        const voltageBox = $("characteristics-voltage");
        const slider = $("characteristics-slider");
        const unit = $("characteristics-voltage-unit");
        const lowerBox = $("characteristics-lower");
        const upperBox = $("characteristics-upper");
        const logCheck = $("characteristics-log");
        const saveCsv = $("characteristics-save-csv");
        const saveImage = $("characteristics-save-image");
        const picture = $("characteristics-picture");
        const fitLines = [1, 2, 3, 4, 5].map((i) => $(`characteristics-fit-${i}`));
        const operating = {
            V: $("characteristics-operating-v"),
            dn: $("characteristics-operating-dn"),
            da: $("characteristics-operating-da"),
            d: $("characteristics-operating-d"),
            C: $("characteristics-operating-c"),
        };
        const painter = new Depletion.characteristics.PlotPainter(
            picture,
            new Depletion.canvas.CanvasFont(picture, Math.ceil),
        );
        module.chart = painter;

        let drawn = -1; // the revision of the state the plots were drawn for

        const setValue = (box, text) => {
            if (box.value !== text) box.value = text;
        };

        // Mirrors the core's state; draws the plots again if it changed (or if
        // asked, after a change of ratio or language).
        function mirror(redraw) {
            const state = JSON.parse(core.callText("depletion_chart_state"));
            status.textContent = state.status;
            setValue(voltageBox, state.voltage);
            setValue(lowerBox, state.lower);
            setValue(upperBox, state.upper);
            slider.max = String(state.slider.maximum);
            slider.value = String(state.slider.position);
            slider.disabled = !state.slider.enabled;
            // A screen reader says the voltage, not the step's number.
            slider.setAttribute("aria-valuetext", `${state.voltage} ${unit.textContent}`);
            logCheck.checked = state.log;
            for (const [name, cell] of Object.entries(operating)) cell.textContent = state.operating[name];
            fitLines.forEach((line, i) => {
                line.textContent = state.fit[i] ?? "";
            });
            win.classList.toggle("greyed", state.greyed);
            saveCsv.disabled = !state.hasSweep;
            saveImage.disabled = !state.hasSweep;
            if (redraw || state.revision !== drawn) {
                drawn = state.revision;
                module.ccall("depletion_chart_draw", null, ["number", "number"], [painter.width, painter.height]);
            }
        }

        function refresh(redraw = false) {
            if (!win.hidden) mirror(redraw);
        }

        // A user's event in the window, then the window mirrors the core.
        function send(control, value) {
            if (Depletion.dialogs.isOpen()) return;
            core.withCString(control, (c) => core.withCString(value, (v) => module._depletion_chart_event(c, v)));
            mirror(false);
        }

        voltageBox.addEventListener("input", () => send("VoltageBox", voltageBox.value));
        lowerBox.addEventListener("input", () => send("LowerBox", lowerBox.value));
        upperBox.addEventListener("input", () => send("UpperBox", upperBox.value));
        slider.addEventListener("input", () => send("VoltageSlider", slider.value));
        logCheck.addEventListener("change", () => send("LogCheck", String(logCheck.checked)));
        saveCsv.addEventListener("click", () => {
            const csv = core.callText("depletion_chart_csv");
            if (csv) download(new Blob([csv], { type: "text/csv;charset=utf-8" }), "depletion.csv");
        });
        saveImage.addEventListener("click", () => {
            picture.toBlob((blob) => {
                if (blob) download(blob, "depletion.png");
            }, "image/png");
        });

        // However the window is closed, the core stops following the main window.
        new MutationObserver(() => {
            if (win.hidden) module.ccall("depletion_chart_close", null, [], []);
        }).observe(win, { attributes: true, attributeFilter: ["hidden"] });

        // The page has switched the core's language and re-texted its captions:
        // the plots and the texts of the state are the core's, made again.
        document.addEventListener("depletion-language", () => refresh(true));

        // The first time it opens, the window goes beside the main window if the
        // page is wide enough, else below it: it follows the main window, so it
        // must not hide it. From then on it stays where the user put it.
        let placed = false;
        function place() {
            placed = true;
            const form = $("main-window");
            const gap = 8;
            if (document.documentElement.clientWidth >= form.offsetLeft + form.offsetWidth + gap + win.offsetWidth) {
                win.style.left = `${form.offsetLeft + form.offsetWidth + gap}px`;
                win.style.top = `${form.offsetTop}px`;
            } else {
                win.style.left = `${form.offsetLeft}px`;
                win.style.top = `${form.offsetTop + form.offsetHeight + gap}px`;
            }
        }

        return {
            open() {
                const wasHidden = win.hidden;
                Depletion.windows.show(win);
                if (!placed) place();
                if (wasHidden) {
                    mirror(true);
                    win.scrollIntoView({ block: "nearest", inline: "nearest" });
                }
            },
            refresh: () => refresh(false),
            // A zoom or another screen (the page watches for them): the plots at the new ratio.
            fitToRatio() {
                if (painter.fitToRatio()) refresh(true);
            },
        };
    }

    (Depletion.characteristics ??= {}).attach = attach;
})();
