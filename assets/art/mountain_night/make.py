#!/usr/bin/env python3
"""Writes the night pass tile set into this folder: the mountain pass's tiles
(assets/art/mountain) under a snowstorm at night — blue-black slate, snow
lit cold blue by the moon, frost-blue flowers on the moss — and its
atlas.json. Level 6 crosses the pass that level 5 climbed by day.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PASS = os.path.join(HERE, "..", "mountain")

PALETTE = {
    "#6a6774": "#3c4660",  # slate -> night slate
    "#8b8896": "#56627e",
    "#45424f": "#262d42",
    "#524e5c": "#2f3750",
    "#a6a3b1": "#6f7c9a",
    "#7d7a88": "#485470",
    "#e9f1f8": "#c8dcf4",  # snow -> moonlit snow
    "#9db3c9": "#6f8fc0",
    "#ffffff": "#eef6ff",
    "#b38cff": "#7fd8ff",  # violet flowers -> frost blue
    "#ffe88a": "#d8f0ff",
    "#5f8a5a": "#3f5f62",  # moss under snow at night
    "#7fae74": "#5a8286",
    "#9aa0b8": "#5c6684",  # rocks
    "#6c7290": "#3c4462",
    "#c0c6da": "#8e9ab8",
}


def main():
    repaint_tileset(PASS, HERE, PALETTE)


if __name__ == "__main__":
    main()
