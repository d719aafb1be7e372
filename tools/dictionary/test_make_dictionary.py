"""Tests of the dictionary generator: reading resource scripts, the checks that fail the build, the output."""

import struct
import tempfile
import unittest
from pathlib import Path

import make_dictionary as md

CODES = [code for code, _ in md.LANGUAGES]

SCRIPT = r'''
#include "resource.h"
#pragma code_page(1252)
// STRINGTABLE in a comment is no table: "Not a text"
/* and neither is
   DIALOG "in a block comment" */
STRINGTABLE
BEGIN
    IDS_A "Line one\nLine two"
    IDS_B, "Say ""hello"""
    IDS_C "Tab\there \xAE"
    IDS_D L"Wide \x263A"
END

IDD_ABOUT DIALOGEX 0, 0, 200, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "About"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "Version", IDC_STATIC, 7, 7, 100, 8
    DEFPUSHBUTTON "&OK", IDOK, 7, 20, 50, 14
    CONTROL "&Never show this message again", IDC_CHECK, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 150, 10
    CONTROL IDB_BANNER, IDC_BANNER, "Static", SS_BITMAP, 0, 0, 200, 30
    EDITTEXT IDC_NAME, 7, 60, 100, 12, ES_AUTOHSCROLL | NOT WS_BORDER
    COMBOBOX IDC_LIST, 7, 80, 100, 50, CBS_DROPDOWNLIST
END
'''

SCRIPT_TEXTS = [
    "Line one\nLine two", 'Say "hello"', "Tab\there \u00ae", "Wide \u263a",
    "About", "Version", "&OK", "&Never show this message again", "", "",
]


def block(english, translate=lambda code, text: text):
    """Returns the source block of a text, each language's line made by translate."""
    lines = [f"ENG: {md.escape_source(english)}".rstrip()]
    lines += [f"{code}: {md.escape_source(translate(code, english))}".rstrip() for code in CODES]
    return "\n".join(lines) + "\n"


class ReadingResourceScripts(unittest.TestCase):
    def test_string_tables_and_dialogs_give_their_texts(self):
        self.assertEqual(md.read_rc_texts(SCRIPT), SCRIPT_TEXTS)

    def test_utf8_script(self):
        script = '#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n 1 "Caf\u00e9 \u2019"\nEND\n'
        self.assertEqual(md.read_rc_texts(script.encode("utf-8").decode("latin-1")), ["Caf\u00e9 \u2019"])

    def test_malformed_scripts_are_reported(self):
        for what, script in [
            ("table without END", 'STRINGTABLE\nBEGIN\n 1 "a"\n'),
            ("line without text", "STRINGTABLE\nBEGIN\n 1\nEND\n"),
            ("two texts for an id", 'STRINGTABLE\nBEGIN\n 1 "a" "b"\nEND\n'),
            ("dialog without END", 'IDD_X DIALOG 0, 0, 1, 1\nBEGIN\n LTEXT "a", 1, 0, 0, 1, 1\n'),
            ("caption without text", "IDD_X DIALOG 0, 0, 1, 1\nCAPTION IDS_X\nBEGIN\nEND\n"),
            ("zero character", 'STRINGTABLE\nBEGIN\n 1 "a\\0b"\nEND\n'),
        ]:
            with self.subTest(what), self.assertRaises(md.DictionaryError):
                md.read_rc_texts(script)


class ReadingTheSource(unittest.TestCase):
    def test_blocks_comments_and_escapes(self):
        source = "# header\n\n" + block("") + "\n" + block("  padded\\ text\t")
        entries = md.parse_source(source)
        self.assertEqual([english for english, _ in entries], ["", "  padded\\ text\t"])
        self.assertEqual(entries[1][1]["THA"], "  padded\\ text\t")

    def test_faults_name_the_line(self):
        good = block("OK")
        for what, source in [
            ("missing language", good.replace("NOR: OK\n", "")),
            ("languages out of order", good.replace("NLD: OK\nNOR: OK\n", "NOR: OK\nNLD: OK\n")),
            ("blank at the end", good.replace("DEU: OK\n", "DEU: OK \n")),
            ("unknown escape", good.replace("DEU: OK\n", "DEU: O\\k\n")),
            ("not a CODE line", good.replace("DEU: OK\n", "DEU OK\n")),
            ("English text twice", good + "\n" + good),
        ]:
            with self.subTest(what), self.assertRaises(md.DictionaryError):
                md.parse_source(source)


