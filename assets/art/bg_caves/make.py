#!/usr/bin/env python3
"""Writes the caves' backgrounds into this folder: `caverns` (far, 2000x600:
rock columns where the roof meets the floor, stalactites and far crystal
lights, in the cave's haze) and `pillars` (middle, 2000x420: a nearer bank of
stalagmites with glowing mushrooms at their feet), both tileable left to
right, transparent above, and atlas.json. Run it again after editing
(python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def column(x, w, top, base, fill):
    """A column of rock from the top edge to the floor, pinched in the middle."""
    return (f'<path d="M{f(x - w)},{f(top)} Q{f(x - w * 0.35)},{f((top + base) / 2)} {f(x - w * 0.9)},{f(base)} '
            f'L{f(x + w * 0.9)},{f(base)} Q{f(x + w * 0.35)},{f((top + base) / 2)} {f(x + w)},{f(top)} Z" fill="{fill}"/>')


def spike(x, base, h, w, fill, down=False):
    tip = base + h if down else base - h
    return f'<path d="M{f(x - w)},{f(base)} Q{f(x - w * 0.3)},{f((base + tip) / 2)} {f(x)},{f(tip)} Q{f(x + w * 0.3)},{f((base + tip) / 2)} {f(x + w)},{f(base)} Z" fill="{fill}"/>'


def caverns():
    rng = random.Random(3)
    H = 600
    floor = lambda x: 470 + 40 * math.sin(2 * math.pi * x / W) + 20 * math.sin(6 * math.pi * x / W)
    out = []
    # Columns: each drawn at x and x ± W so that the strip tiles.
    for i in range(5):
        x = W * (i + 0.3) / 5 + rng.uniform(-80, 80)
        w = rng.uniform(50, 90)
        for dx in (0, W, -W):
            out.append(column(x + dx, w, 0, floor(x) + 10, "#2c2444"))
    d = "M0," + f(H) + " " + " ".join(f"L{f(x)},{f(floor(x))}" for x in range(0, W + 1, 40)) + f" L{W},{H} Z"
    out.append(f'<path d="{d}" fill="#2a2240"/>')
    # Stalagmites on the far floor, crystal lights between them.
    x = 20.0
    while x < W - 20:
        out.append(spike(x, floor(x) + 4, rng.uniform(40, 120), rng.uniform(14, 26), "#31294b"))
        if rng.random() < 0.3:
            out.append(f'<circle cx="{f(x + 30)}" cy="{f(floor(x + 30) - 8)}" r="22" fill="url(#far)"/>'
                       f'<path d="M{f(x + 26)},{f(floor(x + 30))} L{f(x + 30)},{f(floor(x + 30) - 20)} L{f(x + 34)},{f(floor(x + 30))} Z" fill="#7fd8ff"/>')
        x += rng.uniform(60, 140)
    # Stalactites from the strip's top, where the roof shows between the columns.
    x = 10.0
    while x < W - 10:
        out.append(spike(x, 0, rng.uniform(60, 200), rng.uniform(12, 30), "#2c2444", down=True))
        x += rng.uniform(50, 120)
    return svg_doc(W, H, "".join(out), glow("far", "#4fd0e0", op=0.6))


def mushroom(x, base, r, cap):
    return (f'<path d="M{f(x - r * 0.22)},{f(base)} L{f(x - r * 0.15)},{f(base - r * 1.2)} L{f(x + r * 0.15)},{f(base - r * 1.2)} '
            f'L{f(x + r * 0.22)},{f(base)} Z" fill="#8a7fa6"/>'
            f'<path d="M{f(x - r)},{f(base - r * 1.1)} Q{f(x)},{f(base - r * 2.1)} {f(x + r)},{f(base - r * 1.1)} Z" fill="{cap}"/>'
            f'<circle cx="{f(x)}" cy="{f(base - r * 1.3)}" r="{f(r * 1.6)}" fill="url(#shroom)"/>')


def pillars():
    rng = random.Random(9)
    H = 420
    bank = lambda x: 300 + 40 * math.sin(2 * math.pi * x / W + 1) + 25 * math.sin(8 * math.pi * x / W)
    d = "M0," + f(H) + " " + " ".join(f"L{f(x)},{f(bank(x))}" for x in range(0, W + 1, 40)) + f" L{W},{H} Z"
    out = [f'<path d="{d}" fill="#1e1930"/>']
    x = 30.0
    while x < W - 30:
        h = rng.uniform(90, 260)
        out.append(spike(x, bank(x) + 20, h, h * 0.16 + 10, "#221c36"))
        out.append(f'<path d="M{f(x - 3)},{f(bank(x) + 10 - h * 0.5)} Q{f(x)},{f(bank(x) - h * 0.8)} {f(x + 1)},{f(bank(x) + 18 - h)}" '
                   f'fill="none" stroke="#3a3156" stroke-width="4" stroke-linecap="round"/>')
        if rng.random() < 0.5:
            mx = x + rng.uniform(25, 50)
            out.append(mushroom(mx, bank(mx) + 14, rng.uniform(10, 18), rng.choice(("#b060d0", "#6ad0c0"))))
        x += rng.uniform(70, 150)
    return svg_doc(W, H, "".join(out), glow("shroom", "#ff9cf0", op=0.35))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("caverns", caverns())
    atlas.add("pillars", pillars())
    atlas.write()


if __name__ == "__main__":
    main()
