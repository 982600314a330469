#!/usr/bin/env python3
"""Writes the frog's SVG frames and atlas.json into this folder: a squat
marsh toad facing right, moss green with dark blotches, a cream throat that
puffs while it rests, amber eyes on top. States: Idle (resting, the throat
puffing), Hop (crouch, launch, in the air, landing), Attack (the tongue
lashes out at the mouth), Hit, Dead (flipped on its back, fading).

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 200, 160
GX, GY = 90, 150          # ground point under the frog (the pivot)
OL = "#1e2418"
SKIN, DARK, LIGHT, BELLY = "#5e9a3a", "#35632a", "#9fd46a", "#f0e2a8"
EYE = "#ffb31a"


def leg_back(bx, by, rx, stretch):
    """The hind leg: a big thigh folded under the back with the foot flat
    on the floor (0), to the leg kicked out behind (1)."""
    lerp = lambda a, b: a + (b - a) * stretch
    tx, ty = lerp(bx - rx * 0.45, bx - rx * 0.7), lerp(by - 18, by - 24)
    kx, ky = lerp(bx - rx * 0.95, bx - rx - 18), lerp(by - 6, by - 14)
    fx, fy = lerp(bx - rx * 0.05, bx - rx - 52), lerp(by - 3, by + 2)
    return (f'<path d="M{f(kx)},{f(ky)} L{f(fx)},{f(fy)}" stroke="{OL}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M{f(kx)},{f(ky)} L{f(fx)},{f(fy)}" stroke="{SKIN}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{f(fx)},{f(fy)} l{f(lerp(12, -12))},-5 M{f(fx)},{f(fy)} l{f(lerp(14, -14))},1" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="{f(tx)}" cy="{f(ty)}" rx="26" ry="17" fill="{SKIN}" stroke="{OL}" stroke-width="3.5" '
            f'transform="rotate({f(lerp(-18, 24))} {f(tx)} {f(ty)})"/>'
            f'<ellipse cx="{f(tx - 6)}" cy="{f(ty - 4)}" rx="7" ry="5" fill="{DARK}"/>')


def frog(lift=0.0, squash=1.0, stretch=0.0, tilt=0.0, mouth=0.0, tongue=0.0, puff=0.0, hurt=False, flash=0.0):
    """One frame: lift raises the body off the floor, squash < 1 flattens it,
    stretch kicks the hind legs out, tilt leans it (degrees, nose up < 0),
    mouth opens the jaw, tongue reaches out in front, puff swells the throat."""
    bx, by = GX, GY - lift
    rx, ry = 52 / math.sqrt(squash), 34 * squash
    cy = by - ry - 4
    parts = [f'<g transform="rotate({f(tilt)} {f(bx)} {f(cy)})">']
    # Body with blotches and the pale belly.
    parts.append(f'<ellipse cx="{f(bx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{SKIN}" stroke="{OL}" stroke-width="4"/>'
                 f'<path d="M{f(bx - rx * 0.7)},{f(cy + ry * 0.5)} Q{f(bx)},{f(cy + ry * 1.1)} {f(bx + rx * 0.8)},{f(cy + ry * 0.35)} '
                 f'Q{f(bx + rx * 0.1)},{f(cy + ry * 0.62)} {f(bx - rx * 0.7)},{f(cy + ry * 0.5)} Z" fill="{BELLY}"/>')
    for dx, dy, r in ((-24, -16, 8), (-4, -24, 6), (-34, 2, 6), (10, -12, 5)):
        parts.append(f'<ellipse cx="{f(bx + dx * rx / 52)}" cy="{f(cy + dy * ry / 34)}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="{DARK}"/>')
    parts.append(f'<path d="M{f(bx - rx * 0.5)},{f(cy - ry * 0.72)} Q{f(bx)},{f(cy - ry * 1.02)} {f(bx + rx * 0.3)},{f(cy - ry * 0.82)}" '
                 f'fill="none" stroke="{LIGHT}" stroke-width="5" stroke-linecap="round"/>')
    parts.append(leg_back(bx, by, rx, stretch))
    # Head at the front, the throat under it.
    hx, hy = bx + rx * 0.62, cy - ry * 0.25
    throat = 9 + 9 * puff
    parts.append(f'<ellipse cx="{f(hx + 4)}" cy="{f(hy + 20)}" rx="{f(throat + 6)}" ry="{f(throat)}" fill="{BELLY}" stroke="{OL}" stroke-width="3"/>')
    parts.append(f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="34" ry="24" fill="{SKIN}" stroke="{OL}" stroke-width="4"/>')
    # The mouth: a long line, or an open red jaw.
    mx, my = hx + 32, hy + 8
    if mouth > 0:
        parts.append(f'<path d="M{f(hx - 8)},{f(my - 2)} L{f(mx + 4)},{f(my - 6 - 8 * mouth)} L{f(mx + 2)},{f(my + 10 * mouth)} Z" '
                     f'fill="#9a2036" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    else:
        parts.append(f'<path d="M{f(hx - 14)},{f(my)} Q{f(hx + 12)},{f(my + 6)} {f(mx)},{f(my - 4)}" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    if tongue > 0:
        tx = mx + 62 * tongue
        parts.append(f'<path d="M{f(mx - 4)},{f(my)} Q{f((mx + tx) / 2)},{f(my - 10)} {f(tx)},{f(my + 2)}" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>'
                     f'<path d="M{f(mx - 4)},{f(my)} Q{f((mx + tx) / 2)},{f(my - 10)} {f(tx)},{f(my + 2)}" fill="none" stroke="#ff6a8a" stroke-width="5" stroke-linecap="round"/>'
                     f'<circle cx="{f(tx)}" cy="{f(my + 2)}" r="7" fill="#ff6a8a" stroke="{OL}" stroke-width="3"/>')
    # Front leg.
    parts.append(f'<path d="M{f(hx - 6)},{f(hy + 24)} L{f(hx + 2 + 10 * stretch)},{f(by - 4 + lift * 0.2 - 10 * stretch)}" stroke="{OL}" stroke-width="11" stroke-linecap="round"/>'
                 f'<path d="M{f(hx - 6)},{f(hy + 24)} L{f(hx + 2 + 10 * stretch)},{f(by - 4 + lift * 0.2 - 10 * stretch)}" stroke="{SKIN}" stroke-width="5" stroke-linecap="round"/>')
    # Eyes bulging on top of the head.
    for ex, r in ((hx - 12, 11), (hx + 10, 12)):
        ey = hy - 22
        parts.append(f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(r)}" fill="{SKIN}" stroke="{OL}" stroke-width="3.5"/>')
        if hurt:
            parts.append(f'<path d="M{f(ex - 6)},{f(ey - 5)} L{f(ex + 6)},{f(ey + 5)} M{f(ex + 6)},{f(ey - 5)} L{f(ex - 6)},{f(ey + 5)}" '
                         f'stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
        else:
            parts.append(f'<circle cx="{f(ex + 1)}" cy="{f(ey)}" r="{f(r * 0.68)}" fill="{EYE}" stroke="{OL}" stroke-width="2"/>'
                         f'<rect x="{f(ex - 1)}" y="{f(ey - r * 0.55)}" width="{f(r * 0.35)}" height="{f(r * 1.1)}" rx="2" fill="{OL}"/>'
                         f'<circle cx="{f(ex - 3)}" cy="{f(ey - 4)}" r="2.2" fill="#ffffff"/>')
    if flash:
        parts.append(f'<ellipse cx="{f(bx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" opacity="{f(flash)}"/>'
                     f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="34" ry="24" fill="#ffffff" opacity="{f(flash)}"/>')
    parts.append('</g>')
    return parts


def frame(fade=1.0, flip=False, **pose):
    body = "".join(frog(**pose))
    if flip:  # on its back: turned over about the middle of the body
        body = f'<g transform="translate(0 {f(2 * (GY - 40))}) scale(1 -1)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<g opacity="{f(fade)}">{body}</g></svg>\n')


STATES = {
    "Idle": [dict(), dict(puff=0.5, squash=0.98), dict(puff=1.0, squash=0.96), dict(puff=0.4)],
    "Hop": [dict(squash=0.82),                                   # crouch
            dict(lift=14, squash=1.1, stretch=1.0, tilt=-14),    # launch
            dict(lift=22, squash=1.04, stretch=0.8, tilt=-4),    # in the air
            dict(lift=10, squash=1.0, stretch=0.3, tilt=8)],     # coming down
    "Attack": [dict(mouth=0.6, squash=0.96), dict(mouth=1.0, tongue=1.0, tilt=-4),
               dict(mouth=0.9, tongue=0.6), dict(mouth=0.3)],
    "Hit": [dict(hurt=True, tilt=10, squash=0.9, flash=0.5), dict(hurt=True, tilt=4)],
    "Dead": [dict(hurt=True, lift=10, stretch=1.0, tilt=-20), dict(hurt=True, flip=True, stretch=1.0),
             dict(hurt=True, flip=True, stretch=0.6, fade=0.75), dict(hurt=True, flip=True, stretch=0.3, fade=0.4)],
}


def main():
    write_frames_atlas(HERE, {state: [frame(**d) for d in frames] for state, frames in STATES.items()}, (GX, GY))


if __name__ == "__main__":
    main()
