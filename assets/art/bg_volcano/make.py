#!/usr/bin/env python3
"""Writes level 14's far and middle backdrops into this folder: the mountain
pass's `peaks` and `pines` (assets/art/bg_pass) repainted as a volcano's
land — dark ash cones whose snowcaps are now glowing lava flows, and burnt
black trunks before them; and atlas.json. Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#8e9bb8": "#4a2a2c", "#6e7b99": "#3a2224", "#4f6a78": "#2e1c1e",
    "#e6eef6": "#ff7a2a", "#eef3fa": "#ffb050", "#dfe8f4": "#e0501e",
    "#355757": "#1e1416", "#2c4a4a": "#160e10", "#3b2f2a": "#0e0808",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "bg_pass"), HERE, PALETTE)


if __name__ == "__main__":
    main()
