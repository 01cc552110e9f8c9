// The page's canvases: what the panel's and the plots' painters share (the
// font of their canvas, measured, and the colours the core names), and the
// panel's painter, on which the core draws the main window's diagrams in whole
// pixels at any device pixel ratio.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});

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
            this.size = canvas.width; // logical pixels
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
                if (this.log.length > 100000) this.log = null; // beyond that a new ratio scales the picture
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
            // The screen's ratio times the scale the page gives the panel (a
            // phone's narrower panel, the page fitted to a projector's screen).
            const ratio = (window.devicePixelRatio || 1) * (Depletion.screen?.scaleOf(this.canvas, this.size) ?? 1);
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

    Depletion.canvas = Object.freeze({ CanvasFont, PanelPainter });
})();
