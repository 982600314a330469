#!/usr/bin/env python3
"""Writes the doors atlas: the stone door and its break, the stones it leaves,
the kill counter's plaque, the floor button and the gate it lifts.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
STONE, STONE_D, STONE_L = "#8c8477", "#5b554d", "#b9b0a0"
MOSS = "#6f8a3c"
RUNE, RUNE_L = "#ff9a2e", "#ffe3a0"
IRON, IRON_L = "#46505c", "#7d8a99"

# The door: 140 x 320 px (1.4 x 3.2 units), standing on its bottom edge.
DW, DH = 140, 320


def blocks(w, h, rows, seed, inset=0.0):
    """Masonry courses filling w x h, each block a slightly uneven quad."""
    rnd = random.Random(seed)
    out = []
    rh = h / rows
    for r in range(rows):
        y0, y1 = r * rh, (r + 1) * rh
        x = -rnd.uniform(0, 30) if r % 2 else 0.0
        while x < w:
            bw = rnd.uniform(46, 70)
            x0, x1 = max(x, 0), min(x + bw, w)
            j = [rnd.uniform(-2, 2) for _ in range(4)]
            shade = rnd.choice((STONE, STONE, STONE_L, "#9a9284", "#7f786c"))
            out.append(f'<path d="M{f(x0 + inset + j[0])},{f(y0 + inset)} L{f(x1 - inset + j[1])},{f(y0 + inset)} '
                       f'L{f(x1 - inset + j[2])},{f(y1 - inset)} L{f(x0 + inset + j[3])},{f(y1 - inset)} Z" '
                       f'fill="{shade}" stroke="{STONE_D}" stroke-width="3"/>')
            out.append(f'<path d="M{f(x0 + 4)},{f(y0 + 5)} L{f(x1 - 6)},{f(y0 + 5)}" stroke="{STONE_L}" '
                       f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
            x += bw
    return "".join(out)


def rune(cx, cy, glow):
    """The seal on the door: a ring and a claw mark, lit while it holds."""
    col = RUNE if glow > 0.2 else STONE_D
    halo = (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="30" fill="url(#halo)" opacity="{f(glow)}"/>' if glow > 0 else "")
    return (halo + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="19" fill="none" stroke="{col}" stroke-width="5"/>'
            f'<path d="M{f(cx - 8)},{f(cy - 10)} l4,20 M{f(cx)},{f(cy - 12)} l0,24 M{f(cx + 8)},{f(cy - 10)} l-4,20" '
            f'stroke="{RUNE_L if glow > 0.5 else col}" stroke-width="3.5" stroke-linecap="round"/>')


def crack_paths(level, seed=7):
    """Cracks spreading from the seal; more and wider with level 1..3."""
    rnd = random.Random(seed)
    out = []
    for k in range(2 * level):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = DW / 2, DH * 0.42
        d = f"M{f(x)},{f(y)}"
        for _ in range(3 + level):
            a += rnd.uniform(-0.6, 0.6)
            step = rnd.uniform(16, 30)
            x, y = x + math.cos(a) * step, y + math.sin(a) * step
            d += f" L{f(x)},{f(y)}"
        out.append(f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="{f(2 + level * 1.4)}" '
                   f'stroke-linejoin="round" stroke-linecap="round"/>')
    return "".join(out)


def door_body(glow, cracks):
    frame = (f'<rect x="2" y="2" width="{DW - 4}" height="{DH - 4}" rx="6" fill="{STONE_D}" stroke="{OL}" stroke-width="4"/>'
             f'<g transform="translate(8,8)">{blocks(DW - 16, DH - 16, 7, 3)}</g>'
             f'<rect x="2" y="2" width="{DW - 4}" height="{DH - 4}" rx="6" fill="none" stroke="{OL}" stroke-width="4"/>'
             f'<path d="M10,{DH - 6} q18,-16 34,-4 q10,-12 24,-2" fill="{MOSS}" stroke="{OL}" stroke-width="2.5"/>'
             f'<path d="M{DW - 8},30 q-12,10 -6,26 q-10,4 -8,16" fill="none" stroke="{MOSS}" stroke-width="5" '
             'stroke-linecap="round"/>')
    return frame + rune(DW / 2, DH * 0.42, glow) + crack_paths(cracks)


def chunk(cx, cy, r, seed, turn=0.0):
    rnd = random.Random(seed)
    pts = []
    n = rnd.randint(5, 7)
    for i in range(n):
        a = turn + 2 * math.pi * i / n + rnd.uniform(-0.3, 0.3)
        rr = r * rnd.uniform(0.7, 1.1)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.85))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    return (f'<path d="{d}" fill="{rnd.choice((STONE, STONE_L, "#9a9284"))}" stroke="{OL}" stroke-width="3" '
            'stroke-linejoin="round"/>'
            f'<path d="M{f(pts[0][0])},{f(pts[0][1])} L{f(pts[1][0])},{f(pts[1][1])}" stroke="{STONE_L}" '
            'stroke-width="2.5" opacity="0.8"/>')


def falling(spread, drop, seed):
    """The slab in pieces: chunks pushed apart by `spread` and sunk by `drop`."""
    rnd = random.Random(seed)
    out = []
    for i in range(14):
        col, row = i % 3, i // 3
        cx = 26 + col * 44 + (col - 1) * spread * rnd.uniform(0.6, 1.4)
        cy = 40 + row * 58 + drop * (1 - row / 5) * rnd.uniform(0.8, 1.2)
        out.append(chunk(cx, min(cy, DH - 18), rnd.uniform(16, 26), seed * 31 + i, rnd.uniform(0, 3)))
    return "".join(out)


def heap():
    rnd = random.Random(11)
    out = [f'<path d="M4,{DH} q{DW / 2 - 4},-70 {DW - 8},0 Z" fill="{STONE_D}" stroke="{OL}" stroke-width="3"/>']
    for i in range(9):
        out.append(chunk(16 + i * 14 + rnd.uniform(-4, 4), DH - 14 - rnd.uniform(0, 30), rnd.uniform(12, 20), 90 + i))
    return "".join(out)


def door(frame):
    defs = ('<radialGradient id="halo"><stop offset="0" stop-color="#fff2c0" stop-opacity="0.9"/>'
            f'<stop offset="0.5" stop-color="{RUNE}" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="{RUNE}" stop-opacity="0"/></radialGradient>')
    dust = ""
    w = DW
    if frame == 0:
        body = door_body(1.0, 0)
    elif frame == 1:
        body = door_body(0.6, 1)
    elif frame == 2:
        body = door_body(0.0, 3)
    elif frame == 3:
        # wider than the door: the pieces fly apart
        w = DW + 60
        body = f'<g transform="translate(30,0)">{falling(12, 30, 5)}</g>'
        dust = (f'<ellipse cx="{w / 2}" cy="{DH - 20}" rx="80" ry="28" fill="#cfc6b4" opacity="0.55"/>')
    else:
        body = heap()
        dust = (f'<ellipse cx="{DW / 2}" cy="{DH - 40}" rx="68" ry="40" fill="#cfc6b4" opacity="0.35"/>')
    return w, DH, body + dust, defs


def stone(seed, r):
    size = int(r * 2 + 8)
    return size, size, chunk(size / 2, size / 2, r, seed)


def plaque():
    """The kill counter's board: a slate with a skull; the count is written right of it."""
    w, h = 240, 96
    skull = ('<g transform="translate(50,48)">'
             f'<path d="M-24,4 a24,24 0 1 1 48,0 q0,10 -8,14 l0,10 l-32,0 l0,-10 q-8,-4 -8,-14 Z" fill="#efe6d2" '
             f'stroke="{OL}" stroke-width="3.5"/>'
             f'<circle cx="-9" cy="2" r="7" fill="{OL}"/><circle cx="9" cy="2" r="7" fill="{OL}"/>'
             f'<path d="M0,10 l-4,7 l8,0 Z" fill="{OL}"/>'
             f'<path d="M-10,28 l0,-6 M-3,28 l0,-6 M4,28 l0,-6 M11,28 l0,-6" stroke="{OL}" stroke-width="2.5"/></g>')
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="16" fill="url(#slate)" stroke="{OL}" stroke-width="5"/>'
            f'<rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="10" fill="none" stroke="{RUNE}" '
            'stroke-width="3" opacity="0.8"/>' + skull)
    return w, h, body, vgrad("slate", "#4a4f5e", "#2b2e3a")


