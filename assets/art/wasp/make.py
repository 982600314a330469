#!/usr/bin/env python3
"""Writes the wasp's SVG frames and atlas.json into this folder.

The ember wasp: a long body striped in ember orange and soot, a glowing
sting, big green compound eyes and two pairs of glassy wings. Faces right;
the pivot is the middle of the body. `Dead` is its burst: it swells, glows
white, bursts in a ring of embers and is gone in a puff of soot.
Run python3 make.py after editing the numbers.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 240, 220
CX, CY = 120, 110
OL = "#1c1410"
EMBER, EMBER_L, SOOT, SOOT_L = "#ef7a1f", "#ffb347", "#2b2320", "#4a3c35"
EYE, EYE_L, WING, STING = "#3fae5a", "#9fe8a0", "#dff4ff", "#ffe27a"


def wings(beat):
    """Two pairs on the back; beat -1..1 swings them up and down."""
    out = []
    for k, (len_, wid, off, op) in enumerate(((62, 20, 0, 0.55), (46, 15, -10, 0.45))):
        ang = -70 + beat * 45 + k * 14
        out.append(f'<g transform="translate({CX + 4 + off} {CY - 14}) rotate({f(ang)})">'
                   f'<ellipse cx="{f(len_ / 2)}" cy="0" rx="{f(len_ / 2)}" ry="{wid}" fill="{WING}" opacity="{f(op)}" stroke="{OL}" stroke-width="2.5"/>'
                   f'<path d="M4,0 L{f(len_ - 8)},0 M{f(len_ * 0.4)},0 l{f(len_ * 0.3)},{f(-wid * 0.6)}" stroke="#8fb8d0" stroke-width="1.5" fill="none" opacity="0.8"/></g>')
    return "".join(out)


def body(swell=1.0, hot=0.0, angry=True):
    s = swell
    out = [f'<g transform="translate({CX} {CY}) scale({f(s)})">']
    # the abdomen, striped, ending in the sting
    out.append(f'<path d="M-4,-4 C-30,-26 -68,-18 -72,6 C-66,26 -30,26 -4,10 Z" fill="{EMBER}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    for x in (-22, -40, -56):
        out.append(f'<path d="M{x},{f(-20 + (x + 22) * -0.05)} Q{x - 6},4 {x},{f(20 + (x + 22) * 0.08)}" fill="none" stroke="{SOOT}" stroke-width="8"/>')
    out.append(f'<path d="M-70,4 L-90,10 L-70,12 Z" fill="{STING}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append(f'<circle cx="-88" cy="10" r="5" fill="{STING}" opacity="0.6"/>')
    # thorax and head
    out.append(f'<ellipse cx="10" cy="0" rx="20" ry="17" fill="{SOOT_L}" stroke="{OL}" stroke-width="4"/>')
    out.append(f'<path d="M0,-10 Q10,-16 20,-10" fill="none" stroke="{EMBER_L}" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<circle cx="40" cy="2" r="17" fill="{EMBER}" stroke="{OL}" stroke-width="4"/>')
    out.append(f'<ellipse cx="46" cy="-2" rx="9" ry="12" fill="{EYE}" stroke="{OL}" stroke-width="2.5"/>'
               f'<ellipse cx="44" cy="-6" rx="3" ry="4" fill="{EYE_L}"/>')
    if angry:
        out.append(f'<path d="M36,-15 L54,-10" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    # antennae and mandibles
    out.append(f'<path d="M44,-15 Q50,-34 62,-36 M38,-16 Q40,-34 50,-40" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<path d="M52,12 q8,2 8,9 q-6,-2 -11,-4 Z" fill="{SOOT}" stroke="{OL}" stroke-width="2"/>')
    # legs tucked under
    out.append(f'<path d="M4,14 l-6,14 l-6,2 M14,15 l0,15 l-5,3 M22,13 l6,14 l-3,4" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    if hot:
        out.append(f'<ellipse cx="-20" cy="2" rx="80" ry="36" fill="#fff6d0" opacity="{f(hot)}"/>')
    out.append('</g>')
    return "".join(out)


def svg(inner, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<defs>{defs}</defs>\n{inner}\n</svg>\n')


def flying(beat, dy=0.0):
    return svg(f'<g transform="translate(0 {f(dy)})">' + wings(-beat) + body() + wings(beat * 0.8).replace('opacity="0.55"', 'opacity="0.7"') + '</g>')


def burst(r, core, embers, smoke, op=1.0):
    """The explosion: a hot core, a ring of embers, soot puffs."""
    out = [f'<g opacity="{f(op)}">']
    if smoke:
        for i in range(7):
            a = math.radians(i * 360 / 7 + 20)
            out.append(f'<circle cx="{f(CX + math.cos(a) * r * 0.55)}" cy="{f(CY + math.sin(a) * r * 0.45 - smoke * 10)}" '
                       f'r="{f(r * 0.35)}" fill="#4b403b" opacity="{f(smoke * 0.8)}"/>')
    if core:
        out.append(f'<circle cx="{CX}" cy="{CY}" r="{f(r)}" fill="url(#hot)" opacity="{f(core)}"/>')
        out.append(f'<path d="' + " ".join(
            f'M{f(CX + math.cos(math.radians(a)) * r * 0.3)},{f(CY + math.sin(math.radians(a)) * r * 0.3)} '
            f'L{f(CX + math.cos(math.radians(a + 12)) * r * 0.95)},{f(CY + math.sin(math.radians(a + 12)) * r * 0.95)} '
            f'L{f(CX + math.cos(math.radians(a + 24)) * r * 0.3)},{f(CY + math.sin(math.radians(a + 24)) * r * 0.3)}'
            for a in range(0, 360, 45)) + f'" fill="{EMBER_L}" opacity="{f(core * 0.9)}" stroke="{OL}" stroke-width="2"/>')
    for i in range(10):
        a = math.radians(i * 36 + 8)
        d = r * (0.9 + (i % 3) * 0.12)
        out.append(f'<circle cx="{f(CX + math.cos(a) * d)}" cy="{f(CY + math.sin(a) * d)}" r="{f(4 + (i % 2) * 2)}" '
                   f'fill="{EMBER if i % 2 else STING}" stroke="{OL}" stroke-width="1.5" opacity="{f(embers)}"/>')
    out.append('</g>')
    return svg("".join(out), glow("hot", EMBER, "#fffbe0"))


FRAMES = {
    "Fly": [flying(1.0, -2), flying(0.3, 0), flying(-1.0, 2), flying(-0.3, 0)],
    "Dead": [svg(wings(0.5) + body(1.12, 0.25)), svg(wings(0.8) + body(1.25, 0.7)),
             burst(60, 1.0, 0.9, 0), burst(84, 0.7, 1.0, 0.5), burst(100, 0.3, 0.7, 0.9), burst(108, 0, 0.3, 0.7, 0.6)],
}


def main():
    write_frames_atlas(HERE, FRAMES, (CX, CY))


if __name__ == "__main__":
    main()
