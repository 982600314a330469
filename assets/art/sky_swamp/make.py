#!/usr/bin/env python3
"""Writes the swamp's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), a close grey-green morning
over the marsh — low cloud, a sun that is only a pale disc in the mist,
banks of fog over the water and fireflies still glowing; and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(15)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a5a52"/>'
            '<stop offset="0.6" stop-color="#8a9c84"/><stop offset="1" stop-color="#c4ceb0"/></linearGradient>'
            + glow("sun", "#f0f0d0", "#ffffff", 0.7) + glow("fly", "#e0ff60", "#ffffe0"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="1380" cy="300" r="150" fill="url(#sun)"/>',
            '<circle cx="1380" cy="300" r="54" fill="#f4f2dc" opacity="0.8"/>']
    for _ in range(10):  # low cloud
        x, y = rng.uniform(-100, W), rng.uniform(60, 320)
        w = rng.uniform(400, 700)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w / 2)}" ry="{f(w / 9)}" fill="#3e4c44" opacity="0.35"/>')
    for _ in range(9):  # fog banks
        x, y = rng.uniform(-100, W), rng.uniform(640, 960)
        w = rng.uniform(500, 900)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w / 2)}" ry="{f(w / 10)}" fill="#e8eed8" opacity="0.4"/>')
    for _ in range(26):  # fireflies
        x, y = rng.uniform(0, W), rng.uniform(420, 900)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(8, 14))}" fill="url(#fly)"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
