#!/usr/bin/env python3
"""Writes level 14's sky into this folder: the mountain pass's sky
(assets/art/sky_pass) repainted as the air over a volcano — smoke-red high
up, a glowing orange haze low down, the small sun a dull red disc, the snow
plumes drifting ash; and atlas.json. Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#1f4a96": "#3a1418", "#5d8fcc": "#a8401c", "#c4d8ee": "#ff9a48", "#eef4fb": "#ffc070",
    "#e8f2ff": "#8a6a66", "#ffffff": "#ffd8b0",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "sky_pass"), HERE, PALETTE)


if __name__ == "__main__":
    main()
