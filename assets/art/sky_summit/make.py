#!/usr/bin/env python3
"""Writes the summit's sky into this folder: the last light over the world's
roof — violet overhead through rose to a band of gold, a great low sun half
sunk in the sea of clouds below, a first star, streamers of snow blown off
the heights — and atlas.json. Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, star_pts, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(20)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2660"/>'
            '<stop offset="0.4" stop-color="#7a4a8a"/><stop offset="0.7" stop-color="#e87a7a"/>'
            '<stop offset="0.86" stop-color="#ffc070"/><stop offset="1" stop-color="#ffe8b0"/></linearGradient>'
            + glow("sun", "#ffb050", inner="#fff8e0"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="1320" cy="880" r="420" fill="url(#sun)"/>',
            '<circle cx="1320" cy="880" r="120" fill="#fff2c8"/>']
    for _ in range(14):  # the first stars, high up
        x, y, r = rng.uniform(0, W), rng.uniform(20, 260), rng.uniform(1.5, 3)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" opacity="{f(rng.uniform(0.4, 0.9))}"/>')
    body.append(f'<polygon points="{star_pts(420, 140, 9, 3.5, 4)}" fill="#ffffff"/>')
    for _ in range(5):  # streamers of blown snow, lit rose
        y, x = rng.uniform(300, 620), rng.uniform(-200, W - 400)
        body.append(f'<path d="M{f(x)},{f(y)} q300,-30 640,10" fill="none" stroke="#ffd8e0" stroke-width="{f(rng.uniform(6, 14))}"'
                    f' stroke-linecap="round" opacity="0.35"/>')
    # The sea of clouds, row on row, lit gold on top, the sun sinking behind the first row.
    for y0, col, lit in ((860, "#e89a8a", "#ffd8a0"), (930, "#c87a88", "#ffc8a0"), (1000, "#9a6a90", "#f0a8a0")):
        x = -60
        while x < W + 60:
            r = rng.uniform(60, 120)
            body.append(f'<circle cx="{f(x)}" cy="{f(y0)}" r="{f(r)}" fill="{col}"/>'
                        f'<path d="M{f(x - r * 0.8)},{f(y0 - r * 0.55)} A{f(r)},{f(r)} 0 0 1 {f(x + r * 0.8)},{f(y0 - r * 0.55)}"'
                        f' fill="none" stroke="{lit}" stroke-width="8" stroke-linecap="round"/>')
            x += r * 1.3
        body.append(f'<rect x="0" y="{y0}" width="{W}" height="{H - y0}" fill="{col}"/>')
    return svg_doc(W, H, "\n".join(body), defs)


def main():
    write_sky(HERE, sky())


if __name__ == "__main__":
    main()
