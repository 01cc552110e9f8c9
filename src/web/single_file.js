// Put before the module's own code (inside its factory). The WebAssembly is
// inside this script; Emscripten 3.1.6 would still try fetch() on it as a data:
// URL first, which the page's security policy refuses (and reports), and then
// decode it in place. Without fetch in sight the module decodes it at once.
var fetch;
