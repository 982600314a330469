#!/usr/bin/env python3
"""Writes the frozen fortress's tile set into this folder: the meadow's tile
shapes (assets/art/tiles) in the colours of a fortress held by the ice —
blue-grey masonry under a glassy crust of ice, frost-blue flowers and ice
crystals — the ice gate of an arena (`ice_gate`) and its atlas.json. Level 18's;
level 17 repaints it in the sunrise (assets/art/fortress_dawn).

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

PALETTE = {
    "#b0703f": "#5b6f8c",  # soil -> frozen masonry
    "#c98e5a": "#7a8eab",  # pebbles -> paler blocks
    "#81502e": "#3d4c66",  # soil shadow
    "#8a5530": "#44536e",
    "#e2aa6a": "#9fb2cc",
    "#c7894b": "#6a7e9b",
    "#6cc24a": "#bfe6f5",  # grass -> ice crust
    "#3f8f34": "#7fb2d0",  # grass shade -> ice shade
    "#9be06a": "#f2fbff",  # grass light -> frost glint
    "#ff5d73": "#6fc3ff",  # petals -> frost blue
    "#ffd23f": "#e6f4ff",
}


def ice_crystals():
    """A cluster of ice crystals grown out of the crust."""
    return svg_doc(60, 44,
                   '<path d="M12,42 L16,18 L24,42 Z" fill="#a8dcf2" stroke="#1c2638" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M22,42 L30,4 L38,42 Z" fill="#d6f1fb" stroke="#1c2638" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M36,42 L44,22 L48,42 Z" fill="#a8dcf2" stroke="#1c2638" stroke-width="2.5" stroke-linejoin="round"/>'
                   '<path d="M28,12 L27,30" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')


def ice_gate():
    """A portcullis of ice bars in an iron frame, 100x200, tiling upwards: the
    arena's doors."""
    bars = "".join(
        f'<rect x="{x}" y="0" width="14" height="200" fill="#bfe6f5" stroke="#1c2638" stroke-width="2.5"/>'
        f'<rect x="{x + 3}" y="0" width="4" height="200" fill="#f2fbff"/>' for x in (14, 43, 72))
    cross = "".join(f'<rect x="6" y="{y}" width="88" height="12" fill="#44536e" stroke="#1c2638" stroke-width="2.5"/>'
                    f'<circle cx="21" cy="{y + 6}" r="3" fill="#9fb2cc"/><circle cx="50" cy="{y + 6}" r="3" fill="#9fb2cc"/>'
                    f'<circle cx="79" cy="{y + 6}" r="3" fill="#9fb2cc"/>' for y in (40, 140))
    return svg_doc(100, 200, '<rect x="0" y="0" width="100" height="200" fill="#2c3a55" opacity="0.55"/>' + bars + cross)


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "grass_tuft.svg"), "w", encoding="utf-8") as fh:
        fh.write(ice_crystals())
    with open(os.path.join(HERE, "ice_gate.svg"), "w", encoding="utf-8") as fh:
        fh.write(ice_gate())
    with open(os.path.join(HERE, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    atlas["sprites"]["ice_gate"] = {"file": "ice_gate.svg", "pivot": "center"}
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
