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
    // A zoom resizes the viewport too; so does turning a phone, which gives the
    // panel and the plots another width.
    window.addEventListener("resize", fitToRatio);

    // Served over HTTP(S) the page is an installable web app that also opens
    // offline: its manifest and its service worker. From a folder (file://)
    // neither can work, and the page runs as it is.
    if (location.protocol === "https:" || location.protocol === "http:") {
        const manifest = document.createElement("link");
        manifest.rel = "manifest";
        manifest.href = "manifest.webmanifest";
        document.head.append(manifest);
        navigator.serviceWorker?.register("depletion-service-worker.js").catch(() => {
            // Not a secure context (plain HTTP beyond this machine): the page works online only.
        });
    }

    Depletion.core.load(painter).then(() => {
        Depletion.core.start();
        if (Depletion.language.code !== "ja") Depletion.language.use(Depletion.language.code); // the page shows it already
        characteristics = Depletion.characteristics.attach();
        Depletion.screen.start(fitToRatio);
        Depletion.mainWindow.start(characteristics);
        // A link's set-up, in the language the page opened in.
        Depletion.share.openFromAddress();
        document.documentElement.dataset.ready = "true";
        // For the benchmark: when the page began to work, and its next frame.
        performance.mark("depletion-ready");
        requestAnimationFrame(() => {
            performance.mark("depletion-ready-frame");
            setTimeout(Depletion.mainWindow.learnDecimalSeparator, 0);
        });
    });
})();
