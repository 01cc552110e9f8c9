// The characteristics window of the page: the view of the core's characteristics
// model. It forwards the user's events in the window to the core by control name,
// mirrors the window's state (status line, boxes, slider, log toggle, operating
// point, the values read from the 1/C² line) and paints the plots for the core on
// an HTML canvas. The chart's logic, its numbers and its texts are the core's.
// depletion-page.js attaches it to the core and tells it when to open and when
// the main window has changed.
"use strict";

(() => {
    const $ = (id) => document.getElementById(id);

    // The pen styles of the core (TPenStyle).
    const psSolid = 0;
    const psDash = 1;

    // --- The plot canvas --------------------------------------------------------------

    // What the core draws the plots on, in logical pixels. A logical pixel k
    // covers the device pixels from round(k * ratio) to round((k + 1) * ratio),
    // so fills and one-pixel lines stay sharp at any ratio; curves and markers
    // are smoothed, as the desktop's plot canvas draws them.
    class PlotPainter {
        // font: the page's CanvasFont for this canvas.
        constructor(canvas, font) {
            this.canvas = canvas;
            this.context = canvas.getContext("2d", { alpha: true });
            this.width = canvas.width;  // logical pixels
            this.height = canvas.height;
            this.font = font;
            this.ratio = 0;
            this.fitToRatio();
        }

        // True if the canvas was made anew for another ratio (and must be drawn again).
        fitToRatio() {
            const ratio = window.devicePixelRatio || 1;
            if (ratio === this.ratio) return false;
            this.ratio = ratio;
            this.canvas.width = this.edge(this.width);
            this.canvas.height = this.edge(this.height);
            return true;
        }

        edge(k) {
            return Math.round(k * this.ratio);
        }

        // Called by the core.
        fill(left, top, right, bottom, color) {
            const c = this.context;
            c.fillStyle = this.font.color(color);
            const x = this.edge(left);
            const y = this.edge(top);
            c.fillRect(x, y, this.edge(right) - x, this.edge(bottom) - y);
        }

        // xy: x0, y0, x1, y1, ... (a point is the centre of its pixel).
        polyline(xy, color, width, style) {
            const c = this.context;
            const r = this.ratio;
            c.save();
            c.lineWidth = width * r;
            c.lineJoin = "round";
            // Dashes in units of the pen's width, as the desktop's.
            if (style === psSolid) {
                c.lineCap = "round";
                c.setLineDash([]);
            } else {
                c.lineCap = "butt";
                c.setLineDash((style === psDash ? [3.5, 2.5] : [1, 1.5]).map((d) => d * width * r));
            }
            c.strokeStyle = this.font.color(color);
            c.beginPath();
            c.moveTo((xy[0] + 0.5) * r, (xy[1] + 0.5) * r);
            for (let i = 2; i < xy.length; i += 2) c.lineTo((xy[i] + 0.5) * r, (xy[i + 1] + 0.5) * r);
            c.stroke();
            c.restore();
        }

        ellipse(left, top, right, bottom, pen, brush) {
            const c = this.context;
            const r = this.ratio;
            c.save();
            c.beginPath();
            c.ellipse(((left + right) / 2) * r, ((top + bottom) / 2) * r, ((right - left - 1) / 2) * r, ((bottom - top - 1) / 2) * r, 0, 0, 2 * Math.PI);
            c.fillStyle = this.font.color(brush);
            c.fill();
            c.lineWidth = r;
            c.strokeStyle = this.font.color(pen);
            c.stroke();
            c.restore();
        }

        // The glyphs stay inside the text's box, whose white the core has filled:
        // a glyph of the browser's font that reaches beyond it would draw
        // outside the plot that placed the text.
        drawText(x, y, text, color) {
            const c = this.context;
            c.save();
            c.beginPath();
            const left = this.edge(x);
            const top = this.edge(y);
            c.rect(left, top, this.edge(x + this.textWidth(text)) - left, this.edge(y + this.font.height) - top);
            c.clip();
            c.font = this.font.at(this.ratio);
            c.textBaseline = "alphabetic";
            c.fillStyle = this.font.color(color);
            c.fillText(text, left, this.edge(y + this.font.ascent));
            c.restore();
        }

        // Whole pixels that cover the text, so that its white box hides what lies below.
        textWidth(text) {
            return this.font.width(text);
        }

        textHeight() {
            return this.font.height;
        }

        clear() {
            this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        }
    }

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

    // core: the running core; page: { callText(name, ...args), withCString(text,
    // use), CanvasFont, showWindow(win), blocked() (a message box is open) }. Returns the hooks of the main window's
    // script: open() on the core's request, refresh() after each of its events.
    function attach(core, page) {
        const win = $("Form4");
        const status = $("ChartStatus");
        const voltageBox = $("ChartVoltage");
        const slider = $("ChartSlider");
        const unit = $("ChartVoltage-unit");
        const lowerBox = $("ChartLower");
        const upperBox = $("ChartUpper");
        const logCheck = $("ChartLog");
        const saveCsv = $("ChartSaveCsv");
        const saveImage = $("ChartSaveImage");
        const picture = $("ChartPicture");
        const fitLines = [1, 2, 3, 4, 5].map((i) => $(`ChartFit${i}`));
        const operating = { V: $("ChartOperatingV"), dn: $("ChartOperatingDn"), da: $("ChartOperatingDa"), d: $("ChartOperatingD"), C: $("ChartOperatingC") };
        const painter = new PlotPainter(picture, new page.CanvasFont(picture, Math.ceil));
        core.chart = painter;

        let drawn = -1;  // the revision of the state the plots were drawn for

        const setValue = (box, text) => {
            if (box.value !== text) box.value = text;
        };

        // Mirrors the core's state; draws the plots again if it changed (or if
        // asked, after a change of ratio or language).
        function mirror(redraw) {
            const state = JSON.parse(page.callText("depletion_chart_state"));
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
                core.ccall("depletion_chart_draw", null, ["number", "number"], [painter.width, painter.height]);
            }
        }

        function refresh(redraw = false) {
            if (!win.hidden) mirror(redraw);
        }

        // A user's event in the window, then the window mirrors the core.
        function send(control, value) {
            if (page.blocked()) return;
            page.withCString(control, (c) => page.withCString(value, (v) => core._depletion_chart_event(c, v)));
            mirror(false);
        }

        voltageBox.addEventListener("input", () => send("VoltageBox", voltageBox.value));
        lowerBox.addEventListener("input", () => send("LowerBox", lowerBox.value));
        upperBox.addEventListener("input", () => send("UpperBox", upperBox.value));
        slider.addEventListener("input", () => send("VoltageSlider", slider.value));
        logCheck.addEventListener("change", () => send("LogCheck", String(logCheck.checked)));
        saveCsv.addEventListener("click", () => {
            const csv = page.callText("depletion_chart_csv");
            if (csv) download(new Blob([csv], { type: "text/csv;charset=utf-8" }), "depletion.csv");
        });
        saveImage.addEventListener("click", () => {
            picture.toBlob((blob) => {
                if (blob) download(blob, "depletion.png");
            }, "image/png");
        });

        // However the window is closed, the core stops following the main window.
        new MutationObserver(() => {
            if (win.hidden) core.ccall("depletion_chart_close", null, [], []);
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
            const form = $("Form1");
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
                page.showWindow(win);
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

    window.DepletionChart = Object.freeze({ attach });
})();
