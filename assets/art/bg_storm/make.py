#!/usr/bin/env python3
"""Writes the storm citadel's backgrounds into this folder: `towers` (far,
2000x600: the citadel's spires on its crag, a few windows lit, lightning
rods on the tallest) and `walls` (middle, 2000x420: battlements over a dark
curtain wall, banners whipping in the wind), both tileable left to right,
transparent above; and atlas.json. Run it again after editing
(python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def towers():
    rng = random.Random(7)
    H = 600
    crag = lambda x: 470 + 40 * math.sin(2 * math.pi * x / W) + 20 * math.sin(8 * math.pi * x / W)
    d = "M0," + f(H) + " " + " ".join(f"L{x},{f(crag(x))}" for x in range(0, W + 1, 50)) + f" L{W},{H} Z"
    out = [f'<path d="{d}" fill="#3a3560"/>']
    x = 40.0
    while x < W - 60:
        w = rng.uniform(50, 90)
        h = rng.uniform(160, 380)
        base = crag(x) + 10
        top = base - h
        out.append(f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(h)}" fill="#463f72"/>')
        out.append(f'<path d="M{f(x - 10)},{f(top)} L{f(x + w / 2)},{f(top - w * 1.1)} L{f(x + w + 10)},{f(top)} Z" fill="#2f2a52"/>')
        if h > 300:
            out.append(f'<path d="M{f(x + w / 2)},{f(top - w * 1.1)} L{f(x + w / 2)},{f(top - w * 1.1 - 50)}" stroke="#8a86b8" stroke-width="4"/>')
        for _ in range(rng.randint(1, 3)):
            wy = rng.uniform(top + 30, base - 40)
            out.append(f'<rect x="{f(x + w / 2 - 6)}" y="{f(wy)}" width="12" height="20" rx="6" fill="#f2d27a" opacity="0.85"/>')
        x += w + rng.uniform(60, 160)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + "".join(out) + "</svg>\n"


def walls():
    rng = random.Random(3)
    H = 420
    top = 150
    out = [f'<rect x="0" y="{top}" width="{W}" height="{H - top}" fill="#2a2644"/>']
    # Merlons along the top, evenly so the strip tiles.
    n = 40
    for i in range(n):
        x = W * i / n
        out.append(f'<rect x="{f(x + 6)}" y="{top - 34}" width="{f(W / n - 20)}" height="36" fill="#2a2644"/>')
    # Courses of stone.
    for y in range(top + 40, H, 46):
        out.append(f'<path d="M0,{y} L{W},{y}" stroke="#221e38" stroke-width="3"/>')
    # Towers and banners.
    for k in range(5):
        x = 200 + k * 400
        out.append(f'<rect x="{x - 60}" y="{top - 110}" width="120" height="{H - top + 110}" fill="#332e54"/>')
        for j in range(3):
            out.append(f'<rect x="{x - 60 + j * 45}" y="{top - 140}" width="30" height="32" fill="#332e54"/>')
        out.append(f'<path d="M{x},{top - 140} L{x},{top - 230}" stroke="#1b1830" stroke-width="5"/>')
        wave = rng.uniform(-10, 10)
        out.append(f'<path d="M{x},{top - 228} Q{x - 40},{f(top - 222 + wave)} {x - 90},{f(top - 210 - wave)} '
                   f'L{x - 80},{top - 196} Q{x - 40},{f(top - 200 + wave)} {x},{top - 192} Z" fill="#7a3aa8" stroke="#1b1830" stroke-width="3"/>')
        out.append(f'<rect x="{x - 10}" y="{top - 60}" width="20" height="30" rx="10" fill="#f2d27a" opacity="0.8"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + "".join(out) + "</svg>\n"


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("towers", towers())
    atlas.add("walls", walls())
    atlas.write()


if __name__ == "__main__":
    main()
