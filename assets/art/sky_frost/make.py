#!/usr/bin/env python3
"""Writes the frozen fortress's sky into this folder: `sky` (1920x1080, like
the meadow's, so the camera fits it the same way): a polar night — deep blue
fading to teal at the horizon, an aurora in green and violet curtains, a
sprinkle of stars, a thin moon; and atlas.json. Run it again after editing
(python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(18)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#070e2a"/>'
            '<stop offset="0.55" stop-color="#14305a"/><stop offset="0.9" stop-color="#2f6f86"/>'
            '<stop offset="1" stop-color="#5fa3ad"/></linearGradient>'
            '<linearGradient id="aurora" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9a6cff" stop-opacity="0"/>'
            '<stop offset="0.4" stop-color="#7affc0" stop-opacity="0.55"/><stop offset="1" stop-color="#3affb0" stop-opacity="0"/>'
            '</linearGradient>' + glow("moon", "#dfefff", op=0.6))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>']
    for _ in range(140):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.6)
        r = rng.choice((1.2, 1.6, 2.2))
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="#ffffff" opacity="{f(rng.uniform(0.4, 0.95))}"/>')
    # Aurora curtains: wavy bands, each a column of gradient.
    for k, (y0, amp, ph) in enumerate(((160, 60, 0.0), (260, 80, 1.3), (220, 50, 2.6))):
        top = [(x, y0 + amp * math.sin(x / 260 + ph) + 20 * math.sin(x / 90 + ph)) for x in range(-40, W + 80, 40)]
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in top)
        d += " " + " L".join(f"{f(x)},{f(y + 260 + 40 * math.sin(x / 140 + ph))}" for x, y in reversed(top)) + " Z"
        body.append(f'<path d="{d}" fill="url(#aurora)" opacity="{f(0.8 - k * 0.2)}"/>')
    body.append('<circle cx="1540" cy="170" r="120" fill="url(#moon)"/>')
    body.append('<path d="M1520,120 A52,52 0 1 0 1580,210 A42,42 0 1 1 1520,120 Z" fill="#f4f8ff"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
