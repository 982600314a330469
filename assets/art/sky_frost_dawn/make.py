#!/usr/bin/env python3
"""Writes level 17's sky into this folder: the frozen fortress's night
(assets/art/sky_frost) repainted as the polar sunrise — violet overhead,
rose and apricot on the horizon, the aurora's curtains fading pale gold, the
moon's halo a low sun's — and atlas.json. Run it again after editing
(python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#070e2a": "#3a3a78", "#14305a": "#8a6aa8", "#2f6f86": "#f0a0a0", "#5fa3ad": "#ffd8a0",
    "#9a6cff": "#ffd0e0", "#7affc0": "#ffe8c0", "#3affb0": "#ffc8a0",
    "#dfefff": "#fff0c0", "#f4f8ff": "#fff4dc",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "sky_frost"), HERE, PALETTE)


if __name__ == "__main__":
    main()
