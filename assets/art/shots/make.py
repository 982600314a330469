#!/usr/bin/env python3
"""Writes the enemy shots' SVGs and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).

The auto-gunner's slug (`Slug_1..2`, pointing +x) and the burst it makes on
a hit (`Blast_1..6`, one hit a frame), its beam (`Beam_body`, stretched from
its left edge; `Beam_tip`; `Flash_1..3` at the gun), and the patrol
shooter's tracer (`Bolt_1..2`). All glow hot red and yellow: they hurt.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RED, ORANGE, YELLOW, DARK = "#ff2a12", "#ff8a1a", "#ffe040", "#6a0a0a"


def star(cx, cy, r, points, inner, turn=0.0):
    pts = []
    for k in range(points * 2):
        a = math.radians(k * 180 / points + turn)
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{f(cx + math.cos(a) * rr)},{f(cy + math.sin(a) * rr)}")
    return "M" + " L".join(pts) + " Z"


def slug(phase):
    # A hot slug with a streaming tail, nose to the right.
    tail = 30 + 8 * phase
    return (f'<ellipse cx="50" cy="20" rx="40" ry="18" fill="url(#slugglow)"/>'
            f'<path d="M{f(70 - tail)},20 L58,11 Q80,12 84,20 Q80,28 58,29 Z" fill="{ORANGE}" stroke="{DARK}" stroke-width="2.5"/>'
            f'<ellipse cx="70" cy="20" rx="12" ry="7" fill="{YELLOW}"/><ellipse cx="74" cy="19" rx="5" ry="3" fill="#ffffff"/>')


def blast(t):
    r = 18 + 44 * t
    op = 1 - 0.75 * t
    return (f'<circle cx="70" cy="70" r="{f(r * 1.2)}" fill="url(#blastglow)" opacity="{f(op)}"/>'
            f'<path d="{star(70, 70, r, 9, 0.55, t * 25)}" fill="{ORANGE}" stroke="{RED}" stroke-width="3" opacity="{f(op)}"/>'
            f'<path d="{star(70, 70, r * 0.6, 7, 0.5, -t * 30)}" fill="{YELLOW}" opacity="{f(op)}"/>'
            f'<circle cx="70" cy="70" r="{f(r * 0.25 * (1 - t) + 2)}" fill="#ffffff" opacity="{f(op)}"/>')


def beam_body():
    return (f'<rect x="0" y="2" width="100" height="36" fill="{RED}" opacity="0.45"/>'
            f'<rect x="0" y="9" width="100" height="22" fill="{ORANGE}"/>'
            f'<rect x="0" y="15" width="100" height="10" fill="{YELLOW}"/>'
            f'<rect x="0" y="18" width="100" height="4" fill="#ffffff"/>'
            f'<path d="M0,6 Q25,0 50,6 T100,6" fill="none" stroke="{YELLOW}" stroke-width="2" opacity="0.8"/>'
            f'<path d="M0,34 Q25,40 50,34 T100,34" fill="none" stroke="{YELLOW}" stroke-width="2" opacity="0.8"/>')


def beam_tip():
    return (f'<circle cx="40" cy="40" r="38" fill="url(#tipglow)"/>'
            f'<path d="{star(40, 40, 30, 8, 0.5)}" fill="{ORANGE}" stroke="{RED}" stroke-width="2.5"/>'
            f'<circle cx="40" cy="40" r="12" fill="{YELLOW}"/><circle cx="40" cy="40" r="6" fill="#ffffff"/>')


def flash(t):
    r = 30 - 8 * t
    return (f'<circle cx="40" cy="40" r="{f(r * 1.2)}" fill="url(#tipglow)"/>'
            f'<path d="{star(40, 40, r, 6, 0.4, 30 * t)}" fill="{YELLOW}" stroke="{RED}" stroke-width="2"/>'
            f'<circle cx="40" cy="40" r="{f(r * 0.3)}" fill="#ffffff"/>')


def bolt(phase):
    # The shooter's tracer: a long thin yellow streak, its head white.
    return (f'<rect x="0" y="6" width="{f(60 + 8 * phase)}" height="8" rx="4" fill="{ORANGE}" opacity="0.7"/>'
            f'<rect x="22" y="7" width="{f(44 + 4 * phase)}" height="6" rx="3" fill="{YELLOW}"/>'
            f'<circle cx="{f(64 + 4 * phase)}" cy="10" r="6" fill="#ffffff" stroke="{ORANGE}" stroke-width="2"/>')


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    for i in (1, 2):
        atlas.save(f"Slug_{i}", 100, 40, slug(i - 1), glow("slugglow", RED), pivot=[70, 20])
    for i in range(1, 7):
        atlas.save(f"Blast_{i}", 140, 140, blast((i - 1) / 5), glow("blastglow", RED))
    atlas.save("Beam_body", 100, 40, beam_body(), pivot=[0, 20])
    atlas.save("Beam_tip", 80, 80, beam_tip(), glow("tipglow", RED))
    for i in range(1, 4):
        atlas.save(f"Flash_{i}", 80, 80, flash((i - 1) / 2), glow("tipglow", RED))
    for i in (1, 2):
        atlas.save(f"Bolt_{i}", 80, 20, bolt(i - 1), pivot=[64, 10])
    atlas.write()


if __name__ == "__main__":
    main()
