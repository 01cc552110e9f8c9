#!/usr/bin/env python3
"""The generator of the browser edition's translation tables
(scripts/translation-table.py), on small .ts files.

  translation_table_test.py <path of translation-table.py>
"""

import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "translation-table.py")


def ts(*messages, context="Depletion"):
    body = "".join(
        f"<message><source>{source}</source>{f'<comment>{name}</comment>' if name else ''}"
        f"{translation}</message>" for name, source, translation in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="en" sourcelanguage="ja"><context><name>{context}</name>'
            f"{body}</context></TS>\n")


class TranslationTable(unittest.TestCase):
    def run_generator(self, content, output_format="json"):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "depletion_en.ts")
            output = os.path.join(folder, "table." + output_format)
            with open(source, "w", encoding="utf-8") as f:
                f.write(content)
            done = subprocess.run([sys.executable, GENERATOR, source, "--format", output_format, "-o", output],
                                  capture_output=True, text=True)
            if not os.path.exists(output):
                return done.returncode, None, done.stderr
            with open(output, encoding="utf-8") as f:
                return done.returncode, f.read(), done.stderr

    def test_finished_translations_become_the_table_by_name(self):
        code, text, _ = self.run_generator(ts(
            ("MenuKinds", "種類選択", "<translation>Device</translation>"),
            ("ConversionError", "&apos;%1&apos; は", "<translation>&apos;%1&apos; &amp; &lt;x&gt;</translation>"),
            ("Gone", "古い", '<translation type="vanished">Old</translation>'),
            ("Older", "古い", '<translation type="obsolete">Old</translation>'),
        ))
        self.assertEqual(code, 0)
        self.assertEqual(json.loads(text), {"MenuKinds": "Device", "ConversionError": "'%1' & <x>"})

    def test_the_script_adds_the_same_table_under_its_language(self):
        content = ts(("LegendRed", "赤", "<translation>Red “line”</translation>"))
        _, table, _ = self.run_generator(content, "json")
        code, script, _ = self.run_generator(content, "js")
        self.assertEqual(code, 0)
        prefix = 'globalThis.depletionTexts["en"] = '
        self.assertIn(prefix, script)
        self.assertEqual(json.loads(script.split(prefix, 1)[1].rstrip().rstrip(";")), json.loads(table))
        self.assertIn("“line”", script)  # UTF-8, not escaped

    def test_an_incomplete_translation_is_refused_naming_each_message(self):
        cases = {
            "unfinished": ("MenuKinds", "種類選択", '<translation type="unfinished">Device</translation>'),
            "empty": ("MenuHelp", "ヘルプ", "<translation></translation>"),
            "no translation": ("MenuPn", "ｐｎ", ""),
            "placeholder lost": ("ConversionError", "%1 は", "<translation>not a number</translation>"),
            "no name": ("", "消去", "<translation>Clear</translation>"),
        }
        for what, message in cases.items():
            with self.subTest(what):
                code, text, errors = self.run_generator(ts(("LegendRed", "赤", "<translation>Red</translation>"),
                                                          message))
                self.assertNotEqual(code, 0)
                self.assertIsNone(text)
                self.assertIn(message[1], errors)
                self.assertNotIn("LegendRed", errors)

    def test_two_messages_for_one_name_are_refused(self):
        code, _, errors = self.run_generator(ts(("BandEc", "Ｅｃ", "<translation>Ec</translation>"),
                                                ("BandEc", "ＥＣ", "<translation>EC</translation>")))
        self.assertNotEqual(code, 0)
        self.assertIn("BandEc", errors)

    def test_other_contexts_are_not_the_catalogue(self):
        code, text, _ = self.run_generator(ts(("MenuKinds", "種類選択", '<translation type="unfinished"/>'),
                                              context="QObject"))
        self.assertEqual(code, 0)
        self.assertEqual(json.loads(text), {})


if __name__ == "__main__":
    unittest.main()
