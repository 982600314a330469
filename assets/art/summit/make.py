#!/usr/bin/env python3
"""Writes the summit's tile set into this folder: the meadow's tile shapes
(assets/art/tiles) in the colours of the last peak at sunset — rose granite
under wind-packed snow lit gold, saxifrage flowers — its own props (stone
cairns, wind-bent junipers, frost tufts) and its atlas.json.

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
INK = "#2a1a2c"

PALETTE = {
    "#b0703f": "#9a7070",  # soil -> rose granite
    "#c98e5a": "#b88a82",  # pebbles -> feldspar
    "#81502e": "#6a4650",  # granite shadow
    "#8a5530": "#74505a",
    "#e2aa6a": "#dcb0a0",
    "#c7894b": "#a87a74",
    "#6cc24a": "#fff0d8",  # grass -> snow lit by the low sun
    "#3f8f34": "#e0b890",  # its shade, gold
    "#9be06a": "#ffffff",  # glints
    "#ff5d73": "#ff8ad0",  # petals -> saxifrage pink
    "#ffd23f": "#fff3a0",
}


def cairn():
    """Flat stones piled by climbers into a marker, the top one tilted."""
    stones = [(50, 92, 40, 10), (48, 74, 32, 9), (52, 58, 25, 8), (49, 44, 18, 7), (51, 32, 12, 6)]
    body = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#b88a82" stroke="{INK}" stroke-width="3"/>'
                   f'<ellipse cx="{x - rx * 0.3}" cy="{y - ry * 0.35}" rx="{rx * 0.45}" ry="{ry * 0.3}" fill="#dcb0a0"/>'
                   for x, y, rx, ry in stones)
    body += f'<path d="M36,26 Q52,10 64,24" fill="none" stroke="#fff0d8" stroke-width="5" stroke-linecap="round"/>'
    return svg_doc(100, 104, body)


def juniper():
    """A juniper bent flat by the wind, its crown streaming to the right."""
    body = (f'<path d="M30,98 Q28,70 46,58 Q64,48 88,50" fill="none" stroke="#5a3a34" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M30,98 Q28,70 46,58 Q64,48 88,50" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round" opacity="0.6"/>'
            f'<path d="M24,56 Q40,30 78,34 Q118,36 136,48 Q110,58 80,60 Q48,66 24,56 Z" fill="#3f6a58" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M40,46 Q62,36 96,40 Q78,46 52,50 Z" fill="#5f9078"/>'
            f'<path d="M46,36 Q70,28 104,36" fill="none" stroke="#fff0d8" stroke-width="4" stroke-linecap="round"/>')
    return svg_doc(140, 100, body)


def frost_tuft():
    """Tufts of frozen grass, each blade tipped with rime."""
    blades = "".join(f'<path d="M{x},40 Q{x + d},22 {x + d * 2},{t}" fill="none" stroke="#c8a070" stroke-width="3" stroke-linecap="round"/>'
                     f'<circle cx="{x + d * 2}" cy="{t}" r="2.5" fill="#ffffff" stroke="{INK}" stroke-width="1"/>'
                     for x, d, t in ((14, 3, 8), (22, -2, 4), (30, 4, 10), (38, 2, 2), (46, -3, 12)))
    return svg_doc(60, 44, blades)


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    for name, text in (("grass_tuft", frost_tuft()), ("cairn", cairn()), ("juniper", juniper())):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(HERE, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for name in ("cairn", "juniper"):
        atlas["sprites"][name] = {"file": name + ".svg", "pivot": "bottom", "trim": True}
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
