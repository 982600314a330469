#!/usr/bin/env python3
"""Writes the zone warrior's effects into this folder: `Rune_1..5` (its
strike from afar: a ring of runes opens round the player and a pillar of
teal light slams down through it, 200x260) and `Flash_1..4` (its flash: a
teal burst folding into a slit of light where it vanishes and appears,
180x220); and atlas.json. Run it again after editing (python3 make.py)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEAL, DEEP, WHITE = "#3ff0dc", "#117a70", "#e8fffb"


def rune_ring(cx, cy, r, turn, op):
    marks = []
    for k in range(8):
        a = math.radians(turn + k * 45)
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r * 0.35
        marks.append(f'<path d="M{f(x - 5)},{f(y - 4)} l5,8 l5,-8" fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>')
    return (f'<g opacity="{f(op)}"><ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r * 0.35)}" fill="none" stroke="{TEAL}" stroke-width="6"/>'
            + "".join(marks) + '</g>')


def rune(step):
    W, H = 200, 260
    cx, foot = 100, 230
    body = []
    grow = [0.5, 1.0, 1.0, 0.9, 0.7][step]
    body.append(rune_ring(cx, foot, 80 * grow, step * 20, [0.7, 1, 1, 0.7, 0.35][step]))
    beam = [0, 0.4, 1.0, 0.7, 0.25][step]
    if beam:
        w = 60 * beam
        body.append(f'<rect x="{f(cx - w / 2)}" y="0" width="{f(w)}" height="{foot}" fill="url(#pillar)" opacity="{f(min(1, beam + 0.2))}"/>'
                    f'<rect x="{f(cx - w / 6)}" y="0" width="{f(w / 3)}" height="{foot}" fill="{WHITE}" opacity="{f(beam)}"/>')
    if step in (2, 3):
        body.append(f'<circle cx="{cx}" cy="{foot}" r="{f(50 if step == 2 else 70)}" fill="url(#burst)"/>')
    defs = ('<linearGradient id="pillar" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="' + DEEP + '" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="' + TEAL + '"/><stop offset="1" stop-color="' + DEEP + '" stop-opacity="0"/></linearGradient>'
            + glow("burst", TEAL, WHITE))
    return svg_doc(W, H, "".join(body), defs)


def flash(step):
    W, H = 180, 220
    cx, cy = 90, 110
    r = [40, 80, 60, 20][step]
    slit = [0, 0.4, 1, 0.5][step]
    body = [f'<circle cx="{cx}" cy="{cy}" r="{f(r)}" fill="url(#burst)"/>']
    if slit:
        body.append(f'<path d="M{cx},{f(cy - 100 * slit)} Q{f(cx + 10)},{cy} {cx},{f(cy + 100 * slit)} Q{f(cx - 10)},{cy} {cx},{f(cy - 100 * slit)} Z" fill="{WHITE}"/>')
    for k in range(6):
        a = math.radians(k * 60 + step * 15)
        d0, d1 = r * 0.6, r * 1.1
        body.append(f'<path d="M{f(cx + math.cos(a) * d0)},{f(cy + math.sin(a) * d0)} L{f(cx + math.cos(a) * d1)},{f(cy + math.sin(a) * d1)}" '
                    f'stroke="{TEAL}" stroke-width="4" stroke-linecap="round" opacity="{f(1 - step * 0.22)}"/>')
    return svg_doc(W, H, "".join(body), glow("burst", TEAL, WHITE))


def main():
    atlas = Atlas(HERE, trim=True)
    atlas.clear()
    for i in range(5):
        atlas.add(f"Rune_{i + 1}", rune(i), pivot=[100, 230])
    for i in range(4):
        atlas.add(f"Flash_{i + 1}", flash(i))
    atlas.write()


if __name__ == "__main__":
    main()
