#!/usr/bin/env python3
"""Writes the autumn wood's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), dusk late in the year — violet
high up, rose and then orange over the treeline, a big low sun half behind
the haze, long bands of cloud lit from below and a few leaves on the wind;
and atlas.json. Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def leaf(x, y, s, turn, colour):
    return (f'<path transform="translate({f(x)},{f(y)}) rotate({f(turn)}) scale({f(s)})" '
            f'd="M0,-10 Q8,-4 0,10 Q-8,-4 0,-10 Z" fill="{colour}" opacity="0.85"/>')


def sky():
    rng = random.Random(11)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a2c5c"/>'
            '<stop offset="0.4" stop-color="#8a4f78"/><stop offset="0.7" stop-color="#e07a5a"/>'
            '<stop offset="0.9" stop-color="#f6b45c"/><stop offset="1" stop-color="#f9d48a"/></linearGradient>'
            + glow("sun", "#ffcf7a"))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="560" cy="800" r="330" fill="url(#sun)"/>',
            '<circle cx="560" cy="800" r="110" fill="#ffe6a8"/>']
    # Cloud bands, dark above and lit from below by the low sun.
    for y, x, w in ((260, 120, 760), (330, 980, 820), (470, -80, 620), (540, 1240, 700)):
        puffs = int(w / 70)
        for i in range(puffs):
            cx = x + (i + 0.5) * w / puffs
            rx, ry = rng.uniform(50, 90), rng.uniform(14, 30)
            body.append(f'<ellipse cx="{f(cx)}" cy="{f(y - ry * 0.4)}" rx="{f(rx)}" ry="{f(ry)}" fill="#5c3a66" opacity="0.55"/>')
        body.append(f'<rect x="{f(x + 30)}" y="{f(y + 4)}" width="{f(w - 60)}" height="9" rx="4.5" fill="#ffb070" opacity="0.75"/>')
    for _ in range(26):
        body.append(leaf(rng.uniform(0, W), rng.uniform(80, 900), rng.uniform(0.8, 1.6), rng.uniform(0, 360),
                         rng.choice(("#e0602a", "#f2a83a", "#b83a22"))))
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
