#!/usr/bin/env python3
"""Turns a Qt Linguist translation (translations/depletion_<lang>.ts) into the
table of texts that the browser edition loads: identifier name -> translated
text, as JSON or as a script that adds the table to `globalThis.depletionTexts`.

Every message of the catalogue carries its identifier's name as its
disambiguation (<comment>). The table is refused, naming each message, when a
message has no finished translation, an empty one, or a translation that lost
or gained a "%1"; messages that lupdate marked vanished or obsolete are left
out. The output is written only when the translation is complete.

  scripts/translation-table.py translations/depletion_en.ts --format json -o depletion_en.json
  scripts/translation-table.py translations/depletion_en.ts --format js -o depletion_en.js
"""

import argparse
import json
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "Depletion"


class TranslationError(Exception):
    pass


def read_table(ts_path):
    """The language and {name: text} of a .ts file; TranslationError lists what is wrong."""
    root = ElementTree.parse(ts_path).getroot()
    language = root.get("language", "")
    table = {}
    problems = []
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("vanished", "obsolete"):
                continue
            source = message.findtext("source", "")
            name = message.findtext("comment", "")
            label = f"{name or '(no name)'} \"{source}\""
            if not name:
                problems.append(f"{label}: no identifier name (disambiguation)")
                continue
            if name in table:
                problems.append(f"{label}: a second message for this identifier")
                continue
            text = (translation.text or "") if translation is not None else ""
            if kind == "unfinished":
                problems.append(f"{label}: unfinished translation")
            elif not text:
                problems.append(f"{label}: empty translation")
            elif source.count("%1") != text.count("%1"):
                problems.append(f"{label}: the translation must keep \"%1\" as often as the source")
            else:
                table[name] = text
    if problems:
        raise TranslationError("\n".join(problems))
    return language, table


def render(language, table, output_format):
    body = json.dumps(table, ensure_ascii=False, indent=2)
    if output_format == "json":
        return body + "\n"
    code = language.split("_")[0]
    return (
        "// Made from the Qt Linguist translation by scripts/translation-table.py.\n"
        "globalThis.depletionTexts = globalThis.depletionTexts || {};\n"
        f"globalThis.depletionTexts[{json.dumps(code)}] = {body};\n"
    )


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ts_file")
    parser.add_argument("--format", choices=("json", "js"), default="json")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args(argv)
    try:
        language, table = read_table(args.ts_file)
    except TranslationError as error:
        print(f"{args.ts_file}: the translation is not complete:\n{error}\n"
              "Translate these texts in the .ts file (Qt Linguist, or an editor: write the text and "
              "remove type=\"unfinished\"). See README, \"Languages\".", file=sys.stderr)
        return 1
    except ElementTree.ParseError as error:
        print(f"{args.ts_file}: {error}", file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        out.write(render(language, table, args.format))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
