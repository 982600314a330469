"""Small SVG helpers shared by the scripts that draw hand-made atlases
(assets/art/<atlas>/make.py)."""
import json
import math
import os
import re


def f(v):
    """A number as short SVG text: one decimal at most, no "-0"."""
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    """The points of an n-pointed star, for a <polygon>."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return " ".join(pts)


def heart_path(cx, cy, s):
    """A heart of half-width 28 * s around (cx, cy), as path data."""
    return (f"M{f(cx)},{f(cy + 24 * s)} C{f(cx - 6 * s)},{f(cy + 18 * s)} {f(cx - 28 * s)},{f(cy + 4 * s)} {f(cx - 28 * s)},{f(cy - 10 * s)} "
            f"C{f(cx - 28 * s)},{f(cy - 22 * s)} {f(cx - 18 * s)},{f(cy - 28 * s)} {f(cx - 10 * s)},{f(cy - 28 * s)} "
            f"C{f(cx - 4 * s)},{f(cy - 28 * s)} {f(cx)},{f(cy - 24 * s)} {f(cx)},{f(cy - 18 * s)} "
            f"C{f(cx)},{f(cy - 24 * s)} {f(cx + 4 * s)},{f(cy - 28 * s)} {f(cx + 10 * s)},{f(cy - 28 * s)} "
            f"C{f(cx + 18 * s)},{f(cy - 28 * s)} {f(cx + 28 * s)},{f(cy - 22 * s)} {f(cx + 28 * s)},{f(cy - 10 * s)} "
            f"C{f(cx + 28 * s)},{f(cy + 4 * s)} {f(cx + 6 * s)},{f(cy + 18 * s)} {f(cx)},{f(cy + 24 * s)} Z")


def vgrad(gid, top, bottom, mid=None):
    """A top-to-bottom <linearGradient> with an optional middle stop, for <defs>."""
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg_doc(w, h, body, defs=""):
    """A whole SVG file of w x h px."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def glow(gid, col, inner="#ffffff", op=1.0):
    """A round glow: white-hot middle fading out through col, for <defs>."""
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{inner}" stop-opacity="{f(op)}"/>'
            f'<stop offset="0.4" stop-color="{col}" stop-opacity="{f(op * 0.7)}"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')


class Atlas:
    """The SVGs of one atlas folder and the atlas.json that lists them, in the
    order they were added."""

    def __init__(self, folder, pivot="center", trim=False, extrude=0, padding=2):
        self.folder, self.pivot, self.trim, self.extrude, self.padding = folder, pivot, trim, extrude, padding
        self.sprites = {}

    def clear(self):
        """Removes the SVGs of an earlier run, so a sprite dropped here goes too."""
        for old in os.listdir(self.folder):
            if old.endswith(".svg"):
                os.remove(os.path.join(self.folder, old))

    def add(self, name, text, pivot=None, trim=None):
        with open(os.path.join(self.folder, name + ".svg"), "w") as fh:
            fh.write(text)
        sprite = {"file": name + ".svg", "pivot": self.pivot if pivot is None else pivot}
        if trim is not None:
            sprite["trim"] = trim
        self.sprites[name] = sprite

    def save(self, name, w, h, body, defs="", pivot=None, trim=None):
        self.add(name, svg_doc(w, h, body, defs), pivot, trim)

    def write(self):
        with open(os.path.join(self.folder, "atlas.json"), "w") as fh:
            manifest = {"trim": self.trim, "padding": self.padding}
            if self.extrude:  # tiles drawn side by side
                manifest["extrude"] = self.extrude
            manifest["sprites"] = self.sprites
            json.dump(manifest, fh, indent=1)
            fh.write("\n")


def write_frames_atlas(folder, states, pivot):
    """Writes each state's frames as <State>_<n>.svg into `folder`, and the
    atlas.json that lists them, all with one pivot (trimmed, 2 px apart)."""
    atlas = Atlas(folder, list(pivot), trim=True)
    for state, frames in states.items():
        for i, text in enumerate(frames, start=1):
            atlas.add(f"{state}_{i}", text)
    atlas.write()


def write_sky(folder, svg):
    """A place's sky: one opaque picture named `sky`, so nothing to keep apart."""
    atlas = Atlas(folder, padding=0)
    atlas.clear()
    atlas.add("sky", svg)
    atlas.write()


