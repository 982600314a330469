#!/usr/bin/env python3
"""Writes the sky's tile set into this folder: cloud banks with puffed rims on
every open side (tops, ends and the undersides of banks that hang in the air),
one-way cloud wisps for planks, a storm void for the pits, and the props that
stand on the clouds; and its atlas.json.

Run it again after editing (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")

INK = "#34406b"      # outline: a deep evening blue, softer than the meadow's ink
LIGHT = "#ffffff"
BODY = "#e8eefb"
SHADE = "#cfd8f0"
DEEP = "#b4c0e2"
PUFF = 25            # the rims' scallops repeat every quarter tile, so tiles meet seamlessly


def scallop(t, lo, hi):
    """A rim that bulges from lo (the cusps, every PUFF px) to hi (mid-puff)."""
    return lo + (hi - lo) * abs(math.sin(math.pi * t / PUFF))


def outline(open_sides, inset, plank=False):
    """The cloud's silhouette in a tile as a closed path, `inset` px inside the
    rim. Closed sides run 10 px past the tile so that neighbours overlap."""
    top, bottom, left, right = (s in open_sides for s in "tblr")
    bottom_at = (lambda x: scallop(x + PUFF / 2, 22, 27) - inset) if plank else \
        (lambda x: scallop(x + PUFF / 2, 88, 96) - inset) if bottom else (lambda x: 110)
    top_at = (lambda x: scallop(x, 7, 2) + inset) if top else (lambda x: -10)
    left_at = (lambda y: scallop(y, 11, 4) + inset) if left else (lambda y: -10)
    right_at = (lambda y: scallop(y, 89, 96) - inset) if right else (lambda y: 110)
    x0, x1 = left_at(0) if left else -10, right_at(0) if right else 110
    y0, y1 = top_at(50), bottom_at(50)
    pts = []
    steps = 48
    for i in range(steps + 1):            # along the top, left to right
        x = x0 + (x1 - x0) * i / steps
        pts.append((x, top_at(x)))
    for i in range(steps + 1):            # down the right side
        y = y0 + (y1 - y0) * i / steps
        pts.append((right_at(y), y))
    for i in range(steps + 1):            # along the bottom, right to left
        x = x1 - (x1 - x0) * i / steps
        pts.append((x, bottom_at(x)))
    for i in range(steps + 1):            # up the left side
        y = y1 - (y1 - y0) * i / steps
        pts.append((left_at(y), y))
    # Keep every point inside the band the rims allow, so corners round off.
    clamped = []
    for x, y in pts:
        x = min(max(x, left_at(y)), right_at(y))
        y = min(max(y, top_at(x)), bottom_at(x))
        clamped.append((x, y))
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in clamped) + " Z"


def corner_clip(open_sides, plank=False, inset=0):
    """Rounds the corners where two open sides meet."""
    top, bottom, left, right = (s in open_sides for s in "tblr")
    x = 3 + inset if left else -20
    w = (97 - inset if right else 120) - x
    y = 1 + inset if top else -20
    h = ((29 if plank else 97) - inset if bottom or plank else 120) - y
    r = (12 if plank else 22) - inset
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{r}"/>'


def cloud_tile(name, open_sides, plank=False):
    """One tile of a cloud bank: an ink rim, then the body lit from above with a
    shaded underside and shaded ends."""
    top, bottom, left, right = (s in open_sides for s in "tblr")
    cid = "c_" + name
    defs = f'<clipPath id="{cid}">{corner_clip(open_sides, plank)}</clipPath>' \
           f'<clipPath id="{cid}_in"><path d="{outline(open_sides, 3.5, plank)}"/></clipPath>' \
           f'<clipPath id="{cid}_round">{corner_clip(open_sides, plank, 3.5)}</clipPath>'
    body = [f'<path d="{outline(open_sides, 0, plank)}" fill="{INK}"/>',
            f'<g clip-path="url(#{cid}_round)"><g clip-path="url(#{cid}_in)"><rect x="-10" y="-10" width="120" height="120" fill="{BODY}"/>']
    if plank:
        for k in range(-1, 5):
            cx = k * PUFF + PUFF / 2
            body.append(f'<ellipse cx="{f(cx + PUFF / 2)}" cy="27" rx="15" ry="8" fill="{SHADE}"/>')
            body.append(f'<ellipse cx="{f(cx)}" cy="8" rx="10" ry="5" fill="{LIGHT}"/>')
    else:
        # Billows over the whole bank: staggered rows of round puffs, each
        # overlapping the row above, repeating every tile.
        for cy, offset in ((-25, 50), (25, 0), (75, 50), (125, 0)):
            for cx in range(offset - 100, 201, 100):
                body.append(f'<circle cx="{cx}" cy="{cy - 3}" r="57" fill="{SHADE}" opacity="0.45"/>'
                            f'<circle cx="{cx}" cy="{cy}" r="55" fill="{BODY}"/>'
                            f'<path d="M{cx - 30},{cy - 38} Q{cx},{cy - 52} {cx + 30},{cy - 38}" fill="none" '
                            f'stroke="#f6f8fe" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
        if right:
            for k in range(-1, 5):
                body.append(f'<circle cx="90" cy="{f(k * PUFF + PUFF / 2)}" r="11" fill="{SHADE}"/>')
        if bottom:
            for k in range(-1, 5):
                cx = k * PUFF
                body.append(f'<ellipse cx="{f(cx)}" cy="90" rx="15" ry="11" fill="{SHADE}"/>'
                            f'<ellipse cx="{f(cx)}" cy="95" rx="11" ry="6" fill="{DEEP}"/>')
        if top:
            for k in range(-1, 5):
                cx = k * PUFF + PUFF / 2
                body.append(f'<ellipse cx="{f(cx)}" cy="12" rx="14" ry="9" fill="{LIGHT}"/>')
            body.append(f'<path d="M-50,30 Q-25,25 0,30 T50,30 T100,30 T150,30" fill="none" stroke="{SHADE}" stroke-width="3" opacity="0.8"/>')
        if left:
            for k in range(-1, 5):
                body.append(f'<circle cx="10" cy="{f(k * PUFF + PUFF / 2)}" r="8" fill="{LIGHT}" opacity="0.8"/>')
    body.append("</g></g>")
    text = svg_doc(100, 100, f'<g clip-path="url(#{cid})">{"".join(body)}</g>', defs)
    return text


def storm():
    """The pit: a storm far below the banks, dark and churning."""
    defs = vgrad("storm", "#3c3466", "#15112a")
    body = ('<rect x="-10" y="-10" width="120" height="120" fill="url(#storm)"/>'
            '<path d="M-50,30 Q-25,22 0,30 T50,30 T100,30 T150,30" fill="none" stroke="#4d4680" stroke-width="6" opacity="0.7"/>'
            '<path d="M-50,72 Q-25,80 0,72 T50,72 T100,72 T150,72" fill="none" stroke="#0d0a1c" stroke-width="8" opacity="0.8"/>')
    return svg_doc(100, 100, body, defs)


def storm_bolts():
    """The bottom of a pit: storm clouds split by lightning."""
    defs = vgrad("storm", "#3c3466", "#15112a")
    body = ['<rect x="-10" y="-10" width="120" height="120" fill="url(#storm)"/>']
    for k in range(-1, 5):
        cx = k * PUFF + PUFF / 2
        body.append(f'<ellipse cx="{f(cx)}" cy="78" rx="17" ry="14" fill="#2a2450"/>')
    body.append('<path d="M30,18 L22,48 L32,46 L24,78 L44,40 L33,42 L40,18 Z" fill="#fff2a8" stroke="#ffcf4a" stroke-width="2" stroke-linejoin="round"/>'
                '<path d="M76,30 L70,52 L78,51 L72,72 L86,46 L78,47 L83,30 Z" fill="#fff2a8" stroke="#ffcf4a" stroke-width="2" stroke-linejoin="round"/>')
    return svg_doc(100, 100, "".join(body), defs)


def cloud_puffs():
    """Prop: a heap of small clouds resting on the bank."""
    body = []
    for cx, cy, r in ((30, 52, 22), (58, 40, 28), (88, 50, 22), (110, 60, 16), (12, 62, 14)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r + 3.5}" fill="{INK}"/>')
    for cx, cy, r in ((30, 52, 22), (58, 40, 28), (88, 50, 22), (110, 60, 16), (12, 62, 14)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{BODY}"/>')
    body.append(f'<rect x="4" y="58" width="118" height="18" rx="9" fill="{SHADE}"/>'
                f'<path d="M44,30 Q54,22 66,26" fill="none" stroke="{LIGHT}" stroke-width="5" stroke-linecap="round"/>')
    return svg_doc(128, 80, "".join(body))


def sky_stone():
    """Prop: a round stone that floats a hand above the cloud, with its shadow."""
    return svg_doc(90, 80,
                   f'<ellipse cx="45" cy="74" rx="26" ry="4" fill="{DEEP}"/>'
                   f'<path d="M14,44 Q12,18 40,12 Q70,8 76,34 Q80,58 50,60 Q18,62 14,44 Z" fill="#8f8ab8" stroke="{INK}" stroke-width="3.5"/>'
                   f'<path d="M26,28 Q34,18 48,18" fill="none" stroke="#c4c0e6" stroke-width="5" stroke-linecap="round"/>'
                   f'<path d="M30,50 Q50,56 68,44" fill="none" stroke="#6c6894" stroke-width="4" stroke-linecap="round"/>'
                   f'<circle cx="56" cy="34" r="5" fill="#9de3f0" stroke="{INK}" stroke-width="2"/>')


def sky_bells():
    """Prop: pale blue bell flowers on curved stems."""
    body = []
    for x, h, lean in ((14, 38, -6), (34, 52, 4), (52, 42, -3), (70, 56, 6), (88, 36, -4)):
        top = 66 - h
        body.append(f'<path d="M{x},66 Q{x + lean},{top + h / 2} {x + lean * 2},{top}" fill="none" stroke="#5d8fa8" stroke-width="3" stroke-linecap="round"/>'
                    f'<circle cx="{x + lean * 2}" cy="{top}" r="7.5" fill="#a8d8ff" stroke="{INK}" stroke-width="2"/>'
                    f'<circle cx="{x + lean * 2 - 2}" cy="{top - 2}" r="2.5" fill="{LIGHT}"/>')
    return svg_doc(100, 70, "".join(body))


def pennant():
    """Prop: a slim pole with a long ribbon streaming in the high wind."""
    return svg_doc(90, 110,
                   f'<rect x="10" y="8" width="6" height="102" rx="3" fill="#8a6a4a" stroke="{INK}" stroke-width="2.5"/>'
                   f'<circle cx="13" cy="8" r="5" fill="#ffd86b" stroke="{INK}" stroke-width="2.5"/>'
                   f'<path d="M16,14 Q40,8 58,20 Q74,30 88,22 Q76,40 56,34 Q38,28 16,36 Z" fill="#ff8a5c" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                   f'<path d="M20,22 Q40,18 56,26" fill="none" stroke="#ffc29e" stroke-width="3" stroke-linecap="round"/>')


def main():
    atlas = Atlas(HERE, extrude=2)
    atlas.clear()
    for prefix, sides in (("ground_top", "t"), ("ground_fill", ""), ("ground_bottom", "b")):
        for suffix, ends in (("", ""), ("_left", "l"), ("_right", "r")):
            atlas.add(prefix + suffix, cloud_tile(prefix + suffix, sides + ends))
    atlas.add("wall", cloud_tile("wall", "lr"))
    atlas.add("wall_top", cloud_tile("wall_top", "tlr"))
    for suffix, ends in (("", ""), ("_left", "l"), ("_right", "r")):
        atlas.add("platform" + suffix, cloud_tile("platform" + suffix, "t" + ends, plank=True))
    atlas.add("bush", cloud_puffs(), pivot="bottom", trim=True)
    atlas.add("rock", sky_stone(), pivot="bottom", trim=True)
    atlas.add("flowers", sky_bells(), pivot="bottom", trim=True)
    atlas.add("grass_tuft", pennant(), pivot="bottom", trim=True)
    with open(os.path.join(MEADOW, "sign.svg"), encoding="utf-8") as fh:
        atlas.add("sign", fh.read(), pivot="bottom", trim=True)
    atlas.add("pit", storm())
    atlas.add("pit_spikes", storm_bolts())
    atlas.write()


if __name__ == "__main__":
    main()
