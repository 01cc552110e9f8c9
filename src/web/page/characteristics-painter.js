// The characteristics window's plot canvas: what the core draws the four plots
// on (fills, polylines solid or dashed, markers, texts), in logical pixels made
// whole device pixels at any ratio.
"use strict";

(() => {
    // The pen styles of the core (TPenStyle).
    const psSolid = 0;
    const psDash = 1;

    // What the core draws the plots on, in logical pixels. A logical pixel k
    // covers the device pixels from round(k * ratio) to round((k + 1) * ratio),
    // so fills and one-pixel lines stay sharp at any ratio; curves and markers
    // are smoothed, as the desktop's plot canvas draws them.
    class PlotPainter {
        // font: the page's CanvasFont for this canvas. fixed: for a picture
        // off the screen (an exported image), its { width, height, ratio },
        // which then stay whatever the screen does.
        constructor(canvas, font, fixed = null) {
            this.canvas = canvas;
            this.context = canvas.getContext("2d", { alpha: true });
            this.desktopSize = { width: canvas.width, height: canvas.height };
            this.width = canvas.width; // logical pixels
            this.height = canvas.height;
            this.font = font;
            this.ratio = 0;
            this.markerImages = new Map(); // the markers drawn once, by pen, brush and size (ellipse())
            if (fixed) {
                this.width = fixed.width;
                this.height = fixed.height;
                this.ratio = fixed.ratio;
                canvas.width = this.edge(fixed.width);
                canvas.height = this.edge(fixed.height);
            } else {
                this.fitToRatio();
            }
        }

        // True if the canvas was made anew for another ratio or size (and must
        // be drawn again). The size is the desktop's, or on a narrow screen the
        // width the page gives the plots (page-screen.js); the ratio is the
        // screen's times the scale the page gives the canvas.
        fitToRatio() {
            const screen = globalThis.Depletion?.screen;
            const size = screen?.plotSize(this.canvas, this.desktopSize) ?? this.desktopSize;
            const ratio = (window.devicePixelRatio || 1) * (screen?.scaleOf(this.canvas, size.width) ?? 1);
            if (ratio === this.ratio && size.width === this.width && size.height === this.height) return false;
            this.width = size.width;
            this.height = size.height;
            this.ratio = ratio;
            this.markerImages.clear();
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

        // A measured curve has thousands of markers of one pen, brush and size,
        // handed over in one call: each is a copy of one picture drawn once (a
        // path filled and stroked for each would make a slider move slow with
        // a file open). xy: the centres x0, y0, x1, y1, ...; the box of each
        // from x − radius to x + radius + 1, as ellipse() takes it.
        markers(xy, radius, pen, brush) {
            const r = this.ratio;
            const image = this.markerImage(radius * r, radius * r, pen, brush);
            const dx = 0.5 * r - image.width / 2;
            const dy = 0.5 * r - image.height / 2;
            for (let i = 0; i < xy.length; i += 2) this.context.drawImage(image, xy[i] * r + dx, xy[i + 1] * r + dy);
        }

        ellipse(left, top, right, bottom, pen, brush) {
            const r = this.ratio;
            const image = this.markerImage(((right - left - 1) / 2) * r, ((bottom - top - 1) / 2) * r, pen, brush);
            this.context.drawImage(
                image,
                ((left + right) / 2) * r - image.width / 2,
                ((top + bottom) / 2) * r - image.height / 2,
            );
        }

        // The ellipse of radii rx, ry (device pixels) in the middle of a small
        // canvas, drawn once per size and colours.
        markerImage(rx, ry, pen, brush) {
            const key = `${pen} ${brush} ${rx} ${ry}`;
            let image = this.markerImages.get(key);
            if (!image) {
                const r = this.ratio;
                image = document.createElement("canvas");
                image.width = Math.ceil(2 * rx + 2 * r) + 2;
                image.height = Math.ceil(2 * ry + 2 * r) + 2;
                const c = image.getContext("2d");
                c.beginPath();
                c.ellipse(image.width / 2, image.height / 2, rx, ry, 0, 0, 2 * Math.PI);
                c.fillStyle = this.font.color(brush);
                c.fill();
                c.lineWidth = r;
                c.strokeStyle = this.font.color(pen);
                c.stroke();
                this.markerImages.set(key, image);
            }
            return image;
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

    ((globalThis.Depletion ??= {}).characteristics ??= {}).PlotPainter = PlotPainter;
})();
