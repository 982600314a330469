#!/usr/bin/env python3
"""Writes the night pass's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), a snowy night over the pass —
deep indigo above, a green and violet aurora, a pale moon in a ring of haze,
stars, and snow cloud low over the peaks; and atlas.json. Run it again after
editing (python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(6)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0b1030"/>'
            '<stop offset="0.55" stop-color="#1f2a5a"/><stop offset="1" stop-color="#4a5a8a"/></linearGradient>'
            '<linearGradient id="aur" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b070ff" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#50f0b0" stop-opacity="0.45"/><stop offset="1" stop-color="#50f0b0" stop-opacity="0"/></linearGradient>'
            + glow("moon", "#c0d8ff", "#ffffff", 0.8))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>']
    for _ in range(140):
        body.append(f'<circle cx="{f(rng.uniform(0, W))}" cy="{f(rng.uniform(0, 620))}" r="{f(rng.uniform(1, 2.6))}" '
                    f'fill="#ffffff" opacity="{f(rng.uniform(0.4, 0.95))}"/>')
    # Aurora: curtains along a slow wave.
    for k in range(3):
        pts = []
        for i in range(0, 21):
            x = W * i / 20
            pts.append((x, 180 + k * 50 + 70 * math.sin(i / 3.0 + k)))
        top = " ".join(f"L{f(x)},{f(y)}" for x, y in pts)
        bottom = " ".join(f"L{f(x)},{f(y + 220)}" for x, y in reversed(pts))
        body.append(f'<path d="M0,{f(pts[0][1])} {top} {bottom} Z" fill="url(#aur)" opacity="{f(0.8 - k * 0.2)}"/>')
    body.append('<circle cx="420" cy="230" r="200" fill="url(#moon)"/>')
    body.append('<circle cx="420" cy="230" r="62" fill="#eef4ff"/>')
    body.append('<circle cx="440" cy="215" r="12" fill="#d0dcf0"/><circle cx="400" cy="250" r="8" fill="#d0dcf0"/>')
    # Snow cloud low over the peaks.
    for _ in range(12):
        x, y = rng.uniform(-100, W), rng.uniform(700, 900)
        w = rng.uniform(280, 520)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w / 2)}" ry="{f(w / 7)}" fill="#8a9ac8" opacity="0.35"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
