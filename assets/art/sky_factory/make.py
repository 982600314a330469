#!/usr/bin/env python3
"""Writes the factory's sky into this folder: `sky` (1920x1080, like the
meadow's, so the camera fits it the same way), a smoky evening over the works
— soot-brown high up, a rust-orange glow low down where the furnaces light
the smoke, a dim red sun behind the haze and long bands of smoke; and
atlas.json. Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, svg_doc, write_sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1920, 1080


def sky():
    rng = random.Random(16)
    defs = ('<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2230"/>'
            '<stop offset="0.45" stop-color="#5a3a3a"/><stop offset="0.8" stop-color="#b0603a"/>'
            '<stop offset="1" stop-color="#e08a44"/></linearGradient>' + glow("sun", "#ff7a3a", inner="#ffc890", op=0.9))
    body = [f'<rect width="{W}" height="{H}" fill="url(#air)"/>',
            '<circle cx="420" cy="640" r="260" fill="url(#sun)"/>',
            '<circle cx="420" cy="640" r="70" fill="#ffb070" opacity="0.85"/>']
    # Bands of smoke drifting across, darker above.
    for k in range(12):
        x, y = rng.uniform(-300, W - 100), rng.uniform(120, 760)
        w = rng.uniform(420, 800)
        shade = "#2a2024" if y < 420 else "#6a4438"
        body.append(f'<path d="M{f(x)},{f(y)} Q{f(x + w * 0.35)},{f(y - 40)} {f(x + w)},{f(y - 10)} '
                    f'Q{f(x + w * 0.5)},{f(y + 22)} {f(x)},{f(y)} Z" fill="{shade}" opacity="0.5"/>')
    # Sparks rising from far furnaces.
    for _ in range(40):
        body.append(f'<circle cx="{f(rng.uniform(0, W))}" cy="{f(rng.uniform(600, 1000))}" r="{f(rng.uniform(1.5, 3.5))}" '
                    f'fill="#ffd08a" opacity="{f(rng.uniform(0.3, 0.8))}"/>')
    return svg_doc(W, H, "".join(body), defs)


if __name__ == "__main__":
    write_sky(HERE, sky())
