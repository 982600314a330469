#!/usr/bin/env python3
"""Writes the ui SVGs (HUD bars and icons, panel, buttons, menu icons, touch
controls and the direction pad's five pictures; the settings cog) and atlas.json into this folder. Sizes are for a 1920x1080 screen.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, coin, f, gem, heart_path, star_pts, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
NAVY, NAVY_L = "#2b2244", "#453a6a"
GOLD, GOLD_D = "#ffd23f", "#e08a10"
ATLAS = Atlas(HERE)
save = ATLAS.save


def outlined(shapes, k, fill="#ffffff", ol=OL):
    """White glyph shapes with a dark rim: the rim is a wide stroke painted under the fill."""
    return "".join(s.format(fill=fill, ol=ol, w=f(k)) for s in shapes)


# ---------------------------------------------------------------- glyphs
# Each glyph is drawn in a 100x100 box around (0, 0) ([-50, 50]) and placed with a transform.
# "{fill}" and "{ol}" are filled in by outlined(); paint-order puts the rim under the fill.
R = 'stroke="{ol}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" paint-order="stroke"'


def g_pause():
    return [f'<rect x="-24" y="-30" width="16" height="60" rx="4" fill="{{fill}}" {R}/>',
            f'<rect x="8" y="-30" width="16" height="60" rx="4" fill="{{fill}}" {R}/>']


def g_play():
    return [f'<path d="M-18,-30 L30,0 L-18,30 Z" fill="{{fill}}" {R}/>']


def g_home():
    return [f'<path d="M0,-34 L36,-2 L26,-2 L26,32 L8,32 L8,12 L-8,12 L-8,32 L-26,32 L-26,-2 L-36,-2 Z" fill="{{fill}}" {R}/>']


def g_replay():
    arc = 'M25,-10 A27,27 0 1 0 24,14'
    return [f'<path d="{arc}" fill="none" stroke="{{ol}}" stroke-width="22" stroke-linecap="round"/>',
            f'<path d="{arc}" fill="none" stroke="{{fill}}" stroke-width="11" stroke-linecap="round"/>',
            f'<path d="M34,-30 L34,2 L6,-8 Z" fill="{{fill}}" {R}/>']


def g_next():
    return [f'<path d="M-30,-28 L6,0 L-30,28 Z" fill="{{fill}}" {R}/>',
            f'<path d="M0,-28 L36,0 L0,28 Z" fill="{{fill}}" {R}/>']


def gear_path(r_out, r_in, teeth, cx=0, cy=0):
    """A cog's rim: square teeth of r_out on a wheel of r_in, drawn round (cx, cy)."""
    import math
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        w = math.pi / teeth * 0.55
        for a, r in ((a0 - w * 1.25, r_in), (a0 - w * 0.8, r_out), (a0 + w * 0.8, r_out), (a0 + w * 1.25, r_in)):
            pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def g_settings():
    return [f'<path d="{gear_path(36, 26, 8)} M12,0 A12,12 0 1 0 -12,0 A12,12 0 1 0 12,0 Z" fill="{{fill}}" fill-rule="evenodd" {R}/>']


def speaker():
    return f'<path d="M-34,-12 L-18,-12 L2,-30 L2,30 L-18,12 L-34,12 Z" fill="{{fill}}" {R}/>'


def g_sound_on():
    waves = []
    for r in (16, 30):
        d = f'M{f(8 + r * 0.5)},{f(-r * 0.85)} A{r},{r} 0 0 1 {f(8 + r * 0.5)},{f(r * 0.85)}'
        waves.append(f'<path d="{d}" fill="none" stroke="{{ol}}" stroke-width="17" stroke-linecap="round"/>')
        waves.append(f'<path d="{d}" fill="none" stroke="{{fill}}" stroke-width="7" stroke-linecap="round"/>')
    return [speaker()] + waves


