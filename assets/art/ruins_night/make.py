#!/usr/bin/env python3
"""Writes level 12's tile set into this folder: the ruins' masonry
(assets/art/ruins) under the moon — blue-grey stone, silvered edges, dark
teal moss, the urn's clay gone plum — and its atlas.json.

The SVGs are the atlas sources; edit the palette and run python3 make.py
(after the ruins' own make.py, whose SVGs it repaints)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RUINS = os.path.join(HERE, "..", "ruins")

PALETTE = {
    "#c9a877": "#6f7d99",  # stone
    "#e4cc9a": "#b3c3dd",  # its lit edges
    "#a8875a": "#56627c",  # its shade
    "#7a5f3e": "#3b4560",  # mortar
    "#6f8f3f": "#2f6a66",  # moss
    "#9bbd5a": "#4f9a90",
    "#4c6a2c": "#1f4a48",
    "#b39466": "#7f8db0",  # the walk
    "#d8bd8a": "#a9b9d6",
    "#b0623a": "#6a4a7e",  # the urn
    "#e3a05c": "#9a7ab8",
    "#7e4326": "#4a3458",
    "#a7743a": "#7f8fa8",  # the spikes' bronze, moonlit
    "#e8b56a": "#d6e2f2",
    "#f3efe0": "#e8f0ff",  # star flowers
    "#e9b949": "#9fd6ff",
}


if __name__ == "__main__":
    repaint_tileset(RUINS, HERE, PALETTE)
