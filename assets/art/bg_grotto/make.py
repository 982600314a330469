#!/usr/bin/env python3
"""Writes level 8's far and middle backdrops into this folder: the caves'
`caverns` and `pillars` (assets/art/bg_caves) repainted as the sunken grotto —
sea-green rock, rose crystals, golden moss glow; and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "#2c2444": "#143436", "#31294b": "#183c3c", "#3a3156": "#1e4644", "#221c36": "#0f2a2c", "#2a2240": "#123032",
    "#1e1930": "#0c2426", "#8a7fa6": "#6a9a90", "#b060d0": "#e0a040", "#7fd8ff": "#ff8ac0", "#ff9cf0": "#ffe0a0",
    "#6ad0c0": "#e8c060", "#4fd0e0": "#ff7ab0",
}


def main():
    repaint_tileset(os.path.join(HERE, "..", "bg_caves"), HERE, PALETTE)


if __name__ == "__main__":
    main()
