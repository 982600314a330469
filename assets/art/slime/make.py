#!/usr/bin/env python3
"""Writes the slime's SVG frames and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 220, 180
GX, GY = 110, 168            # ground point under the blob (the pivot)
OL = "#2a1a2c"
BODY, DARK, LIGHT = "#9b5de5", "#5e35a8", "#d9b8ff"



def blob(w, h, lean=0.0, dx=0.0, lift=0.0):
    """A dome of width w and height h standing on the floor at GX + dx.
    lean > 0 pushes the top forward; lift raises it off the floor (hopping)."""
    base = GY - lift
    cx = GX + dx
    pts = []
    n = 20
    for i in range(n + 1):
        t = -math.pi / 2 + math.pi * i / n
        up = abs(math.cos(t)) ** 0.8          # fraction of the height at this point
        x = cx + math.sin(t) * w / 2 * (1 - 0.08 * up) + lean * w * 0.35 * up ** 2
        pts.append((x, base - 6 - (h - 6) * up))
    # a softly rounded underside, right to left
    for k in (0.3, 0.0, -0.3):
        pts.append((cx + k * w, base))
    d = smooth(pts)
    return d, cx + lean * w * 0.35, base - h


def smooth(pts):
    n = len(pts)
    out = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(out) + " Z"


def face(cx, cy, s, kind):
    """Eyes and mouth on the front (right) side of the blob, scale s."""
    out = []
    ex1, ex2, ey = cx - 4 * s, cx + 16 * s, cy
    if kind == "dead":
        for x in (ex1, ex2):
            w = 6 * s
            out.append(f'<path d="M{f(x - w)},{f(ey - w)} L{f(x + w)},{f(ey + w)} M{f(x + w)},{f(ey - w)} L{f(x - w)},{f(ey + w)}" '
                       f'stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    elif kind == "hurt":
        for x in (ex1, ex2):
            w = 6.5 * s
            out.append(f'<path d="M{f(x - w)},{f(ey - 4 * s)} L{f(x + w)},{f(ey)} L{f(x - w)},{f(ey + 4 * s)}" fill="none" '
                       f'stroke="{OL}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        for x, rx in ((ex1, 8.5), (ex2, 7.0)):
            rx *= s
            ry = rx * 1.25
            out.append(f'<ellipse cx="{f(x)}" cy="{f(ey)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" stroke="{OL}" stroke-width="3"/>'
                       f'<ellipse cx="{f(x + rx * 0.35)}" cy="{f(ey + ry * 0.15)}" rx="{f(rx * 0.5)}" ry="{f(ry * 0.6)}" fill="{OL}"/>'
                       f'<circle cx="{f(x + rx * 0.1)}" cy="{f(ey - ry * 0.3)}" r="{f(2.2 * s)}" fill="#ffffff"/>')
        # angry brows slanting down to the front
        for x, w in ((ex1, 9), (ex2, 8)):
            out.append(f'<path d="M{f(x - w * s)},{f(ey - 15 * s)} L{f(x + w * s)},{f(ey - 10 * s)}" stroke="{OL}" '
                       f'stroke-width="4" stroke-linecap="round"/>')
    mx, my = cx + 7 * s, cy + 17 * s
    if kind in ("attack", "hurt"):
        out.append(f'<path d="M{f(mx - 11 * s)},{f(my - 3 * s)} Q{f(mx)},{f(my - 6 * s)} {f(mx + 11 * s)},{f(my - 3 * s)} '
                   f'Q{f(mx + 6 * s)},{f(my + 10 * s)} {f(mx - 4 * s)},{f(my + 9 * s)} Z" fill="#5a1030" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M{f(mx - 7 * s)},{f(my - 3.5 * s)} l3,5 l3,-5.3 M{f(mx + 2 * s)},{f(my - 4.5 * s)} l3,5 l3,-5" fill="#ffffff" stroke="{OL}" stroke-width="1.5"/>')
    elif kind == "dead":
        out.append(f'<path d="M{f(mx - 8 * s)},{f(my)} q4,-4 8,0 q4,4 8,0" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M{f(mx - 9 * s)},{f(my - 1 * s)} Q{f(mx)},{f(my + 5 * s)} {f(mx + 9 * s)},{f(my - 2 * s)}" fill="none" '
                   f'stroke="{OL}" stroke-width="3" stroke-linecap="round"/>'
                   f'<path d="M{f(mx + 1 * s)},{f(my + 1.5 * s)} l2.5,5 l2.5,-5.5" fill="#ffffff" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>')
    return "".join(out)


def frame(w, h, lean=0.0, dx=0.0, lift=0.0, kind="normal", drops=(), puddle=None, fade=1.0, flash=0.0):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             '<defs><radialGradient id="g" cx="0.66" cy="0.3" r="0.8">'
             f'<stop offset="0" stop-color="{LIGHT}"/><stop offset="0.45" stop-color="{BODY}"/>'
             f'<stop offset="1" stop-color="{DARK}"/></radialGradient></defs>',
             f'<g opacity="{f(fade)}">']
    if puddle:
        pw, ph = puddle
        parts.append(f'<ellipse cx="{GX}" cy="{f(GY - ph / 2)}" rx="{f(pw / 2)}" ry="{f(ph / 2)}" fill="url(#g)" stroke="{OL}" stroke-width="4"/>')
    if w > 0:
        d, top_x, top_y = blob(w, h, lean, dx, lift)
        parts.append(f'<path d="{d}" fill="url(#g)" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        # glint on the lit upper front
        gx, gy = GX + dx + w * 0.2 + lean * w * 0.3, GY - lift - h * 0.8
        parts.append(f'<ellipse cx="{f(gx)}" cy="{f(gy)}" rx="{f(w * 0.09)}" ry="{f(h * 0.07)}" fill="#ffffff" opacity="0.85" '
                     f'transform="rotate(28 {f(gx)} {f(gy)})"/>'
                     f'<circle cx="{f(gx + w * 0.11)}" cy="{f(gy + h * 0.08)}" r="{f(max(2.0, w * 0.025))}" fill="#ffffff" opacity="0.85"/>')
        s = min(1.15, max(0.7, min(w / 120, h / 85 * 1.1)))
        cx = GX + dx + w * 0.1 + lean * w * 0.25
        cy = GY - lift - h * 0.52
        parts.append(face(cx, cy, s, kind))
        if flash:
            parts.append(f'<path d="{d}" fill="#ffffff" opacity="{f(flash)}"/>')
    for (x, y, r) in drops:
        parts.append(f'<circle cx="{f(GX + x)}" cy="{f(GY - y)}" r="{f(r)}" fill="{BODY}" stroke="{OL}" stroke-width="3"/>'
                     f'<circle cx="{f(GX + x + r * 0.3)}" cy="{f(GY - y - r * 0.3)}" r="{f(r * 0.3)}" fill="#ffffff" opacity="0.8"/>')
    parts.append('</g></svg>')
    return "\n".join(parts) + "\n"


STATES = {
    "Idle": [dict(w=124, h=84), dict(w=130, h=79), dict(w=134, h=75), dict(w=128, h=81)],
    "Walk": [dict(w=140, h=68),                       # crouch
             dict(w=104, h=104, lean=0.25, lift=6),   # launch, stretched
             dict(w=112, h=94, lean=0.15, lift=40),   # top of the hop
             dict(w=118, h=88, lean=0.05, lift=22),   # coming down
             dict(w=146, h=62),                       # landing squash
             dict(w=126, h=82)],                      # settle
    "Attack": [dict(w=140, h=74, lean=-0.3, dx=-10, kind="attack"),
               dict(w=150, h=80, lean=0.55, dx=16, kind="attack"),
               dict(w=146, h=80, lean=0.5, dx=14, kind="attack"),
               dict(w=130, h=80, lean=0.1, dx=4)],
    "Hit": [dict(w=112, h=90, lean=-0.4, dx=-8, kind="hurt", flash=0.45),
            dict(w=134, h=76, lean=-0.15, dx=-4, kind="hurt")],
    "Dead": [dict(w=150, h=60, kind="hurt"),
             dict(w=178, h=40, kind="dead", drops=((-70, 40, 7), (74, 46, 6))),
             dict(w=196, h=28, kind="dead", drops=((-86, 58, 6), (92, 50, 5), (10, 64, 5))),
             dict(w=0, h=0, puddle=(200, 22), drops=((-96, 30, 5), (98, 22, 4)), fade=0.9),
             dict(w=0, h=0, puddle=(190, 16), fade=0.6)],
}


def main():
    write_frames_atlas(HERE, {state: [frame(**d) for d in frames] for state, frames in STATES.items()}, (GX, GY))


if __name__ == "__main__":
    main()
