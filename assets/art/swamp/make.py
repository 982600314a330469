#!/usr/bin/env python3
"""Writes the swamp tile set into this folder: the meadow's tile shapes
(assets/art/tiles) as black peat and olive mud under a mat of dark moss,
bog-yellow flowers, mossy stones; its props are the meadow's repainted plus
cattails, a ring of toadstools and a hollow stump; and atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")
INK = "#1e2418"

PALETTE = {
    "#b0703f": "#4a4230",  # soil -> peat
    "#c98e5a": "#6a6040",  # pebbles -> mud lumps
    "#81502e": "#2e281c",
    "#8a5530": "#3a3424",
    "#e2aa6a": "#8a7c50",
    "#c7894b": "#5a5236",
    "#6cc24a": "#56803a",  # grass -> bog moss
    "#3f8f34": "#2f5224",
    "#9be06a": "#86b05a",
    "#ff5d73": "#f0d040",  # petals -> bog yellow
    "#ffd23f": "#fff0a0",
    "#9aa0b8": "#6e7a66",  # stones, mossy
    "#6c7290": "#4a5646",
    "#c0c6da": "#9aa890",
    "#8fd0ff": "#7ab0a0",
}


def cattails():
    """Three cattails with long leaves."""
    body = ""
    for x, h, lean in ((18, 120, -6), (34, 140, 2), (50, 110, 8)):
        body += (f'<path d="M{x},150 Q{x + lean / 2},{150 - h / 2} {x + lean},{150 - h}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="M{x},150 Q{x + lean / 2},{150 - h / 2} {x + lean},{150 - h}" fill="none" stroke="#6a8a3a" stroke-width="3" stroke-linecap="round"/>'
                 f'<rect x="{x + lean - 6}" y="{150 - h + 10}" width="12" height="30" rx="6" fill="#6a3a1e" stroke="{INK}" stroke-width="2.5" '
                 f'transform="rotate({lean} {x + lean} {150 - h + 25})"/>')
    body += (f'<path d="M8,150 Q0,100 -2,70 Q12,110 16,150 Z" fill="#4f7a30" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M60,150 Q70,96 76,80 Q66,120 52,150 Z" fill="#4f7a30" stroke="{INK}" stroke-width="2.5"/>')
    return svg_doc(80, 152, f'<g transform="translate(2 0)">{body}</g>')


def toadstools():
    """A ring of three pale toadstools with violet caps."""
    body = ""
    for x, s in ((16, 0.8), (40, 1.1), (64, 0.7)):
        h = 34 * s
        body += (f'<path d="M{x - 5 * s},56 L{x - 4 * s},{56 - h} L{x + 4 * s},{56 - h} L{x + 5 * s},56 Z" fill="#e8e0c8" stroke="{INK}" stroke-width="2.5"/>'
                 f'<path d="M{x - 16 * s},{58 - h} Q{x},{40 - h - 14 * s} {x + 16 * s},{58 - h} Z" fill="#8a4ab0" stroke="{INK}" stroke-width="2.5"/>'
                 f'<circle cx="{x - 5 * s}" cy="{50 - h}" r="{2.5 * s}" fill="#f0e0ff"/><circle cx="{x + 6 * s}" cy="{47 - h}" r="{2 * s}" fill="#f0e0ff"/>')
    return svg_doc(82, 58, body)


def stump():
    """A hollow stump with a fringe of moss."""
    return svg_doc(90, 80,
                   f'<path d="M8,78 Q14,60 14,30 L76,30 Q76,60 84,78 Z" fill="#5a4228" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<ellipse cx="45" cy="30" rx="31" ry="9" fill="#8a6a40" stroke="{INK}" stroke-width="3"/>'
                   f'<ellipse cx="45" cy="30" rx="18" ry="5" fill="#2a1e12"/>'
                   f'<path d="M24,44 V72 M40,40 V76 M60,42 V74" stroke="#3e2c1a" stroke-width="3"/>'
                   f'<path d="M12,36 Q24,46 34,36 Q44,46 56,36 Q66,46 78,36" fill="none" stroke="#56803a" stroke-width="6" stroke-linecap="round"/>')


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for name, text in (("cattails", cattails()), ("toadstools", toadstools()), ("stump", stump())):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
        atlas["sprites"][name] = {"file": name + ".svg", "pivot": "bottom", "trim": True}
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
