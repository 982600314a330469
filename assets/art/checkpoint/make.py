#!/usr/bin/env python3
"""Writes the checkpoint's SVG frames and atlas.json into this folder.

A flagpole on a stone footing. Down: the pennant hangs furled and grey at the
foot of the pole; Raise: it climbs the pole and unfurls in the level's gold;
Up: it flies at the top, waving, a gem shining on it.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 160, 280
POLE_X, FOOT = 40, 272          # the pole's axis; the footing's bottom (the pivot)
TOP = 22                        # the finial's centre
OL = "#2a1a2c"
WOOD, WOOD_D = "#8a5a34", "#5c3a22"
STONE, STONE_D = "#8d8f9e", "#5f6172"
GOLD, GOLD_D, GOLD_L = "#f2b630", "#c07a14", "#ffe38a"
GREY, GREY_D = "#9a97a8", "#6d6a7c"
GEM, GEM_L = "#3fc7d8", "#c8f6ff"


def footing():
    return (f'<path d="M{POLE_X - 26},{FOOT} L{POLE_X - 20},{FOOT - 20} L{POLE_X + 20},{FOOT - 20} '
            f'L{POLE_X + 26},{FOOT} Z" fill="{STONE}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M{POLE_X - 20},{FOOT - 8} L{POLE_X + 22},{FOOT - 8}" stroke="{STONE_D}" stroke-width="3"/>'
            f'<path d="M{POLE_X - 4},{FOOT - 20} L{POLE_X - 6},{FOOT - 8} M{POLE_X + 10},{FOOT - 8} L{POLE_X + 8},{FOOT}" '
            f'stroke="{STONE_D}" stroke-width="2.5"/>')


def pole(lit):
    finial = GOLD if lit else GREY
    out = (f'<rect x="{POLE_X - 5}" y="{TOP}" width="10" height="{FOOT - 20 - TOP}" rx="3" fill="{WOOD}" '
           f'stroke="{OL}" stroke-width="3.5"/>'
           f'<path d="M{POLE_X + 2},{TOP + 10} L{POLE_X + 2},{FOOT - 24}" stroke="{WOOD_D}" stroke-width="3"/>')
    if lit:
        out += f'<circle cx="{POLE_X}" cy="{TOP}" r="20" fill="url(#halo)"/>'
    out += (f'<circle cx="{POLE_X}" cy="{TOP}" r="9" fill="{finial}" stroke="{OL}" stroke-width="3.5"/>'
            f'<circle cx="{POLE_X - 3}" cy="{TOP - 3}" r="3" fill="#ffffff" opacity="0.7"/>')
    return out


def pennant(y, length, wave, lit):
    """The flag hung from the pole at height y (its top edge), `length` long,
    rippled by `wave` (a phase in turns), gold when lit."""
    col, dark = (GOLD, GOLD_D) if lit else (GREY, GREY_D)
    hgt = 54
    x0 = POLE_X + 5
    pts_top, pts_bot = [], []
    n = 6
    for i in range(n + 1):
        t = i / n
        dy = math.sin((t * 1.4 + wave) * 2 * math.pi) * 7 * t
        pts_top.append((x0 + length * t, y + dy + t * 6))
        pts_bot.append((x0 + length * t, y + hgt + dy - t * 14))
    # a swallow-tailed end
    tip = (x0 + length - 16, (pts_top[-1][1] + pts_bot[-1][1]) / 2)
    d = "M" + " L".join(f"{f(x)},{f(yy)}" for x, yy in pts_top)
    d += f" L{f(tip[0])},{f(tip[1])}"
    d += " L" + " L".join(f"{f(x)},{f(yy)}" for x, yy in reversed(pts_bot)) + " Z"
    out = f'<path d="{d}" fill="{col}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
    # the shaded fold along the bottom
    fold = "M" + " L".join(f"{f(x)},{f(yy - 10)}" for x, yy in pts_bot[:-1])
    out += f'<path d="{fold}" fill="none" stroke="{dark}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
    if length > 40:
        gx = x0 + length * 0.42
        gy = y + hgt * 0.45 + math.sin((0.42 * 1.4 + wave) * 2 * math.pi) * 7 * 0.42
        gem_col = GEM if lit else GREY_D
        out += (f'<path d="M{f(gx)},{f(gy - 12)} L{f(gx + 10)},{f(gy)} L{f(gx)},{f(gy + 12)} L{f(gx - 10)},{f(gy)} Z" '
                f'fill="{gem_col}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
        if lit:
            out += (f'<path d="M{f(gx)},{f(gy - 12)} L{f(gx + 4)},{f(gy)} L{f(gx)},{f(gy + 12)}" fill="{GEM_L}" opacity="0.7"/>'
                    f'<path d="M{f(x0 + 6)},{f(y + 6)} L{f(x0 + length * 0.7)},{f(y + 10)}" stroke="{GOLD_L}" '
                    f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    return out


def furled(y):
    """The flag hanging limp from a low ring on the pole, grey and unlit."""
    x0 = POLE_X + 5
    return (f'<path d="M{x0},{y} C{x0 + 24},{y + 4} {x0 + 40},{y + 10} {x0 + 44},{y + 16} '
            f'C{x0 + 36},{y + 34} {x0 + 30},{y + 56} {x0 + 26},{y + 74} L{x0 + 16},{y + 62} '
            f'C{x0 + 10},{y + 66} {x0 + 4},{y + 70} {x0},{y + 72} Z" '
            f'fill="{GREY}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M{x0 + 8},{y + 14} C{x0 + 14},{y + 30} {x0 + 14},{y + 48} {x0 + 10},{y + 62}" '
            f'fill="none" stroke="{GREY_D}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{x0 + 24},{y + 14} C{x0 + 26},{y + 30} {x0 + 24},{y + 46} {x0 + 22},{y + 58}" '
            f'fill="none" stroke="{GREY_D}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
            f'<rect x="{POLE_X - 7}" y="{y - 4}" width="14" height="6" rx="2" fill="{GREY_D}" stroke="{OL}" stroke-width="2"/>')


def frame(body, lit):
    return svg_doc(W, H, body, glow("halo", GOLD, GOLD_L, 0.9) if lit else "")


def down():
    return frame(footing() + pole(False) + furled(FOOT - 100), False)


def raising(t):
    """t from 0 (just off the foot) to 1 (at the top)."""
    y = (FOOT - 100) + (TOP + 4 - (FOOT - 100)) * t
    length = 30 + 80 * t
    lit = t > 0.5
    return frame(footing() + pole(lit) + pennant(y, length, t * 0.5, lit), lit)


def flying(phase):
    return frame(footing() + pole(True) + pennant(TOP + 4, 110, phase, True), True)


FRAMES = {
    "Down": [down()],
    "Raise": [raising(t) for t in (0.15, 0.4, 0.65, 0.85, 1.0)],
    "Up": [flying(p) for p in (0.0, 0.25, 0.5, 0.75)],
}


def main():
    write_frames_atlas(HERE, FRAMES, (POLE_X, FOOT))


if __name__ == "__main__":
    main()
