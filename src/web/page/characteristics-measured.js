// The measured C–V file in the page's characteristics window: read in the
// browser (it is sent nowhere) and handed to the core, its controls and
// lines mirrored from the core's state, the fit range dragged across the
// plot of 1/C², and what "Use in the model" types into the main window.
// characteristics-window.js attaches it with what the window shares.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);

    // The largest file read: a million rows of a few numbers each fit well
    // inside it, and a larger one is not read into memory at all.
    const kMostBytes = 64 * 1024 * 1024;

    // The file's bytes as UTF-8: as they are if they are UTF-8 (a byte-order
    // mark is the core's to skip), else decoded from Shift_JIS, as Japanese
    // instruments write it.
    function utf8Of(bytes) {
        try {
            new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bytes);
            return bytes;
        } catch {
            return new TextEncoder().encode(new TextDecoder("shift_jis").decode(bytes));
        }
    }

    // The window's parts it shares: the core, its module, the window, the
    // picture and the plots around it, the painter, and the window's send(),
    // mirror(), refresh(), setValue() and setItems(). Returns what mirrors the
    // file's controls and lines from the core's state.
    function attachMeasured({ core, module, win, picture, plots, painter, send, mirror, refresh, setValue, setItems }) {
        const measured = {
            open: $("characteristics-open-measured"),
            file: $("characteristics-measured-file"),
            close: $("characteristics-close-measured"),
            reversePositive: $("characteristics-reverse-positive"),
            unit: $("characteristics-capacitance-unit"),
            lower: $("characteristics-fit-lower"),
            upper: $("characteristics-fit-upper"),
            sideCaption: $("characteristics-use-side-caption"),
            side: $("characteristics-use-side"),
            useInModel: $("characteristics-use-in-model"),
            lines: $("characteristics-measured-text"),
        };

        // A drag across the plot of 1/C² with a measured file shown sets the fit
        // range (the core decides where a drag starts and what it sets); a band
        // shows the stretch dragged. Upright moves stay the page's scrolling
        // on a touch screen (touch-action: pan-y).
        const band = document.createElement("div");
        band.className = "characteristics-drag-band";
        band.hidden = true;
        plots.append(band);
        let dragFrom = null; // the press, in the picture's logical pixels
        function logicalPoint(event) {
            const r = picture.getBoundingClientRect();
            return {
                x: ((event.clientX - r.left) * painter.width) / r.width,
                y: ((event.clientY - r.top) * painter.height) / r.height,
            };
        }
        function showBand(from, to) {
            const r = picture.getBoundingClientRect();
            const scale = r.width / painter.width;
            band.style.left = `${picture.offsetLeft + Math.min(from.x, to.x) * scale}px`;
            band.style.top = `${picture.offsetTop + Math.min(from.y, to.y) * scale}px`;
            band.style.width = `${Math.abs(to.x - from.x) * scale}px`;
            band.style.height = `${Math.abs(to.y - from.y) * scale}px`;
            band.hidden = false;
        }
        picture.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || Depletion.dialogs.isOpen()) return;
            const at = logicalPoint(event);
            if (!module._depletion_chart_fit_drag_starts(painter.width, painter.height, at.x, at.y)) return;
            event.preventDefault();
            picture.setPointerCapture(event.pointerId);
            dragFrom = at;
            showBand(at, at);
        });
        picture.addEventListener("pointermove", (event) => {
            if (dragFrom) showBand(dragFrom, logicalPoint(event));
        });
        function endDrag(event, set) {
            if (!dragFrom) return;
            const from = dragFrom;
            dragFrom = null;
            band.hidden = true;
            if (!set) return;
            const to = logicalPoint(event);
            // A click as well as a drag takes away the line on a file not read.
            module._depletion_chart_fit_drag(painter.width, painter.height, from.x, from.y, to.x, to.y);
            mirror(false);
        }
        picture.addEventListener("pointerup", (event) => endDrag(event, true));
        picture.addEventListener("pointercancel", (event) => endDrag(event, false));

        // A measured file is read here, in the browser: it is sent nowhere.
        async function openMeasured(file) {
            if (Depletion.dialogs.isOpen()) return;
            const refuse = (tooLarge) =>
                core.withCString(file.name, (name) => module._depletion_chart_refuse_measured(name, tooLarge ? 1 : 0));
            if (file.size > kMostBytes) {
                refuse(true);
            } else {
                let bytes = null;
                try {
                    bytes = new Uint8Array(await file.arrayBuffer());
                } catch {
                    // Removed, moved or no longer readable since it was chosen.
                    refuse(false);
                }
                if (bytes) {
                    // The core copies the text from here in one piece.
                    module.measuredText = utf8Of(bytes);
                    core.withCString(file.name, (name) =>
                        module._depletion_chart_open_measured(name, module.measuredText.length),
                    );
                }
            }
            refresh(false);
        }
        measured.open.addEventListener("click", () => {
            send("WindowCommand", "");
            measured.file.click();
        });
        measured.file.addEventListener("change", () => {
            const file = measured.file.files[0];
            // The same file chosen again is read again (the user may have saved it since).
            measured.file.value = "";
            if (file) openMeasured(file);
        });
        win.addEventListener("dragover", (event) => {
            if (!event.dataTransfer.types.includes("Files")) return;
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        });
        win.addEventListener("drop", (event) => {
            const file = event.dataTransfer.files[0];
            if (!file) return;
            event.preventDefault();
            openMeasured(file);
        });
        measured.close.addEventListener("click", () => send("MeasuredClose", ""));
        measured.reversePositive.addEventListener("change", () =>
            send("ReversePositiveCheck", String(measured.reversePositive.checked)),
        );
        measured.unit.addEventListener("change", () =>
            send("CapacitanceUnitCombo", String(measured.unit.selectedIndex)),
        );
        measured.lower.addEventListener("input", () => send("FitLowerBox", measured.lower.value));
        measured.upper.addEventListener("input", () => send("FitUpperBox", measured.upper.value));
        measured.side.addEventListener("change", () =>
            send("UseSideCombo", measured.side.selectedIndex === 0 ? "donor-density" : "acceptor-density"),
        );

        // "Use in the model" types the fitted Vd and density into the main
        // window's boxes as the user would, so that both windows follow; nothing
        // is written until it is pressed.
        measured.useInModel.addEventListener("click", () => {
            if (Depletion.dialogs.isOpen()) return;
            send("WindowCommand", "");
            const write = JSON.parse(core.callText("depletion_chart_state")).measured.forModel;
            if (!write) return;
            const boxes = [["diffusion-potential", write.vd]];
            if (write.density !== "") boxes.push([write.box, write.density]);
            for (const [id, text] of boxes) {
                const box = $(id);
                box.value = text;
                box.dispatchEvent(new Event("input", { bubbles: true }));
            }
        });

        return function mirrorMeasured(state) {
            const m = state.measured;
            measured.close.disabled = !m.shown;
            measured.reversePositive.disabled = !m.shown;
            measured.reversePositive.checked = m.reversePositive;
            setItems(measured.unit, m.units, m.unit);
            // A unit the file names is not the user's to change.
            measured.unit.disabled = !m.shown || m.unitFromFile;
            measured.lower.disabled = !m.shown;
            measured.upper.disabled = !m.shown;
            setValue(measured.lower, m.lower);
            setValue(measured.upper, m.upper);
            measured.sideCaption.hidden = !m.pn;
            measured.side.hidden = !m.pn;
            setItems(measured.side, m.sides, m.side === "donor-density" ? 0 : 1);
            measured.useInModel.disabled = m.forModel === null;
            const same =
                measured.lines.children.length === m.lines.length &&
                m.lines.every((text, i) => measured.lines.children[i].textContent === text);
            if (!same) {
                measured.lines.replaceChildren(
                    ...m.lines.map((text) => {
                        const line = document.createElement("p");
                        line.textContent = text;
                        return line;
                    }),
                );
            }
        };
    }

    (Depletion.characteristics ??= {}).attachMeasured = attachMeasured;
})();
