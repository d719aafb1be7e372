#!/usr/bin/env python3
"""Builds the module's translation dictionary resource from its readable source.

The source (UTF-8) holds one block per English UI text:

    ENG: Special Offer
    CHS: 特别优惠
    ...
    TRK: Özel Teklif

Blocks are separated by blank lines; lines starting with "#" are comments. Every block has the
English line first and then one line for each of the 25 languages, in the order of LANGUAGES.
A text is everything after "CODE: " up to the end of the line; "\\n", "\\t", "\\\\" stand for a
line break, a tab and a backslash, and "\\s" for a space at either end of a text.

The generator fails when a text cannot be written in its language's code page, and when the English
texts differ from the module's translatable texts: every string of the string tables and every
caption and control text of the dialog templates of the given .rc files, plus the empty text,
and when a translation does not keep the placeholders, mark-up tags and line breaks of its text.
"""

import argparse
import re
import struct
import sys
from pathlib import Path

SIGNATURE = b"Polyverbalist merged dictionary file"
VERSION = 0x01000000
SOURCE_CODE_PAGE = "cp1252"

# The languages of the dictionary, in the order every entry stores them, with their ANSI code page.
LANGUAGES = [
    ("CHS", 936), ("CHT", 950), ("CSY", 1250), ("DAN", 1252), ("DEU", 1252),
    ("ELL", 1253), ("ESL", 1252), ("ESP", 1252), ("FIN", 1252), ("FRA", 1252),
    ("HUN", 1250), ("ITA", 1252), ("JPN", 932), ("KOR", 949), ("NLD", 1252),
    ("NOR", 1252), ("PLK", 1250), ("PTB", 1252), ("PTG", 1252), ("RUS", 1251),
    ("SKY", 1250), ("SLV", 1250), ("SVE", 1252), ("THA", 874), ("TRK", 1254),
]


class DictionaryError(Exception):
    """A fault in the dictionary source or in a resource script, with where it is."""


# ---------------------------------------------------------------------------------------------
# The dictionary source

_SOURCE_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", "s": " "}


def unescape_source(text, where):
    """Turns the escapes of a source text into the characters they stand for."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(text) or text[i + 1] not in _SOURCE_ESCAPES:
            raise DictionaryError(f"{where}: unknown escape {text[i:i + 2]!r}")
        out.append(_SOURCE_ESCAPES[text[i + 1]])
        i += 2
    return "".join(out)


def escape_source(text):
    """Writes a text the way the source spells it (the inverse of unescape_source)."""
    body = text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
    lead = len(body) - len(body.lstrip(" "))
    trail = len(body) - len(body.rstrip(" "))
    if lead == len(body):
        return "\\s" * len(body)
    return "\\s" * lead + body[lead:len(body) - trail] + "\\s" * trail


def parse_source(text, name="dictionary"):
    """Returns [(english, {code: translation})] from the source text, in source order."""
    codes = ["ENG"] + [code for code, _ in LANGUAGES]
    entries = []
    block = []

    def finish():
        if not block:
            return
        first_line = block[0][0]
        got = [code for _, code, _ in block]
        if got != codes:
            raise DictionaryError(
                f"{name}:{first_line}: an entry needs the lines {', '.join(codes)} in this order, "
                f"found {', '.join(got)}")
        texts = {code: value for _, code, value in block}
        entries.append((texts.pop("ENG"), texts, first_line))
        block.clear()

    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if line.startswith("#"):
            continue
        if not line.strip():
            finish()
            continue
        where = f"{name}:{number}"
        match = re.fullmatch(r"([A-Z]{3}):(?: (.*))?", line)
        if not match:
            raise DictionaryError(f"{where}: expected 'CODE: text', found {line!r}")
        value = match.group(2) or ""
        if value != value.strip(" \t") or (match.group(2) is not None and value == ""):
            raise DictionaryError(f"{where}: blank at an end of the text; write it as \\s")
        block.append((number, match.group(1), unescape_source(value, where)))
    finish()

    seen = {}
    for english, _, line in entries:
        if english in seen:
            raise DictionaryError(f"{name}:{line}: the English text {english!r} has an entry already "
                                  f"(line {seen[english]})")
        seen[english] = line
    return [(english, texts) for english, texts, _ in entries]


# ---------------------------------------------------------------------------------------------
# Resource scripts

_RC_TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*.*?\*/)
  | (?P<string>L?"(?:[^"\\\n]|\\.|"")*")
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<number>[0-9][0-9A-Fa-fxXlLuU]*)
  | (?P<punct>[,|{}()+\-~&!*/<>=^])
""", re.VERBOSE | re.DOTALL)

