#!/usr/bin/env python3
"""Writes the cave's exploding kinds, all facing right, into this folder (the
bomb and the mine) and into ../kamikaze and ../bombthrower (each enemy's art
is an atlas named after its template):

- `Bomb_1..4`: an iron bomb with a brass band, its fuse spitting sparks (it
  stands on its pivot, as the ground enemies do); it
  glows red on 3-4, so a lying bomb flashes its danger (80 px).
- `Mine_1..2` (at rest: the lamp winks green), `MineArm_1..3` (armed: the
  lamp burns red and rings of warning light grow), a squat spiked dome half
  sunk in the floor (96x56).
- `kamikaze`, the cinder swift: `Idle_1..4` (hovering wing
  beats), `Fly_1..4` (the dive: wings swept back, its ember belly blazing,
  speed streaks), `Hit_1`, `Dead_1..3` (tumbling, smoking).
- `bombthrower`, the sapper: a squat cave imp in a leather apron and a
  miner's cap with a lamp, `Idle_1..2`, `Throw_1..4` (bomb drawn
  back over the shoulder, the swing, the release on 3, the follow-through),
  `Hit_1`, `Dead_1..4` (thrown back, lying).

Blasts are the shared fire of fx2. Edit and run again (python3 make.py)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, star_pts, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"


def bomb_body(cx, cy, r, hot, spark):
    """An iron bomb at (cx, cy): `hot` 0..1 its red glow, `spark` the fuse's spark size."""
    out = ""
    if hot > 0:
        out += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.5)}" fill="url(#hot)" opacity="{f(hot)}"/>'
    body = "#c23a2a" if hot > 0.6 else "#3a4656"
    out += (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{body}" stroke="{OL}" stroke-width="3"/>'
            f'<path d="M{f(cx - r * 0.98)},{f(cy + r * 0.1)} Q{f(cx)},{f(cy + r * 0.45)} {f(cx + r * 0.98)},{f(cy + r * 0.1)}" '
            f'fill="none" stroke="#c9a040" stroke-width="6"/>'
            f'<circle cx="{f(cx - r * 0.4)}" cy="{f(cy - r * 0.4)}" r="{f(r * 0.22)}" fill="#ffffff" opacity="0.45"/>'
            f'<rect x="{f(cx - 7)}" y="{f(cy - r - 7)}" width="14" height="10" rx="2" fill="#c9a040" stroke="{OL}" stroke-width="2.5"/>'
            f'<path d="M{f(cx)},{f(cy - r - 7)} Q{f(cx + 4)},{f(cy - r - 18)} {f(cx + 12)},{f(cy - r - 20)}" fill="none" '
            f'stroke="#8a6a4a" stroke-width="3.5" stroke-linecap="round"/>')
    sx, sy = cx + 12, cy - r - 20
    out += (f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{f(spark * 1.8)}" fill="url(#spark)"/>'
            f'<polygon points="{star_pts(sx, sy, spark, spark * 0.4, 6, rot=(spark * 37) % 60)}" fill="#fff2a0"/>')
    return out


BOMB_DEFS = glow("hot", "#ff3a1a", op=0.8) + glow("spark", "#ffb030", op=1)


def bombs(atlas):
    for i, (hot, spark) in enumerate(((0, 7), (0.2, 10), (0.7, 8), (1, 11)), start=1):
        atlas.save(f"Bomb_{i}", 84, 96, bomb_body(42, 60, 26, hot, spark), BOMB_DEFS, pivot=[42, 86])


def mine(lamp, rings):
    defs = glow("lamp", lamp, op=0.9)
    out = ""
    for k in range(rings):
        out += f'<circle cx="48" cy="18" r="{14 + k * 9}" fill="none" stroke="{lamp}" stroke-width="3" opacity="{f(0.8 - k * 0.25)}"/>'
    out += (f'<path d="M6,54 Q8,24 48,22 Q88,24 90,54 Z" fill="#4a5060" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M14,46 Q48,36 82,46" fill="none" stroke="#e0b020" stroke-width="5" stroke-dasharray="9 7"/>')
    for x, lean in ((20, -0.6), (36, -0.2), (60, 0.2), (76, 0.6)):
        out += (f'<path d="M{x},{f(30 - abs(lean) * 4)} l{f(lean * 10)},-12" stroke="#9aa2b4" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M{x},{f(30 - abs(lean) * 4)} l{f(lean * 10)},-12" stroke="{OL}" stroke-width="1.2" stroke-linecap="round" opacity="0.5"/>')
    out += (f'<circle cx="48" cy="18" r="16" fill="url(#lamp)"/>'
            f'<circle cx="48" cy="20" r="7" fill="{lamp}" stroke="{OL}" stroke-width="2.5"/>'
            f'<rect x="0" y="52" width="96" height="4" fill="#2e2740"/>')
    return svg_doc(96, 56, out, defs)


def mines(atlas):
    atlas.add("Mine_1", mine("#3a7a4a", 0), pivot="bottom")
    atlas.add("Mine_2", mine("#6aff8a", 0), pivot="bottom")
    for i, rings in enumerate((1, 2, 3), start=1):
        atlas.add(f"MineArm_{i}", mine("#ff3a2a", rings), pivot="bottom")


def wing(cx, cy, angle, length, fill):
    """A broad swept wing from its root at (cx, cy), pointing at `angle`."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux  # across the wing
    tip = (cx + ux * length, cy + uy * length)
    lead = (cx + ux * length * 0.45 + px * 16, cy + uy * length * 0.45 + py * 16)
    trail = (cx + ux * length * 0.6 - px * 10, cy + uy * length * 0.6 - py * 10)
    notch = (cx + ux * length * 0.75 - px * 2, cy + uy * length * 0.75 - py * 2)
    return (f'<path d="M{f(cx + 10)},{f(cy + 2)} Q{f(lead[0])},{f(lead[1])} {f(tip[0])},{f(tip[1])} '
            f'L{f(notch[0])},{f(notch[1])} Q{f(trail[0])},{f(trail[1])} {f(cx - 10)},{f(cy + 2)} Z" fill="{fill}" '
            f'stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')


def swift(wings, ember, tilt=0, dead=False, streaks=False, smoke=False, hit=False):
    """The cinder swift around (70, 50): `wings` the wing angle (0 level, - up),
    `ember` 0..1 its belly's blaze."""
    defs = glow("ember", "#ff7a1a", op=0.9)
    out = []
    if streaks:
        for y, w in ((38, 40), (52, 56), (64, 34)):
            out.append(f'<path d="M{f(18 - w * 0.2)},{y} L{f(18 + w * 0.6)},{y}" stroke="#ffd0a0" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    if smoke:
        for x, y, r in ((40, 24, 10), (28, 14, 8), (52, 12, 7)):
            out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4a4450" opacity="0.6"/>')
    g = [wing(64, 46, -150 + wings, 44, "#2e2340")]  # far wing
    if ember > 0:
        g.append(f'<ellipse cx="72" cy="56" rx="{f(26 + ember * 10)}" ry="{f(16 + ember * 8)}" fill="url(#ember)" opacity="{f(ember)}"/>')
    g.append(f'<path d="M30,50 L14,42 L18,52 L12,60 Z" fill="#3a2c52" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    g.append(f'<path d="M26,52 Q44,36 74,40 Q98,42 104,50 Q96,62 72,64 Q44,64 26,52 Z" fill="#42325e" stroke="{OL}" '
             f'stroke-width="3" stroke-linejoin="round"/>')
    g.append(f'<path d="M46,58 Q72,66 94,56 Q80,64 60,63 Z" fill="{"#ffb040" if ember > 0.5 else "#c85a2a"}"/>')
    g.append(f'<path d="M100,47 L116,51 L100,55 Z" fill="#f0c040" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>')
    g.append(f'<path d="M80,40 Q86,28 94,30 Q88,34 90,42 Z" fill="#d8302a" stroke="{OL}" stroke-width="2"/>')
    if dead:
        g.append(f'<path d="M86,44 l6,6 M92,44 l-6,6" stroke="{OL}" stroke-width="2.5" stroke-linecap="round"/>')
    elif hit:
        g.append(f'<path d="M85,47 l8,0" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    else:
        g.append(f'<circle cx="89" cy="47" r="4.5" fill="#ffe860" stroke="{OL}" stroke-width="2"/><circle cx="90" cy="47" r="1.8" fill="{OL}"/>')
    g.append(wing(62, 48, -150 + wings + 12, 52, "#54407a"))  # near wing
    out.append(f'<g transform="rotate({f(tilt)} 64 52)">' + "".join(g) + "</g>")
    return svg_doc(130, 104, "".join(out), defs)


def swifts(atlas):
    for i, w in enumerate((-40, 0, 40, 0), start=1):
        atlas.add(f"Idle_{i}", swift(w, 0.25 + 0.1 * (i % 2)), pivot=[64, 52])
    for i, w in enumerate((110, 120, 104, 116), start=1):
        atlas.add(f"Fly_{i}", swift(w, 0.8 + 0.05 * (i % 2), tilt=8, streaks=True), pivot=[64, 52])
    atlas.add("Hit_1", swift(-20, 0.1, tilt=-14, hit=True), pivot=[64, 52])
    for i, tilt in enumerate((40, 110, 180), start=1):
        atlas.add(f"Dead_{i}", swift(60, 0, tilt=tilt, dead=True, smoke=True), pivot=[64, 52])


def sapper(arm=40, lean=0, bomb=False, bomb_at=None, squash=1.0, face="normal", lying=0):
    """The sapper, feet at (60, 140): `arm` the throwing arm's angle from
    hanging (+ forward/up), `lean` the body's, `lying` 0..1 how far it has
    fallen back."""
    defs = BOMB_DEFS
    parts = []
    # legs
    parts.append(f'<path d="M46,118 L42,138 L56,138 L56,118 Z M66,118 L66,138 L80,138 L74,118 Z" fill="#4a3a2c" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>')
    parts.append(f'<path d="M38,140 Q38,132 46,132 L58,132 L58,140 Z M64,140 L64,132 L78,132 Q84,134 84,140 Z" fill="#2a2230" stroke="{OL}" stroke-width="2"/>')
    # back arm
    parts.append(f'<path d="M48,88 Q36,98 40,112" fill="none" stroke="{OL}" stroke-width="11" stroke-linecap="round"/>'
                 f'<path d="M48,88 Q36,98 40,112" fill="none" stroke="#7a9a6a" stroke-width="7" stroke-linecap="round"/>')
    # body with apron
    parts.append(f'<ellipse cx="60" cy="100" rx="26" ry="24" fill="#7a9a6a" stroke="{OL}" stroke-width="3"/>'
                 f'<path d="M42,92 Q60,86 78,92 L76,122 Q60,128 44,122 Z" fill="#8a5a34" stroke="{OL}" stroke-width="2.5"/>'
                 f'<rect x="52" y="100" width="16" height="10" rx="2" fill="#6a4424" stroke="{OL}" stroke-width="1.5"/>')
    # head: big ears, cap with lamp
    parts.append(f'<path d="M38,62 L22,52 L40,72 Z M82,62 L98,50 L80,72 Z" fill="#7a9a6a" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>'
                 f'<circle cx="60" cy="68" r="22" fill="#8aac78" stroke="{OL}" stroke-width="3"/>'
                 f'<path d="M36,60 Q38,40 60,40 Q82,40 84,60 Z" fill="#c9a040" stroke="{OL}" stroke-width="3"/>'
                 f'<rect x="32" y="57" width="56" height="6" rx="3" fill="#a8802a" stroke="{OL}" stroke-width="2"/>'
                 f'<circle cx="60" cy="48" r="6" fill="#fff0a0" stroke="{OL}" stroke-width="2"/>')
    eyes = {"normal": f'<circle cx="66" cy="70" r="4" fill="#ffe860" stroke="{OL}" stroke-width="1.5"/><circle cx="78" cy="70" r="3.5" fill="#ffe860" stroke="{OL}" stroke-width="1.5"/>'
                      f'<circle cx="67" cy="70" r="1.5" fill="{OL}"/><circle cx="79" cy="70" r="1.4" fill="{OL}"/>'
                      f'<path d="M66,80 Q74,84 80,79" fill="none" stroke="{OL}" stroke-width="2" stroke-linecap="round"/>',
            "fierce": f'<path d="M62,66 l9,3 M75,68 l8,-2" stroke="{OL}" stroke-width="2.5" stroke-linecap="round"/>'
                      f'<circle cx="67" cy="72" r="3" fill="#ffe860" stroke="{OL}" stroke-width="1.5"/><circle cx="79" cy="71" r="2.6" fill="#ffe860" stroke="{OL}" stroke-width="1.5"/>'
                      f'<path d="M66,80 L80,80 L76,84 L70,84 Z" fill="#ffffff" stroke="{OL}" stroke-width="1.5"/>',
            "hurt": f'<path d="M63,68 l7,5 M63,73 l7,-5 M75,68 l7,5 M75,73 l7,-5" stroke="{OL}" stroke-width="2.2" stroke-linecap="round"/>'
                    f'<ellipse cx="73" cy="82" rx="4" ry="3" fill="{OL}"/>'}
    parts.append(eyes[face])
    # throwing arm from the shoulder (58, 88)
    hx, hy = 58 + math.sin(math.radians(arm)) * 30, 88 + math.cos(math.radians(arm)) * 30
    parts.append(f'<path d="M58,88 L{f(hx)},{f(hy)}" fill="none" stroke="{OL}" stroke-width="12" stroke-linecap="round"/>'
                 f'<path d="M58,88 L{f(hx)},{f(hy)}" fill="none" stroke="#8aac78" stroke-width="8" stroke-linecap="round"/>')
    if bomb:
        bx, by = bomb_at or (hx, hy - 8)
        parts.append(bomb_body(bx, by, 13, 0, 6).replace('stroke-width="6"', 'stroke-width="3"'))
    body = "".join(parts)
    tf = f"translate(60 140) scale({f(2 - squash)} {f(squash)}) rotate({f(lean - lying * 80)}) translate(-60 -140)"
    if lying:
        tf = f"translate(0 {f(lying * -6)}) " + tf
    # Room to the left for the fall: the feet stand at (140, 150) of the picture.
    return svg_doc(230, 160, f'<g transform="translate(80 10)"><g transform="{tf}">{body}</g></g>', defs)


def sappers(atlas):
    piv = [140, 150]
    atlas.add("Idle_1", sapper(arm=20, bomb=True), pivot=piv)
    atlas.add("Idle_2", sapper(arm=24, bomb=True, squash=0.97), pivot=piv)
    atlas.add("Throw_1", sapper(arm=200, lean=-12, bomb=True, face="fierce", squash=0.95), pivot=piv)
    atlas.add("Throw_2", sapper(arm=150, lean=-4, bomb=True, face="fierce"), pivot=piv)
    atlas.add("Throw_3", sapper(arm=80, lean=10, face="fierce", squash=1.03), pivot=piv)
    atlas.add("Throw_4", sapper(arm=40, lean=4), pivot=piv)
    atlas.add("Hit_1", sapper(arm=120, lean=-14, face="hurt"), pivot=piv)
    for i, lying in enumerate((0.15, 0.5, 0.85, 1.0), start=1):
        atlas.add(f"Dead_{i}", sapper(arm=160, face="hurt", lying=lying), pivot=piv)


def main():
    for folder, draws in ((HERE, (bombs, mines)), (os.path.join(HERE, "..", "kamikaze"), (swifts,)),
                          (os.path.join(HERE, "..", "bombthrower"), (sappers,))):
        os.makedirs(folder, exist_ok=True)
        atlas = Atlas(folder, trim=True)
        atlas.clear()
        for draw in draws:
            draw(atlas)
        atlas.write()


if __name__ == "__main__":
    main()
