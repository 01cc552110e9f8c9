// A reporter of node's test runner that writes the name of every test file
// from which a test reported (passed, failed or skipped), one a line, sorted:
// what run-browser-tests.sh compares with the test files that are present.
import { basename } from "node:path";

export default async function* filesReporter(source) {
    const files = new Set();
    for await (const event of source) {
        if ((event.type === "test:pass" || event.type === "test:fail") && event.data.file)
            files.add(basename(event.data.file));
    }
    for (const file of [...files].sort()) yield `${file}\n`;
}
