#!/usr/bin/env python3
"""Writes the crag dragon's SVG frames, its barrier and atlas.json into this folder.

The crag dragon: a heavy slate-blue wyrm of the mountain passes, amber belly
plates, amber crystals along its spine and at the tip of its tail, swept-back
ivory horns and rust-red wings that grow from its shoulders and reach back to
its hips. Drawn facing right; the pivot is the ground point under the body, and
the body keeps to the boss's colliders (about 3.2 x 1.9 units, 0.25 to 2.15
above the pivot). Every shape is a smooth outline through a few points (or a
tapered limb along a few points), so a pose is a handful of numbers. The SVGs
are the atlas sources; this script only saves drawing them by hand
(python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, star_pts, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 680, 520
CX, GY = 340, 500            # the pivot: the ground under the body (room above for a raised wing)
OL = "#17202b"
SCALE, SCALE_D, SCALE_L, SCALE_DD = "#4f6a82", "#374c61", "#7d9bb3", "#26364a"
BELLY, BELLY_D = "#e8ae52", "#b9782c"
CRYSTAL, CRYSTAL_L, CRYSTAL_D = "#ffb52e", "#ffe49a", "#c0700c"
WING, WING_D, WING_L = "#b8482f", "#7c2c1f", "#d8704a"
HORN, HORN_D = "#efe3c8", "#b8a57e"
STROKE = f'stroke="{OL}" stroke-width="4" stroke-linejoin="round"'


# ---------------------------------------------------------------- shapes

def smooth(points, closed=True):
    """Path data of a Catmull-Rom curve through the points."""
    n = len(points)
    if closed:
        pts = [points[-1]] + points + points[:2]
    else:
        pts = [points[0]] + points + [points[-1]]
    d = f"M{f(pts[1][0])},{f(pts[1][1])}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + (" Z" if closed and n > 2 else "")


def limb(spine, widths):
    """Outline of a limb along the points of `spine`, widths[i] thick at each."""
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        a = spine[max(0, i - 1)]
        b = spine[min(len(spine) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth(left + right[::-1])


def shape(d, fill, width=4):
    return f'<path d="{d}" fill="{fill}" stroke="{OL}" stroke-width="{f(width)}" stroke-linejoin="round"/>'


def along(spine, t):
    """The point a fraction t along a polyline, and the unit normal on its left."""
    lengths = [math.dist(a, b) for a, b in zip(spine, spine[1:])]
    goal = t * sum(lengths)
    for (a, b), ln in zip(zip(spine, spine[1:]), lengths):
        if goal <= ln or ln == lengths[-1]:
            k = min(1.0, goal / ln) if ln else 0
            x, y = a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k
            return (x, y), ((b[1] - a[1]) / ln, -(b[0] - a[0]) / ln)
        goal -= ln
    return spine[-1], (0, -1)


def crystal(x, y, nx, ny, h, w=9):
    """An amber crystal standing h px out of the spine at (x, y) along the normal."""
    tx, ty = x + nx * h, y + ny * h
    px, py = -ny * w, nx * w
    tip = (tx - 0.2 * h, ty)  # the crystals sweep back, away from the head
    return (f'<path d="M{f(x - px)},{f(y - py)} L{f(tip[0])},{f(tip[1])} L{f(x + px)},{f(y + py)} Z" fill="{CRYSTAL}" '
            f'stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{f(x - px * 0.3)},{f(y - py * 0.3)} L{f(tip[0])},{f(tip[1])} L{f(x + px * 0.2)},{f(y + py * 0.2)} Z" '
            f'fill="{CRYSTAL_L}" opacity="0.8"/>')


def claws(x, y, facing=1, spread=1.0, size=1.0):
    """Three ivory talons on a foot at (x, y), pointing the way the dragon faces."""
    out = ""
    for k, dx in enumerate((-12, 0, 12)):
        bx = x + dx * spread
        out += (f'<path d="M{f(bx - 5 * size)},{f(y - 4 * size)} Q{f(bx + 8 * size * facing)},{f(y - 6 * size)} '
                f'{f(bx + 12 * size * facing)},{f(y + 4 * size)} Q{f(bx + 2 * size * facing)},{f(y + 1 * size)} {f(bx - 5 * size)},{f(y + 3 * size)} Z" '
                f'fill="{HORN}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    return out


# ---------------------------------------------------------------- parts

def wing(root, tail_root, lift, span, spread, sweep, dark, squash=1.0):
    """A wing from the shoulder `root`, its membrane reaching back to `tail_root`
    on the body. lift: angle of the arm in degrees (+ up, 0 straight back);
    span: length factor; spread: 0 folded to 1 fully open; sweep: degrees the
    forearm swings back (a dive)."""
    rx, ry = root
    a1 = math.radians(180 - lift)              # the upper arm points back (and up)
    up = (math.cos(a1) * squash, -math.sin(a1))
    elbow = (rx + up[0] * 95 * span, ry + up[1] * 95 * span)
    a2 = a1 - math.radians(50 + 130 * (1 - spread) - sweep)  # the forearm swings forward of it; folded, along the back
    fore = (math.cos(a2) * squash, -math.sin(a2))
    wrist = (elbow[0] + fore[0] * 120 * span, elbow[1] + fore[1] * 120 * span)
    tips = []
    for k, (ang, ln) in enumerate(((30, 170), (75, 165), (115, 150), (150, 120))):
        a = a2 + math.radians(ang * spread + (170 - k * 6) * (1 - spread))  # folded, the fingers lie back
        tips.append((wrist[0] + math.cos(a) * ln * span * squash, wrist[1] - math.sin(a) * ln * span))
    fill, bone = (WING_D, SCALE_DD) if dark else (WING, SCALE_D)
    # the membrane: scalloped between the fingers, joined to the body along the back
    pts = [root, elbow, wrist, tips[0]]
    d = f"M{f(rx)},{f(ry)} L{f(elbow[0])},{f(elbow[1])} L{f(wrist[0])},{f(wrist[1])} L{f(tips[0][0])},{f(tips[0][1])}"
    for a, b in zip(tips, tips[1:] + [tail_root]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        pull = 0.28
        qx, qy = mx + (wrist[0] - mx) * pull, my + (wrist[1] - my) * pull
        d += f" Q{f(qx)},{f(qy)} {f(b[0])},{f(b[1])}"
    d += " Z"
    out = [f'<path d="{d}" fill="{fill}" {STROKE}/>']
    if not dark:
        # a lighter band inside the leading edge, where the light comes through
        out.append(f'<path d="M{f(elbow[0])},{f(elbow[1])} L{f(wrist[0])},{f(wrist[1])} L{f(tips[0][0])},{f(tips[0][1])} '
                   f'L{f((tips[0][0] + tips[1][0]) / 2 * 0.5 + wrist[0] * 0.5)},{f((tips[0][1] + tips[1][1]) / 2 * 0.5 + wrist[1] * 0.5)} Z" '
                   f'fill="{WING_L}" opacity="0.55"/>')
    for t in tips:
        out.append(f'<path d="M{f(wrist[0])},{f(wrist[1])} L{f(t[0])},{f(t[1])}" stroke="{OL}" stroke-width="6" stroke-linecap="round"/>'
                   f'<path d="M{f(wrist[0])},{f(wrist[1])} L{f(t[0])},{f(t[1])}" stroke="{bone}" stroke-width="3" stroke-linecap="round"/>')
    out.append(shape(limb([root, elbow, wrist], [20, 14, 10]), bone, 3))
    out.append(f'<path d="M{f(wrist[0])},{f(wrist[1])} l{f(-8 * squash)},-20 l{f(14 * squash)},12 Z" fill="{HORN}" stroke="{OL}" '
               'stroke-width="2.5" stroke-linejoin="round"/>')
    return "".join(out)


def leg(joints, widths, dark, facing=1, spread=1.0):
    """A leg through its joints from the hip to the foot, a haunch at the top."""
    col = SCALE_D if dark else SCALE
    hx, hy = joints[0]
    out = shape(limb(joints, widths), col)
    if not dark:
        out += (f'<path d="M{f(hx - widths[0] * 0.3)},{f(hy - widths[0] * 0.3)} Q{f(hx + widths[0] * 0.1)},{f(hy - widths[0] * 0.48)} '
                f'{f(hx + widths[0] * 0.4)},{f(hy - widths[0] * 0.2)}" fill="none" stroke="{SCALE_L}" stroke-width="5" stroke-linecap="round"/>')
    fx, fy = joints[-1]
    return out + claws(fx, fy, facing, spread)


def head(nx, ny, angle, mouth, eye):
    """The head, its jaw joint at (nx, ny), turned by `angle` (+ lowers the snout)."""
    g = [f'<g transform="translate({f(nx)} {f(ny)}) rotate({f(angle)})">']
    # horns swept back, the far one darker
    g.append(shape(limb([(4, -22), (-26, -40), (-62, -42), (-84, -30)], [18, 14, 8, 1]), HORN_D))
    g.append(shape(limb([(12, -24), (-16, -48), (-52, -56), (-76, -48)], [20, 16, 9, 1]), HORN))
    # lower jaw, hinged under the eye
    j = mouth * 24
    g.append(f'<g transform="rotate({f(j)} -4 6)">')
    if mouth > 0.15:
        g.append(f'<path d="M-4,6 L76,8 L70,14 L-2,16 Z" fill="#5a1418"/>')
        g.append("".join(f'<path d="M{x},9 l4,-9 l4,9 Z" fill="#ffffff" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>'
                         for x in (22, 40, 58)))
    g.append(shape(smooth([(-10, 8), (30, 10), (78, 8), (84, 14), (70, 22), (24, 26), (-8, 20)]), SCALE_D))
    g.append('</g>')
    if mouth > 0.15:
        # the open mouth's throat, dark behind the jaw
        g.append(f'<path d="M-8,4 L82,4 L{f(70 * math.cos(math.radians(j)))},{f(6 + 70 * math.sin(math.radians(j)))} Z" fill="#3a0a10"/>')
        g.append(f'<path d="M-8,4 L82,4 L{f(70 * math.cos(math.radians(j)))},{f(6 + 70 * math.sin(math.radians(j)))} Z" fill="{CRYSTAL}" opacity="{f(0.35 * mouth)}"/>')
    # skull: broad brow, long wedge snout
    g.append('<defs><linearGradient id="skull" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="{SCALE_L}"/><stop offset="1" stop-color="{SCALE}"/></linearGradient></defs>')
    g.append(shape(smooth([(-18, -6), (-8, -26), (22, -34), (48, -24), (80, -14), (96, -6), (94, 4), (60, 6), (20, 8), (-8, 10)]),
                   "url(#skull)"))
    # upper teeth, brow ridge, cheek plates, nostril
    g.append("".join(f'<path d="M{x},5 l4,9 l4,-9 Z" fill="#ffffff" stroke="{OL}" stroke-width="1.5" stroke-linejoin="round"/>'
                     for x in (28, 48, 68)))
    g.append(f'<path d="M4,-16 Q24,-30 50,-20" fill="none" stroke="{SCALE_D}" stroke-width="5" stroke-linecap="round"/>')
    g.append(f'<path d="M-10,2 Q4,-6 16,2" fill="none" stroke="{SCALE_D}" stroke-width="4" stroke-linecap="round"/>')
    g.append(f'<ellipse cx="86" cy="-6" rx="4" ry="2.5" fill="{OL}" transform="rotate(-15 86 -6)"/>')
    g.append(f'<path d="M30,-30 l6,-16 l8,13 M48,-24 l7,-13 l6,12" fill="{CRYSTAL}" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    ex, ey = 30, -14
    if eye == "closed":
        g.append(f'<path d="M{ex - 10},{ey} Q{ex},{ey + 6} {ex + 10},{ey - 1}" fill="none" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    elif eye == "ko":
        g.append(f'<path d="M{ex - 7},{ey - 6} L{ex + 7},{ey + 6} M{ex + 7},{ey - 6} L{ex - 7},{ey + 6}" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    else:
        g.append(f'<path d="M{ex - 12},{ey + 2} Q{ex},{ey - 10} {ex + 13},{ey - 1} Q{ex + 2},{ey + 7} {ex - 12},{ey + 2} Z" fill="#ffd23a" stroke="{OL}" stroke-width="3"/>'
                 f'<ellipse cx="{ex + 2}" cy="{ey - 1}" rx="2.4" ry="5" fill="{OL}"/>'
                 f'<path d="M{ex - 16},{ey - 8} L{ex + 16},{ey - 3}" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>')
    g.append('</g>')
    return "".join(g)


def torso(bx, by, breathe):
    """The trunk: a deep chest at the front tapering to the hips, belly plates under it."""
    s = 1 + breathe
    pts = [(bx + 104, by - 6), (bx + 70, by - 52 * s), (bx + 10, by - 58 * s), (bx - 60, by - 50 * s), (bx - 112, by - 20),
           (bx - 104, by + 26), (bx - 40, by + 50 * s), (bx + 40, by + 54 * s), (bx + 96, by + 30)]
    defs = ('<defs><radialGradient id="hide" cx="0.62" cy="0.2" r="0.9">'
            f'<stop offset="0" stop-color="{SCALE_L}"/><stop offset="0.5" stop-color="{SCALE}"/>'
            f'<stop offset="1" stop-color="{SCALE_D}"/></radialGradient></defs>')
    out = [defs, shape(smooth(pts), "url(#hide)")]
    # belly plates along the underside
    belly = [(bx - 78, by + 34), (bx - 20, by + 50 * s), (bx + 44, by + 50 * s), (bx + 94, by + 22)]
    out.append(shape(limb(belly, [14, 24, 26, 18]), BELLY, 3))
    for t in (0.12, 0.27, 0.42, 0.57, 0.72, 0.87):
        (x, y), (nx, ny) = along(belly, t)
        out.append(f'<path d="M{f(x + nx * 11)},{f(y + ny * 11)} L{f(x - nx * 11)},{f(y - ny * 11)}" stroke="{BELLY_D}" stroke-width="3" stroke-linecap="round"/>')
    # a few scale rows on the flank, and the light along the back
    for k, (x, y) in enumerate(((bx - 54, by - 16), (bx - 20, by - 24), (bx + 14, by - 22), (bx - 36, by + 10), (bx + 0, by + 6), (bx + 36, by + 0))):
        out.append(f'<path d="M{f(x - 12)},{f(y)} Q{f(x)},{f(y + 10)} {f(x + 12)},{f(y)}" fill="none" stroke="{SCALE_D}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    out.append(f'<path d="M{f(bx - 70)},{f(by - 40 * s)} Q{f(bx)},{f(by - 56 * s)} {f(bx + 62)},{f(by - 42 * s)}" fill="none" stroke="{SCALE_L}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    return "".join(out)


def neck_spine(bx, by, head_at):
    hx, hy = head_at
    return [(bx + 64, by - 10), (bx + 100, by - 30), ((bx + 100 + hx) / 2 + 6, (by - 40 + hy) / 2 - 6), (hx, hy)]


def tail_spine(bx, by, curl):
    """From the hips back to the tip; curl bends it down (+) or up (-)."""
    return [(bx - 90, by - 4), (bx - 150, by + 10 + curl * 0.3), (bx - 200, by + 20 + curl * 0.7), (bx - 240, by + 6 + curl),
            (bx - 270, by - 18 + curl * 1.1)]


def dragon(pose):
    """One frame. pose: a dict of the numbers below (see POSES)."""
    p = dict(dy=0, tilt=0, lift=30, far_lift=None, span=1.0, spread=1.0, sweep=0, head=(0, 0), head_angle=0, mouth=0.0,
             eye="open", legs="stand", curl=0, breathe=0.0, opacity=1.0, flash=0.0)
    p.update(pose)
    bx, by = CX, GY - 122 + p["dy"]
    far_lift = p["far_lift"] if p["far_lift"] is not None else p["lift"] - 10
    hx, hy = bx + 150 + p["head"][0], by - 72 + p["head"][1]
    neck = neck_spine(bx, by, (hx, hy))
    tail = tail_spine(bx, by, p["curl"])
    parts = []
    # behind the body: the far wing, the far legs, the tail
    parts.append(wing((bx + 30, by - 50), (bx - 80, by - 36), far_lift, p["span"] * 0.86, p["spread"], p["sweep"], True, squash=0.82))
    legs = LEGS[p["legs"]](bx, by)
    for joints, widths, spread in legs["far"]:
        parts.append(leg(joints, widths, True, spread=spread))
    parts.append(shape(limb(tail, [58, 40, 26, 14, 4]), SCALE))
    for t in (0.18, 0.36, 0.54, 0.72):
        (x, y), (nx, ny) = along(tail, t)
        parts.append(crystal(x + nx * 14 * (1.2 - t), y + ny * 14 * (1.2 - t), nx, ny, 22 * (1.1 - t), 7))
    tx, ty = tail[-1]
    (ax, ay), _ = along(tail, 0.93)
    ang = math.degrees(math.atan2(ty - ay, tx - ax))
    parts.append(f'<g transform="translate({f(tx)} {f(ty)}) rotate({f(ang)})">'
                 f'<path d="M-6,0 L10,-16 L34,0 L10,16 Z" fill="{CRYSTAL}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
                 f'<path d="M10,-16 L16,0 L10,16 M16,0 L34,0" fill="none" stroke="{CRYSTAL_D}" stroke-width="2"/>'
                 f'<path d="M-2,0 L10,-12 L14,-2 Z" fill="{CRYSTAL_L}"/></g>')
    # the spine's crystals, biggest over the shoulders
    for x, h in ((-80, 22), (-46, 30), (-10, 36), (26, 38), (58, 32)):
        yb = by - 50 - (36 - abs(x + 10) * 0.12) * 0.1 - (1 - (abs(x - 10) / 100) ** 2) * 8
        parts.append(crystal(bx + x, yb, 0, -1, h))
    parts.append(torso(bx, by, p["breathe"]))
    # neck, with the belly plates running up its front
    parts.append(shape(limb(neck, [78, 62, 46, 38]), SCALE))
    throat = [(bx + 90, by + 10), (bx + 118, by - 16), ((bx + 120 + hx) / 2 + 14, (by - 30 + hy) / 2 + 10), (hx + 6, hy + 16)]
    parts.append(shape(limb(throat, [16, 20, 18, 12]), BELLY, 3))
    for t in (0.2, 0.4, 0.6, 0.8):
        (x, y), (nx, ny) = along(throat, t)
        parts.append(f'<path d="M{f(x + nx * 9)},{f(y + ny * 9)} L{f(x - nx * 9)},{f(y - ny * 9)}" stroke="{BELLY_D}" stroke-width="2.5"/>')
    for t in (0.3, 0.55, 0.8):
        (x, y), (nx, ny) = along(neck, t)
        parts.append(crystal(x + nx * 18, y + ny * 18, nx, ny, 20 - t * 8, 7))
    parts.append(head(hx, hy, p["head_angle"], p["mouth"], p["eye"]))
    for joints, widths, spread in legs["near"]:
        parts.append(leg(joints, widths, False, spread=spread))
    parts.append(wing((bx + 40, by - 44), (bx - 70, by - 30), p["lift"], p["span"], p["spread"], p["sweep"], False))
    inner = "".join(parts)
    if p["flash"]:
        # the blow that fells it: white bursts round the head
        inner += "".join(f'<polygon points="{star_pts(hx + dx, hy + dy, 22, 7, n=4, rot=15)}" fill="#ffffff" stroke="{OL}" '
                         f'stroke-width="3" stroke-linejoin="round" opacity="{f(p["flash"])}"/>' for dx, dy in ((-20, -60), (70, -30), (40, 40)))
    body = f'<g opacity="{f(p["opacity"])}" transform="rotate({f(p["tilt"])} {CX} {GY - 122})">\n{inner}\n</g>'
    return svg_doc(W, H, body)


# Legs: (joints from the hip down to the foot, widths at each, toe spread), far and near.
LEGS = {
    "stand": lambda bx, by: {
        "far": [([(bx - 64, by + 6), (bx - 44, by + 52), (bx - 74, by + 86), (bx - 62, GY - 6)], [64, 38, 22, 20], 1.0),
                ([(bx + 52, by + 16), (bx + 62, by + 64), (bx + 58, GY - 6)], [46, 28, 20], 1.0)],
        "near": [([(bx - 44, by + 12), (bx - 22, by + 58), (bx - 52, by + 90), (bx - 36, GY - 6)], [70, 42, 24, 22], 1.0),
                 ([(bx + 72, by + 20), (bx + 84, by + 66), (bx + 82, GY - 6)], [50, 30, 22], 1.0)]},
    "lie": lambda bx, by: {
        "far": [([(bx - 66, by + 10), (bx - 30, by + 40), (bx - 4, by + 52)], [48, 32, 22], 0.8)],
        "near": [([(bx - 40, by + 16), (bx - 4, by + 42), (bx + 26, by + 52)], [52, 34, 22], 0.8),
                 ([(bx + 76, by + 22), (bx + 110, by + 44), (bx + 146, by + 52)], [40, 26, 20], 0.8)]},
    "hang": lambda bx, by: {
        "far": [([(bx - 64, by + 6), (bx - 30, by + 50), (bx - 56, by + 80), (bx - 70, by + 96)], [64, 36, 22, 18], 1.3),
                ([(bx + 52, by + 16), (bx + 70, by + 56), (bx + 60, by + 86)], [46, 28, 18], 1.3)],
        "near": [([(bx - 44, by + 12), (bx - 8, by + 56), (bx - 34, by + 88), (bx - 48, by + 104)], [70, 40, 24, 20], 1.3),
                 ([(bx + 72, by + 20), (bx + 92, by + 60), (bx + 84, by + 92)], [50, 30, 20], 1.3)]},
    "tuck": lambda bx, by: {
        "far": [([(bx - 64, by + 6), (bx - 96, by + 40), (bx - 140, by + 42)], [50, 32, 20], 0.7)],
        "near": [([(bx - 44, by + 12), (bx - 76, by + 48), (bx - 122, by + 52)], [56, 34, 20], 0.7),
                 ([(bx + 72, by + 20), (bx + 60, by + 56), (bx + 26, by + 64)], [42, 26, 18], 0.7)]},
}


POSES = {
    # curled up asleep: lying on its belly, head down on its paws, wings folded, breathing
    "Sleep": [dict(dy=44, legs="lie", lift=-4, far_lift=-8, span=0.62, spread=0.0, head=(16, 78), head_angle=12,
                   eye="closed", curl=36, breathe=b) for b in (0.0, 0.03, 0.06, 0.03)],
    # hovering: one full wing beat, legs hanging, the body riding up on the down-stroke
    "Fly": [dict(legs="hang", lift=l, span=0.92, spread=s, mouth=0.25, curl=c, dy=d, head_angle=-4)
            for l, s, c, d in ((72, 0.9, -10, 4), (50, 1.0, -4, 0), (10, 1.0, 6, -6), (-25, 0.8, 12, -10), (10, 0.6, 6, -4), (55, 0.7, -4, 2))],
    # the dive: nose down, jaws wide, wings swept back, legs drawn in
    "Idle": [dict(legs="tuck", lift=l, far_lift=l - 6, span=0.95, spread=0.8, sweep=70, head=(6, 10), head_angle=16, mouth=0.9, tilt=18, curl=-16, dy=30)
             for l in (14, 20, 14, 8)],
    # struck down: a flash, it reels, sinks to the ground and fades
    "Dead": [dict(legs="hang", lift=40, span=1.0, spread=0.9, head_angle=-16, mouth=0.8, eye="ko", flash=1.0),
             dict(legs="tuck", lift=20, span=0.9, spread=0.6, head_angle=10, mouth=0.6, eye="ko", tilt=-8, dy=10),
             dict(legs="lie", lift=0, span=0.8, spread=0.3, head=(10, 40), head_angle=20, mouth=0.4, eye="ko", tilt=-4, dy=30, curl=20),
             dict(legs="lie", lift=-6, span=0.7, spread=0.1, head=(16, 78), head_angle=14, mouth=0.2, eye="ko", dy=44, curl=34, opacity=0.7),
             dict(legs="lie", lift=-8, span=0.65, spread=0.0, head=(16, 80), head_angle=14, eye="ko", dy=44, curl=36, opacity=0.35)],
}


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
    atlas = Atlas(HERE, extrude=2)  # the barrier tiles upwards without seams
    atlas.clear()
    for state, poses in POSES.items():
        for i, pose in enumerate(poses, start=1):
            atlas.add(f"{state}_{i}", dragon(pose), pivot=[CX, GY], trim=True)
    atlas.add("Barrier_1", barrier(0), pivot="center")
    atlas.write()


if __name__ == "__main__":
    main()