def g_sound_off():
    x = 'M14,-14 L38,10 M38,-14 L14,10'
    return [speaker(), f'<path d="{x}" stroke="{{ol}}" stroke-width="19" stroke-linecap="round"/>',
            f'<path d="{x}" stroke="#ff4a4a" stroke-width="9" stroke-linecap="round"/>']


def g_video():
    return [f'<rect x="-36" y="-24" width="52" height="48" rx="8" fill="{{fill}}" {R}/>',
            f'<path d="M18,-8 L36,-20 L36,20 L18,8 Z" fill="{{fill}}" {R}/>',
            '<path d="M-18,-12 L4,0 L-18,12 Z" fill="#ff7b24"/>']


def g_share():
    dots = [(-22, 0), (20, -22), (20, 22)]
    lines = 'M-22,0 L20,-22 M-22,0 L20,22'
    return [f'<path d="{lines}" stroke="{{ol}}" stroke-width="16" stroke-linecap="round"/>',
            f'<path d="{lines}" stroke="{{fill}}" stroke-width="6" stroke-linecap="round"/>'] + \
           [f'<circle cx="{x}" cy="{y}" r="12" fill="{{fill}}" {R}/>' for x, y in dots]


def g_lock():
    shackle = 'M-16,-4 L-16,-16 A16,16 0 0 1 16,-16 L16,-4'
    return [f'<path d="{shackle}" fill="none" stroke="{{ol}}" stroke-width="22" stroke-linecap="round"/>',
            f'<path d="{shackle}" fill="none" stroke="#c8c8d8" stroke-width="10" stroke-linecap="round"/>',
            f'<rect x="-28" y="-6" width="56" height="42" rx="7" fill="{GOLD}" {R}/>',
            f'<path d="M0,8 L0,20" stroke="{{ol}}" stroke-width="7" stroke-linecap="round"/>',
            f'<circle cx="0" cy="8" r="6" fill="{{ol}}"/>']


def g_arrow():
    """Pointing right; the pad turns it."""
    return [f'<path d="M-22,-30 L26,0 L-22,30 L-12,0 Z" fill="{{fill}}" {R}/>']


def g_jump():
    return [f'<path d="M0,-34 L30,0 L12,0 L12,18 L-12,18 L-12,0 L-30,0 Z" fill="{{fill}}" {R}/>',
            f'<rect x="-26" y="26" width="52" height="9" rx="4" fill="{{fill}}" {R}/>']


def g_fist():
    # a fist seen from the front: four knuckles over a palm, thumb across
    out = [f'<path d="M-30,-12 Q-30,-30 -16,-30 L18,-30 Q32,-30 32,-14 L32,14 Q32,34 8,34 L-10,34 Q-30,34 -30,14 Z" fill="{{fill}}" {R}/>']
    for x in (-14, 0, 14):
        out.append(f'<path d="M{x + 1},-30 L{x + 1},-8" stroke="{{ol}}" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<path d="M-30,2 Q-8,-8 14,4 Q18,14 8,16 Q-8,10 -30,16" fill="{{fill}}" stroke="{{ol}}" stroke-width="4" stroke-linejoin="round"/>')
    return out


def g_charge():
    # a flame of aura rising around a small figure-less core
    flame = ('M0,36 C-26,36 -34,14 -26,-4 C-22,6 -14,8 -12,4 C-18,-14 -8,-30 4,-38 '
             'C2,-24 10,-18 16,-22 C14,-12 30,-4 28,14 C26,28 14,36 0,36 Z')
    inner = 'M0,30 C-12,30 -16,18 -10,8 C-6,14 0,12 0,6 C6,10 12,16 10,22 C8,28 4,30 0,30 Z'
    return [f'<path d="{flame}" fill="{{fill}}" {R}/>', f'<path d="{inner}" fill="#7fd0ff"/>']


