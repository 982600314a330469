#!/usr/bin/env python3
"""Writes the factory's tile set (the sprites of `tiles`, same names and
sizes) and its props into this folder.

Riveted steel: a floor of tread plate with a hazard lip on the open edges,
dark bolted panels below, iron columns for walls, catwalks of grating for the
one-way planks, and a void over a glowing slag pit. Props: a pipe run with a
valve wheel, an oil drum, pressure gauges on a post, a coil of cable, a
high-voltage sign, a steel crate and a leaning cog (`cog`). The SVGs are the
atlas sources; this script only saves drawing them by hand (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#15191e"
PLATE, PLATE_D, PLATE_L = "#434d57", "#2e363e", "#5d6873"
TREAD, TREAD_L = "#8a96a2", "#b4c0ca"
HAZARD = "#f2b81e"
RUST = "#8a4a2a"
INSET = 8  # how far an open side sits inside its tile


def rivet(x, y, r=2.6):
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{PLATE_L}" stroke="{OL}" stroke-width="1.2"/>'


def panel_fill(y0=0):
    """Bolted panels: a seam across the middle and one down, rivets at the corners."""
    out = [f'<rect x="-10" y="{y0 - 10}" width="120" height="{120 - y0}" fill="{PLATE}"/>',
           f'<path d="M-10,{60} L110,60 M50,{y0} L50,60 M20,60 L20,110 M80,60 L80,110" stroke="{PLATE_D}" stroke-width="3"/>',
           f'<path d="M-10,{62} L110,62" stroke="{PLATE_L}" stroke-width="1" opacity="0.6"/>']
    for x, y in ((8, y0 + 8), (42, y0 + 8), (58, y0 + 8), (92, y0 + 8), (12, 70), (28, 70), (72, 70), (88, 70)):
        if y < 100:
            out.append(rivet(x, y))
    out.append(f'<path d="M66,64 Q68,80 64,98" stroke="{RUST}" stroke-width="3" opacity="0.45" fill="none"/>')
    return "".join(out)


def tread_top():
    out = [f'<rect x="-10" y="0" width="120" height="24" fill="{TREAD}"/>',
           f'<rect x="-10" y="0" width="120" height="5" fill="{TREAD_L}"/>']
    for k in range(7):  # raised diamonds of tread plate
        x = -2 + k * 17
        out.append(f'<path d="M{x},15 l6,-5 l4,0 l-6,5 Z" fill="{TREAD_L}" stroke="#5d6873" stroke-width="1"/>')
    out.append(f'<rect x="-10" y="22" width="120" height="4" fill="{OL}"/>')
    return "".join(out)


def clip_for(open_sides, top):
    """The tile's outline with its open sides drawn in and their top corners rounded."""
    l = INSET if "l" in open_sides else -10
    r = 100 - INSET if "r" in open_sides else 110
    t = 2 if top else -10
    if top and "l" in open_sides:
        d = f"M{l},110 L{l},{t + 10} Q{l},{t} {l + 10},{t}"
    else:
        d = f"M{l},110 L{l},{t}"
    if top and "r" in open_sides:
        d += f" L{r - 10},{t} Q{r},{t} {r},{t + 10} L{r},110 Z"
    else:
        d += f" L{r},{t} L{r},110 Z"
    return d, l, r, t


