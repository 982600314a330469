#!/usr/bin/env python3
"""Writes the caves' backdrop into this folder: `sky` (1920x1080, opaque, like
the other places' skies): the far wall of a great cavern in deep violet,
veins of faintly glowing crystal, a crack high up where a pale shaft of
daylight falls through the dust, and drifting motes; and atlas.json. Run it
again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(7)
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d0a18"/>'
            '<stop offset="0.45" stop-color="#1d1630"/><stop offset="0.8" stop-color="#2a2140"/>'
            '<stop offset="1" stop-color="#1a1428"/></linearGradient>'
            '<linearGradient id="shaft" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d8e8ff" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#d8e8ff" stop-opacity="0"/></linearGradient>'
            + glow("vein", "#4fd0e0", op=0.5) + glow("pool", "#3a8fb0", op=0.35))
    body = [f'<rect width="{W}" height="{H}" fill="url(#wall)"/>']
    # Broad bands of strata across the wall.
    for i in range(7):
        y = 140 + i * 130 + rng.uniform(-30, 30)
        pts = " ".join(f"L{f(x)},{f(y + 22 * ((x * 7 + i * 13) % 5 - 2))}" for x in range(0, W + 1, 160))
        body.append(f'<path d="M0,{f(y)} {pts} L{W},{f(y + 60)} L0,{f(y + 60)} Z" fill="#241c38" opacity="0.3"/>')
    # The crack and its shaft of daylight.
    body.append('<path d="M1180,0 L1310,0 L1500,1080 L1020,1080 Z" fill="url(#shaft)" opacity="0.55"/>')
    body.append('<path d="M1200,0 L1236,38 L1222,70 L1262,104 L1290,0 Z" fill="#9fb8e0"/>')
    # Glowing crystal veins in the wall.
    for _ in range(14):
        x, y = rng.uniform(40, W - 40), rng.uniform(200, 980)
        r = rng.uniform(40, 110)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.6)}" fill="url(#vein)"/>')
        for _ in range(3):
            dx, dy = rng.uniform(-r * 0.4, r * 0.4), rng.uniform(-r * 0.2, r * 0.2)
            h = rng.uniform(10, 26)
            body.append(f'<path d="M{f(x + dx - 5)},{f(y + dy)} L{f(x + dx)},{f(y + dy - h)} L{f(x + dx + 5)},{f(y + dy)} Z" '
                        f'fill="#8fe8f0" opacity="0.8"/>')
    # A still pool's glow low down.
    body.append('<ellipse cx="520" cy="1040" rx="420" ry="110" fill="url(#pool)"/>')
    # Dust motes in the light.
    for _ in range(60):
        x, y = rng.uniform(1000, 1500), rng.uniform(40, 1040)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.2, 3))}" fill="#e8f0ff" opacity="{f(rng.uniform(0.2, 0.6))}"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
