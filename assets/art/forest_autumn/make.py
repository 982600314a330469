#!/usr/bin/env python3
"""Writes the autumn wood's tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a forest late in the year —
russet earth under a litter of orange and gold leaves, rust-red tufts, red
berries for flowers — and its atlas.json. Level 4 stands on it.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

PALETTE = {
    "#b0703f": "#6b3f26",  # soil -> russet earth
    "#c98e5a": "#8d6242",  # pebbles -> stones and roots
    "#81502e": "#43251a",  # soil shadow
    "#8a5530": "#5a3220",
    "#e2aa6a": "#b98a5c",
    "#c7894b": "#8a5a36",
    "#6cc24a": "#cf7428",  # grass -> leaf litter
    "#3f8f34": "#8c3a1a",  # grass shade -> rust
    "#9be06a": "#f2b440",  # grass light -> gold leaves
    "#ff5d73": "#d62f2a",  # petals -> red berries
    "#ffd23f": "#fff0c0",
}


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)


if __name__ == "__main__":
    main()
