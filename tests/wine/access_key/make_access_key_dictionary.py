"""Writes the translation dictionary of the access-key gallery and its tests.

Each language writes its keys as its own programs do: inside the word in German and Russian, as
"(&N)" after the text in Japanese, Korean and most Chinese texts, and once as "[&S]" in Chinese.
The edits' contents ("R&D", "Q&A") have no entry, so they stay as they are."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "dictionary"))
import make_dictionary as md  # noqa: E402

LANGUAGES = ("DEU", "RUS", "JPN", "KOR", "CHS", "CHT")

# English text: its translations in the order of LANGUAGES; every other language keeps the English.
ENTRIES = {
    "Access keys": ("Zugriffstasten", "Клавиши доступа", "アクセス キー", "액세스 키", "访问键", "快速鍵"),
    "&Name:": ("&Name:", "&Имя:", "名前(&N):", "이름(&N):", "名称(&N):", "名稱(&N):"),
    "&Files:": ("&Dateien:", "&Файлы:", "ファイル(&F):", "파일(&F):", "文件(&F):", "檔案(&F):"),
    "&Copy to:": ("&Kopieren nach:", "&Копировать в:", "コピー先(&C):", "복사 위치(&C):", "复制到(&C):",
                  "複製到(&C):"),
    "&Options": ("&Optionen", "&Параметры", "オプション(&O)", "옵션(&O)", "选项(&O)", "選項(&O)"),
    "Print preview": ("Seitenansicht", "Предварительный просмотр", "印刷プレビュー(&V)", "인쇄 미리 보기(&V)",
                      "打印预览(&V)", "預覽列印[&V]"),
    "Open": ("Öffnen", "Открыть", "開く(&O)", "열기(&O)", "打开(&O)", "開啟(&O)"),
    "OK": ("OK", "OK", "OK", "확인", "确定", "確定"),
    "Select sheet": ("Blatt auswählen", "Выбрать лист", "シートの選択(&S)", "시트 선택(&S)", "选择工作表[&S]",
                     "選取工作表(&S)"),
    "&Save": ("&Speichern", "&Сохранить", "保存(&S)", "저장(&S)", "保存(&S)", "儲存(&S)"),
    "Salt & Pepper": ("Salz & Pfeffer", "Соль & перец", "塩 & コショウ", "소금 & 후추", "盐 & 胡椒", "鹽 & 胡椒"),
}


def main():
    md.write_partial_dictionary(
        sys.argv[1], {english: dict(zip(LANGUAGES, texts)) for english, texts in ENTRIES.items()})

if __name__ == "__main__":
    main()
