#!/usr/bin/env python3
"""Writes the bat's SVG frames and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 280, 260
CX, CY = 140, 130            # body centre (the pivot)
OL = "#1f1428"
FUR, FUR_D, BELLY = "#5b4378", "#3a2a52", "#a58cc4"
WING, WING_D, BONE = "#7a4f8f", "#4d2f62", "#3a2447"



def poly(pts):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


def wing(side, lift, span=1.0, dark=False):
    """One wing; side +1 is the front (right) wing. lift in degrees: + raises the tips."""
    rx, ry = CX + side * 20, CY - 8
    a = math.radians(-lift)
    def at(dist, extra):
        ang = a + math.radians(extra)
        return (rx + side * math.cos(ang) * dist * span, ry + math.sin(ang) * dist * span)
    wrist = at(52, -8)
    tips = [at(104, -20), at(96, 4), at(78, 26)]
    # fingers fan out from the wrist; the membrane hangs between them in scallops
    pts = [(rx, ry - 8), wrist, tips[0]]
    edge_in = [at(70, 6), at(62, 22), at(34, 40)]
    pts += [edge_in[0], tips[1], edge_in[1], tips[2], edge_in[2], (rx - side * 2, ry + 18)]
    d = ("M" + f"{f(pts[0][0])},{f(pts[0][1])} L{f(wrist[0])},{f(wrist[1])} L{f(tips[0][0])},{f(tips[0][1])} ")
    for inner, nxt in ((edge_in[0], tips[1]), (edge_in[1], tips[2])):
        d += f"Q{f(inner[0])},{f(inner[1])} {f(nxt[0])},{f(nxt[1])} "
    d += f"Q{f(edge_in[2][0])},{f(edge_in[2][1])} {f(rx - side * 2)},{f(ry + 18)} Z"
    col = WING_D if dark else WING
    bones = "".join(f'<path d="M{f(wrist[0])},{f(wrist[1])} L{f(t[0])},{f(t[1])}" stroke="{BONE}" stroke-width="2.5" stroke-linecap="round"/>'
                    for t in tips)
    bones += f'<path d="M{f(rx)},{f(ry - 6)} L{f(wrist[0])},{f(wrist[1])}" stroke="{BONE}" stroke-width="4" stroke-linecap="round"/>'
    claw = f'<path d="M{f(wrist[0])},{f(wrist[1])} l{f(side * 4)},-9 l{f(side * 2)},8 Z" fill="#e8dcc8" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>'
    return (f'<path d="{d}" fill="{col}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
            + bones + claw)


def body(kind="normal", squash=1.0):
    sx, sy = 1.0 / squash, squash
    t = f'translate({CX} {CY}) scale({f(sx)} {f(sy)})'
    out = [f'<g transform="{t}">']
    # ears
    for ex, lean, col in ((-12, -14, FUR_D), (10, 10, FUR)):
        out.append(f'<path d="M{ex - 11},-18 L{ex + lean * 0.6 - 2},-52 L{ex + 11},-20 Z" fill="{col}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
                   f'<path d="M{ex - 5},-22 L{ex + lean * 0.6 - 2},-44 L{ex + 5},-23 Z" fill="#d88aa8"/>')
    out.append('<defs><radialGradient id="fur" cx="0.65" cy="0.3" r="0.85">'
               f'<stop offset="0" stop-color="#8a6aa8"/><stop offset="0.5" stop-color="{FUR}"/><stop offset="1" stop-color="{FUR_D}"/></radialGradient></defs>')
    out.append(f'<ellipse cx="0" cy="0" rx="32" ry="30" fill="url(#fur)" stroke="{OL}" stroke-width="3.5"/>')
    out.append(f'<ellipse cx="6" cy="12" rx="17" ry="14" fill="{BELLY}"/>')
    # tufts on the head
    out.append(f'<path d="M-6,-29 l4,-8 l3,7 l4,-6 l1,7" fill="{FUR}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    ey = -6
    eyes = ((2, 7.5), (19, 6.0))
    if kind == "dead":
        for x, r in eyes:
            out.append(f'<path d="M{x - r},{ey - r} L{x + r},{ey + r} M{x + r},{ey - r} L{x - r},{ey + r}" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "hurt":
        for x, r in eyes:
            out.append(f'<path d="M{x - r},{ey - 4} L{x + r},{ey} L{x - r},{ey + 4}" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == "sleep":
        for x, r in eyes:
            out.append(f'<path d="M{x - r},{ey} Q{x},{ey + 5} {x + r},{ey}" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    else:
        for x, r in eyes:
            out.append(f'<ellipse cx="{x}" cy="{ey}" rx="{r}" ry="{f(r * 1.1)}" fill="#ffe14a" stroke="{OL}" stroke-width="2.5"/>'
                       f'<ellipse cx="{f(x + r * 0.3)}" cy="{ey + 1}" rx="{f(r * 0.3)}" ry="{f(r * 0.7)}" fill="#c0202a"/>'
                       f'<circle cx="{f(x - r * 0.25)}" cy="{f(ey - r * 0.4)}" r="1.8" fill="#ffffff"/>')
        for x, w in ((2, 8), (19, 7)):
            out.append(f'<path d="M{x - w},{ey - 12} L{x + w},{ey - 8}" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    # nose, mouth and fangs
    out.append(f'<path d="M24,3 l4,2 l-4,2" fill="#d88aa8" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>')
    if kind in ("hurt", "attack"):
        out.append(f'<path d="M4,10 Q14,7 24,10 Q20,22 11,21 Z" fill="#5a1030" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    else:
        out.append(f'<path d="M5,11 Q14,15 23,10" fill="none" stroke="{OL}" stroke-width="2.5" stroke-linecap="round"/>')
    out.append(f'<path d="M8,11.5 l2.5,7 l2.5,-6 Z M17,11.5 l2.5,7 l2.5,-7.5 Z" fill="#ffffff" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>')
    # feet
    out.append(f'<path d="M-8,27 l-3,8 M0,28 l0,8 M8,27 l3,8" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    out.append('</g>')
    return "".join(out)


def svg(inner, rotate=0.0, dy=0.0, opacity=1.0):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<g opacity="{f(opacity)}" transform="translate(0 {f(dy)}) rotate({f(rotate)} {CX} {CY})">\n{inner}\n</g>\n</svg>\n')


def flying(lift, dy=0.0, kind="normal", span=1.0, squash=1.0, flash=0.0):
    inner = wing(-1, lift * 0.9, span * 0.9, dark=True) + wing(1, lift, span) + body(kind, squash)
    if flash:
        inner += f'<ellipse cx="{CX}" cy="{CY}" rx="36" ry="34" fill="#ffffff" opacity="{f(flash)}"/>'
    return svg(inner, dy=dy)


def hanging(breath):
    """Asleep upside down, wings wrapped round the body; feet hold on at the top."""
    k = 1 + breath * 0.03
    inner = (f'<g transform="translate({CX} {CY}) scale({f(k)} 1)">'
             f'<path d="M-10,-46 l-4,-10 M0,-47 l0,-11 M10,-46 l4,-10" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>'
             f'<path d="M0,-48 C34,-48 40,-10 34,18 C30,34 18,48 0,52 C-18,48 -30,34 -34,18 C-40,-10 -34,-48 0,-48 Z" '
             f'fill="{WING_D}" stroke="{OL}" stroke-width="3.5"/>'
             f'<path d="M0,-46 C24,-40 28,0 22,24 C18,36 10,44 0,48 Z" fill="{WING}"/>'
             f'<path d="M0,-46 L0,48 M-20,-30 L-12,40 M20,-30 L12,40" stroke="{BONE}" stroke-width="2.5" fill="none"/>'
             f'<path d="M0,-48 C34,-48 40,-10 34,18 C30,34 18,48 0,52 C-18,48 -30,34 -34,18 C-40,-10 -34,-48 0,-48 Z" '
             f'fill="none" stroke="{OL}" stroke-width="3.5"/>'
             '</g>')
    # the head peeks out at the bottom, upside down, ears pointing down
    inner += (f'<g transform="translate({CX} {CY + 44}) rotate(180)">'
              f'<path d="M-18,-6 L-12,-30 L-4,-8 Z M18,-6 L12,-30 L4,-8 Z" fill="{FUR}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
              f'<ellipse cx="0" cy="0" rx="20" ry="17" fill="{FUR}" stroke="{OL}" stroke-width="3.5"/>'
              f'<path d="M-11,-2 q4,4 8,0 M3,-2 q4,4 8,0" fill="none" stroke="{OL}" stroke-width="2.5" stroke-linecap="round"/>'
              f'<path d="M-4,8 l2,5 l2,-5 M2,8 l2,5 l2,-5" fill="#ffffff" stroke="{OL}" stroke-width="1.2"/>'
              '</g>')
    z = 6 + breath * 8
    inner += (f'<text x="{f(CX + 40 + breath * 4)}" y="{f(CY + 20 - z)}" font-family="DejaVu Sans" font-weight="bold" '
              f'font-size="{f(16 + breath * 6)}" fill="#ffffff" stroke="{OL}" stroke-width="1.5" opacity="{f(0.5 + breath * 0.4)}">z</text>')
    return svg(inner)


FRAMES = {
    "Fly": [flying(40, dy=4), flying(10, dy=0), flying(-30, dy=-4), flying(5, dy=0)],
    "Idle": [hanging(0.0), hanging(0.35), hanging(0.7), hanging(0.35)],
    "Hit": [flying(60, kind="hurt", squash=0.88, flash=0.3), flying(30, kind="hurt", squash=0.94)],
    "Dead": [svg(wing(-1, 70, 0.8, True) + wing(1, 75, 0.85) + body("dead"), rotate=25),
             svg(wing(-1, 80, 0.7, True) + wing(1, 85, 0.7) + body("dead"), rotate=90, dy=10),
             svg(wing(-1, 85, 0.62, True) + wing(1, 88, 0.62) + body("dead"), rotate=160, dy=22),
             svg(wing(-1, 88, 0.55, True) + wing(1, 90, 0.55) + body("dead"), rotate=210, dy=34, opacity=0.75)],
}


def main():
    write_frames_atlas(HERE, FRAMES, (CX, CY))


if __name__ == "__main__":
    main()
