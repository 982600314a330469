#!/usr/bin/env python3
"""Writes the dragon mount's frames and atlas.json into this folder: a lean
jade drake with a broad flat back, a cream belly, a red saddle cloth and
teal sail-wings, facing right; and the speech bubble that asks for the chest.
Run it again after editing (python3 make.py)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 460, 320
CX, CY = 230, 160                  # the pivot: the middle of its body
OL = "#10261e"
HIDE, DARK, LIGHT = "#2fa37a", "#1a6a50", "#7ee0b4"
BELLY, SADDLE, TRIM = "#f1e2b0", "#c8323c", "#f2c14a"
WING, WING_DARK = "#38c0b8", "#167a78"


def wing(beat, bob):
    """The far wing, behind the body: beat 1 is raised high, -1 swept down."""
    sx, sy = 250, 138 + bob
    tip = (150 - 20 * abs(beat), sy - 110 * beat)
    mid = (210, sy - 70 * beat)
    back = (110, sy + 10 - 30 * beat)
    d = (f"M{f(sx)},{f(sy)} Q{f(mid[0])},{f(mid[1] - 20)} {f(tip[0])},{f(tip[1])} "
         f"Q{f(back[0] + 30)},{f(back[1] - 30 * beat)} {f(back[0])},{f(back[1])} "
         f"Q{f(170)},{f(sy + 12)} {f(sx)},{f(sy)} Z")
    ribs = "".join(f'<path d="M{f(sx)},{f(sy)} L{f(tip[0] + (back[0] - tip[0]) * k)},{f(tip[1] + (back[1] - tip[1]) * k)}" '
                   f'stroke="{WING_DARK}" stroke-width="3" fill="none"/>' for k in (0.25, 0.55, 0.85))
    return f'<path d="{d}" fill="url(#wing)" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>{ribs}'


def body(bob, tail):
    y = CY + bob
    out = []
    # tail: a long whip to the left, its tip a fin
    tx = 40
    ty = y + 10 + tail * 14
    out.append(f'<path d="M120,{f(y - 20)} Q70,{f(y - 10 + tail * 8)} {tx},{f(ty)} Q75,{f(y + 12 + tail * 4)} 120,{f(y + 22)} Z" '
               f'fill="{HIDE}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="M{tx + 2},{f(ty)} l-22,-18 l6,20 l-6,18 Z" fill="{WING}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    # hind and fore legs, tucked under for flight
    for lx in (150, 282):
        out.append(f'<path d="M{lx},{f(y + 18)} q-6,24 -24,30 q18,4 32,-6 q6,-14 4,-24 Z" fill="{DARK}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    # the long flat-backed body
    out.append(f'<path d="M110,{f(y - 24)} L320,{f(y - 26)} Q352,{f(y - 20)} 350,{f(y + 4)} Q330,{f(y + 36)} 230,{f(y + 38)} '
               f'Q140,{f(y + 38)} 108,{f(y + 18)} Q96,{f(y - 4)} 110,{f(y - 24)} Z" fill="url(#hide)" stroke="{OL}" stroke-width="4.5" stroke-linejoin="round"/>')
    # belly plates
    out.append(f'<path d="M130,{f(y + 22)} Q230,{f(y + 44)} 330,{f(y + 16)}" stroke="{BELLY}" stroke-width="12" fill="none" stroke-linecap="round"/>')
    for i in range(7):
        px = 150 + i * 26
        out.append(f'<path d="M{px},{f(y + 24 + 4 * math.sin(i))} l0,10" stroke="#c9b47e" stroke-width="2.5"/>')
    # the saddle cloth along the flat back
    out.append(f'<path d="M150,{f(y - 25)} L300,{f(y - 26)} L292,{f(y + 4)} Q225,{f(y + 12)} 158,{f(y + 4)} Z" fill="{SADDLE}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M160,{f(y - 2)} Q225,{f(y + 6)} 290,{f(y - 2)}" stroke="{TRIM}" stroke-width="4" fill="none"/>')
    for px in (175, 225, 275):
        out.append(f'<circle cx="{px}" cy="{f(y - 10)}" r="5" fill="{TRIM}" stroke="{OL}" stroke-width="2"/>')
    # neck and head, held forward and a little up
    hy = y - 40 - bob * 0.5
    out.append(f'<path d="M318,{f(y - 24)} Q350,{f(hy + 10)} 372,{f(hy)} L392,{f(hy + 24)} Q360,{f(y)} 346,{f(y + 8)} Z" '
               f'fill="{HIDE}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="M360,{f(hy - 16)} Q396,{f(hy - 24)} 430,{f(hy + 4)} Q428,{f(hy + 22)} 404,{f(hy + 26)} Q378,{f(hy + 30)} 362,{f(hy + 14)} Z" '
               f'fill="url(#hide)" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    # frills and a short pale horn swept back
    out.append(f'<path d="M366,{f(hy - 12)} l-30,-18 l10,22 Z" fill="{WING}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M380,{f(hy - 18)} q-8,-22 -28,-30 q18,18 16,32 Z" fill="{BELLY}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    # eye, nostril, a friendly mouth line
    out.append(f'<ellipse cx="398" cy="{f(hy - 2)}" rx="7" ry="8" fill="#fffbe6" stroke="{OL}" stroke-width="2.5"/>')
    out.append(f'<circle cx="400" cy="{f(hy - 1)}" r="3.6" fill="{OL}"/>')
    out.append(f'<circle cx="422" cy="{f(hy + 6)}" r="2.4" fill="{OL}"/>')
    out.append(f'<path d="M404,{f(hy + 18)} Q416,{f(hy + 20)} 426,{f(hy + 12)}" stroke="{OL}" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    # spine ridges behind the saddle and down the tail
    for i, px in enumerate((122, 136, 306)):
        out.append(f'<path d="M{px - 7},{f(y - 24)} l7,-12 l7,12 Z" fill="{LIGHT}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    return "".join(out)


def frame(beat, bob, tail):
    defs = vgrad("hide", LIGHT, DARK, HIDE) + vgrad("wing", WING, WING_DARK)
    return svg_doc(W, H, wing(beat, bob) + body(bob, tail), defs)


def bubble():
    """A speech bubble with a closed chest in it: the chest wakes the mount."""
    body = ('<path d="M10,10 H150 Q160,10 160,20 V90 Q160,100 150,100 H70 L48,124 L52,100 H20 Q10,100 10,90 V20 Q10,10 20,10 Z" '
            f'fill="#fffaf0" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
            '<rect x="46" y="44" width="68" height="40" rx="4" fill="#a0612c" stroke="#3a2010" stroke-width="4"/>'
            '<path d="M46,52 Q80,22 114,52 Z" fill="#c27a3a" stroke="#3a2010" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="74" y="50" width="12" height="16" rx="2" fill="#f2c14a" stroke="#3a2010" stroke-width="3"/>')
    return svg_doc(170, 130, body)


def main():
    atlas = Atlas(HERE, [CX, CY], trim=True)
    atlas.clear()
    # Idle: it hovers by the shore with slow half beats; Fly: full beats.
    for i in range(4):
        t = i / 4 * 2 * math.pi
        atlas.add(f"Idle_{i + 1}", frame(0.35 * math.sin(t) + 0.2, 4 * math.sin(t), math.sin(t)))
    for i in range(6):
        t = i / 6 * 2 * math.pi
        atlas.add(f"Fly_{i + 1}", frame(math.cos(t), -6 * math.cos(t), math.sin(t + 1)))
    atlas.add("Bubble", bubble(), pivot="bottom")
    atlas.write()


if __name__ == "__main__":
    main()
