#!/usr/bin/env python3
"""Checks that the product folders include only downwards.

Every #include "..." line of the product folders is tested against the table below: a folder may
include itself and the folders below it, and the few headers from outside the layers only from the
folders listed for them. Each include that breaks the rule is printed; the exit code is 1 then.

Usage: check-layers.py [repository root]   (default: the folder above this script)
"""

import pathlib
import re
import sys

# The layers from the bottom, and what each may include.
ALLOWED = {
    "framework": ["framework"],
    "language": ["framework", "language"],
    "application": ["framework", "language", "application"],
    "advertising": ["framework", "language", "application", "advertising"],
    "ui": ["framework", "language", "application", "advertising", "ui"],
    "presentation": ["framework", "language", "application", "advertising", "ui", "presentation"],
    "com": ["framework", "language", "application", "advertising", "ui", "presentation", "com"],
    "module": ["framework", "language", "application", "advertising", "ui", "presentation", "com",
               "module"],
}

# Headers outside the layers (or above them), and the folders that may include them: those that
# use them today.
HEADERS = {
    # Generated from idl/ at build time: the interfaces, the class ids and the proxy/stub entries.
    "brenthax.h": ["application", "advertising", "ui", "com", "module"],
    "idl/ProxyStubEntries.h": ["module"],
    # The SDK's hand-written header of the event-posting exports, which the advertising core defines.
    "brenthax_events.h": ["advertising"],
    # The resource ids of the one resource script.
    "resources/resource.h": ["application", "advertising", "ui", "presentation", "com"],
    # The module's one start-up order of its global objects, read where such a global is defined.
    "module/InitOrder.h": ["application", "advertising", "ui", "presentation", "com", "module"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cpp", ".rc"}


def violations(root):
    """Yields (file, line number, included path, reason) for every include that is not allowed."""
    for folder, allowed in ALLOWED.items():
        base = root / folder
        if not base.is_dir():
            yield (pathlib.Path(folder), 0, "", "the folder is missing")
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                if included in HEADERS:
                    if folder not in HEADERS[included]:
                        yield (path.relative_to(root), number, included,
                               f"{included} is allowed only from {', '.join(HEADERS[included])}")
                    continue
                target = included.split("/")[0] if "/" in included else None
                if target not in ALLOWED:
                    yield (path.relative_to(root), number, included,
                           "not a header of a layer: name it by its folder, or add it to HEADERS")
                elif target not in allowed:
                    yield (path.relative_to(root), number, included,
                           f"{target}/ lies above {folder}/")


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(violations(root.resolve()))
    for path, number, included, reason in found:
        print(f"{path}:{number}: includes \"{included}\": {reason}")
    if found:
        print(f"check-layers: {len(found)} include(s) against the layer order", file=sys.stderr)
        return 1
    print("check-layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
