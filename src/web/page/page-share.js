// The share menu: the set-up of both windows as a link (this page's address
// with the set-up as its fragment) on the clipboard, or in a small box to copy
// by hand when the browser refuses; as a .depletion file to download; a
// .depletion file opened; and the set-up of the address the page opened with.
// The core writes, reads and replays set-ups; a bad one is its one message.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);
    const linkBox = $("link-box");
    const linkText = $("link-box-text");
    const fileInput = $("setup-file");
    // A set-up is a few hundred bytes; the core refuses one beyond 64 KiB, so
    // no more than one byte beyond that is read.
    const mostBytes = 64 * 1024;

    // The page's address without its fragment: origin, path and query, also
    // from a folder (file://), whose origin a browser gives as "null".
    function link() {
        return `${location.href.replace(/#.*$/s, "")}#${Depletion.core.setUpFragment(openProblem())}`;
    }

    // The number of the problem in the practice window, null while it is closed.
    function openProblem() {
        return Depletion.practice?.openProblem() ?? null;
    }

    function showLinkBox(text) {
        linkText.value = text;
        linkBox.showModal();
        linkText.focus();
        linkText.select();
    }

    // Resolves with the link once it is on the clipboard or in the box.
    function copyLink() {
        if (!Depletion.core.module) return Promise.resolve("");
        const text = link();
        const clipboard = navigator.clipboard;
        if (!clipboard) {
            showLinkBox(text);
            return Promise.resolve(text);
        }
        return clipboard.writeText(text).then(
            () => text,
            () => {
                showLinkBox(text);
                return text;
            },
        );
    }

    function save() {
        if (!Depletion.core.module) return;
        const blob = new Blob([Depletion.core.setUpText(openProblem())], { type: "text/plain;charset=utf-8" });
        const url = URL.createObjectURL(blob);
        const anchor = document.createElement("a");
        anchor.href = url;
        anchor.download = "depletion.depletion";
        document.body.append(anchor);
        anchor.click();
        anchor.remove();
        setTimeout(() => URL.revokeObjectURL(url), 0);
    }

    // A file's bytes as UTF-8; one that is not is one message naming the file,
    // as the core words it.
    async function openFile(file) {
        const bytes = await file.slice(0, mostBytes + 1).arrayBuffer();
        let text;
        try {
            text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
        } catch {
            const { core, dialogs } = Depletion;
            const problem = core.callText("depletion_text", "SetUpNotUtf8");
            const format = core.callText("depletion_text", "SetUpFileMessage");
            dialogs.queue({
                title: "Depletion",
                text: format.replace(/%([12])/g, (_, n) => (n === "1" ? file.name : problem)),
            });
            dialogs.showNext();
            return false;
        }
        return Depletion.mainWindow.applySetUp(text, false, file.name);
    }

    function chooseFile() {
        fileInput.value = "";
        fileInput.click();
    }

    fileInput.addEventListener("change", () => {
        const file = fileInput.files[0];
        if (file) openFile(file);
    });
    $("link-box-ok").addEventListener("click", () => linkBox.close());

    // The set-up in the address the page opened with, once the core runs.
    function openFromAddress() {
        if (location.hash.length > 1) Depletion.mainWindow.applySetUp(location.hash, true);
    }

    Depletion.share = Object.freeze({ link, copyLink, save, chooseFile, openFile, openFromAddress });
})();