_RC_SIMPLE_ESCAPES = {"n": 0x0A, "t": 0x09, "r": 0x0D, "\\": 0x5C, '"': 0x22, "'": 0x27}


def _decode_rc_string(literal, code_page, where):
    """Returns the text of an rc string literal: "" is a quote, backslash escapes as the compiler reads them."""
    wide = literal.startswith("L")
    body = literal[2:-1] if wide else literal[1:-1]
    units = []  # bytes of a narrow literal, code units of a wide one
    raw = bytearray()

    def flush_raw():
        if raw:
            text = raw.decode(code_page, errors="strict")
            units.extend(text.encode("utf-16-le") if wide else text.encode(SOURCE_CODE_PAGE))
            raw.clear()

    source = body.encode("latin-1")  # the script's own bytes, read in its code page below
    i = 0
    while i < len(source):
        c = source[i]
        if c == 0x22:  # the second quote of ""
            raw.append(c)
            i += 2
            continue
        if c != 0x5C:
            raw.append(c)
            i += 1
            continue
        flush_raw()
        e = chr(source[i + 1])
        if e in _RC_SIMPLE_ESCAPES:
            value, i = _RC_SIMPLE_ESCAPES[e], i + 2
        elif e in "xX":
            digits = re.match(rb"[0-9A-Fa-f]{1,4}" if wide else rb"[0-9A-Fa-f]{1,2}", source[i + 2:])
            if not digits:
                raise DictionaryError(f"{where}: \\x without digits")
            value, i = int(digits.group(0), 16), i + 2 + len(digits.group(0))
        elif e in "01234567":
            digits = re.match(rb"[0-7]{1,3}", source[i + 1:])
            value, i = int(digits.group(0), 8), i + 1 + len(digits.group(0))
        else:
            raise DictionaryError(f"{where}: unsupported escape \\{e}")
        if value == 0:
            raise DictionaryError(f"{where}: a text may not hold a zero character")
        if wide:
            units.extend(struct.pack("<H", value))
        else:
            units.append(value & 0xFF)
    flush_raw()
    data = bytes(units)
    return data.decode("utf-16-le") if wide else data.decode(SOURCE_CODE_PAGE)


def _tokenize_rc(text, name):
    """Yields (kind, value, line) for the tokens of a resource script, skipping preprocessor lines."""
    code_page = SOURCE_CODE_PAGE
    tokens = []
    line_no = 0
    for physical in _join_continued_lines(text):
        line_no, line = physical
        stripped = line.strip()
        if stripped.startswith("#"):
            pragma = re.match(r"#\s*pragma\s+code_page\s*\(\s*(\d+)\s*\)", stripped)
            if pragma:
                number = int(pragma.group(1))
                code_page = "utf-8" if number == 65001 else f"cp{number}"
            continue
        tokens.append((line_no, line, code_page))
    # Block comments may span lines: tokenize the kept lines as one text, remembering line numbers.
    joined = ""
    starts = []
    for line_no, line, code_page in tokens:
        starts.append((len(joined), line_no, code_page))
        joined += line + "\n"
    position = 0
    start_index = 0
    while position < len(joined):
        match = _RC_TOKEN.match(joined, position)
        while start_index + 1 < len(starts) and starts[start_index + 1][0] <= position:
            start_index += 1
        line_no, code_page = starts[start_index][1], starts[start_index][2]
        if not match:
            raise DictionaryError(f"{name}:{line_no}: cannot read {joined[position:position + 20]!r}")
        position = match.end()
        kind = match.lastgroup
        if kind in ("space", "line_comment", "block_comment"):
            continue
        value = match.group(kind)
        if kind == "string":
            value = _decode_rc_string(value, code_page, f"{name}:{line_no}")
        yield kind, value, line_no


def _join_continued_lines(text):
    """Yields (line number, line) with backslash-continued preprocessor lines joined."""
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        number = i + 1
        line = lines[i].rstrip("\r")
        while line.lstrip().startswith("#") and line.endswith("\\") and i + 1 < len(lines):
            i += 1
            line = line[:-1] + lines[i].rstrip("\r")
        yield number, line
        i += 1


_OPEN = {"BEGIN", "{"}
_CLOSE = {"END", "}"}
# Dialog statements whose first argument is the control's text (or, unquoted, a resource ordinal).
_TEXT_CONTROLS = {
    "LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON", "GROUPBOX", "CHECKBOX", "AUTOCHECKBOX",
    "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3", "AUTO3STATE", "PUSHBOX", "ICON", "CONTROL",
}
# Dialog statements whose controls the template stores with an empty text.
_TEXTLESS_CONTROLS = {"EDITTEXT", "COMBOBOX", "LISTBOX", "SCROLLBAR"}
# Tokens after which a word continues an expression rather than starting a statement.
_CONTINUES = {",", "|", "(", "+", "-", "~", "&", "!", "*", "/", "NOT"}


