#!/usr/bin/env python3
"""Writes level 2's sky into this folder: `sky` (1920x1080, like the meadow's,
so the camera fits it the same way), a golden-hour sky — violet high up, rose
and amber towards a low sun, clouds lit from below; and atlas.json. Run it
again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def cloud(x, y, s):
    """A long evening cloud: a dusky body with a lit underside."""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(300 * s)}" height="{f(34 * s)}" rx="{f(17 * s)}" fill="#b3709a"/>'
            f'<circle cx="{f(x + 80 * s)}" cy="{f(y + 4 * s)}" r="{f(34 * s)}" fill="#b3709a"/>'
            f'<circle cx="{f(x + 160 * s)}" cy="{f(y - 6 * s)}" r="{f(44 * s)}" fill="#b3709a"/>'
            f'<circle cx="{f(x + 230 * s)}" cy="{f(y + 6 * s)}" r="{f(30 * s)}" fill="#b3709a"/>'
            f'<rect x="{f(x + 14 * s)}" y="{f(y + 22 * s)}" width="{f(272 * s)}" height="{f(12 * s)}" rx="{f(6 * s)}" fill="#ffb36b"/>')


def sky():
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a4a9a"/>'
            '<stop offset="0.4" stop-color="#b0689a"/><stop offset="0.7" stop-color="#f39a62"/>'
            '<stop offset="1" stop-color="#ffd88a"/></linearGradient>' + glow("sun", "#ffcf70", "#fff4c8"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="1340" cy="760" r="420" fill="url(#sun)"/>',
            '<circle cx="1340" cy="760" r="96" fill="#fff1c0" stroke="#ffd27a" stroke-width="8"/>']
    for x, y, s in ((120, 230, 1.1), (700, 140, 0.8), (1500, 300, 1.0), (420, 470, 0.7), (1080, 420, 0.6)):
        body.append(cloud(x, y, s))
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
