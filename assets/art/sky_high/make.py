#!/usr/bin/env python3
"""Writes the sky level's own sky into this folder: `sky` (1920x1080, like
the meadow's, so the camera fits it the same way), the deep blue high up
fading to a pale haze, a small far sun and streaks of high cloud; and
atlas.json. Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(7)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2c58b8"/>'
            '<stop offset="0.5" stop-color="#5f9ae6"/><stop offset="0.85" stop-color="#a9cdf4"/>'
            '<stop offset="1" stop-color="#dbe9fb"/></linearGradient>' + glow("sun", "#fff6d0"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="420" cy="220" r="200" fill="url(#sun)"/>',
            '<circle cx="420" cy="220" r="46" fill="#fffbe8"/>']
    # High streaks of cloud, thin and drawn out by the wind.
    for _ in range(14):
        x, y = rng.uniform(-100, W), rng.uniform(60, 640)
        w = rng.uniform(180, 460)
        op = 0.25 + 0.35 * (y / 640)
        body.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(rng.uniform(8, 16))}" rx="8" '
                    f'fill="#ffffff" opacity="{f(op)}"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