def repaint_tileset(source, folder, palette):
    """Copies the tile set in `source` (its SVGs and atlas.json) into `folder`,
    every colour named in `palette` swapped for its new one: another place
    built from the same tile shapes."""
    def repaint(text):
        return re.sub(r"#[0-9a-fA-F]{6}", lambda m: palette.get(m.group(0).lower(), m.group(0)), text)

    with open(os.path.join(source, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for entry in atlas["sprites"].values():
        with open(os.path.join(source, entry["file"]), encoding="utf-8") as fh:
            text = repaint(fh.read())
        with open(os.path.join(folder, entry["file"]), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(folder, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


# The seven wish gems of a level, in the order they are taken: (light, body, deep).
GEM_COLOURS = [("#ffb0a0", "#f0303a", "#7a0c1c"), ("#ffd0a0", "#ff8a1a", "#8a3a04"),
               ("#fff6b0", "#ffd21a", "#8a6a00"), ("#b8ffc8", "#22c860", "#0a5a2a"),
               ("#b8ecff", "#2aa6f0", "#0a3c8a"), ("#dccbff", "#8250f0", "#32127a"),
               ("#ffc8ec", "#f04ab8", "#7a0c5a")]


def _hull(pts):
    """The convex hull of points, counter-clockwise (monotone chain)."""
    pts = sorted(set(pts))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def gem(cx, cy, r, colours, turn=0.0, outline="#2a1a2c", ol_w=3.0, facets=8, all_seven=False):
    """A cut gem of half-width r centred on (cx, cy), seen a little from above:
    a flat table, a ring of crown facets and a pointed pavilion. `turn` (0..1)
    spins it by one facet, so frames 0..1 loop. colours = (light, body, deep);
    all_seven paints the crown facets in the seven gems' colours."""
    light, mid, deep = colours
    tilt = 0.22                          # how far the rings are seen from above
    girdle_y, table_y, point_y = cy - 0.12 * r, cy - 0.62 * r, cy + 0.95 * r
    table_r = 0.56 * r

    def ring(radius, y, a):
        return cx + radius * math.sin(a), y + tilt * radius * math.cos(a)
    step = 2 * math.pi / facets
    angles = [(k + turn) * step for k in range(facets + 1)]
    girdle = [ring(r, girdle_y, a) for a in angles]
    table = [ring(table_r, table_y, a) for a in angles]
    point = (cx, point_y)
    hull = _hull([(round(x, 1), round(y, 1)) for x, y in girdle + table + [point]])

    def pts(ps):
        return " ".join(f"{f(x)},{f(y)}" for x, y in ps)

    def shade(a, base):
        # light from the upper left: facets turned left are brighter
        k = max(0.0, min(1.0, base - 0.45 * math.sin(a)))
        return light if k > 0.72 else mid if k > 0.38 else deep
    out = [f'<polygon points="{pts(hull)}" fill="{deep}" stroke="{outline}" stroke-width="{f(ol_w)}" stroke-linejoin="round"/>']
    front = [k for k in range(facets) if math.cos((angles[k] + angles[k + 1]) / 2) > -0.2]
    thin = f(max(0.8, ol_w * 0.35))
    for k in front:
        a = (angles[k] + angles[k + 1]) / 2
        out.append(f'<polygon points="{pts([girdle[k], girdle[k + 1], point])}" fill="{shade(a, 0.35)}" '
                   f'stroke="{deep}" stroke-width="{thin}" stroke-linejoin="round"/>')
    for n, k in enumerate(front):
        a = (angles[k] + angles[k + 1]) / 2
        fill = GEM_COLOURS[n % 7][1] if all_seven else shade(a, 0.62)
        out.append(f'<polygon points="{pts([girdle[k], girdle[k + 1], table[k + 1], table[k]])}" '
                   f'fill="{fill}" stroke="{deep}" stroke-width="{thin}" stroke-linejoin="round"/>')
    out.append(f'<polygon points="{pts(table[:-1])}" fill="{light}" stroke="{deep}" stroke-width="{thin}" '
               'stroke-linejoin="round"/>')
    # the glint on the table, and the outline over the cut edges
    gx, gy = cx - 0.22 * r, table_y - 0.02 * r
    out.append(f'<polygon points="{star_pts(gx, gy, 0.3 * r, 0.08 * r, n=4, rot=0)}" fill="#ffffff" opacity="0.9"/>')
    out.append(f'<polygon points="{pts(hull)}" fill="none" stroke="{outline}" stroke-width="{f(ol_w)}" stroke-linejoin="round"/>')
    return "".join(out)


COIN_GOLD = ("#fff0a0", "#ffc629", "#c7841c", "#8a5210")  # light, face, rim, deep


def coin(cx, cy, r, squeeze=1.0, outline="#2a1a2c"):
    """A gold coin of radius r: a milled rim round a face stamped with the
    game's W. squeeze (0..1) narrows it as it turns on its edge."""
    light, face, rim, deep = COIN_GOLD
    rx = max(r * 0.12, r * squeeze)
    ol = max(1.5, r * 0.13)
    out = [f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(r)}" fill="{rim}" stroke="{outline}" stroke-width="{f(ol)}"/>']
    if squeeze < 0.2:
        out.append(f'<rect x="{f(cx - r * 0.05)}" y="{f(cy - r * 0.8)}" width="{f(r * 0.1)}" height="{f(r * 1.6)}" fill="{light}" opacity="0.8"/>')
        return "".join(out)
    k = squeeze
    g = f'<g transform="translate({f(cx)} {f(cy)}) scale({f(k)} 1)">'
    # the milling: short notches round the rim
    notches = "".join(
        f'<path d="M{f(math.cos(a) * r * 0.86)},{f(math.sin(a) * r * 0.86)} L{f(math.cos(a) * r * 0.97)},{f(math.sin(a) * r * 0.97)}" '
        f'stroke="{deep}" stroke-width="{f(r * 0.06)}" stroke-linecap="round"/>' for a in (j * math.pi / 9 for j in range(18)))
    w = (f"M{f(-0.46 * r)},{f(-0.3 * r)} L{f(-0.24 * r)},{f(0.34 * r)} L0,{f(-0.08 * r)} "
         f"L{f(0.24 * r)},{f(0.34 * r)} L{f(0.46 * r)},{f(-0.3 * r)}")
    out.append(g + notches +
               f'<circle cx="0" cy="0" r="{f(r * 0.76)}" fill="{face}" stroke="{deep}" stroke-width="{f(r * 0.06)}"/>'
               f'<path d="{w}" fill="none" stroke="{deep}" stroke-width="{f(r * 0.2)}" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 {f(r * 0.05)})"/>'
               f'<path d="{w}" fill="none" stroke="{light}" stroke-width="{f(r * 0.13)}" stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M{f(-0.5 * r)},{f(-0.5 * r)} A{f(0.7 * r)},{f(0.7 * r)} 0 0 1 {f(0.4 * r)},{f(-0.6 * r)}" fill="none" '
               f'stroke="#ffffff" stroke-width="{f(r * 0.09)}" stroke-linecap="round" opacity="0.7"/></g>')
    return "".join(out)
