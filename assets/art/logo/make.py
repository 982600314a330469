#!/usr/bin/env python3
"""Writes the title art (Logo, 1200x400) and the menu background (MenuBg,
1920x1080) as SVG, and atlas.json, into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Letters are placed one by one with advances measured from DejaVu Sans Bold
(fonts-dejavu-core, which rsvg-convert renders the text with); needs Pillow.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import random

from PIL import ImageFont
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import GEM_COLOURS, Atlas, f, gem, star_pts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
OL = "#2a1a2c"
WISH_GEM = ("#f4fbff", "#b8d8f0", "#4a6a9a")  # the gem of all seven, as on the HUD



def advances(text, size, tracking=0.0):
    font = ImageFont.truetype(FONT, size)
    return [font.getlength(ch) + tracking for ch in text]


def arc_letters(text, size, cx, base_y, bend, tracking, orb_at=None):
    """-> [(char, x, y, angle)] centred on cx, the baseline bowed up by bend px in the middle."""
    adv = advances(text, size, tracking)
    total = sum(adv) - tracking
    x = cx - total / 2
    out = []
    for i, ch in enumerate(text):
        mid = x + adv[i] / 2 - tracking / 2
        u = (mid - cx) / (total / 2)
        y = base_y - bend * (1 - u * u)
        ang = math.degrees(math.atan(2 * bend * u / (total / 2))) * 0.9
        out.append((ch, mid, y, ang, i == orb_at))
        x += adv[i]
    return out


def letters_svg(items, size, fill, ol_w, depth, depth_col, hi=True):
    font = (f'font-family="DejaVu Sans" font-weight="bold" font-size="{size}" text-anchor="middle"')
    layers = {"depth": [], "rim": [], "fill": [], "hi": []}
    for ch, x, y, a, skip in items:
        if skip:
            continue
        t = f'transform="translate({f(x)} {f(y)}) rotate({f(a)})"'
        c = ch.replace("&", "&amp;")
        for k in range(depth, 0, -3):
            layers["depth"].append(f'<text {t} {font} dy="{k}" fill="{depth_col}" stroke="{depth_col}" stroke-width="{ol_w}" stroke-linejoin="round">{c}</text>')
        layers["rim"].append(f'<text {t} {font} fill="{OL}" stroke="{OL}" stroke-width="{ol_w}" stroke-linejoin="round">{c}</text>')
        layers["fill"].append(f'<text {t} {font} fill="{fill}">{c}</text>')
        if hi:
            layers["hi"].append(f'<text {t} {font} fill="#ffffff" opacity="0.55" clip-path="url(#top)">{c}</text>')
    return "".join(layers["depth"] + layers["rim"] + layers["fill"]) + "".join(layers["hi"])


def logo():
    W, H = 1200, 400
    defs = ['<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6a8"/>'
            '<stop offset="0.45" stop-color="#ffd23f"/><stop offset="1" stop-color="#ff7b24"/></linearGradient>',
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#9fdcff"/></linearGradient>',
            '<linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3d6fe8"/>'
            '<stop offset="1" stop-color="#1f3f9a"/></linearGradient>',
            '<radialGradient id="halo"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.95"/>'
            '<stop offset="0.45" stop-color="#ffb020" stop-opacity="0.5"/><stop offset="1" stop-color="#ff7b24" stop-opacity="0"/></radialGradient>',
            # highlight only on the upper part of the big letters
            '<clipPath id="top"><rect x="0" y="0" width="1200" height="128"/></clipPath>']
    body = []
    size = 178
    items = arc_letters("WISHORB", size, 600, 222, 26, 6, orb_at=4)
    # the O is the wish gem of all seven colours, in a halo
    _, ox, oy, _, _ = items[4]
    ocx, ocy, orr = ox, oy - size * 0.36, size * 0.42
    body.append(f'<circle cx="{f(ocx)}" cy="{f(ocy)}" r="{f(orr * 2.1)}" fill="url(#halo)"/>')
    # energy swoosh behind the words
    body.append('<path d="M70,250 C300,120 900,110 1140,60 C930,160 420,190 160,290 Z" fill="#ffb020" opacity="0.55"/>'
                '<path d="M120,262 C360,170 860,150 1110,96 C900,180 430,210 190,290 Z" fill="#fff3b0" opacity="0.5"/>')
    body.append(letters_svg(items, size, "url(#gold)", 26, 14, "#7a2a10"))
    depth = ("#7a2a10",) * 3
    for k in range(14, 0, -3):
        body.append(gem(ocx, ocy + k, orr * 1.1, depth, outline="#7a2a10", ol_w=13))
    body.append(gem(ocx, ocy, orr * 1.1, WISH_GEM, outline=OL, ol_w=13, all_seven=True))
    # FIGHTERS on a ribbon
    body.append(f'<path d="M250,276 L950,276 L1000,318 L950,362 L250,362 L200,318 Z" fill="#14265e" stroke="{OL}" stroke-width="8" stroke-linejoin="round" transform="translate(0 10)"/>'
                f'<path d="M250,276 L950,276 L1000,318 L950,362 L250,362 L200,318 Z" fill="url(#ribbon)" stroke="{OL}" stroke-width="8" stroke-linejoin="round"/>'
                '<path d="M258,286 L942,286" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>')
    items2 = arc_letters("FIGHTERS", 92, 600, 352, 0, 16)
    body.append(letters_svg(items2, 92, "url(#sky)", 14, 6, "#0c1640", hi=False))
    # sparkles
    for x, y, s in ((150, 120, 20), (1070, 170, 16), (ocx + orr * 1.1, ocy - orr * 1.05, 14), (860, 40, 11), (300, 60, 10)):
        body.append(f'<polygon points="{star_pts(x, y, s, s * 0.3, n=4, rot=0)}" fill="#ffffff" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    return W, H, "".join(defs), "".join(body)


def ridge(seed, y0, amp, step, w, jag=0.5):
    rnd = random.Random(seed)
    pts = []
    x, y = -20, y0
    while x < w + 40:
        pts.append((x, y))
        x += step * rnd.uniform(0.6, 1.3)
        y = y0 - amp * rnd.uniform(0.1, 1.0) if rnd.random() < jag else y0 - amp * rnd.uniform(0.0, 0.4)
    return pts


def menu_bg():
    W, H = 1920, 1080
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#24195a"/>'
            '<stop offset="0.45" stop-color="#6a3fa8"/><stop offset="0.75" stop-color="#f07a5a"/>'
            '<stop offset="1" stop-color="#ffd28a"/></linearGradient>'
            '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d8"/>'
            '<stop offset="0.25" stop-color="#ffe08a" stop-opacity="0.9"/><stop offset="1" stop-color="#ff9a4a" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#0a0620" stop-opacity="0.55"/></radialGradient>'
            '<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3c9a3a"/><stop offset="1" stop-color="#1f5a2a"/></linearGradient>')
    body = [f'<rect width="{W}" height="{H}" fill="url(#sky)"/>']
    # rays from the low sun behind the middle
    cx, cy = 960, 700
    for i in range(18):
        a0 = math.radians(-180 + i * 10 + 2)
        a1 = a0 + math.radians(5)
        r = 1500
        body.append(f'<path d="M{cx},{cy} L{f(cx + math.cos(a0) * r)},{f(cy + math.sin(a0) * r)} L{f(cx + math.cos(a1) * r)},{f(cy + math.sin(a1) * r)} Z" '
                    f'fill="#ffe6b0" opacity="0.08"/>')
    body.append(f'<circle cx="{cx}" cy="{cy}" r="420" fill="url(#sun)"/>')
    # stars in the dark top
    rnd = random.Random(5)
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 380)
        r = rnd.uniform(1.2, 3.2)
        body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" opacity="{f(rnd.uniform(0.4, 0.9))}"/>')
    # the seven wish gems in an arc, high up
    for i, colours in enumerate(GEM_COLOURS):
        a = math.radians(200 + i * 140 / 6)
        ox, oy = 960 + math.cos(a) * 700, 620 + math.sin(a) * 470
        body.append(f'<circle cx="{f(ox)}" cy="{f(oy)}" r="46" fill="{colours[1]}" opacity="0.22"/>'
                    + gem(ox, oy, 26, colours, turn=i / 7, outline=OL, ol_w=4))
    # clouds, soft and warm-lit
    for x, y, s in ((260, 330, 1.2), (1560, 280, 1.0), (1250, 470, 0.7), (520, 520, 0.6)):
        bumps = [(-60, 0, 40), (-20, -22, 50), (30, -14, 44), (70, 4, 34), (0, 10, 44)]
        body.append('<g opacity="0.85">' + "".join(
            f'<circle cx="{f(x + bx * s)}" cy="{f(y + by * s)}" r="{f(br * s)}" fill="#f6c8d8"/>' for bx, by, br in bumps) +
            "".join(f'<circle cx="{f(x + bx * s + 4)}" cy="{f(y + by * s - 6)}" r="{f(br * s * 0.8)}" fill="#fff0f4"/>' for bx, by, br in bumps) + '</g>')
    # far mountains, near mountains, hills, ground
    for seed, y0, amp, step, col, rim in ((1, 760, 260, 150, "#7a4a9a", "#5a3478"), (2, 840, 200, 120, "#5a3478", "#42245e")):
        pts = ridge(seed, y0, amp, step, W, 0.6)
        d = "M-20,1100 " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts) + f" L{W + 40},1100 Z"
        body.append(f'<path d="{d}" fill="{col}" stroke="{rim}" stroke-width="4" stroke-linejoin="round"/>')
        # snow-lit tops facing the sun
        for (x0, y0_), (x1, y1_) in zip(pts, pts[1:]):
            if y1_ < y0 - amp * 0.6:
                body.append(f'<path d="M{f(x1)},{f(y1_)} L{f(x1 + 26)},{f(y1_ + 40)} L{f(x1 - 8)},{f(y1_ + 30)} Z" fill="#ffd0c0" opacity="0.55"/>')
    hills = "M-20,1100 L-20,900 C200,840 420,880 640,900 C900,930 1100,850 1340,870 C1560,890 1760,860 1940,880 L1940,1100 Z"
    body.append(f'<path d="{hills}" fill="#2f7a4a" stroke="#1c4a30" stroke-width="5"/>')
    rnd = random.Random(9)
    for i in range(26):
        x = i * 78 + rnd.uniform(-20, 20)
        y = 905 + 18 * math.sin(x / 260.0) + rnd.uniform(-6, 6)
        h = rnd.uniform(50, 90)
        body.append(f'<path d="M{f(x)},{f(y - h)} L{f(x + h * 0.35)},{f(y)} L{f(x - h * 0.35)},{f(y)} Z" fill="#1f5a3a" stroke="#143a26" stroke-width="3" stroke-linejoin="round"/>')
    body.append(f'<path d="M-20,1100 L-20,980 C400,955 800,990 1200,970 C1500,955 1700,975 1940,965 L1940,1100 Z" fill="url(#ground)" stroke="#17401f" stroke-width="5"/>')
    body.append(f'<path d="M-20,986 C400,962 800,996 1200,976 C1500,962 1700,982 1940,972" fill="none" stroke="#8ee05a" stroke-width="6" opacity="0.8"/>')
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    return W, H, defs, "".join(body)


def main():
    atlas = Atlas(HERE)
    for name, fn in (("Logo", logo), ("MenuBg", menu_bg)):
        w, h, defs, body = fn()
        atlas.save(name, w, h, body, defs)
    atlas.write()


if __name__ == "__main__":
    main()
