#!/usr/bin/env python3
"""Contact sheets of atlases: one row per state, frames aligned on their pivots.

  preview.py ATLAS.json [ATLAS.json ...] --out DIR [--state Walk] [--scale 1]
writes DIR/<atlas>.png (or DIR/<atlas>_<state>.png with --state).
  preview.py ATLAS.json [ATLAS.json ...] --roster DIR/roster.png [--scale 0.5]
writes one sheet: a column per atlas (e.g. every fighter at both power levels),
a row per state, each state's frames side by side.
"""
import argparse
import json
import os
import re
import sys

from PIL import Image, ImageDraw


def states_of(sprites):
    rows = {}
    for name in sprites:
        m = re.match(r"(.+)_(\d+)$", name)
        state, n = (m.group(1), int(m.group(2))) if m else (name, 0)
        rows.setdefault(state, []).append((n, name))
    return {s: [name for _, name in sorted(v)] for s, v in rows.items()}


def sheet(atlas_json, state=None, scale=1.0):
    with open(atlas_json) as fh:
        doc = json.load(fh)
    img = Image.open(os.path.join(os.path.dirname(atlas_json), doc["image"])).convert("RGBA")
    sprites = doc["sprites"]
    rows = states_of(sprites)
    if state:
        rows = {state: rows.get(state, [])}
    cell_w = max(int(s["rect"][2]) for s in sprites.values()) + 16
    left = max(max(s["pivot"][0] for s in sprites.values()), 1)
    up = max(s["pivot"][1] for s in sprites.values())
    down = max(s["rect"][3] - s["pivot"][1] for s in sprites.values())
    row_h = int(up + down) + 28
    label_w = 120
    width = label_w + cell_w * max(len(v) for v in rows.values())
    out = Image.new("RGBA", (width, row_h * len(rows)), (74, 92, 120, 255))
    draw = ImageDraw.Draw(out)
    for r, (st, names) in enumerate(sorted(rows.items())):
        y0 = r * row_h
        ground = y0 + 18 + up
        draw.text((6, y0 + 6), st, fill=(255, 255, 255, 255))
        draw.line([(label_w, ground), (width, ground)], fill=(40, 50, 60, 255), width=1)
        for i, name in enumerate(names):
            s = sprites[name]
            x, y, w, h = s["rect"]
            part = img.crop((x, y, x + w, y + h))
            ox = int(label_w + i * cell_w + left - s["pivot"][0])
            oy = int(ground - s["pivot"][1])
            out.alpha_composite(part, (ox, oy))
            draw.text((label_w + i * cell_w + 4, y0 + 4), name.rsplit("_", 1)[-1], fill=(220, 230, 240, 255))
            px, py = label_w + i * cell_w + left, ground
            draw.line([(px - 4, py), (px + 4, py)], fill=(255, 60, 60, 255))
            draw.line([(px, py - 4), (px, py + 4)], fill=(255, 60, 60, 255))
    if scale != 1.0:
        out = out.resize((int(out.width * scale), int(out.height * scale)), Image.LANCZOS)
    return out


def roster(atlas_jsons, scale=0.5):
    sheets = {}
    states = []
    for path in atlas_jsons:
        name = os.path.splitext(os.path.basename(path))[0]
        with open(path) as fh:
            for st in states_of(json.load(fh)["sprites"]):
                if st not in states:
                    states.append(st)
        sheets[name] = path
    cells = {(n, st): sheet(p, st, scale) for n, p in sheets.items() for st in states}
    col_w = {n: max(cells[(n, st)].width for st in states) for n in sheets}
    row_h = {st: max(cells[(n, st)].height for n in sheets) for st in states}
    head = 24
    out = Image.new("RGBA", (sum(col_w.values()), head + sum(row_h.values())), (74, 92, 120, 255))
    draw = ImageDraw.Draw(out)
    x = 0
    for n in sheets:
        draw.text((x + 8, 6), n, fill=(255, 255, 255, 255))
        y = head
        for st in states:
            out.alpha_composite(cells[(n, st)], (x, y))
            draw.line([(x, y), (x + col_w[n], y)], fill=(40, 50, 60, 255))
            y += row_h[st]
        draw.line([(x, 0), (x, out.height)], fill=(40, 50, 60, 255), width=2)
        x += col_w[n]
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("atlases", nargs="+")
    ap.add_argument("--out")
    ap.add_argument("--state")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--roster", help="write one sheet of all the atlases to this PNG")
    args = ap.parse_args()
    if args.roster:
        roster(args.atlases, args.scale if args.scale != 1.0 else 0.5).save(args.roster)
        print(args.roster)
        return 0
    if not args.out:
        ap.error("--out or --roster is needed")
    os.makedirs(args.out, exist_ok=True)
    for path in args.atlases:
        name = os.path.splitext(os.path.basename(path))[0]
        suffix = f"_{args.state}" if args.state else ""
        target = os.path.join(args.out, f"{name}{suffix}.png")
        sheet(path, args.state, args.scale).save(target)
        print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
