#!/usr/bin/env python3
"""Writes the crag dragon's SVG frames, its barrier and atlas.json into this folder.

The crag dragon: a heavy slate-blue wyrm of the mountain passes, amber belly
plates, amber crystals along its back and at the tip of its tail, swept-back
horns and rust-red wings. Drawn facing right; the pivot is the ground point
under the body. The SVGs are the atlas sources; this script only saves
drawing them by hand (python3 make.py).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 620, 440
CX, GY = 300, 420            # the pivot: the ground under the body
OL = "#17202b"
SCALE, SCALE_D, SCALE_L = "#4b6378", "#33465a", "#6f8ca3"
BELLY, BELLY_D = "#e0a44a", "#b9782c"
CRYSTAL, CRYSTAL_L = "#ffb52e", "#ffe49a"
WING, WING_D, BONE = "#b2452e", "#7c2c1f", "#3a2a2a"
HORN = "#efe3c8"


def rot(x, y, deg, ox, oy):
    a = math.radians(deg)
    dx, dy = x - ox, y - oy
    return ox + dx * math.cos(a) - dy * math.sin(a), oy + dx * math.sin(a) + dy * math.cos(a)


def wing(sx, sy, lift, span, dark):
    """A wing from the shoulder (sx, sy); lift in degrees (+ raises it), span 0..1.2."""
    col = WING_D if dark else WING
    a = math.radians(-90 - 40 + (90 - lift) * 0.9)

    def at(dist, extra):
        ang = a + math.radians(extra)
        return sx + math.cos(ang) * dist * span * -1, sy + math.sin(ang) * dist * span

    wrist = at(120, 0)
    tips = [at(250, -12), at(235, 14), at(200, 38), at(150, 60)]
    d = f"M{f(sx + 10)},{f(sy - 6)} L{f(wrist[0])},{f(wrist[1])} L{f(tips[0][0])},{f(tips[0][1])} "
    for i in range(1, len(tips)):
        mid = ((tips[i - 1][0] + tips[i][0]) / 2, (tips[i - 1][1] + tips[i][1]) / 2)
        inner = (mid[0] + (sx - mid[0]) * 0.22, mid[1] + (sy - mid[1]) * 0.22)
        d += f"Q{f(inner[0])},{f(inner[1])} {f(tips[i][0])},{f(tips[i][1])} "
    d += f"Q{f(sx - 40)},{f(sy + 40)} {f(sx - 30)},{f(sy + 24)} Z"
    out = f'<path d="{d}" fill="{col}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
    for t in tips:
        out += f'<path d="M{f(wrist[0])},{f(wrist[1])} L{f(t[0])},{f(t[1])}" stroke="{BONE}" stroke-width="3" stroke-linecap="round"/>'
    out += f'<path d="M{f(sx)},{f(sy)} L{f(wrist[0])},{f(wrist[1])}" stroke="{SCALE_D if dark else SCALE}" stroke-width="13" stroke-linecap="round"/>'
    out += f'<path d="M{f(sx)},{f(sy)} L{f(wrist[0])},{f(wrist[1])}" stroke="{OL}" stroke-width="17" stroke-linecap="round" opacity="0.25"/>'
    out += (f'<path d="M{f(wrist[0])},{f(wrist[1])} l-6,-16 l12,8 Z" fill="{HORN}" stroke="{OL}" stroke-width="2" '
            'stroke-linejoin="round"/>')
    return out


def leg(hx, hy, fx, fy, dark):
    col = SCALE_D if dark else SCALE
    kx, ky = (hx + fx) / 2 + 14, (hy + fy) / 2
    out = (f'<path d="M{f(hx)},{f(hy)} Q{f(kx)},{f(ky)} {f(fx)},{f(fy - 8)}" stroke="{OL}" stroke-width="30" '
           f'stroke-linecap="round" fill="none"/>'
           f'<path d="M{f(hx)},{f(hy)} Q{f(kx)},{f(ky)} {f(fx)},{f(fy - 8)}" stroke="{col}" stroke-width="22" '
           f'stroke-linecap="round" fill="none"/>')
    for c in (-10, 0, 10):
        out += (f'<path d="M{f(fx + c)},{f(fy - 6)} l{f(8 + c * 0.2)},6 l-10,1 Z" fill="{HORN}" stroke="{OL}" '
                'stroke-width="2" stroke-linejoin="round"/>')
    return out


def head(nx, ny, angle, mouth, eye):
    """Neck base (nx, ny); the neck and head turn by `angle` (+ lowers the head)."""
    g = [f'<g transform="rotate({f(angle)} {f(nx)} {f(ny)}) translate({f(nx)} {f(ny)}) scale(0.8) translate({f(-nx)} {f(-ny)})">']
    # neck
    g.append(f'<path d="M{f(nx - 30)},{f(ny + 40)} C{f(nx + 30)},{f(ny + 30)} {f(nx + 70)},{f(ny - 20)} {f(nx + 110)},{f(ny - 60)} '
             f'L{f(nx + 135)},{f(ny - 30)} C{f(nx + 100)},{f(ny + 10)} {f(nx + 60)},{f(ny + 70)} {f(nx - 10)},{f(ny + 80)} Z" '
             f'fill="{SCALE}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    g.append(f'<path d="M{f(nx + 10)},{f(ny + 72)} C{f(nx + 60)},{f(ny + 60)} {f(nx + 95)},{f(ny + 10)} {f(nx + 126)},{f(ny - 26)}" '
             f'fill="none" stroke="{BELLY}" stroke-width="12" stroke-linecap="round"/>')
    hx, hy = nx + 130, ny - 58
    g.append(f'<g transform="translate({f(hx)} {f(hy)}) scale(1.35) translate({f(-hx)} {f(-hy)})">')
    # horns, swept back
    g.append(f'<path d="M{f(hx - 6)},{f(hy - 18)} Q{f(hx - 40)},{f(hy - 46)} {f(hx - 78)},{f(hy - 40)} Q{f(hx - 40)},{f(hy - 30)} {f(hx + 4)},{f(hy - 8)} Z" '
             f'fill="{HORN}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    # lower jaw (opens with `mouth`)
    j = mouth * 26
    g.append(f'<g transform="rotate({f(j)} {f(hx - 10)} {f(hy + 10)})">'
             f'<path d="M{f(hx - 16)},{f(hy + 4)} L{f(hx + 70)},{f(hy + 14)} Q{f(hx + 74)},{f(hy + 24)} {f(hx + 60)},{f(hy + 26)} '
             f'L{f(hx - 10)},{f(hy + 26)} Z" fill="{SCALE_D}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
             f'<path d="M{f(hx + 20)},{f(hy + 14)} l5,-9 l5,9 M{f(hx + 44)},{f(hy + 15)} l5,-9 l5,9" fill="#ffffff" stroke="{OL}" stroke-width="1.5"/>'
             '</g>')
    if mouth > 0.2:
        g.append(f'<path d="M{f(hx - 8)},{f(hy + 8)} L{f(hx + 66)},{f(hy + 10)} L{f(hx + 40)},{f(hy + 10 + j)} Z" fill="#5a1418"/>')
    # skull and snout
    g.append(f'<path d="M{f(hx - 24)},{f(hy - 4)} C{f(hx - 20)},{f(hy - 30)} {f(hx + 20)},{f(hy - 34)} {f(hx + 40)},{f(hy - 20)} '
             f'L{f(hx + 82)},{f(hy - 6)} Q{f(hx + 92)},{f(hy + 4)} {f(hx + 80)},{f(hy + 12)} L{f(hx - 6)},{f(hy + 14)} Z" '
             f'fill="{SCALE_L}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    g.append(f'<path d="M{f(hx + 8)},{f(hy - 26)} l8,-14 l6,12 M{f(hx + 26)},{f(hy - 24)} l8,-12 l5,12" fill="{CRYSTAL}" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>')
    g.append(f'<circle cx="{f(hx + 76)}" cy="{f(hy - 2)}" r="3" fill="{OL}"/>')
    g.append(f'<path d="M{f(hx + 10)},{f(hy + 13)} l5,8 l5,-8 M{f(hx + 36)},{f(hy + 13)} l5,8 l5,-8 M{f(hx + 60)},{f(hy + 12)} l4,7 l4,-7" fill="#ffffff" stroke="{OL}" stroke-width="1.5"/>')
    ex, ey = hx + 22, hy - 10
    if eye == "closed":
        g.append(f'<path d="M{f(ex - 10)},{f(ey)} Q{f(ex)},{f(ey + 6)} {f(ex + 10)},{f(ey)}" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    elif eye == "ko":
        g.append(f'<path d="M{f(ex - 8)},{f(ey - 7)} L{f(ex + 8)},{f(ey + 7)} M{f(ex + 8)},{f(ey - 7)} L{f(ex - 8)},{f(ey + 7)}" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    else:
        g.append(f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="11" ry="8" fill="#ffd23a" stroke="{OL}" stroke-width="3"/>'
                 f'<ellipse cx="{f(ex + 3)}" cy="{f(ey)}" rx="2.5" ry="7" fill="{OL}"/>'
                 f'<path d="M{f(ex - 14)},{f(ey - 12)} L{f(ex + 14)},{f(ey - 6)}" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    g.append('</g></g>')
    return "".join(g)


def body(bx, by, tail_swing):
    out = []
    # tail, curling back to a crystal tip
    tx, ty = bx - 250, by + 30 + tail_swing
    out.append(f'<path d="M{f(bx - 80)},{f(by - 20)} C{f(bx - 160)},{f(by - 10)} {f(bx - 200)},{f(by + 40 + tail_swing * 0.5)} {f(tx)},{f(ty)} '
               f'C{f(bx - 200)},{f(by + 62 + tail_swing * 0.5)} {f(bx - 150)},{f(by + 50)} {f(bx - 70)},{f(by + 40)} Z" '
               f'fill="{SCALE}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="M{f(tx + 6)},{f(ty)} l-26,-18 l-6,26 Z" fill="{CRYSTAL}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    # back crystals
    for i, (px, h) in enumerate(((-70, 26), (-35, 34), (0, 38), (35, 32), (66, 24))):
        x = bx + px
        y = by - 58 + abs(px) * 0.12
        out.append(f'<path d="M{f(x - 12)},{f(y + 8)} L{f(x - 2)},{f(y - h)} L{f(x + 12)},{f(y + 8)} Z" fill="{CRYSTAL}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M{f(x - 4)},{f(y + 2)} L{f(x - 2)},{f(y - h + 10)} L{f(x + 2)},{f(y + 2)} Z" fill="{CRYSTAL_L}"/>')
    out.append('<defs><radialGradient id="hide" cx="0.6" cy="0.25" r="0.9">'
               f'<stop offset="0" stop-color="{SCALE_L}"/><stop offset="0.55" stop-color="{SCALE}"/><stop offset="1" stop-color="{SCALE_D}"/></radialGradient></defs>')
    out.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="118" ry="64" fill="url(#hide)" stroke="{OL}" stroke-width="4"/>')
    out.append(f'<path d="M{f(bx - 90)},{f(by + 30)} Q{f(bx)},{f(by + 78)} {f(bx + 100)},{f(by + 24)} Q{f(bx)},{f(by + 50)} {f(bx - 90)},{f(by + 30)} Z" fill="{BELLY}" stroke="{BELLY_D}" stroke-width="2"/>')
    for k in range(-3, 4):
        x = bx + k * 26
        out.append(f'<path d="M{f(x)},{f(by + 36 + abs(k) * -2)} l0,14" stroke="{BELLY_D}" stroke-width="3" stroke-linecap="round"/>')
    return "".join(out)


def dragon(lift=20, far_lift=None, span=1.0, head_angle=0, mouth=0, eye="open", legs="stand",
           tilt=0, dy=0, tail=0, opacity=1.0, flash=0.0):
    bx, by = CX, GY - 120 + dy
    far = far_lift if far_lift is not None else lift - 12
    parts = [wing(bx + 10, by - 40, far, span * 0.85, True)]
    if legs == "stand":
        parts.append(leg(bx - 60, by + 20, bx - 70, GY, True) + leg(bx + 60, by + 24, bx + 70, GY, True))
    elif legs == "tuck":
        parts.append(leg(bx - 60, by + 20, bx - 100, by + 70, True) + leg(bx + 60, by + 24, bx + 30, by + 80, True))
    elif legs == "hang":
        parts.append(leg(bx - 60, by + 20, bx - 66, by + 110, True) + leg(bx + 60, by + 24, bx + 58, by + 116, True))
    parts.append(head(bx + 90, by - 20, head_angle, mouth, eye))
    parts.append(body(bx, by, tail))
    if legs == "stand":
        parts.append(leg(bx - 40, by + 30, bx - 30, GY, False) + leg(bx + 80, by + 30, bx + 100, GY, False))
    elif legs == "tuck":
        parts.append(leg(bx - 40, by + 30, bx - 80, by + 80, False) + leg(bx + 80, by + 30, bx + 50, by + 90, False))
    elif legs == "hang":
        parts.append(leg(bx - 40, by + 30, bx - 44, by + 120, False) + leg(bx + 80, by + 30, bx + 82, by + 126, False))
    parts.append(wing(bx + 20, by - 36, lift, span, False))
    inner = "".join(parts)
    if flash:
        inner += f'<ellipse cx="{CX}" cy="{f(by)}" rx="150" ry="90" fill="#ffffff" opacity="{f(flash)}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<g opacity="{f(opacity)}" transform="rotate({f(tilt)} {CX} {GY - 120})">\n{inner}\n</g>\n</svg>\n')


def barrier(crack):
    """A rune-sealed rock slab, 120 x 200 px, that tiles upwards."""
    veins = "".join(f'<path d="M{20 + i * 28},{10 + (i * 37) % 60} l10,30 l-8,26 l12,34" fill="none" stroke="{CRYSTAL}" '
                    f'stroke-width="{f(3 + crack)}" stroke-linecap="round" opacity="0.9"/>' for i in range(4))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="200" viewBox="0 0 120 200">\n'
            f'<rect x="0" y="0" width="120" height="200" fill="{SCALE_D}"/>'
            f'<path d="M0,0 L120,0 L120,96 L0,104 Z" fill="#56606a" stroke="{OL}" stroke-width="4"/>'
            f'<path d="M0,104 L120,96 L120,200 L0,200 Z" fill="#4a535c" stroke="{OL}" stroke-width="4"/>'
            f'<path d="M8,12 L50,8 L46,40 L10,44 Z M70,20 L112,16 L110,60 L74,64 Z" fill="#6b7680"/>'
            f'<path d="M10,120 L60,114 L56,160 L12,166 Z M72,130 L112,126 L110,186 L76,190 Z" fill="#5d6872"/>'
            f'{veins}'
            f'<circle cx="60" cy="100" r="14" fill="none" stroke="{CRYSTAL_L}" stroke-width="4"/>'
            f'<path d="M60,88 L60,112 M48,100 L72,100" stroke="{CRYSTAL_L}" stroke-width="3"/>'
            '\n</svg>\n')


def main():
    frames = {
        "Sleep": [dragon(lift=-40, span=0.7, head_angle=38, eye="closed", tail=s, dy=14) for s in (0, 4, 8, 4)],
        "Fly": [dragon(lift=l, span=1.05, legs="hang", mouth=0.3, tail=t, dy=d)
                for l, t, d in ((70, -6, -8), (40, -2, -4), (0, 4, 0), (-35, 8, 4), (-5, 4, 0), (35, -2, -4))],
        "Idle": [dragon(lift=-70 + w, far_lift=-80 + w, span=0.8, legs="tuck", head_angle=8, mouth=0.8, tilt=14, tail=-10)
                 for w in (0, 8, 0, -6)],
        "Dead": [dragon(lift=-20, span=0.9, head_angle=20, mouth=0.6, eye="ko", flash=0.5),
                 dragon(lift=-40, span=0.8, head_angle=34, mouth=0.4, eye="ko", tilt=-6, dy=8),
                 dragon(lift=-55, span=0.75, head_angle=44, mouth=0.2, eye="ko", tilt=-10, dy=16),
                 dragon(lift=-62, span=0.7, head_angle=50, eye="ko", tilt=-12, dy=20, opacity=0.7),
                 dragon(lift=-64, span=0.7, head_angle=52, eye="ko", tilt=-12, dy=22, opacity=0.35)],
    }
    sprites = {}
    for state, texts in frames.items():
        for i, text in enumerate(texts, start=1):
            name = f"{state}_{i}"
            with open(os.path.join(HERE, name + ".svg"), "w") as fh:
                fh.write(text)
            sprites[name] = {"file": name + ".svg", "pivot": [CX, GY], "trim": True}
    for i, crack in enumerate((0,), start=1):
        name = f"Barrier_{i}"
        with open(os.path.join(HERE, name + ".svg"), "w") as fh:
            fh.write(barrier(crack))
        sprites[name] = {"file": name + ".svg", "pivot": "center"}
    with open(os.path.join(HERE, "atlas.json"), "w") as fh:
        json.dump({"trim": False, "padding": 2, "extrude": 2, "sprites": sprites}, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