class ChecksThatFailTheBuild(unittest.TestCase):
    def test_keys_must_be_exactly_the_module_texts(self):
        entries = md.parse_source(block("") + "\n" + block("&OK") + "\n" + block("Unused"))
        md.check_keys(entries[:2], {"", "&OK"})
        with self.assertRaises(md.DictionaryError) as raised:
            md.check_keys(entries, {"", "&OK", "Cancel", "OK"})
        message = str(raised.exception)
        self.assertIn("ENG: Cancel", message)
        self.assertIn("ENG: OK", message)  # the "&" marker makes it another text
        self.assertIn("ENG: Unused", message)

    def test_text_outside_its_code_page_fails(self):
        for code, text in [("DEU", "\u0416"), ("RUS", "\u00e9t\u00e9"), ("JPN", "\u0e01"), ("THA", "\u4e2d")]:
            entries = md.parse_source(block("Word", lambda c, t: text if c == code else t))
            with self.subTest(code), self.assertRaises(md.DictionaryError) as raised:
                md.encode_entries(entries)
            self.assertIn(code, str(raised.exception))

    def test_source_outside_1252_fails(self):
        with self.assertRaises(md.DictionaryError):
            md.encode_entries(md.parse_source(block("\u0416")))

    def test_placeholders_tags_and_line_breaks_are_kept(self):
        english = "Save <B>%d%%</B> on $PRODUCT\nnow"
        md.check_placeholders(md.parse_source(block(english, lambda c, t: "\n$PRODUCT <B>%%%d</B>")))
        for what, translation in [
            ("lost %d", "Save <B>%%</B> on $PRODUCT\nnow"),
            ("lost a tag", "Save %d%%</B> on $PRODUCT\nnow"),
            ("lost the line break", "Save <B>%d%%</B> on $PRODUCT now"),
            ("renamed placeholder", "Save <B>%d%%</B> on $PRODUKT\nnow"),
            ("added %s", "Save <B>%d%%</B> on $PRODUCT\nnow %s"),
        ]:
            entries = md.parse_source(block(english, lambda c, t: translation if c == "PLK" else t))
            with self.subTest(what), self.assertRaises(md.DictionaryError):
                md.check_placeholders(entries)

    def test_tags_keep_their_attributes(self):
        english = "See <a weblinkid=%d>help</a>"
        md.check_placeholders(md.parse_source(block(english, lambda c, t: "<a weblinkid=%d>Hilfe</a> lesen")))
        for what, translation in [
            ("lost the link", "See help"),
            ("renamed attribute", "See <a linkid=%d>help</a>"),
            ("number for the insert", "See <a weblinkid=25>help</a>"),
            ("attribute dropped", "See <a>help</a>"),
        ]:
            entries = md.parse_source(block(english, lambda c, t: translation if c == "DEU" else t))
            with self.subTest(what), self.assertRaises(md.DictionaryError):
                md.check_placeholders(entries)


class Output(unittest.TestCase):
    def test_format_sorted_by_bytes_with_every_language(self):
        entries = md.parse_source(block("\u00e9t\u00e9", lambda c, t: "ete") + "\n" + block("b") + "\n" + block(""))
        data = md.dictionary_bytes(md.encode_entries(entries))
        signature = b"Polyverbalist merged dictionary file"
        self.assertEqual(data[:40], struct.pack("<I", 36) + signature)
        self.assertEqual(struct.unpack_from("<II", data, 40), (0x01000000, 3))
        position = 48
        sources = []
        for _ in range(3):
            (length,) = struct.unpack_from("<I", data, position)
            sources.append(data[position + 4:position + 4 + length])
            position += 4 + length
            (count,) = struct.unpack_from("<I", data, position)
            position += 4
            self.assertEqual(count, 25)
            codes = []
            for _ in range(count):
                codes.append(data[position:position + 3].decode("ascii"))
                (length,) = struct.unpack_from("<I", data, position + 3)
                position += 7 + length
            self.assertEqual(codes, CODES)
        self.assertEqual(sources, [b"", b"b", b"\xe9t\xe9"])
        self.assertEqual(position, len(data))

    def test_failed_check_writes_nothing(self):
        with tempfile.TemporaryDirectory() as directory:
            directory = Path(directory)
            (directory / "Dictionary.txt").write_text(block("") + "\n" + block("Unused"), encoding="utf-8")
            (directory / "Module.rc").write_text(SCRIPT, encoding="latin-1")
            output = directory / "Dictionary.bin"
            arguments = ["--source", str(directory / "Dictionary.txt"), "--rc", str(directory / "Module.rc"),
                         "--output", str(output)]
            self.assertEqual(md.main(arguments), 1)
            self.assertFalse(output.exists())


if __name__ == "__main__":
    unittest.main()
