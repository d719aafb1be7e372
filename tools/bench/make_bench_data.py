#!/usr/bin/env python3
"""Writes the benchmark's inputs at a scale of the module's texts.

For each scale N it writes, under OUTPUT/Nx/:
  Dictionary.bin       the dictionary resource, through the module's own generator
  keys.txt             the English texts that have a translation, UTF-8, each ended by a zero byte
  locale/CODE/LC_MESSAGES/brenthax.mo
                       a GNU gettext catalog of each language with the same texts (msgfmt)

Scale 1 holds the texts of resources/Dictionary.txt; scale N holds N copies, copy k > 0 with
" [k]" after the English text and after each translation, so that every copy is its own entry.
"""

import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "dictionary"))
import make_dictionary  # noqa: E402


def scaled_entries(entries, scale):
    """Returns the entries repeated scale times, each copy with its own texts."""
    out = list(entries)
    for copy in range(1, scale):
        suffix = f" [{copy}]"
        out += [(english + suffix, {code: text + suffix for code, text in texts.items()})
                for english, texts in entries]
    return out


def po_string(text):
    """Writes a text as a .po string literal."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def write_catalog(entries, code, directory, msgfmt):
    """Writes the language's texts as a .po file and compiles it with msgfmt."""
    directory.mkdir(parents=True, exist_ok=True)
    lines = ['msgid ""', 'msgstr "Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for english, texts in entries:
        if english == "" or texts[code] == english:
            continue
        lines += [f"msgid {po_string(english)}", f"msgstr {po_string(texts[code])}", ""]
    po = directory / "brenthax.po"
    po.write_text("\n".join(lines), encoding="utf-8")
    subprocess.run([msgfmt, "-o", str(directory / "brenthax.mo"), str(po)], check=True)
    po.unlink()


def write_scale(entries, scale, output, msgfmt):
    folder = Path(output) / f"{scale}x"
    folder.mkdir(parents=True, exist_ok=True)
    scaled = scaled_entries(entries, scale)
    make_dictionary.check_placeholders(scaled)
    (folder / "Dictionary.bin").write_bytes(
        make_dictionary.dictionary_bytes(make_dictionary.encode_entries(scaled)))
    keys = [english for english, _ in scaled if english != ""]
    (folder / "keys.txt").write_bytes(b"".join(key.encode("utf-8") + b"\0" for key in keys))
    for code, _ in make_dictionary.LANGUAGES:
        write_catalog(scaled, code, folder / "locale" / code / "LC_MESSAGES", msgfmt)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the dictionary source (UTF-8)")
    parser.add_argument("--output", required=True, help="the folder to write the scales into")
    parser.add_argument("--scales", type=int, nargs="+", default=[1])
    parser.add_argument("--msgfmt", default="msgfmt")
    parser.add_argument("--stamp", help="a file to touch when everything is written")
    args = parser.parse_args(argv)
    source = Path(args.source)
    entries = make_dictionary.parse_source(source.read_text(encoding="utf-8"), source.name)
    for scale in args.scales:
        write_scale(entries, scale, args.output, args.msgfmt)
    if args.stamp:
        Path(args.stamp).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
