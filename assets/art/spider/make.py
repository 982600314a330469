#!/usr/bin/env python3
"""Writes the spider's SVG frames, its thread and atlas.json into this folder.

The ruin weaver: a round plum abdomen banded in bone white, a small head with
six teal eyes, long jointed legs. Drawn upright (legs down) facing right; on a
ceiling the game turns it over. The pivot is the middle of the body.
`Thread` is one step of its silk (10 px long, pivot at its top) that the game
stretches as it lowers itself.
Run python3 make.py after editing the numbers.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 220, 180
CX, CY = 110, 90
OL = "#1a1220"
ABD, ABD_D, ABD_L, BAND = "#6b3a6e", "#43224a", "#9a5fa0", "#e9dcc4"
HEAD, LEG, LEG_D, EYE = "#4e2a55", "#3b2140", "#2a1730", "#5ef0d8"


def leg(side, k, phase, curl=0.0, spread=1.0):
    """Leg k (0 front .. 3 back) on one side (+1 near, -1 far): up to a high
    knee, then down and out to the foot."""
    dirx = 1 if k < 2 else -1
    hip = (CX + 8 - k * 6 + side * 3, CY + 2)
    reach = (64 if k in (0, 3) else 46) * spread * (1 - curl * 0.55) * (0.92 if side < 0 else 1)
    step = math.sin(phase + k * 1.6) * 9 * (1 - curl)
    lift = max(0.0, math.cos(phase + k * 1.6)) * 7 * (1 - curl)
    knee = (hip[0] + dirx * reach * 0.45 + step * 0.5, CY - 38 + curl * 26 - side * 3)
    foot = (hip[0] + dirx * reach + step, CY + 50 - curl * 40 - lift)
    col = LEG if side > 0 else LEG_D
    d = f"M{f(hip[0])},{f(hip[1])} L{f(knee[0])},{f(knee[1])} L{f(foot[0])},{f(foot[1])}"
    return (f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{col}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')


def body(fangs=0.0, hurt=False, flash=0.0):
    out = []
    out.append('<defs><radialGradient id="ab" cx="0.4" cy="0.3" r="0.8">'
               f'<stop offset="0" stop-color="{ABD_L}"/><stop offset="0.55" stop-color="{ABD}"/>'
               f'<stop offset="1" stop-color="{ABD_D}"/></radialGradient></defs>')
    # the abdomen behind, banded
    ax, ay = CX - 26, CY - 6
    out.append(f'<ellipse cx="{ax}" cy="{ay}" rx="40" ry="34" fill="url(#ab)" stroke="{OL}" stroke-width="4.5"/>')
    for i, (dx, w) in enumerate(((-18, 20), (-2, 26), (14, 20))):
        out.append(f'<path d="M{ax + dx - 6},{ay - w} Q{ax + dx + 4},{ay} {ax + dx - 6},{ay + w}" fill="none" stroke="{BAND}" stroke-width="5" stroke-linecap="round" opacity="0.9"/>')
    # a diamond mark on the back
    out.append(f'<path d="M{ax - 2},{ay - 20} l7,8 l-7,8 l-7,-8 Z" fill="{EYE}" opacity="0.75"/>')
    # head
    hx, hy = CX + 20, CY + 2
    out.append(f'<ellipse cx="{hx}" cy="{hy}" rx="22" ry="19" fill="{HEAD}" stroke="{OL}" stroke-width="4.5"/>')
    if hurt:
        for ex, ey in ((hx + 6, hy - 6), (hx + 15, hy - 2)):
            out.append(f'<path d="M{ex - 4},{ey - 4} l8,8 M{ex + 4},{ey - 4} l-8,8" stroke="{EYE}" stroke-width="3" stroke-linecap="round"/>')
    else:
        for ex, ey, r in ((hx + 5, hy - 7, 5.5), (hx + 15, hy - 3, 5.0), (hx + 9, hy + 3, 3.2),
                          (hx - 2, hy - 9, 3.2), (hx + 19, hy + 4, 2.6), (hx + 1, hy - 1, 2.6)):
            out.append(f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(r)}" fill="{EYE}" stroke="{OL}" stroke-width="1.8"/>'
                       f'<circle cx="{f(ex - r * 0.3)}" cy="{f(ey - r * 0.35)}" r="{f(r * 0.3)}" fill="#ffffff"/>')
    # fangs
    o = fangs * 6
    out.append(f'<path d="M{hx + 12},{hy + 14} q{f(4 + o)},6 {f(1 + o)},{f(14 + o)} q-4,-6 -7,-12 Z" fill="{BAND}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M{hx + 2},{hy + 15} q{f(3 - o)},6 {f(-1 - o)},{f(13 + o)} q-3,-6 -5,-11 Z" fill="{BAND}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    if flash:
        out.append(f'<ellipse cx="{CX - 4}" cy="{CY}" rx="74" ry="52" fill="#ffffff" opacity="{f(flash)}"/>')
    return "".join(out)


def frame(phase=0.0, curl=0.0, fangs=0.0, hurt=False, flash=0.0, rot=0.0, op=1.0, dy=0.0, spread=1.0):
    far = "".join(leg(-1, k, phase + math.pi, curl, spread) for k in range(4))
    near = "".join(leg(1, k, phase, curl, spread) for k in range(4))
    inner = far + body(fangs, hurt, flash) + near
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<g opacity="{f(op)}" transform="translate(0 {f(dy)}) rotate({f(rot)} {CX} {CY})">{inner}</g>\n</svg>\n')


THREAD = ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="10" viewBox="0 0 8 10">\n'
          '<rect x="2.5" y="0" width="3" height="10" fill="#f4f0ff" opacity="0.85"/>'
          '<rect x="3.4" y="0" width="1.2" height="10" fill="#ffffff"/>\n</svg>\n')

FRAMES = {
    "Idle": [frame(phase=0, spread=1.0), frame(phase=0, spread=1.03, dy=-1)],
    "Walk": [frame(phase=i * math.pi / 2) for i in range(4)],
    # on its thread: legs drawn in, then reaching down
    "Drop": [frame(curl=0.7), frame(curl=0.45, fangs=0.4)],
    "Flicker": [frame(fangs=1.0, flash=0.35, spread=1.1), frame(fangs=0.6, spread=1.05)],
    "Hit": [frame(hurt=True, curl=0.3, flash=0.3), frame(hurt=True, curl=0.2)],
    "Dead": [frame(hurt=True, curl=0.6, rot=20), frame(hurt=True, curl=0.9, rot=70, dy=6),
             frame(hurt=True, curl=1.0, rot=150, dy=12, op=0.85), frame(hurt=True, curl=1.0, rot=180, dy=16, op=0.5)],
}


def main():
    atlas = Atlas(HERE, [CX, CY], trim=True)
    atlas.clear()
    for state, frames in FRAMES.items():
        for i, text in enumerate(frames, start=1):
            atlas.add(f"{state}_{i}", text)
    atlas.add("Thread", THREAD, pivot=[4, 0], trim=False)
    atlas.write()


if __name__ == "__main__":
    main()
