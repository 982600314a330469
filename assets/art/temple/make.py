#!/usr/bin/env python3
"""Writes the temple tile set into this folder: the meadow's tile shapes
(assets/art/tiles) as honey sandstone laid in courses, under a rim of
turquoise glazed tiles, with jade for leaves and gold for petals; its props
are the meadow's repainted plus a broken pillar, an urn and a lit brazier;
and atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import glow, repaint_tileset, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")
INK = "#2a1a2c"

PALETTE = {
    "#b0703f": "#c99a58",  # soil -> sandstone
    "#c98e5a": "#ddb676",  # pebbles -> inlaid stones
    "#81502e": "#8c6232",  # soil shadow -> mortar
    "#8a5530": "#9a6c38",
    "#e2aa6a": "#f0cf8e",
    "#c7894b": "#b58548",
    "#6cc24a": "#2fb3a6",  # grass -> turquoise glaze
    "#3f8f34": "#17706e",  # grass shade
    "#9be06a": "#8be8da",  # grass light
    "#ff5d73": "#ffc23a",  # petals -> marigold
    "#ffd23f": "#ff7a3a",
}

# Mortar joints of a course of blocks, laid under the inlaid stones of the fill.
COURSES = ('<path d="M-10,50 H110 M-10,100 H110 M30,0 V50 M80,0 V50 M5,50 V100 M55,50 V100" '
           'fill="none" stroke="#8c6232" stroke-width="3"/>')
# The top tiles carry the lower course only: their upper part is the glaze.
TOP_COURSES = ('<path d="M-10,62 H110 M20,62 V100 M70,62 V100" fill="none" stroke="#8c6232" stroke-width="3"/>')


def lay_courses(name, joints):
    path = os.path.join(HERE, name + ".svg")
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    # After the first filled rectangle: the tile's ground colour.
    text = re.sub(r'(<rect [^>]*fill="#c99a58"/>)', lambda m: m.group(1) + joints, text, count=1)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def pillar():
    """A broken pillar: fluted drum on a square foot, its top snapped off."""
    return svg_doc(70, 150,
                   '<rect x="4" y="134" width="62" height="14" rx="2" fill="#b58548" stroke="#2a1a2c" stroke-width="3"/>'
                   '<path d="M12,134 L12,40 L22,30 L30,38 L40,24 L50,34 L58,28 L58,134 Z" fill="#ddb676" stroke="#2a1a2c" stroke-width="3" stroke-linejoin="round"/>'
                   '<path d="M24,132 V44 M35,132 V36 M46,132 V40" stroke="#b58548" stroke-width="4"/>'
                   '<path d="M50,34 L58,28 L58,134 L50,134 Z" fill="#9a6c38"/>'
                   '<path d="M12,96 Q22,88 30,98 Q36,106 44,96" fill="none" stroke="#2f8f5a" stroke-width="4" stroke-linecap="round"/>'
                   '<circle cx="30" cy="98" r="4" fill="#4fbf6a" stroke="#2a1a2c" stroke-width="1.5"/>')


def urn():
    """A round clay urn with a turquoise band and two handles."""
    return svg_doc(64, 70,
                   '<path d="M22,4 H42 L40,14 Q60,22 58,44 Q56,64 32,68 Q8,64 6,44 Q4,22 24,14 Z" fill="#b8613a" stroke="#2a1a2c" stroke-width="3" stroke-linejoin="round"/>'
                   '<path d="M8,36 Q32,44 56,36 L57,44 Q32,52 7,44 Z" fill="#2fb3a6" stroke="#2a1a2c" stroke-width="2"/>'
                   '<path d="M14,22 Q4,20 6,32 M50,22 Q60,20 58,32" fill="none" stroke="#2a1a2c" stroke-width="3"/>'
                   '<path d="M18,24 Q24,18 30,18" fill="none" stroke="#e0905e" stroke-width="4" stroke-linecap="round"/>')


def brazier():
    """A bronze bowl on three legs, a flame burning in it."""
    return svg_doc(70, 110,
                   '<ellipse cx="35" cy="38" rx="32" ry="30" fill="url(#fire)"/>'
                   '<path d="M35,6 Q48,24 44,38 Q52,30 52,22 Q60,40 48,52 L22,52 Q10,40 18,22 Q20,32 26,36 Q22,20 35,6 Z" fill="#ff8a2a" stroke="#2a1a2c" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M35,22 Q42,34 38,48 L30,48 Q26,36 35,22 Z" fill="#ffe27a"/>'
                   '<path d="M8,50 H62 Q58,66 35,68 Q12,66 8,50 Z" fill="#b88a3a" stroke="#2a1a2c" stroke-width="3" stroke-linejoin="round"/>'
                   '<path d="M14,56 H56" stroke="#e6c070" stroke-width="3"/>'
                   '<path d="M20,66 L12,106 M50,66 L58,106 M35,68 V106" stroke="#2a1a2c" stroke-width="5" stroke-linecap="round"/>'
                   '<path d="M20,66 L12,106 M50,66 L58,106 M35,68 V106" stroke="#8a6028" stroke-width="2.5" stroke-linecap="round"/>',
                   glow("fire", "#ff9a2a", "#ffe27a", 0.6))


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    for name in ("ground_fill", "ground_fill_left", "ground_fill_right"):
        lay_courses(name, COURSES)
    for name in ("ground_top", "ground_top_left", "ground_top_right"):
        lay_courses(name, TOP_COURSES)
    with open(os.path.join(HERE, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for name, text in (("pillar", pillar()), ("urn", urn()), ("brazier", brazier())):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
        atlas["sprites"][name] = {"file": name + ".svg", "pivot": "bottom", "trim": True}
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
