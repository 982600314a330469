#!/usr/bin/env python3
"""Fails when a committed SVG source no longer matches the make.py that writes it.

    check_made.py            every assets/art/*/make.py

Each script runs on a copy of the art folders (the tools beside them), with
the SVGs and atlas.json of its own folder removed first, so that a sprite the
script stopped drawing shows up as well as one it draws differently.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join("assets", "art")
TOOLS = os.path.join("tools", "art")


def made_files(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".svg") or f == "atlas.json")


def check(atlas, copy_root):
    """-> the problems of one atlas folder, as lines"""
    committed = os.path.join(ROOT, ART, atlas)
    copy = os.path.join(copy_root, ART, atlas)
    for name in made_files(copy):
        os.remove(os.path.join(copy, name))
    run = subprocess.run([sys.executable, "make.py"], cwd=copy, capture_output=True, text=True)
    if run.returncode != 0:
        return [f"{atlas}/make.py failed:\n{run.stderr}"]
    problems = []
    have, made = set(made_files(committed)), set(made_files(copy))
    problems += [f"{atlas}/{name}: committed, but make.py no longer writes it" for name in sorted(have - made)]
    problems += [f"{atlas}/{name}: written by make.py, not committed" for name in sorted(made - have)]
    for name in sorted(have & made):
        if not filecmp.cmp(os.path.join(committed, name), os.path.join(copy, name), shallow=False):
            problems.append(f"{atlas}/{name}: differs from what make.py writes")
    return problems


def main():
    atlases = sorted(d for d in os.listdir(os.path.join(ROOT, ART))
                     if os.path.isfile(os.path.join(ROOT, ART, d, "make.py")))
    with tempfile.TemporaryDirectory(prefix="wf-art-") as tmp:
        shutil.copytree(os.path.join(ROOT, ART), os.path.join(tmp, ART))
        shutil.copytree(os.path.join(ROOT, TOOLS), os.path.join(tmp, TOOLS),
                        ignore=shutil.ignore_patterns("__pycache__"))
        problems = [p for atlas in atlases for p in check(atlas, tmp)]
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("run python3 make.py in each folder named above and commit the result", file=sys.stderr)
        return 1
    print(f"{len(atlases)} atlases match their make.py")
    return 0


if __name__ == "__main__":
    sys.exit(main())
