#!/usr/bin/env python3
"""Writes the ruins tile set into this folder, and its atlas.json.

Level 11's ruins: masonry of weathered sandstone blocks laid in staggered
courses under a walk of worn flagstones with moss, chipped block ends where a
mass stops, a lintel's shadowed underside where it hangs over a passage
(`ground_bottom`), stone slabs for planks, column shafts for walls, and a dark
chasm with bronze spikes for the pits. Props: ivy, rubble, pale star
flowers, ferns, a carved stele, a broken column and an urn.

The SVGs are the atlas sources; edit the numbers and run python3 make.py.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
STONE, STONE_L, STONE_D, MORTAR = "#c9a877", "#e4cc9a", "#a8875a", "#7a5f3e"
MOSS, MOSS_L, MOSS_D = "#6f8f3f", "#9bbd5a", "#4c6a2c"
WALK, WALK_L = "#b39466", "#d8bd8a"


def blocks(top=0, seed=0):
    """Two staggered courses of blocks from y `top` down to 100 (and past it)."""
    out = [f'<rect x="-10" y="{top - 10}" width="120" height="{120 - top}" fill="{STONE}"/>']
    y, row = top, 0
    while y < 100:
        h = 50 if top == 0 else (100 - top) / 2
        off = (25 if (row + seed) % 2 else 0) - 25
        for x in range(off, 110, 50):
            # a light top edge and a dark bottom edge on every block, a few worn pits
            out.append(f'<rect x="{x + 2}" y="{y + 2}" width="46" height="{h - 4:.0f}" fill="{STONE}" stroke="{MORTAR}" stroke-width="3"/>')
            out.append(f'<path d="M{x + 4},{y + 5} L{x + 46},{y + 5}" stroke="{STONE_L}" stroke-width="3"/>')
            out.append(f'<path d="M{x + 4},{y + h - 5:.0f} L{x + 46},{y + h - 5:.0f}" stroke="{STONE_D}" stroke-width="3"/>')
            if (x // 50 + row) % 2 == 0:
                out.append(f'<circle cx="{x + 15}" cy="{y + h / 2:.0f}" r="2" fill="{STONE_D}"/><circle cx="{x + 34}" cy="{y + h / 2 + 6:.0f}" r="1.5" fill="{STONE_D}"/>')
        y += h
        row += 1
    return "".join(out)


def walk():
    """The flagstone walk along the top with its moss."""
    return (f'<rect x="-10" y="0" width="120" height="24" fill="{WALK}"/>'
            f'<path d="M-10,7 L110,7" stroke="{WALK_L}" stroke-width="4"/>'
            f'<path d="M30,2 L28,24 M78,2 L80,24" stroke="{MORTAR}" stroke-width="2.5"/>'
            f'<rect x="-10" y="22" width="120" height="4" fill="{MORTAR}"/>'
            f'<path d="M6,24 q4,10 9,2 q3,9 8,0 M52,24 q5,12 10,1 M86,24 q3,8 7,0" fill="{MOSS}" stroke="{MOSS_D}" stroke-width="1.5"/>'
            f'<path d="M-10,3 q12,-4 22,0 q10,-5 18,0 M60,3 q10,-4 20,0" fill="none" stroke="{MOSS_L}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="-10" y="0" width="120" height="3.5" fill="{OL}"/>')


def chipped(side):
    """The clip of a block end that stops on `side` ("l" or "r"): ragged, not straight."""
    pts = [(8, 100), (12, 78), (6, 60), (10, 40), (5, 24), (10, 8), (18, 2)]
    if side == "r":
        pts = [(100 - x, y) for x, y in pts]
        path = "M110,-10 L" + " L".join(f"{x},{y}" for x, y in reversed(pts)) + " L110,110 Z"
        path = f"M-10,-10 L{pts[-1][0]},-10 " + " ".join(f"L{x},{y}" for x, y in reversed(pts)) + " L-10,110 Z"
    else:
        path = f"M110,-10 L{pts[-1][0]},-10 " + " ".join(f"L{x},{y}" for x, y in reversed(pts)) + " L110,110 Z"
    edge = "M" + " L".join(f"{x},{y}" for x, y in pts)
    return path, edge


def tile(top, sides, bottom=False):
    """A masonry tile: `top` with the walk, `sides` the open ends, `bottom` the underside."""
    body = blocks(26 if top else 0, 1 if bottom else 0)
    if top:
        body += walk()
    if bottom:
        body += (f'<rect x="-10" y="80" width="120" height="30" fill="{STONE_D}"/>'
                 f'<path d="M-10,82 L110,82" stroke="{MORTAR}" stroke-width="3"/>'
                 f'<path d="M14,96 q3,10 6,0 M44,96 q2,14 6,0 M76,96 q3,9 6,0" fill="{MOSS_D}"/>'
                 f'<rect x="-10" y="96.5" width="120" height="3.5" fill="{OL}"/>')
    for side in sides:
        clip, edge = chipped(side)
        cid = f"c{side}"
        body = (f'<clipPath id="{cid}"><path d="{clip}"/></clipPath><g clip-path="url(#{cid})">{body}</g>'
                f'<path d="{edge}" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    return svg_doc(100, 100, body)


def slab(ends=""):
    x0 = 10 if "l" in ends else -10
    x1 = 90 if "r" in ends else 110
    return svg_doc(100, 100,
                   f'<rect x="{x0}" y="2" width="{x1 - x0}" height="24" rx="3" fill="{STONE}" stroke="{OL}" stroke-width="3.5"/>'
                   f'<path d="M{x0 + 3},8 L{x1 - 3},8" stroke="{STONE_L}" stroke-width="3"/>'
                   f'<path d="M{x0 + 3},21 L{x1 - 3},21" stroke="{STONE_D}" stroke-width="4"/>'
                   f'<path d="M30,12 l6,6 l6,-6 M62,12 l6,6 l6,-6" fill="none" stroke="{MORTAR}" stroke-width="2"/>')


def shaft(capital=False):
    body = (f'<rect x="14" y="-10" width="72" height="120" fill="{STONE}" stroke="{OL}" stroke-width="3.5"/>'
            + "".join(f'<path d="M{x},-10 L{x},110" stroke="{STONE_D}" stroke-width="4"/>' for x in (30, 50, 70))
            + f'<path d="M20,-10 L20,110" stroke="{STONE_L}" stroke-width="3"/>')
    if capital:
        body += (f'<rect x="4" y="2" width="92" height="18" fill="{STONE_L}" stroke="{OL}" stroke-width="3.5"/>'
                 f'<path d="M10,20 Q50,36 90,20" fill="{STONE}" stroke="{OL}" stroke-width="3"/>')
    return svg_doc(100, 100, body)


def chasm():
    return svg_doc(100, 100,
                   '<rect x="-10" y="-10" width="120" height="120" fill="#140c1c"/>'
                   '<path d="M-10,30 Q25,20 50,32 T110,26" fill="none" stroke="#2a1d38" stroke-width="7" opacity="0.8"/>'
                   '<path d="M-10,70 Q30,62 55,74 T110,66" fill="none" stroke="#0b0611" stroke-width="9"/>')


def spikes():
    out = ['<rect x="-10" y="-10" width="120" height="120" fill="#140c1c"/>']
    for x in (10, 35, 60, 85):
        out.append(f'<path d="M{x - 10},100 L{x},30 L{x + 10},100 Z" fill="#a7743a" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M{x - 2},60 L{x},34" stroke="#e8b56a" stroke-width="2.5"/>')
    return svg_doc(100, 100, "".join(out))


def ivy():
    leaves = "".join(f'<path d="M{x},{y} q7,-9 13,0 q-6,7 -13,0 Z" fill="{MOSS if i % 2 else MOSS_L}" stroke="{OL}" stroke-width="1.8"/>'
                     for i, (x, y) in enumerate(((8, 50), (22, 40), (36, 46), (50, 34), (62, 44), (18, 26), (42, 22), (58, 56), (30, 58))))
    return svg_doc(80, 66, f'<path d="M6,64 Q30,40 40,10 M40,40 Q56,50 74,64" fill="none" stroke="{MOSS_D}" stroke-width="3"/>{leaves}')


def rubble():
    return svg_doc(90, 50,
                   f'<path d="M4,48 L10,26 L30,20 L38,48 Z" fill="{STONE}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>'
                   f'<path d="M34,48 L40,12 L66,8 L72,48 Z" fill="{STONE_D}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>'
                   f'<path d="M44,16 L64,13" stroke="{STONE_L}" stroke-width="3"/>'
                   f'<path d="M66,48 L72,32 L86,34 L88,48 Z" fill="{STONE}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')


def star_flowers():
    out = [f'<path d="M10,40 Q14,24 12,12 M30,40 Q28,26 34,16 M48,40 Q50,28 46,20" fill="none" stroke="{MOSS_D}" stroke-width="2.5"/>']
    for x, y in ((12, 12), (34, 16), (46, 20)):
        out.append(f'<path d="M{x},{y - 7} L{x + 2},{y - 2} L{x + 7},{y} L{x + 2},{y + 2} L{x},{y + 7} L{x - 2},{y + 2} L{x - 7},{y} L{x - 2},{y - 2} Z" '
                   f'fill="#f3efe0" stroke="{OL}" stroke-width="1.5"/><circle cx="{x}" cy="{y}" r="2" fill="#e9b949"/>')
    return svg_doc(58, 42, "".join(out))


def fern():
    fronds = "".join(f'<path d="M30,44 Q{30 + dx},{24} {30 + dx * 1.6},{6 + abs(dx) * 0.3}" fill="none" stroke="{MOSS if dx % 2 else MOSS_L}" stroke-width="4" stroke-linecap="round"/>'
                     for dx in (-16, -8, 0, 8, 16))
    return svg_doc(60, 46, fronds)


def stele():
    return svg_doc(60, 90,
                   f'<path d="M8,88 L8,20 Q8,4 30,4 Q52,4 52,20 L52,88 Z" fill="{STONE}" stroke="{OL}" stroke-width="3"/>'
                   f'<path d="M18,30 l6,8 l6,-8 l6,8 l6,-8 M18,50 L42,50 M18,62 L36,62 M24,74 L42,74" fill="none" stroke="{MORTAR}" stroke-width="3" stroke-linecap="round"/>'
                   f'<path d="M12,80 q8,-8 14,4 q6,-10 14,2" fill="{MOSS}" stroke="{MOSS_D}" stroke-width="1.5"/>')


def broken_column():
    return svg_doc(70, 150,
                   f'<rect x="4" y="136" width="62" height="12" fill="{STONE_D}" stroke="{OL}" stroke-width="3"/>'
                   f'<path d="M12,136 L12,30 L24,18 L34,28 L44,14 L58,26 L58,136 Z" fill="{STONE}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                   + "".join(f'<path d="M{x},{32 if x != 35 else 30} L{x},134" stroke="{STONE_D}" stroke-width="3.5"/>' for x in (24, 35, 46))
                   + f'<path d="M16,36 L16,134" stroke="{STONE_L}" stroke-width="3"/>'
                   f'<path d="M12,110 q10,-14 18,2 q8,-12 16,0 q6,-8 12,0 L58,136 L12,136 Z" fill="{MOSS}" stroke="{MOSS_D}" stroke-width="1.5"/>')


def urn():
    return svg_doc(60, 70,
                   f'<path d="M18,4 L42,4 L38,14 Q58,26 52,48 Q46,64 30,66 Q14,64 8,48 Q2,26 22,14 Z" fill="#b0623a" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M12,34 Q30,42 48,34" fill="none" stroke="#e3a05c" stroke-width="4"/>'
                   f'<path d="M40,20 l8,6 l-4,8" fill="none" stroke="{OL}" stroke-width="2"/>'
                   f'<rect x="20" y="64" width="20" height="5" fill="#7e4326" stroke="{OL}" stroke-width="2"/>')


def main():
    atlas = Atlas(HERE, extrude=2)
    atlas.clear()
    for name, top, bottom in (("ground_top", True, False), ("ground_fill", False, False), ("ground_bottom", False, True)):
        atlas.add(name, tile(top, "", bottom))
        atlas.add(name + "_left", tile(top, "l", bottom))
        atlas.add(name + "_right", tile(top, "r", bottom))
    atlas.add("wall", shaft())
    atlas.add("wall_top", shaft(capital=True))
    atlas.add("platform", slab())
    atlas.add("platform_left", slab("l"))
    atlas.add("platform_right", slab("r"))
    atlas.add("crate", svg_doc(100, 100,
                               f'<rect x="3" y="3" width="94" height="94" rx="4" fill="{STONE}" stroke="{OL}" stroke-width="4"/>'
                               f'<rect x="16" y="16" width="68" height="68" fill="none" stroke="{MORTAR}" stroke-width="4"/>'
                               f'<path d="M36,36 L64,64 M64,36 L36,64" stroke="{STONE_D}" stroke-width="5"/>'))
    for name, svg in (("bush", ivy()), ("rock", rubble()), ("flowers", star_flowers()), ("grass_tuft", fern()),
                      ("sign", stele()), ("column", broken_column()), ("urn", urn())):
        atlas.add(name, svg, pivot="bottom", trim=True)
    atlas.add("pit", chasm())
    atlas.add("pit_spikes", spikes())
    atlas.write()


if __name__ == "__main__":
    main()
