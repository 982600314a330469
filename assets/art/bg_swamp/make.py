#!/usr/bin/env python3
"""Writes the swamp's backgrounds into this folder: `cypress` (far, 2000x600:
swamp cypresses hung with moss, grey-green in the mist, standing in still
water) and `reeds` (middle, 2000x420: a bank of reeds and cattails over
dark water with lily pads), both tileable left to right and transparent
above, and atlas.json. Run it again after editing (python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def cypress(x, base, h, fill, moss):
    out = [f'<path d="M{f(x - 26)},{f(base)} Q{f(x - 8)},{f(base - h * 0.3)} {f(x - 6)},{f(base - h)} L{f(x + 6)},{f(base - h)} '
           f'Q{f(x + 8)},{f(base - h * 0.3)} {f(x + 26)},{f(base)} Z" fill="{fill}"/>']
    for k in range(4):
        cy = base - h * (0.55 + k * 0.13)
        r = 70 - k * 12
        out.append(f'<ellipse cx="{f(x + (k % 2) * 16 - 8)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r * 0.45)}" fill="{fill}"/>')
        for m in range(3):
            mx = x - r * 0.6 + m * r * 0.6
            out.append(f'<path d="M{f(mx)},{f(cy + r * 0.3)} q4,30 -2,{f(40 + m * 10)}" fill="none" stroke="{moss}" stroke-width="5" stroke-linecap="round"/>')
    return "".join(out)


def cypresses():
    rng = random.Random(4)
    H = 600
    out = [f'<rect x="0" y="560" width="{W}" height="40" fill="#8a9a86"/>']
    for x in range(80, W, 260):
        x += rng.randint(-50, 50)
        out.append(cypress(x, 570, rng.uniform(300, 430), "#6a7c6a", "#8a9a80"))
    for x in range(200, W, 330):
        out.append(cypress(x + rng.randint(-40, 40), 590, rng.uniform(220, 300), "#566a58", "#7a8c70"))
    return svg_doc(W, H, "".join(out))


def reeds():
    rng = random.Random(8)
    H = 420
    out = [f'<rect x="0" y="330" width="{W}" height="90" fill="#2a3a30"/>']
    for x in range(30, W, 90):  # lily pads and glints on the water
        x += rng.randint(-20, 20)
        out.append(f'<ellipse cx="{x}" cy="{f(360 + rng.uniform(-10, 30))}" rx="28" ry="8" fill="#3e6a34"/>')
        out.append(f'<path d="M{x + 40},{f(350 + rng.uniform(0, 50))} h30" stroke="#8aa890" stroke-width="3" opacity="0.6"/>')
    x = 5.0
    while x < W - 5:
        h = rng.uniform(120, 230)
        lean = rng.uniform(-14, 14)
        out.append(f'<path d="M{f(x)},340 Q{f(x + lean / 2)},{f(340 - h / 2)} {f(x + lean)},{f(340 - h)}" fill="none" stroke="#3a5a2c" stroke-width="6" stroke-linecap="round"/>')
        if rng.random() < 0.35:
            out.append(f'<rect x="{f(x + lean - 6)}" y="{f(340 - h + 8)}" width="12" height="34" rx="6" fill="#4a2e1a"/>')
        x += rng.uniform(14, 34)
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("cypress", cypresses())
    atlas.add("reeds", reeds())
    atlas.write()


if __name__ == "__main__":
    main()