def _is(token, values):
    """Tells whether a token is one of the keywords or marks (a string never is)."""
    return token[0] != "string" and token[1] in values


def _read_string_table(tokens, i, name):
    """Reads the lines of a STRINGTABLE block from its first line; returns (texts, index after END)."""
    texts = []
    while i < len(tokens) and not _is(tokens[i], _CLOSE):
        j = i
        while j < len(tokens) and tokens[j][0] != "string" and not _is(tokens[j], _CLOSE):
            j += 1
        if j == len(tokens) or tokens[j][0] != "string" or not [t for t in tokens[i:j] if t[1] != ","]:
            raise DictionaryError(f"{name}:{tokens[i][2]}: string-table line without id and text")
        texts.append(tokens[j][1])
        if j + 1 < len(tokens) and tokens[j + 1][0] == "string":
            raise DictionaryError(f"{name}:{tokens[j + 1][2]}: two texts for one string id")
        i = j + 1
    if i == len(tokens):
        raise DictionaryError(f"{name}: STRINGTABLE without END")
    return texts, i + 1


def _read_dialog_controls(tokens, i, name):
    """Reads the control texts of a dialog block from after its BEGIN; returns (texts, index after END)."""
    texts = []
    depth = 1
    while i < len(tokens) and depth > 0:
        token = tokens[i]
        previous = tokens[i - 1]
        at_start = previous[0] == "string" or previous[1] not in _CONTINUES
        if _is(token, _OPEN):
            depth += 1
        elif _is(token, _CLOSE):
            depth -= 1
        elif token[0] == "word" and at_start and depth == 1:
            if token[1] in _TEXT_CONTROLS and i + 1 < len(tokens) and tokens[i + 1][0] == "string":
                texts.append(tokens[i + 1][1])
            elif token[1] in _TEXTLESS_CONTROLS:
                texts.append("")
        i += 1
    if depth > 0:
        raise DictionaryError(f"{name}: dialog without END")
    return texts, i


def read_rc_texts(text, name="script.rc"):
    """Returns the texts of the string tables and dialog templates of a resource script."""
    tokens = list(_tokenize_rc(text, name))
    texts = []
    i = 0
    while i < len(tokens):
        kind, value, line = tokens[i]
        if kind != "word" or value not in ("STRINGTABLE", "DIALOG", "DIALOGEX"):
            i += 1
            continue
        # The statements before BEGIN: options of the table, or the dialog's own, CAPTION among them.
        j = i + 1
        while j < len(tokens) and not _is(tokens[j], _OPEN):
            if value != "STRINGTABLE" and _is(tokens[j], {"CAPTION"}):
                if j + 1 >= len(tokens) or tokens[j + 1][0] != "string":
                    raise DictionaryError(f"{name}:{tokens[j][2]}: CAPTION without text")
                texts.append(tokens[j + 1][1])
            j += 1
        if j == len(tokens):
            raise DictionaryError(f"{name}:{line}: {value} without BEGIN")
        if value == "STRINGTABLE":
            found, i = _read_string_table(tokens, j + 1, name)
        else:
            found, i = _read_dialog_controls(tokens, j + 1, name)
        texts += found
    return texts


def module_texts(rc_paths):
    """Returns the set of translatable texts of the given resource scripts, the empty text included."""
    texts = {""}
    for path in rc_paths:
        path = Path(path)
        texts.update(read_rc_texts(path.read_bytes().decode("latin-1"), path.name))
    return texts


# ---------------------------------------------------------------------------------------------
# Output

def encode_entries(entries):
    """Returns [(source bytes, [(code, text bytes)])] sorted by source bytes; fails on unencodable text."""
    encoded = []
    faults = []
    for english, texts in entries:
        try:
            source = english.encode(SOURCE_CODE_PAGE)
        except UnicodeEncodeError as error:
            faults.append(f"ENG {english!r}: {error.reason} at {error.start} in code page 1252")
            continue
        row = []
        for code, code_page in LANGUAGES:
            try:
                row.append((code, texts[code].encode(f"cp{code_page}")))
            except UnicodeEncodeError as error:
                bad = texts[code][error.start:error.end]
                faults.append(f"{code} of {english!r}: {bad!r} is not in code page {code_page}")
        encoded.append((source, row))
    for source, row in encoded:
        for code, text in [("ENG", source)] + row:
            if b"\0" in text:
                faults.append(f"{code} of {source!r}: a text may not hold a zero character")
    if faults:
        raise DictionaryError("texts that cannot be stored:\n  " + "\n  ".join(faults))
    encoded.sort(key=lambda item: item[0])
    return encoded