def g_energy():
    lines = 'M-36,-14 L-14,-14 M-40,0 L-16,0 M-36,14 L-14,14'
    return [f'<path d="{lines}" stroke="{{ol}}" stroke-width="14" stroke-linecap="round"/>',
            f'<path d="{lines}" stroke="{{fill}}" stroke-width="5" stroke-linecap="round"/>',
            f'<circle cx="12" cy="0" r="22" fill="{{fill}}" {R}/>',
            '<circle cx="12" cy="0" r="11" fill="#7fd0ff"/>']


def g_beam():
    return [f'<path d="M-40,-9 L8,-12 L8,12 L-40,9 Z" fill="{{fill}}" {R}/>',
            f'<circle cx="18" cy="0" r="20" fill="{{fill}}" {R}/>',
            '<path d="M-36,-2 L8,-4 L8,4 L-36,2 Z" fill="#7fd0ff"/>',
            '<circle cx="18" cy="0" r="10" fill="#7fd0ff"/>']


def glyph(shapes, cx, cy, scale, rim=8.0, fill="#ffffff", rotate=0):
    return (f'<g transform="translate({f(cx)} {f(cy)}) rotate({f(rotate)}) scale({f(scale)})">'
            + outlined(shapes, rim, fill) + '</g>')


# ---------------------------------------------------------------- pieces

def hud():
    # life bar: frame (dark track, rim) and the fill drawn over the track, 6 px in
    defs = vgrad("t", "#1a1430", "#3a3058")
    save("LifeFrame", 400, 40,
         f'<rect x="2" y="2" width="396" height="36" rx="10" fill="url(#t)" stroke="{OL}" stroke-width="4"/>'
         f'<rect x="5" y="5" width="390" height="30" rx="7" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"/>', defs)
    defs = vgrad("g", "#b6ff8a", "#1f9a3a", "#46d05a")
    save("LifeFill", 388, 28,
         '<rect width="388" height="28" fill="url(#g)"/>'
         '<rect y="3" width="388" height="6" fill="#ffffff" opacity="0.35"/>'
         '<rect y="24" width="388" height="4" fill="#0c5a20" opacity="0.4"/>', defs, pivot=[0, 14])
    # the boss's bar on the HUD: the life bar's frame with a red fill
    defs = vgrad("g", "#ffb09a", "#a8121c", "#ec3a34")
    save("BossFill", 388, 28,
         '<rect width="388" height="28" fill="url(#g)"/>'
         '<rect y="3" width="388" height="6" fill="#ffffff" opacity="0.35"/>'
         '<rect y="24" width="388" height="4" fill="#5a0a10" opacity="0.4"/>', defs, pivot=[0, 14])
    # power segment: white-ish so that code can tint it
    defs = vgrad("t", "#1a1430", "#3a3058")
    save("PowerFrame", 200, 24,
         f'<rect x="1.5" y="1.5" width="197" height="21" rx="6" fill="url(#t)" stroke="{OL}" stroke-width="3"/>'
         f'<rect x="4" y="4" width="192" height="16" rx="4" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="1.5"/>', defs)
    defs = vgrad("g", "#ffffff", "#b8c0d8", "#eef2ff")
    save("PowerFill", 192, 16,
         '<rect width="192" height="16" fill="url(#g)"/><rect y="2" width="192" height="3" fill="#ffffff"/>', defs, pivot=[0, 8])
    defs = vgrad("t", "#1a1430", "#3a3058")
    save("EnemyBarFrame", 120, 14,
         f'<rect x="1" y="1" width="118" height="12" rx="4" fill="url(#t)" stroke="{OL}" stroke-width="2"/>', defs)
    defs = vgrad("g", "#ff9a8a", "#b8141e", "#ef3a3a")
    save("EnemyBarFill", 114, 8, '<rect width="114" height="8" fill="url(#g)"/><rect y="1" width="114" height="2" fill="#ffffff" opacity="0.4"/>',
         defs, pivot=[0, 4])