def button_base():
    w, h = 180, 44
    body = (f'<path d="M4,{h - 3} L16,8 L{w - 16},8 L{w - 4},{h - 3} Z" fill="{STONE_D}" stroke="{OL}" stroke-width="4" '
            'stroke-linejoin="round"/>'
            f'<path d="M22,14 L{w - 22},14" stroke="{STONE_L}" stroke-width="3" opacity="0.6"/>'
            f'<rect x="28" y="4" width="{w - 56}" height="12" rx="4" fill="{OL}"/>')
    return w, h, body


def button_cap(height):
    """The cap, pale so that its tint shows: black at rest, blue pressed."""
    w = 120
    h = height + 8
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{height}" rx="8" fill="#e8e8ee" stroke="{OL}" stroke-width="4"/>'
            f'<path d="M16,10 L{w - 16},10" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{w / 2}" cy="{4 + height / 2 + 1}" r="{f(min(8, height / 2 - 2))}" fill="#c4c4d0" '
            f'stroke="{OL}" stroke-width="2"/>')
    return w, h, body


def gate():
    """An iron-bound stone gate, 100 x 300 px, that the button lifts."""
    w, h = 100, 300
    bands = "".join(f'<rect x="2" y="{y}" width="{w - 4}" height="14" fill="{IRON}" stroke="{OL}" stroke-width="3"/>'
                    f'<circle cx="14" cy="{y + 7}" r="3.5" fill="{IRON_L}"/><circle cx="{w - 14}" cy="{y + 7}" r="3.5" '
                    f'fill="{IRON_L}"/>' for y in (24, 140, 256))
    body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="4" fill="{STONE_D}" stroke="{OL}" stroke-width="4"/>'
            f'<g transform="translate(6,6)">{blocks(w - 12, h - 12, 6, 19)}</g>' + bands +
            f'<path d="M{w / 2 - 14},{h - 2} l14,-22 l14,22" fill="{IRON}" stroke="{OL}" stroke-width="3"/>')
    return w, h, body


def main():
    atlas = Atlas(HERE)
    atlas.clear()
    for i in range(5):
        w, h, body, defs = door(i)
        atlas.save(f"Door_{i + 1}", w, h, body, defs, pivot="bottom")
    for i, r in enumerate((14, 10, 7), start=1):
        w, h, body = stone(40 + i, r)
        atlas.save(f"Stone_{i}", w, h, body)
    w, h, body, defs = plaque()
    atlas.save("Plaque", w, h, body, defs)
    w, h, body = button_base()
    atlas.save("ButtonBase", w, h, body, pivot="bottom")
    for name, height in (("ButtonUp", 30), ("ButtonDown", 12)):
        w, h, body = button_cap(height)
        atlas.save(name, w, h, body, pivot="bottom")
    w, h, body = gate()
    atlas.save("Gate", w, h, body)
    atlas.write()


if __name__ == "__main__":
    main()
