#!/usr/bin/env python3
"""Refuses an include that crosses a layer the build does not declare.

usage: check_includes.py ROOT RULES STAMP

RULES holds one line per checked folder: the folder (relative to ROOT), then
the include prefixes its files may use ("engine/scene/" ...). A quoted
include outside them is an error naming the file, the line and the rule;
angle-bracket includes (the libraries) are not checked. On success STAMP is
touched, so the build runs the check again only when a source changes.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def main(root, rules_file, stamp):
    root = pathlib.Path(root)
    faults = []
    for line in pathlib.Path(rules_file).read_text().splitlines():
        if not line.strip():
            continue
        folder, *allowed = line.split()
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, text in enumerate(source.read_text().splitlines(), 1):
                found = INCLUDE.match(text)
                if found and not found.group(1).startswith(tuple(allowed)):
                    faults.append(f"{source.relative_to(root)}:{number}: includes {found.group(1)}, "
                                  f"but {folder} may include only {' '.join(allowed)}")
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    pathlib.Path(stamp).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
