#!/usr/bin/env python3
"""Writes the sanctum's night sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way) — deep indigo overhead, a
violet glow low down, a great pale moon with a halo, a field of stars and
thin bands of cloud lit from below; and atlas.json. Run it again after editing
(python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, star_pts, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(10)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a0c24"/>'
            '<stop offset="0.55" stop-color="#1c1a44"/><stop offset="0.85" stop-color="#3a2a66"/>'
            '<stop offset="1" stop-color="#5a3a7a"/></linearGradient>' + glow("moon", "#c8d4ff", inner="#ffffff", op=0.8))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>']
    for _ in range(160):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 760), rng.uniform(0.8, 2.4)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#e8eeff" opacity="{f(rng.uniform(0.35, 0.95))}"/>')
    for _ in range(6):  # a few bright stars with rays
        x, y = rng.uniform(60, W - 60), rng.uniform(40, 520)
        body.append(f'<polygon points="{star_pts(x, y, 9, 2.5, n=4)}" fill="#ffffff" opacity="0.9"/>')
    body.append('<circle cx="1420" cy="250" r="300" fill="url(#moon)" opacity="0.8"/>')
    body.append('<circle cx="1420" cy="250" r="96" fill="#eef2ff"/>')
    for cx, cy, r in ((1390, 230, 18), (1450, 280, 12), (1440, 215, 8)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#c8d0ec"/>')
    for _ in range(7):
        x, y = rng.uniform(-200, W - 200), rng.uniform(480, 820)
        w = rng.uniform(360, 700)
        body.append(f'<path d="M{f(x)},{f(y)} Q{f(x + w * 0.35)},{f(y - 22)} {f(x + w)},{f(y - 6)} '
                    f'Q{f(x + w * 0.5)},{f(y + 14)} {f(x)},{f(y)} Z" fill="#4a3a7a" opacity="0.55"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
