#!/usr/bin/env python3
"""Writes the mountain pass tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a high pass — slate rock under
a crust of snow, violet alpine flowers — and its atlas.json. The meadow's
pointed grass tuft would read as the pits' spikes in white, so the pass
has a round cushion of moss instead.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

PALETTE = {
    "#b0703f": "#6a6774",  # soil -> slate
    "#c98e5a": "#8b8896",  # pebbles
    "#81502e": "#45424f",  # soil shadow
    "#8a5530": "#524e5c",
    "#e2aa6a": "#a6a3b1",
    "#c7894b": "#7d7a88",
    "#6cc24a": "#e9f1f8",  # grass -> snow
    "#3f8f34": "#9db3c9",  # grass shade -> snow shade
    "#9be06a": "#ffffff",  # grass light -> sparkle
    "#ff5d73": "#b38cff",  # petals -> alpine violet
    "#ffd23f": "#ffe88a",
}


def moss_cushion():
    """A low dome of alpine moss dotted with violet flowers, snow on its crown."""
    return svg_doc(70, 36,
                   '<path d="M3,34 Q4,10 35,6 Q66,10 67,34 Z" fill="#5f8a5a" stroke="#2a1a2c" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M20,12 Q35,3 50,12 Q42,16 35,14 Q28,16 20,12 Z" fill="#e9f1f8"/>'
                   '<path d="M10,28 Q20,20 30,24 M40,24 Q52,18 60,28" fill="none" stroke="#7fae74" stroke-width="3" stroke-linecap="round"/>'
                   '<circle cx="18" cy="20" r="3" fill="#b38cff" stroke="#2a1a2c" stroke-width="1.2"/>'
                   '<circle cx="48" cy="22" r="3" fill="#b38cff" stroke="#2a1a2c" stroke-width="1.2"/>'
                   '<circle cx="34" cy="27" r="2.5" fill="#ffe88a" stroke="#2a1a2c" stroke-width="1.2"/>')


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "grass_tuft.svg"), "w", encoding="utf-8") as fh:
        fh.write(moss_cushion())


if __name__ == "__main__":
    main()
