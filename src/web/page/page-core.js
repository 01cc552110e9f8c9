// The core on the page: the WebAssembly module (depletion-core.js) loaded once,
// and the calls the page makes of it: texts by name, strings of any length
// through the heap, the main window's events, boxes, state and requests, the
// language and the decimal separator.
"use strict";

(() => {
    let module = null;

    function callText(name, ...args) {
        return module.ccall(
            name,
            "string",
            args.map((a) => (typeof a === "number" ? "number" : "string")),
            args,
        );
    }

    // A text of any length (a box text, a table of texts) goes through the heap,
    // not the stack: use(pointer) gets it as a C string for the time of the call.
    function withCString(text, use) {
        const size = module.lengthBytesUTF8(text) + 1;
        const pointer = module._malloc(size);
        try {
            module.stringToUTF8(text, pointer, size);
            return use(pointer);
        } finally {
            module._free(pointer);
        }
    }

    (globalThis.Depletion ??= {}).core = Object.freeze({
        // Loads the core, which draws the panel with `panel`; resolves with the module.
        load(panel) {
            return createDepletionCore().then((loaded) => {
                module = loaded;
                module.panel = panel;
                return module;
            });
        },
        // The module once loaded, else null.
        get module() {
            return module;
        },
        callText,
        withCString,
        // The main window's session started with "." as the decimal separator.
        start() {
            module.ccall("depletion_start", null, ["string"], ["."]);
        },
        handle(event) {
            module.ccall("depletion_handle", "number", ["string"], [event]);
        },
        setBoxText(index, text) {
            withCString(text, (pointer) => module._depletion_set_box_text(index, pointer));
        },
        setDecimalSeparator(separator) {
            module.ccall("depletion_set_decimal_separator", null, ["string"], [separator]);
        },
        // The language's code and its table as JSON (empty for Japanese); false
        // if the core cannot read the table.
        setLanguage(code, tableJson) {
            return (
                withCString(code, (c) =>
                    withCString(tableJson, (table) => module._depletion_set_language(c, table)),
                ) === 1
            );
        },
        // The main window's state: boxes, menu check marks, radio buttons.
        state: () => JSON.parse(callText("depletion_state")),
        // The set-up of the windows as a link's fragment and as a file's text;
        // `problem` is the open practice problem's number, or null.
        setUpFragment: (problem = null) => callText("depletion_setup_fragment", problem ?? -1),
        setUpText: (problem = null) => callText("depletion_setup_text", problem ?? -1),
        // Reads and replays a set-up; false (its message among the requests) if it cannot be read.
        applySetUp(text, fragment, fileName = "") {
            return (
                withCString(text, (t) =>
                    withCString(fileName, (f) => module._depletion_setup_apply(t, fragment ? 1 : 0, f)),
                ) === 1
            );
        },
        // What the last events asked the page to show, in order.
        takeRequests: () => JSON.parse(callText("depletion_take_requests")),
    });
})();
