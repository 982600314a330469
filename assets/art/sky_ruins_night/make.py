#!/usr/bin/env python3
"""Writes level 12's sky into this folder: `sky` (1920x1080), the ruins by
moonlight — deep indigo overhead paling to a violet haze at the horizon, a
big full moon with its halo, stars, thin silvered clouds; and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#10132e"/>'
            '<stop offset="0.55" stop-color="#2c2f5c"/><stop offset="0.85" stop-color="#54507e"/>'
            '<stop offset="1" stop-color="#6d6088"/></linearGradient>'
            '<radialGradient id="halo"><stop offset="0" stop-color="#f4f6ff" stop-opacity="0.9"/>'
            '<stop offset="0.3" stop-color="#c9d4ff" stop-opacity="0.35"/><stop offset="1" stop-color="#c9d4ff" stop-opacity="0"/></radialGradient>')
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>']
    rnd = random.Random(12)
    for _ in range(140):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H * 0.7)
        r = rnd.choice((1.2, 1.6, 2.2))
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" opacity="{f(rnd.uniform(0.4, 0.95))}"/>')
    body.append('<circle cx="520" cy="260" r="260" fill="url(#halo)"/>')
    body.append('<circle cx="520" cy="260" r="92" fill="#eef1fb"/>')
    for cx, cy, r in ((490, 230, 18), (560, 290, 12), (530, 200, 8), (470, 300, 10)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#cfd6ea"/>')
    for x, y, w, op in ((900, 220, 620, 0.25), (1300, 380, 480, 0.2), (200, 520, 700, 0.18)):
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="22" rx="11" fill="#c3c9ea" opacity="{f(op)}"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
