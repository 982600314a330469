#!/usr/bin/env python3
"""Writes the storm citadel's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way): a night of storm — bruised
violet clouds rolling in banks, lit from within, forks of lightning, slanting
rain, a pale glow low on the horizon; and atlas.json. Run it again after
editing (python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def fork(rng, x, y, length, spread):
    pts = [(x, y)]
    for _ in range(9):
        x += rng.uniform(-spread, spread)
        y += length / 9
        pts.append((x, y))
    return "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts)


def sky():
    rng = random.Random(19)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#14102a"/>'
            '<stop offset="0.55" stop-color="#2e2650"/><stop offset="0.85" stop-color="#4b4a7a"/>'
            '<stop offset="1" stop-color="#7a7fa8"/></linearGradient>' + glow("flash", "#9fb8ff", op=0.7))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="560" cy="300" r="360" fill="url(#flash)"/>']
    # Cloud banks, darker up high, each with a lit underside.
    for row, (y0, col, lit) in enumerate(((120, "#231c3e", "#3b3266"), (300, "#2c2550", "#4a4280"), (520, "#3a3466", "#6460a0"))):
        x = -150 + rng.uniform(0, 120)
        while x < W + 150:
            r = rng.uniform(90, 170) * (1 + row * 0.15)
            y = y0 + rng.uniform(-30, 30)
            body.append(f'<ellipse cx="{f(x)}" cy="{f(y + r * 0.25)}" rx="{f(r * 1.3)}" ry="{f(r * 0.5)}" fill="{lit}" opacity="0.8"/>')
            body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.25)}" ry="{f(r * 0.55)}" fill="{col}"/>')
            x += r * 1.6
    # Two forks of lightning with their glow.
    for x, y, ln in ((560, 260, 520), (1460, 380, 360)):
        d = fork(rng, x, y, ln, 38)
        body.append(f'<path d="{d}" fill="none" stroke="#9fb8ff" stroke-width="14" opacity="0.35" stroke-linejoin="round"/>')
        body.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>')
    # Rain, slanting left.
    for _ in range(160):
        x, y = rng.uniform(0, W + 200), rng.uniform(0, H)
        ln = rng.uniform(30, 70)
        body.append(f'<path d="M{f(x)},{f(y)} L{f(x - ln * 0.35)},{f(y + ln)}" stroke="#a9b6e0" stroke-width="2" opacity="0.35"/>')
    # The pale horizon glow where the storm thins.
    body.append(f'<rect y="{H - 180}" width="{W}" height="180" fill="#8a90c0" opacity="0.25"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
