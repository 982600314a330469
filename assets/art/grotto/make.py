#!/usr/bin/env python3
"""Writes level 8's tile set into this folder: the caves' tile shapes
(assets/art/caves) repainted as a sunken grotto — sea-green stone worn smooth
by old floods, crusted with golden cave moss, its crystals rose — so that it
reads as another cave than level 7's violet basalt; and atlas.json.
Edit the palette and run it again (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CAVES = os.path.join(HERE, "..", "caves")

# The caves' colours, each for its grotto colour.
PALETTE = {
    "#272036": "#12282c",  # rock shadow
    "#2a1a2c": "#0c1a1c",  # outline
    "#564c6e": "#2f5a5c",  # stones
    "#3b3350": "#1d3e42",  # rock
    "#2e2740": "#173234",
    "#4a4160": "#28504e",
    "#7a6f96": "#4f8a84",
    "#6c7290": "#4a7a78",  # stalagmite
    "#9aa0b8": "#7aa8a0",
    "#c0c6da": "#b8dcd0",
    "#a79cc4": "#80b0a8",
    "#4b4f66": "#35605c",
    "#170e1f": "#081416",
    "#20142a": "#0e2224",
    "#2c1c30": "#102628",
    "#2fae9c": "#d8b04a",  # lichen -> golden moss
    "#1b6c68": "#8a6a1c",
    "#8ff2dc": "#ffe9a0",  # its glow
    "#7fd8ff": "#ff8ac0",  # crystals -> rose
    "#2f6fc0": "#b03a78",
    "#e8fbff": "#ffe6f2",
    "#c06ad8": "#e89a40",  # glowing mushrooms -> amber
    "#ffb8ff": "#ffe0a0",
    "#e6dcf0": "#f0e8d0",
}


def main():
    repaint_tileset(CAVES, HERE, PALETTE)


if __name__ == "__main__":
    main()