def ground_tile(open_sides, top):
    d, l, r, t = clip_for(open_sides, top)
    body = [f'<clipPath id="c"><path d="{d}"/></clipPath><g clip-path="url(#c)">', panel_fill(26 if top else 0)]
    if top:
        body.append(tread_top())
    for side, x in (("l", l), ("r", r - 10)):
        if side in open_sides:
            # the open edge: a darker rim with hazard stripes at the floor's lip
            body.append(f'<rect x="{x}" y="0" width="10" height="110" fill="{PLATE_D}"/>')
            if top:
                for k in range(3):
                    body.append(f'<path d="M{x},{30 + k * 14} l10,-8 l0,7 l-10,8 Z" fill="{HAZARD}"/>')
    body.append('</g>')
    # outline along the open sides and the top
    pts = []
    if "l" in open_sides:
        pts.append(f'<path d="M{l},102 L{l},{t + (10 if top else 0)}" stroke="{OL}" stroke-width="3.5" fill="none"/>')
    if "r" in open_sides:
        pts.append(f'<path d="M{r},102 L{r},{t + (10 if top else 0)}" stroke="{OL}" stroke-width="3.5" fill="none"/>')
    if top:
        x0 = l + (10 if "l" in open_sides else 0)
        x1 = r - (10 if "r" in open_sides else 0)
        pts.append(f'<path d="M{x0},{t} L{x1},{t}" stroke="{OL}" stroke-width="3.5"/>')
        if "l" in open_sides:
            pts.append(f'<path d="M{l},{t + 10} Q{l},{t} {l + 10},{t}" stroke="{OL}" stroke-width="3.5" fill="none"/>')
        if "r" in open_sides:
            pts.append(f'<path d="M{r - 10},{t} Q{r},{t} {r},{t + 10}" stroke="{OL}" stroke-width="3.5" fill="none"/>')
    return svg_doc(100, 100, "".join(body) + "".join(pts))


def column(top):
    """An iron column: a wall that stops the run."""
    out = [f'<rect x="14" y="{8 if top else -10}" width="72" height="{102 if top else 120}" fill="{PLATE_D}" stroke="{OL}" stroke-width="3.5"/>',
           f'<rect x="26" y="{8 if top else -10}" width="48" height="{102 if top else 120}" fill="{PLATE}"/>',
           f'<path d="M34,{8 if top else -10} L34,110" stroke="{PLATE_L}" stroke-width="4" opacity="0.7"/>']
    for y in (20, 50, 80):
        out.append(rivet(20, y) + rivet(80, y))
    if top:
        out.append(f'<rect x="6" y="2" width="88" height="16" rx="3" fill="{TREAD}" stroke="{OL}" stroke-width="3.5"/>')
        for k in range(4):
            out.append(f'<path d="M{14 + k * 20},16 l8,-12 l8,0 l-8,12 Z" fill="{HAZARD}"/>')
    return svg_doc(100, 100, "".join(out))


def catwalk(ends):
    """Grating along the top 28 px, a truss lip under it; brackets at the ends."""
    x0 = 6 if "l" in ends else -10
    x1 = 94 if "r" in ends else 110
    out = [f'<rect x="{x0}" y="2" width="{x1 - x0}" height="12" fill="{TREAD}" stroke="{OL}" stroke-width="3"/>']
    for k in range(-1, 12):
        x = k * 10
        if x0 < x < x1:
            out.append(f'<path d="M{x},4 L{x},12" stroke="{PLATE_D}" stroke-width="3"/>')
    out.append(f'<rect x="{x0}" y="14" width="{x1 - x0}" height="12" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>')
    for k in range(-1, 7):
        x = k * 20
        if x0 <= x < x1 - 8:
            out.append(f'<path d="M{x},14 L{x + 10},26 L{x + 20},14" stroke="{HAZARD}" stroke-width="3" fill="none"/>')
    for side, x in (("l", x0), ("r", x1)):
        if side in ends:
            out.append(f'<rect x="{x - 5}" y="0" width="10" height="30" rx="2" fill="{HAZARD}" stroke="{OL}" stroke-width="2.5"/>')
    return svg_doc(100, 100, "".join(out))


def pit():
    return svg_doc(100, 100, '<rect x="-10" y="-10" width="120" height="120" fill="#0f0d10"/>'
                   '<rect x="-10" y="40" width="120" height="70" fill="url(#heat)"/>'
                   '<path d="M-10,24 L110,24 M-10,62 L110,62" stroke="#1d1a1e" stroke-width="5"/>',
                   vgrad("heat", "#0f0d1000", "#5a1a08", "#2a0d08"))


