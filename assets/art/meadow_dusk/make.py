#!/usr/bin/env python3
"""Writes the meadow at golden hour into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a late summer evening — red-brown
earth, grass gone gold in the low sun, poppies — plus a haystack of its own,
and its atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

PALETTE = {
    "#b0703f": "#97573a",  # soil -> red-brown earth
    "#c98e5a": "#b8764e",  # pebbles
    "#81502e": "#683826",  # soil shadow
    "#8a5530": "#6e3f2a",
    "#e2aa6a": "#f0b870",  # wood lit by the low sun
    "#c7894b": "#c47e48",
    "#6cc24a": "#a9b442",  # grass -> evening gold
    "#3f8f34": "#6f7a2c",  # grass shade
    "#9be06a": "#f1d66a",  # grass light -> sunlit tips
    "#ff5d73": "#ff7a3c",  # petals -> poppies
    "#ffd23f": "#ffe7a0",
}


def haystack():
    """A round haystack, lit gold on its sunward side, with a long shadow."""
    return svg_doc(150, 110,
                   '<ellipse cx="92" cy="104" rx="56" ry="6" fill="#5a3a30" opacity="0.45"/>'
                   '<path d="M10,104 Q8,40 62,22 Q116,30 120,104 Z" fill="#d9a441" stroke="#2a1a2c" stroke-width="3.5" stroke-linejoin="round"/>'
                   '<path d="M70,26 Q114,38 118,102 L86,102 Q90,50 70,26 Z" fill="#b07a30"/>'
                   '<path d="M24,60 Q40,44 58,40 M20,82 Q44,66 70,64 M40,100 Q60,86 84,84" fill="none" stroke="#f4d27a" stroke-width="4" stroke-linecap="round"/>'
                   '<path d="M36,30 Q60,12 86,28" fill="none" stroke="#8a5a2a" stroke-width="5" stroke-linecap="round"/>')


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "haystack.svg"), "w", encoding="utf-8") as fh:
        fh.write(haystack())
    path = os.path.join(HERE, "atlas.json")
    with open(path, encoding="utf-8") as fh:
        atlas = json.load(fh)
    atlas["sprites"]["haystack"] = {"file": "haystack.svg", "pivot": "bottom", "trim": True}
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
