#!/usr/bin/env python3
"""Writes the forest tile set into this folder: the meadow's tile shapes
(assets/art/tiles) in the colours of a deep wood — dark loam under a mat of
moss, fern-green tufts, pale wood anemones — and its atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

PALETTE = {
    "#b0703f": "#5a3d28",  # soil -> dark loam
    "#c98e5a": "#7a5d44",  # pebbles -> roots and stones
    "#81502e": "#3a2616",  # soil shadow
    "#8a5530": "#4f3422",
    "#e2aa6a": "#a58462",
    "#c7894b": "#7a5a3c",
    "#6cc24a": "#2f7d43",  # grass -> moss
    "#3f8f34": "#1f5230",  # grass shade -> moss shade
    "#9be06a": "#5fae5a",  # grass light -> lit moss
    "#ff5d73": "#f4efe0",  # petals -> wood anemone
    "#ffd23f": "#ffd86b",
}


def repaint(text):
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: PALETTE.get(m.group(0).lower(), m.group(0)), text)


def main():
    with open(os.path.join(MEADOW, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for entry in atlas["sprites"].values():
        with open(os.path.join(MEADOW, entry["file"]), encoding="utf-8") as fh:
            text = repaint(fh.read())
        with open(os.path.join(HERE, entry["file"]), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