def _string(data):
    return struct.pack("<I", len(data)) + data


def dictionary_bytes(encoded):
    """Returns the dictionary resource: signature, version, entry count and the entries."""
    parts = [_string(SIGNATURE), struct.pack("<II", VERSION, len(encoded))]
    for source, row in encoded:
        parts.append(_string(source))
        parts.append(struct.pack("<I", len(row)))
        for code, text in row:
            parts.append(code.encode("ascii") + _string(text))
    return b"".join(parts)



def write_partial_dictionary(output, translations):
    """Writes a dictionary of a test's own texts: translations maps each English text to {code: text};
    every language it does not name keeps the English text."""
    entries = []
    for english, named in translations.items():
        texts = {code: english for code, _ in LANGUAGES}
        texts.update(named)
        entries.append((english, texts))
    output = Path(output)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(dictionary_bytes(encode_entries(entries)))

def reference_bytes(entries):
    """Returns UTF-16LE zero-terminated texts: per entry in dictionary order its source, then code and text
    for each language; what a correct conversion of the dictionary must give back."""
    ordered = sorted(entries, key=lambda item: item[0].encode(SOURCE_CODE_PAGE))
    texts = []
    for english, translations in ordered:
        texts.append(english)
        for code, _ in LANGUAGES:
            texts += [code, translations[code]]
    return "".join(text + "\0" for text in texts).encode("utf-16-le")


# What a translation must carry over unchanged: printf conversions and inserts, named placeholders,
# mark-up tags with their attributes and line breaks (in any order, since languages order their words differently).
_CARRIED = re.compile(r"%(?:%|[1-9]|[-+ #0]*[0-9]*(?:\.[0-9]+)?[hlL]*[diouxXcsSeEfgGp])|\$[A-Z_]+|</?[A-Za-z]+(?:\s[^<>]*)?>|\n")


def carried_parts(text):
    """Returns the sorted placeholders, tags and line breaks of a text."""
    return sorted(_CARRIED.findall(text))


def check_placeholders(entries):
    """Fails when a translation loses or adds a placeholder, a tag or a line break of its English text."""
    faults = []
    for english, texts in entries:
        wanted = carried_parts(english)
        for code, _ in LANGUAGES:
            got = carried_parts(texts[code])
            if got != wanted:
                faults.append(f"{code} of {english!r}: has {got}, the English text {wanted}")
    if faults:
        raise DictionaryError("translations that do not keep their placeholders:\n  " + "\n  ".join(faults))


def check_keys(entries, expected):
    """Fails unless the English texts of the entries are exactly the expected texts."""
    keys = {english for english, _ in entries}
    missing = sorted(expected - keys)
    extra = sorted(keys - expected)
    if not missing and not extra:
        return
    lines = []
    if missing:
        lines.append("texts of the module without a dictionary entry:")
        lines += [f"  ENG: {escape_source(text)}" for text in missing]
    if extra:
        lines.append("dictionary entries that no text of the module has:")
        lines += [f"  ENG: {escape_source(text)}" for text in extra]
    raise DictionaryError("\n".join(lines))


def build(source_path, rc_paths):
    """Reads and checks the source against the scripts; returns (dictionary bytes, reference bytes)."""
    source_path = Path(source_path)
    entries = parse_source(source_path.read_text(encoding="utf-8"), source_path.name)
    check_keys(entries, module_texts(rc_paths))
    check_placeholders(entries)
    return dictionary_bytes(encode_entries(entries)), reference_bytes(entries)


def _write_if_changed(path, data):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_bytes() == data:
        path.touch()
        return
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the dictionary source (UTF-8)")
    parser.add_argument("--rc", nargs="+", required=True, help="the module's resource scripts")
    parser.add_argument("--output", required=True, help="the dictionary resource to write")
    parser.add_argument("--reference", help="UTF-16LE texts for checking the conversion back")
    args = parser.parse_args(argv)
    try:
        dictionary, reference = build(args.source, args.rc)
    except (DictionaryError, OSError, UnicodeDecodeError) as error:
        print(f"make_dictionary: {error}", file=sys.stderr)
        return 1
    _write_if_changed(args.output, dictionary)
    if args.reference:
        _write_if_changed(args.reference, reference)
    return 0


if __name__ == "__main__":
    sys.exit(main())
