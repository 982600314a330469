#!/usr/bin/env python3
"""Writes the clear SVGs and atlas.json into this folder: the ribbon that
carries the title of the level-cleared panel. Screen-space art, sized for a
1920x1080 canvas.

Edit the numbers here and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, star_pts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
ATLAS = Atlas(HERE)
save = ATLAS.save


def ribbon():
    """A gold ribbon with folded tails; the title is a text drawn over it."""
    w, h = 760, 150
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe27a"/>'
            '<stop offset="0.55" stop-color="#f5b52a"/><stop offset="1" stop-color="#c97a12"/></linearGradient>'
            '<linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d08a1c"/>'
            '<stop offset="1" stop-color="#9a5a0c"/></linearGradient>')
    body = (f'<path d="M8,52 H120 V132 H8 L40,92 Z" fill="url(#t)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M752,52 H640 V132 H752 L720,92 Z" fill="url(#t)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M96,118 L120,132 V108 Z M664,118 L640,132 V108 Z" fill="#7a420a" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M96,22 Q380,0 664,22 V118 Q380,96 96,118 Z" fill="url(#g)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M112,34 Q380,14 648,34" fill="none" stroke="#fff6c8" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    for x in (122, 638):
        body += f'<polygon points="{star_pts(x, 70, 15, 6)}" fill="#fffbe0" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
    save("Ribbon", w, h, body, defs)


def main():
    ATLAS.clear()
    ribbon()
    ATLAS.write()


if __name__ == "__main__":
    main()
