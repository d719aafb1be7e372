"""Writes the translation dictionary of the window-translation tests.

Unlike the module's own dictionary it is not checked against a resource script and may hold a
translation that changes a format's conversions: the tests need one."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "dictionary"))
import make_dictionary as md  # noqa: E402

# English text: (German, French); every other language keeps the English text (no translation).
ENTRIES = {
    "Window Title": ("Fenstertitel", "Titre de la fenêtre"),
    "Label": ("Beschriftung", "Libellé"),
    "Cancel": ("Abbrechen", "Annuler"),
    "Red": ("Rot", "Rouge"),
    "Green": ("Grün", "Vert"),
    "Blue": ("Blau", "Bleu"),
    "Yellow": ("Gelb", "Jaune"),
    "&File": ("&Datei", "&Fichier"),
    "&Open": ("Ö&ffnen", "&Ouvrir"),
    "E&xit": ("&Beenden", "&Quitter"),
    "&Help": ("&Hilfe", "&Aide"),
    "One": ("Eins", "Un"),
    "Two": ("Zwei", "Deux"),
    "Second page": ("Zweite Seite", "Deuxième page"),
    "Delete all": ("Alle löschen", "Tout supprimer"),
    "Short text": ("Kurzer Text", "Texte court"),
    "%d files in %s": ("%d Dateien in %s", "%d fichiers dans %s"),
    "%d items": ("%s Einträge", "%d éléments"),
    "%1 of %2": ("%2 von %1", "%1 sur %2"),
}


def main():
    md.write_partial_dictionary(
        sys.argv[1], {english: {"DEU": german, "FRA": french} for english, (german, french) in ENTRIES.items()})

if __name__ == "__main__":
    main()
