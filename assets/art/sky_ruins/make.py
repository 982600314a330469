#!/usr/bin/env python3
"""Writes the ruins' sky into this folder: `sky` (1920x1080), a hot, hazy
noon over old stone — deep turquoise high up paling to a sandy haze at the
horizon, a white sun blurred by the heat, long thin clouds; and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f8c9c"/>'
            '<stop offset="0.5" stop-color="#8cc8c4"/><stop offset="0.8" stop-color="#e6dcb0"/>'
            '<stop offset="1" stop-color="#f2d9a0"/></linearGradient>'
            '<radialGradient id="sun"><stop offset="0" stop-color="#ffffff"/><stop offset="0.25" stop-color="#fffbe6"/>'
            '<stop offset="1" stop-color="#fff2c4" stop-opacity="0"/></radialGradient>')
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="1460" cy="250" r="300" fill="url(#sun)"/>']
    for x, y, w, op in ((120, 180, 520, 0.5), (760, 300, 700, 0.4), (300, 520, 900, 0.3), (1200, 600, 600, 0.35)):
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="26" rx="13" fill="#fffaf0" opacity="{f(op)}"/>')
        body.append(f'<rect x="{x + w * 0.2:.0f}" y="{y + 18}" width="{w * 0.6:.0f}" height="16" rx="8" fill="#fffaf0" opacity="{f(op * 0.7)}"/>')
    # heat haze low down
    body.append(f'<rect x="0" y="840" width="{W}" height="240" fill="#f6e2b0" opacity="0.45"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