def slag():
    """The bottom of a pit: molten slag under grinder teeth."""
    teeth = "".join(f'<path d="M{x},60 L{x + 10},30 L{x + 20},60 Z" fill="#3a3f45" stroke="{OL}" stroke-width="2.5"/>'
                    for x in range(-10, 110, 20))
    return svg_doc(100, 100, '<rect x="-10" y="-10" width="120" height="120" fill="#2a0d08"/>'
                   f'{teeth}<rect x="-10" y="58" width="120" height="52" fill="url(#slag)"/>'
                   '<ellipse cx="30" cy="72" rx="14" ry="4" fill="#ffe27a" opacity="0.8"/>'
                   '<ellipse cx="76" cy="84" rx="10" ry="3" fill="#ffe27a" opacity="0.7"/>',
                   vgrad("slag", "#ff8a1e", "#a0300a", "#e0501a"))


def pipes():
    out = [f'<rect x="6" y="40" width="150" height="22" rx="10" fill="#6a7884" stroke="{OL}" stroke-width="3.5"/>',
           f'<rect x="6" y="70" width="150" height="22" rx="10" fill="#4f7a5a" stroke="{OL}" stroke-width="3.5"/>',
           f'<rect x="30" y="34" width="12" height="64" rx="3" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>',
           f'<rect x="118" y="34" width="12" height="64" rx="3" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>',
           f'<rect x="70" y="92" width="22" height="18" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>']
    cx, cy = 81, 22  # the valve wheel on its stem
    out.append(f'<rect x="78" y="22" width="6" height="20" fill="{PLATE_D}" stroke="{OL}" stroke-width="2"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="18" fill="none" stroke="#c0302a" stroke-width="6"/>')
    for a in range(0, 180, 45):
        r = math.radians(a)
        out.append(f'<path d="M{f(cx - 16 * math.cos(r))},{f(cy - 16 * math.sin(r))} L{f(cx + 16 * math.cos(r))},{f(cy + 16 * math.sin(r))}" '
                   f'stroke="#c0302a" stroke-width="3.5"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="5" fill="{OL}"/>')
    return svg_doc(162, 112, "".join(out))


def drum():
    return svg_doc(90, 120, f'<rect x="8" y="8" width="74" height="108" rx="8" fill="#2f6a8a" stroke="{OL}" stroke-width="3.5"/>'
                   f'<path d="M8,40 L82,40 M8,84 L82,84" stroke="{OL}" stroke-width="3"/>'
                   f'<rect x="18" y="50" width="54" height="24" fill="{HAZARD}" stroke="{OL}" stroke-width="2"/>'
                   f'<path d="M38,54 L32,64 L42,64 L36,72" stroke="{OL}" stroke-width="3" fill="none"/>'
                   f'<ellipse cx="45" cy="12" rx="34" ry="6" fill="#4a8aa8" stroke="{OL}" stroke-width="3"/>'
                   f'<path d="M20,100 Q24,112 22,116" stroke="{RUST}" stroke-width="3" opacity="0.6" fill="none"/>')


def gauges():
    out = [f'<rect x="44" y="40" width="10" height="80" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>']
    for cx, cy, r, a in ((30, 34, 22, -40), (72, 24, 18, 30), (68, 70, 14, 80)):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8e2d0" stroke="{OL}" stroke-width="4"/>')
        out.append(f'<path d="M{cx - r * 0.7},{cy + r * 0.4} A{r * 0.8},{r * 0.8} 0 0 1 {cx + r * 0.7},{cy + r * 0.4}" '
                   f'stroke="#c0302a" stroke-width="3" fill="none" stroke-dasharray="3 3"/>')
        rr = math.radians(a - 90)
        out.append(f'<path d="M{cx},{cy} L{f(cx + r * 0.75 * math.cos(rr))},{f(cy + r * 0.75 * math.sin(rr))}" stroke="{OL}" stroke-width="3"/>')
        out.append(f'<circle cx="{cx}" cy="{cy}" r="3" fill="{OL}"/>')
    return svg_doc(100, 122, "".join(out))


