#!/usr/bin/env python3
"""Writes the mountain pass's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), thin cold air — deep cobalt
high up, icy pale over the peaks, a small white sun and plumes of snow cloud
blown off the summits; and atlas.json. Run it again after editing
(python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(5)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1f4a96"/>'
            '<stop offset="0.5" stop-color="#5d8fcc"/><stop offset="0.85" stop-color="#c4d8ee"/>'
            '<stop offset="1" stop-color="#eef4fb"/></linearGradient>' + glow("sun", "#e8f2ff"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="1500" cy="200" r="170" fill="url(#sun)"/>',
            '<circle cx="1500" cy="200" r="40" fill="#ffffff"/>']
    # Plumes: long wisps that thin out downwind.
    for _ in range(9):
        x, y = rng.uniform(-200, W - 200), rng.uniform(380, 700)
        w = rng.uniform(300, 560)
        body.append(f'<path d="M{f(x)},{f(y)} Q{f(x + w * 0.3)},{f(y - 26)} {f(x + w)},{f(y - 8)} '
                    f'Q{f(x + w * 0.4)},{f(y + 6)} {f(x)},{f(y)} Z" fill="#ffffff" opacity="0.55"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