def icons():
    defs = ('<radialGradient id="h" cx="0.62" cy="0.3" r="0.8"><stop offset="0" stop-color="#ff9aa8"/>'
            '<stop offset="0.5" stop-color="#ef2f4a"/><stop offset="1" stop-color="#a3122c"/></radialGradient>')
    save("IconHeart", 64, 64, f'<path d="{heart_path(32, 34, 1.0)}" fill="url(#h)" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
         '<ellipse cx="44" cy="18" rx="6" ry="4" fill="#ffffff" opacity="0.85" transform="rotate(30 44 18)"/>', defs)
    save("IconCoin", 64, 64, coin(32, 32, 27, outline=OL))
    # the gem of all seven: the orbs of a level, whatever their colour
    save("IconOrb", 64, 64, gem(32, 31, 28, ("#f4fbff", "#b8d8f0", "#4a6a9a"), outline=OL, ol_w=4, all_seven=True))
    for name, g in (("IconPause", g_pause), ("IconPlay", g_play), ("IconHome", g_home), ("IconReplay", g_replay),
                    ("IconNext", g_next), ("IconSoundOn", g_sound_on), ("IconSoundOff", g_sound_off),
                    ("IconVideo", g_video), ("IconShare", g_share), ("IconLock", g_lock), ("IconSettings", g_settings)):
        save(name, 96, 96, glyph(g(), 48, 48, 1.0, rim=9))
    defs = vgrad("s", "#fff6b0", GOLD_D, GOLD)
    save("StarFilled", 96, 96, f'<polygon points="{star_pts(48, 52, 44, 19)}" fill="url(#s)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
         f'<polygon points="{star_pts(48, 52, 22, 9)}" fill="#ffffff" opacity="0.3"/>'
         '<ellipse cx="60" cy="34" rx="6" ry="4" fill="#ffffff" opacity="0.9" transform="rotate(35 60 34)"/>', defs)
    save("StarEmpty", 96, 96, f'<polygon points="{star_pts(48, 52, 44, 19)}" fill="#1a1430" fill-opacity="0.55" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
         f'<polygon points="{star_pts(48, 52, 37, 16)}" fill="none" stroke="#8a80a8" stroke-width="3" stroke-linejoin="round"/>')


def panel():
    # 9-slice: corners and rims fit in 48 px from each edge; the middle is flat
    save("Panel", 600, 400,
         f'<rect x="4" y="4" width="592" height="392" rx="36" fill="{NAVY}" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="14" y="14" width="572" height="372" rx="27" fill="none" stroke="{NAVY_L}" stroke-width="5"/>'
         f'<rect x="22" y="22" width="556" height="356" rx="20" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>')


def buttons():
    defs = vgrad("b", "#ffb05a", "#e0540a", "#ff7b24")
    save("Button", 300, 90,
         f'<rect x="3" y="10" width="294" height="76" rx="24" fill="#9a3a08" stroke="{OL}" stroke-width="5"/>'
         f'<rect x="3" y="3" width="294" height="74" rx="24" fill="url(#b)" stroke="{OL}" stroke-width="5"/>'
         f'<rect x="16" y="10" width="268" height="18" rx="9" fill="#ffffff" opacity="0.3"/>', defs)
    defs = vgrad("b", "#f08a3a", "#c0480a", "#e0601a")
    save("ButtonPressed", 300, 90,
         f'<rect x="3" y="12" width="294" height="74" rx="24" fill="url(#b)" stroke="{OL}" stroke-width="5"/>'
         f'<rect x="16" y="19" width="268" height="14" rx="7" fill="#ffffff" opacity="0.15"/>', defs)
    defs = vgrad("r", "#7fd0ff", "#1f4fb8", "#3d8ae8")
    save("ButtonRound", 120, 120,
         f'<circle cx="60" cy="64" r="54" fill="#14306e" stroke="{OL}" stroke-width="5"/>'
         f'<circle cx="60" cy="58" r="54" fill="url(#r)" stroke="{OL}" stroke-width="5"/>'
         '<ellipse cx="60" cy="28" rx="32" ry="12" fill="#ffffff" opacity="0.3"/>', defs)


