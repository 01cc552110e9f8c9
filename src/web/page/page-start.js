// The page's start, the last of its scripts: the panel's painter, the watch on
// the device pixel ratio (a zoom, another screen), then the core loaded and
// started in the language the page opened in, the characteristics window
// attached, and the main window's "start".
"use strict";

(() => {
    const Depletion = globalThis.Depletion;
    const painter = new Depletion.canvas.PanelPainter(document.getElementById("panel"));
    let characteristics = null;

    // A zoom or another screen: both canvases at the new ratio.
    const fitToRatio = () => {
        painter.fitToRatio();
        characteristics?.fitToRatio();
    };
    const watchRatio = () => {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener(
            "change",
            () => {
                fitToRatio();
                watchRatio();
            },
            { once: true },
        );
    };
    watchRatio();
    window.addEventListener("resize", fitToRatio); // a zoom resizes the viewport too

    Depletion.core.load(painter).then(() => {
        Depletion.core.start();
        if (Depletion.language.code !== "ja") Depletion.language.use(Depletion.language.code); // the page shows it already
        characteristics = Depletion.characteristics.attach();
        Depletion.mainWindow.start(characteristics);
        document.documentElement.dataset.ready = "true";
        // For the benchmark: when the page began to work, and its next frame.
        performance.mark("depletion-ready");
        requestAnimationFrame(() => {
            performance.mark("depletion-ready-frame");
            setTimeout(Depletion.mainWindow.learnDecimalSeparator, 0);
        });
    });
})();
