"""Writes the help-text tables (BINHELP) of the context-help tests and gallery, one per language.

Usage: make_help_texts.py OUTPUT_DIR. Writes ContextHelpTexts.bin (English, code page 1252),
ContextHelpTextsDEU.bin (German, 1252) and ContextHelpTextsJPN.bin (Japanese, 932)."""

import struct
import sys
from pathlib import Path

OPTIONS_ENG = (
    "Options\n\nChooses how documents are opened, saved and printed. The settings apply to every "
    "document you open from now on; documents that are already open keep the settings they were "
    "opened with until you close them. Use the tabs to move between the groups of settings, and "
    "press Reset on any of them to go back to the settings that came with the program. Changes are "
    "kept when you press OK and dropped when you press Cancel.  \n\n"
)

TEXTS = {
    "ENG": {
        5001: "Open\n\nOpens a file.",
        5003: "Print\n\nPrints the document on the default printer.",
        5004: OPTIONS_ENG,
        6001: "General\n\nThe settings every document shares.",
        6011: "Browse\n\nChooses the folder for new documents.",
        6100: "Pages\n\nEach tab shows one page of settings.",
    },
    "DEU": {
        5001: "Öffnen\n\nÖffnet eine Datei.",
        5003: "Drucken\n\nDruckt das Dokument auf dem Standarddrucker.",
        5004: "Optionen\n\nLegt fest, wie Dokumente geöffnet, gespeichert und gedruckt werden. Die Einstellungen "
              "gelten für jedes Dokument, das Sie ab jetzt öffnen; bereits geöffnete Dokumente behalten ihre "
              "Einstellungen, bis Sie sie schließen.",
        6001: "Allgemein\n\nDie Einstellungen, die alle Dokumente teilen.",
        6011: "Durchsuchen\n\nWählt den Ordner für neue Dokumente.",
        6100: "Seiten\n\nJede Registerkarte zeigt eine Seite mit Einstellungen.",
    },
    "JPN": {
        5001: "開く\n\nファイルを開きます。",
        5003: "印刷\n\n文書を既定のプリンターで印刷します。",
        5004: "オプション\n\n文書を開く、保存する、印刷する方法を選択します。設定はこれから開くすべての文書に適用されます。"
              "既に開いている文書は、閉じるまで開いたときの設定のままです。タブで設定のグループを切り替え、"
              "[リセット] を押すとプログラムの既定の設定に戻ります。",
        6001: "全般\n\nすべての文書に共通の設定です。",
        6011: "参照\n\n新しい文書のフォルダーを選択します。",
        6100: "ページ\n\n各タブに設定のページが 1 つ表示されます。",
    },
}
CODE_PAGES = {"ENG": "cp1252", "DEU": "cp1252", "JPN": "cp932"}


def image(texts, encoding):
    entries = sorted(texts.items())
    header_size = 12 + 8 * len(entries)
    body = b""
    table = b""
    for help_id, text in entries:
        table += struct.pack("<Ii", help_id, header_size + len(body))
        body += text.encode(encoding) + b"\0"
    return b"HELP1000" + struct.pack("<I", len(entries)) + table + body


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for language, texts in TEXTS.items():
        suffix = "" if language == "ENG" else language
        (out / f"ContextHelpTexts{suffix}.bin").write_bytes(image(texts, CODE_PAGES[language]))


if __name__ == "__main__":
    main()