def cross_path(c, a, arm, r):
    """The pad's outline: a plus sign around (c, c), arms `a` half wide and
    `arm` long from the centre, outer corners rounded by r."""
    lo, hi = c - arm, c + arm
    arc = f"A{r},{r} 0 0 1"
    d = [f"M{c - a},{lo + r}", f"{arc} {c - a + r},{lo}", f"L{c + a - r},{lo}", f"{arc} {c + a},{lo + r}",
         f"L{c + a},{c - a}", f"L{hi - r},{c - a}", f"{arc} {hi},{c - a + r}", f"L{hi},{c + a - r}",
         f"{arc} {hi - r},{c + a}", f"L{c + a},{c + a}", f"L{c + a},{hi - r}", f"{arc} {c + a - r},{hi}",
         f"L{c - a + r},{hi}", f"{arc} {c - a},{hi - r}", f"L{c - a},{c + a}", f"L{lo + r},{c + a}",
         f"{arc} {lo},{c + a - r}", f"L{lo},{c - a + r}", f"{arc} {lo + r},{c - a}", f"L{c - a},{c - a}", "Z"]
    return " ".join(d)


def touch():
    # A deep disc dark enough for a white glyph over bright grass or sand, and a
    # white rim inside a dark ring, so the edge reads over dark dirt and caves too;
    # play still shows faintly through the middle.
    def base(size):
        c = size / 2
        return (f'<circle cx="{c}" cy="{c}" r="{c - 3}" fill="none" stroke="#0c0818" stroke-opacity="0.55" stroke-width="5"/>'
                f'<circle cx="{c}" cy="{c}" r="{c - 7}" fill="url(#disc)" stroke="#ffffff" stroke-opacity="0.85" stroke-width="5"/>'
                f'<circle cx="{c}" cy="{c}" r="{c - 16}" fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="3"/>')
    disc = ('<radialGradient id="disc" cx="0.5" cy="0.38" r="0.62"><stop offset="0" stop-color="#4a3c80" stop-opacity="0.78"/>'
            '<stop offset="1" stop-color="#1a1430" stop-opacity="0.82"/></radialGradient>')
    for name, g in (("BtnJump", g_jump), ("BtnJ", g_fist), ("BtnI", g_charge), ("BtnK", g_energy), ("BtnL", g_beam)):
        save(name, 150, 150, base(150) + glyph(g(), 75, 75, 1.15, rim=8), disc)
    dpad()
    dpad_bar()


def dpad_bar():
    """The pad of walking levels: left and right only, in three pictures."""
    w, h, r = 450, 170, 40
    c = w / 2
    outline = f"M{5 + r},5 L{w - 5 - r},5 A{r},{r} 0 0 1 {w - 5},{5 + r} L{w - 5},{h - 5 - r} A{r},{r} 0 0 1 {w - 5 - r},{h - 5} " \
              f"L{5 + r},{h - 5} A{r},{r} 0 0 1 5,{h - 5 - r} L5,{5 + r} A{r},{r} 0 0 1 {5 + r},5 Z"
    lit = ('<radialGradient id="lit" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="#fff6b0"/>'
           f'<stop offset="0.55" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_D}"/></radialGradient>'
           f'<clipPath id="bar"><path d="{outline}"/></clipPath>')
    arms = {"Left": (c - 140, 180, 0), "Right": (c + 140, 0, c + 20)}
    for pressed in (None, "Left", "Right"):
        body = (f'<path d="{outline}" fill="#1a1430" fill-opacity="0.64" stroke="#ffffff" stroke-opacity="0.85" '
                'stroke-width="6" stroke-linejoin="round"/>'
                f'<line x1="{c}" y1="30" x2="{c}" y2="{h - 30}" stroke="#ffffff" stroke-opacity="0.25" stroke-width="4"/>')
        if pressed:
            body += (f'<rect x="{arms[pressed][2]}" y="0" width="{c - 20}" height="{h}" fill="url(#lit)" opacity="0.85" clip-path="url(#bar)"/>'
                     f'<path d="{outline}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6" stroke-linejoin="round"/>')
        for name, (ax, rot, _) in arms.items():
            on = name == pressed
            body += (f'<g opacity="{1 if on else 0.8}">'
                     f'{glyph(g_arrow(), ax, h / 2, 1.25 if on else 1.05, rim=8, rotate=rot)}</g>')
        save("DPadBar" + (pressed or ""), w, h, body, lit)


