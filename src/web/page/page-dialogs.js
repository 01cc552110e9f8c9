// The message boxes of failures and domain errors: modal, shown one after the
// other in the order the core asked for them; when the last is closed, the
// focus goes back to where it was.
"use strict";

(() => {
    const $ = (id) => document.getElementById(id);
    const messageBox = $("message-box");
    const messageQueue = [];
    let focusBeforeMessages = null;

    function showNext() {
        if (messageBox.open) return;
        const next = messageQueue.shift();
        if (!next) {
            if (focusBeforeMessages && document.contains(focusBeforeMessages)) focusBeforeMessages.focus();
            focusBeforeMessages = null;
            return;
        }
        if (!focusBeforeMessages) focusBeforeMessages = document.activeElement;
        $("message-box-title").textContent = next.title;
        $("message-box-text").textContent = next.text;
        messageBox.showModal();
        $("message-box-ok").focus();
    }

    $("message-box-ok").addEventListener("click", () => messageBox.close());
    messageBox.addEventListener("close", () => showNext());

    (globalThis.Depletion ??= {}).dialogs = Object.freeze({
        // While a message box is open, the page takes no other event.
        isOpen: () => messageBox.open,
        // A request of the core with its title and text, shown by showNext().
        queue: (request) => messageQueue.push(request),
        showNext,
    });
})();
