#!/usr/bin/env python3
"""Writes the temple's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), a warm dusk over the jungle —
plum high up, rose and amber near the horizon, a big low sun behind bands
of incense haze, and sky lanterns drifting up; and atlas.json. Run it again
after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(9)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a1f52"/>'
            '<stop offset="0.45" stop-color="#9a3f6a"/><stop offset="0.75" stop-color="#e8875a"/>'
            '<stop offset="1" stop-color="#ffd08a"/></linearGradient>' + glow("sun", "#ffb45a", "#fff2c0")
            + glow("lamp", "#ffb040", "#fff0b0"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="560" cy="760" r="420" fill="url(#sun)"/>',
            '<circle cx="560" cy="760" r="120" fill="#ffe6a8"/>']
    # Incense haze: long soft bands across the sun.
    for y in (640, 710, 800, 880):
        body.append(f'<path d="M-40,{y} Q480,{y - 30} 960,{y} T1960,{y} L1960,{y + 22} Q1440,{y + 44} 960,{y + 20} '
                    f'T-40,{y + 22} Z" fill="#ffe0c0" opacity="0.28"/>')
    # Sky lanterns, small and far, a few higher than the rest.
    for _ in range(14):
        x, y = rng.uniform(80, W - 80), rng.uniform(120, 620)
        s = rng.uniform(0.6, 1.3)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(22 * s)}" fill="url(#lamp)"/>'
                    f'<rect x="{f(x - 6 * s)}" y="{f(y - 8 * s)}" width="{f(12 * s)}" height="{f(16 * s)}" rx="{f(3 * s)}" fill="#ffcf6a"/>')
    # A few first stars in the plum.
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, 300)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.2, 2.6))}" fill="#ffe8f0" opacity="0.8"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