def dpad():
    """The direction pad in five pictures: at rest and with one arm lit."""
    size, c, a, arm = 450, 225, 75, 220
    # arm name, arrow centre, rotation of the right-pointing arrow, the lit arm's box
    arms = {"Right": ((c + 150, c), 0, (c + a, c - a, arm - a, 2 * a)),
            "Down": ((c, c + 150), 90, (c - a, c + a, 2 * a, arm - a)),
            "Left": ((c - 150, c), 180, (c - arm, c - a, arm - a, 2 * a)),
            "Up": ((c, c - 150), 270, (c - a, c - arm, 2 * a, arm - a))}
    outline = cross_path(c, a, arm, 34)
    lit = ('<radialGradient id="lit" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="#fff6b0"/>'
           f'<stop offset="0.55" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_D}"/></radialGradient>'
           f'<clipPath id="pad"><path d="{outline}"/></clipPath>')
    for pressed in (None, "Left", "Right", "Up", "Down"):
        body = (f'<path d="{outline}" fill="#1a1430" fill-opacity="0.64" stroke="#ffffff" stroke-opacity="0.85" '
                'stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="{cross_path(c, a - 12, arm - 12, 24)}" fill="none" stroke="#ffffff" stroke-opacity="0.16" stroke-width="3"/>')
        if pressed:
            x, y, w, h = arms[pressed][2]
            body += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#lit)" opacity="0.85" clip-path="url(#pad)"/>'
                     f'<path d="{outline}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6" stroke-linejoin="round"/>')
        body += f'<circle cx="{c}" cy="{c}" r="34" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.3" stroke-width="3"/>'
        for name, ((ax, ay), rot, _) in arms.items():
            on = name == pressed
            body += (f'<g opacity="{1 if on else 0.8}">'
                     f'{glyph(g_arrow(), ax, ay, 1.25 if on else 1.05, rim=8, rotate=rot)}</g>')
        save("DPad" + (pressed or ""), size, size, body, lit)


def clock():
    face = ('<radialGradient id="c" cx="0.6" cy="0.3" r="0.85"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#b8c8ff"/></radialGradient>')
    ticks = "".join(f'<rect x="30.5" y="11" width="3" height="7" rx="1.5" fill="{NAVY}" transform="rotate({k * 90} 32 34)"/>'
                    for k in range(4))
    save("IconClock", 64, 64,
         f'<rect x="25" y="2" width="14" height="7" rx="3" fill="{GOLD}" stroke="{OL}" stroke-width="3"/>'
         f'<circle cx="32" cy="34" r="26" fill="url(#c)" stroke="{OL}" stroke-width="4"/>' + ticks +
         f'<path d="M32,34 L32,18 M32,34 L43,40" stroke="{OL}" stroke-width="4.5" stroke-linecap="round"/>'
         f'<circle cx="32" cy="34" r="3.5" fill="#ef2f4a"/>', face)


def main():
    ATLAS.clear()
    hud(); icons(); clock(); panel(); buttons(); touch()
    ATLAS.write()


if __name__ == "__main__":
    main()
