#!/usr/bin/env python3
"""Writes level 2's backgrounds into this folder: `downs` (far, 2000x600:
round downs in the evening haze, rows of poplars on their crests) and
`orchard` (middle, 2000x420: a field edge of round fruit trees and
haystacks, dark against the low sun with gold on their rims), both tileable
left to right and transparent above, and atlas.json. Run it again after
editing (python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def wave(x, base, terms):
    """A tileable height line: a sum of sines whose periods divide the width."""
    return base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in terms)


def band(H, base, terms, fill):
    d = "M0," + f(H) + " " + " ".join(f"L{x},{f(wave(x, base, terms))}" for x in range(0, W + 1, 20)) + f" L{W},{H} Z"
    return f'<path d="{d}" fill="{fill}"/>'


def downs():
    rng = random.Random(2)
    H = 600
    back = (300, ((2, 60, 0.4), (5, 24, 1.3)))
    front = (400, ((3, 50, 2.1), (7, 18, 0.2)))
    out = [band(H, back[0], back[1], "#a77ca6"), band(H, front[0], front[1], "#8a6896")]
    # Poplars on the nearer crests, slim and dark.
    for x in range(60, W, 230):
        x += rng.randint(-40, 40)
        y = wave(x, front[0], front[1])
        for k in range(rng.randint(2, 4)):
            px = x + k * 22
            h = rng.uniform(50, 80)
            out.append(f'<ellipse cx="{f(px)}" cy="{f(wave(px, front[0], front[1]) - h / 2 + 6)}" rx="9" ry="{f(h / 2)}" fill="#6e5482"/>')
    return svg_doc(W, H, "".join(out))


def fruit_tree(x, base, h, rng):
    r = h * 0.36
    cy = base - h + r
    return (f'<rect x="{f(x - 6)}" y="{f(cy)}" width="12" height="{f(base - cy)}" fill="#3e2a2a"/>'
            f'<circle cx="{f(x)}" cy="{f(cy)}" r="{f(r)}" fill="#4e4a2e"/>'
            f'<circle cx="{f(x - r * 0.45)}" cy="{f(cy + r * 0.3)}" r="{f(r * 0.7)}" fill="#4e4a2e"/>'
            f'<circle cx="{f(x + r * 0.5)}" cy="{f(cy + r * 0.25)}" r="{f(r * 0.72)}" fill="#4e4a2e"/>'
            f'<path d="M{f(x + r * 0.2)},{f(cy - r * 0.95)} A{f(r)},{f(r)} 0 0 1 {f(x + r * 0.98)},{f(cy + r * 0.1)}" '
            f'fill="none" stroke="#e8a24a" stroke-width="6" stroke-linecap="round"/>')


def stack(x, base):
    return (f'<path d="M{f(x - 40)},{f(base)} Q{f(x - 42)},{f(base - 58)} {f(x)},{f(base - 66)} Q{f(x + 42)},{f(base - 58)} {f(x + 40)},{f(base)} Z" fill="#8a5f2e"/>'
            f'<path d="M{f(x + 6)},{f(base - 64)} Q{f(x + 40)},{f(base - 56)} {f(x + 40)},{f(base)}" fill="none" stroke="#f2c060" stroke-width="6"/>')


def orchard():
    rng = random.Random(8)
    H = 420
    field = (260, ((2, 22, 0.7), (5, 10, 2.0)))
    out = [band(H, field[0], field[1], "#7c6a34")]
    x = 30.0
    while x < W - 40:
        base = wave(x, field[0], field[1]) + 14
        if rng.random() < 0.25:
            out.append(stack(x, base))
            x += rng.uniform(110, 160)
        else:
            out.append(fruit_tree(x, base, rng.uniform(130, 190), rng))
            x += rng.uniform(120, 190)
    out.append(band(H, 330, ((3, 12, 1.1), (8, 6, 0.5)), "#6a5a2c"))
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("downs", downs())
    atlas.add("orchard", orchard())
    atlas.write()


if __name__ == "__main__":
    main()
