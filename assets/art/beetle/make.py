#!/usr/bin/env python3
"""Writes the beetle's SVG frames and atlas.json into this folder.

The ruin beetle: a low, heavy crawler with a domed shell of verdigris bronze
split by a seam, amber runes that glow when it charges, a forward-curved
horn and six jointed legs. Faces right; the pivot is the ground under it.
Run python3 make.py after editing the numbers.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, write_frames_atlas  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 220, 140
CX, GY = 110, 124            # the ground point under the body (pivot)
OL = "#1b1a14"
SHELL, SHELL_D, SHELL_L = "#3f7a66", "#25493f", "#7fbf9a"
BELLY, LEG, LEG_D = "#5a3b26", "#3a2a1c", "#271b12"
HORN, RUNE, RUNE_HOT = "#d9c79a", "#e0a23a", "#ffdf6a"


def leg(x, phase, back=False, spread=1.0):
    """One leg from the body's underside at x: thigh out, shin down to the ground."""
    hip = (x, GY - 30)
    swing = math.sin(phase) * 10 * spread
    lift = max(0.0, math.cos(phase)) * 8
    knee = (x + swing * 0.6 + (6 if not back else -4), GY - 38 - lift * 0.4)
    foot = (x + swing + (12 if not back else 2), GY - lift)
    col = LEG_D if back else LEG
    return (f'<path d="M{f(hip[0])},{f(hip[1])} L{f(knee[0])},{f(knee[1])} L{f(foot[0])},{f(foot[1])}" '
            f'fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{f(hip[0])},{f(hip[1])} L{f(knee[0])},{f(knee[1])} L{f(foot[0])},{f(foot[1])}" '
            f'fill="none" stroke="{col}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def body(glow=0.0, jaw=0.0, hurt=False, lean=0.0):
    """The shell, head, horn and mandibles; glow 0..1 lights the runes."""
    rune = RUNE_HOT if glow > 0.5 else RUNE
    out = [f'<g transform="rotate({f(lean)} {CX} {GY - 30})">']
    # belly plate under the shell
    out.append(f'<path d="M{CX - 58},{GY - 30} Q{CX},{GY - 14} {CX + 52},{GY - 30} Z" fill="{BELLY}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    # head with mandibles and horn
    hx, hy = CX + 56, GY - 42
    out.append(f'<ellipse cx="{hx}" cy="{hy}" rx="20" ry="16" fill="{SHELL_D}" stroke="{OL}" stroke-width="4"/>')
    j = 4 + jaw * 10
    out.append(f'<path d="M{hx + 14},{hy + 6} q14,{f(-2 - j * 0.3)} 18,{f(6 - j)} q-8,2 -16,{f(2 + j * 0.3)} Z" fill="{HORN}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M{hx + 14},{hy + 10} q14,{f(2 + j * 0.3)} 18,{f(-2 + j)} q-8,-1 -16,{f(-4 - j * 0.2)} Z" fill="{HORN}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M{hx - 2},{hy - 12} C{hx + 4},{hy - 40} {hx + 24},{hy - 46} {hx + 36},{hy - 38} '
               f'C{hx + 22},{hy - 36} {hx + 14},{hy - 26} {hx + 10},{hy - 10} Z" fill="{HORN}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    eye = "#ff5a3a" if glow > 0.5 else "#f2e35a"
    if hurt:
        out.append(f'<path d="M{hx + 2},{hy - 6} l8,6 M{hx + 10},{hy - 6} l-8,6" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    else:
        out.append(f'<circle cx="{hx + 6}" cy="{hy - 3}" r="5" fill="{eye}" stroke="{OL}" stroke-width="2.5"/>')
    # the domed shell
    out.append('<defs><linearGradient id="sh" x1="0" y1="0" x2="0" y2="1">'
               f'<stop offset="0" stop-color="{SHELL_L}"/><stop offset="0.45" stop-color="{SHELL}"/>'
               f'<stop offset="1" stop-color="{SHELL_D}"/></linearGradient></defs>')
    out.append(f'<path d="M{CX - 64},{GY - 30} C{CX - 66},{GY - 86} {CX + 30},{GY - 104} {CX + 52},{GY - 44} '
               f'Q{CX + 54},{GY - 34} {CX + 46},{GY - 30} Z" fill="url(#sh)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>')
    # the seam between the wing cases, and a rim
    out.append(f'<path d="M{CX + 30},{GY - 80} C{CX + 6},{GY - 70} {CX - 30},{GY - 56} {CX - 60},{GY - 40}" fill="none" stroke="{OL}" stroke-width="3"/>')
    out.append(f'<path d="M{CX - 60},{GY - 34} Q{CX - 4},{GY - 44} {CX + 46},{GY - 34}" fill="none" stroke="{SHELL_D}" stroke-width="5"/>')
    # runes: three angular marks along the shell
    op = 0.55 + glow * 0.45
    for rx, ry, rot in ((CX - 30, GY - 62, -20), (CX - 2, GY - 72, -12), (CX + 24, GY - 66, 8)):
        out.append(f'<g transform="translate({rx} {ry}) rotate({rot})" opacity="{f(op)}">'
                   f'<path d="M-7,-6 L0,6 L7,-6 M0,6 L0,-8" fill="none" stroke="{rune}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/></g>')
    if glow:
        out.append(f'<ellipse cx="{CX - 4}" cy="{GY - 64}" rx="{f(50 + glow * 10)}" ry="{f(26 + glow * 6)}" fill="{RUNE_HOT}" opacity="{f(glow * 0.28)}"/>')
    # a highlight on the dome
    out.append(f'<path d="M{CX - 40},{GY - 66} Q{CX - 20},{GY - 86} {CX + 6},{GY - 86}" fill="none" stroke="#c9f0d6" stroke-width="5" stroke-linecap="round" opacity="0.55"/>')
    out.append('</g>')
    return "".join(out)


def frame(phase=0.0, glow=0.0, jaw=0.0, hurt=False, lean=0.0, flash=0.0, spread=1.0, dust=0.0):
    legs_back = "".join(leg(CX + dx, phase + k * 2.1, True, spread) for k, dx in enumerate((-40, -6, 28)))
    legs_front = "".join(leg(CX + dx, phase + math.pi + k * 2.1, False, spread) for k, dx in enumerate((-34, 0, 34)))
    inner = legs_back + body(glow, jaw, hurt, lean) + legs_front
    if dust:
        inner += "".join(f'<circle cx="{f(CX - 70 - i * 14)}" cy="{f(GY - 6 - i * 3)}" r="{f(8 - i * 1.5)}" fill="#c9b48e" opacity="{f(dust * (0.7 - i * 0.15))}"/>' for i in range(4))
    if flash:
        inner += f'<ellipse cx="{CX}" cy="{GY - 50}" rx="80" ry="50" fill="#ffffff" opacity="{f(flash)}"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n{inner}\n</svg>\n'


def dead(step):
    """Knocked over onto its back, legs kicking, then fading."""
    rot = [40, 120, 180, 180][step]
    lift = [10, 22, 30, 30][step]
    op = [1, 1, 0.9, 0.55][step]
    inner = (f'<g opacity="{f(op)}" transform="translate(0 {f(-lift * 0.2)}) rotate({rot} {CX} {GY - 40})">'
             + frame(phase=step * 1.3, hurt=True, spread=1.4).split("\n")[1] + '</g>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H + 40}" viewBox="0 -20 {W} {H + 40}">\n{inner}\n</svg>\n'


FRAMES = {
    "Walk": [frame(phase=i * math.pi / 2) for i in range(4)],
    # rears back and lights up, then scuttles forward at a run
    "Flash": [frame(phase=0, glow=0.6, lean=-6), frame(phase=0.8, glow=1.0, lean=-3, dust=0.6),
              frame(phase=1.6, glow=0.8, lean=-3, dust=1.0), frame(phase=2.4, glow=1.0, lean=-4, dust=0.8)],
    "Flicker": [frame(jaw=1.0, lean=4, flash=0.35), frame(jaw=0.4, lean=2)],
    "Hit": [frame(hurt=True, lean=-8, flash=0.3), frame(hurt=True, lean=-4)],
    "Dead": [dead(i) for i in range(4)],
}


def main():
    write_frames_atlas(HERE, FRAMES, (CX, GY))


if __name__ == "__main__":
    main()
