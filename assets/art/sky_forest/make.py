#!/usr/bin/env python3
"""Writes the forest's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), morning seen through the wood —
blue-green high up, a pale gold mist low down, shafts of light slanting
through; and atlas.json. Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4f8f9a"/>'
            '<stop offset="0.55" stop-color="#9cc9b4"/><stop offset="0.85" stop-color="#dfe8c4"/>'
            '<stop offset="1" stop-color="#f3ecc8"/></linearGradient>'
            '<linearGradient id="shaft" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6d6" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#fff6d6" stop-opacity="0"/></linearGradient>')
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>']
    for x, w in ((260, 90), (520, 50), (980, 120), (1380, 70), (1640, 100)):
        body.append(f'<path d="M{f(x)},0 L{f(x + w)},0 L{f(x + w - 260)},{H} L{f(x - 260 - w * 0.5)},{H} Z" fill="url(#shaft)"/>')
    # Mist banks hanging low between the trunks.
    for y, op in ((700, 0.35), (820, 0.45)):
        body.append(f'<rect x="0" y="{y}" width="{W}" height="90" rx="45" fill="#f6f3dc" opacity="{f(op)}"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