def cable():
    out = []
    for k, r in enumerate((34, 26, 18)):
        out.append(f'<ellipse cx="50" cy="{56 - k * 2}" rx="{r + 8}" ry="{r * 0.45 + 6}" fill="none" stroke="#2a2a2e" stroke-width="9"/>')
        out.append(f'<ellipse cx="50" cy="{56 - k * 2}" rx="{r + 8}" ry="{r * 0.45 + 6}" fill="none" stroke="#c0302a" stroke-width="4"/>')
    out.append('<path d="M88,58 Q100,66 98,72" stroke="#c0302a" stroke-width="5" fill="none"/>')
    return svg_doc(106, 76, "".join(out))


def sign():
    return svg_doc(120, 150, f'<rect x="54" y="70" width="12" height="80" fill="{PLATE_D}" stroke="{OL}" stroke-width="3"/>'
                   f'<path d="M60,6 L114,96 L6,96 Z" fill="{HAZARD}" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
                   f'<path d="M66,30 L46,64 L62,64 L52,88 L78,54 L62,54 Z" fill="{OL}"/>')


def crate():
    out = [f'<rect x="4" y="4" width="92" height="92" rx="4" fill="{PLATE_L}" stroke="{OL}" stroke-width="4"/>',
           f'<rect x="14" y="14" width="72" height="72" fill="{PLATE}" stroke="{OL}" stroke-width="2.5"/>',
           f'<path d="M14,14 L86,86 M86,14 L14,86" stroke="{PLATE_D}" stroke-width="6"/>']
    for x, y in ((9, 9), (91, 9), (9, 91), (91, 91)):
        out.append(rivet(x, y, 3))
    return svg_doc(100, 100, "".join(out))


def cog():
    cx, cy, r = 70, 70, 52
    pts = []
    for k in range(24):
        a = math.radians(k * 15)
        rr = r if (k // 2) % 2 == 0 else r - 12
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    return svg_doc(140, 124, f'<g transform="rotate(-12 70 124)"><path d="M{" L".join(pts)} Z" fill="#7a6a52" stroke="{OL}" stroke-width="4"/>'
                   f'<circle cx="{cx}" cy="{cy}" r="30" fill="#5a4c3a" stroke="{OL}" stroke-width="3"/>'
                   f'<circle cx="{cx}" cy="{cy}" r="12" fill="{OL}"/></g>')


def main():
    atlas = Atlas(HERE, pivot="center", extrude=2)
    atlas.clear()
    for prefix, top in (("ground_top", True), ("ground_fill", False)):
        for suffix, sides in (("", ""), ("_left", "l"), ("_right", "r")):
            atlas.add(prefix + suffix, ground_tile(sides, top))
    atlas.add("wall", column(False))
    atlas.add("wall_top", column(True))
    for suffix, ends in (("", ""), ("_left", "l"), ("_right", "r")):
        atlas.add("platform" + suffix, catwalk(ends))
    atlas.add("bush", pipes(), pivot="bottom", trim=True)
    atlas.add("rock", drum(), pivot="bottom", trim=True)
    atlas.add("flowers", gauges(), pivot="bottom", trim=True)
    atlas.add("grass_tuft", cable(), pivot="bottom", trim=True)
    atlas.add("crate", crate())
    atlas.add("sign", sign(), pivot="bottom", trim=True)
    atlas.add("pit", pit())
    atlas.add("pit_spikes", slag())
    atlas.add("cog", cog(), pivot="bottom", trim=True)
    atlas.write()


if __name__ == "__main__":
    main()
