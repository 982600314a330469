#!/usr/bin/env python3
"""Writes the storm citadel's tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a fortress on a storm-beaten
crag — dark violet basalt under rain-slick grey-blue flagstones, storm
flowers glowing cyan — and its atlas.json.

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
    "#b0703f": "#3f3a52",  # soil -> basalt
    "#c98e5a": "#57506e",  # pebbles -> lighter stones in it
    "#81502e": "#28243a",  # soil shadow
    "#8a5530": "#302b44",
    "#e2aa6a": "#6f6890",
    "#c7894b": "#4b4563",
    "#6cc24a": "#8497b8",  # grass -> wet flagstones
    "#3f8f34": "#55658a",  # grass shade
    "#9be06a": "#c4d4ef",  # grass light -> rain sheen
    "#ff5d73": "#7ff4ff",  # petals -> storm-lit cyan
    "#ffd23f": "#f2e27a",
}


def storm_tuft():
    """A crystal of storm glass grown through the flagstones, crackling faintly."""
    return svg_doc(60, 40,
                   '<path d="M14,38 L20,14 L28,38 Z" fill="#5fd0e8" stroke="#1d1830" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M26,38 L34,4 L42,38 Z" fill="#7ff4ff" stroke="#1d1830" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M38,38 L46,20 L50,38 Z" fill="#5fd0e8" stroke="#1d1830" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M33,10 L31,22 L35,22 L33,32" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>')


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "grass_tuft.svg"), "w", encoding="utf-8") as fh:
        fh.write(storm_tuft())


if __name__ == "__main__":
    main()
