#!/usr/bin/env python3
"""Writes the sanctum's backgrounds by night into this folder: the temple's
`spires` (far) and `colonnade` (middle) of assets/art/bg_temple repainted
under the moon, the towers ink-blue, their lanterns lit a cold silver; and
atlas.json. Run it again after editing (python3 make.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLE = os.path.join(HERE, "..", "bg_temple")

PALETTE = {
    "#6a3360": "#2a2650", "#7a3f6e": "#32305c", "#55285a": "#221e44",
    "#3c4f4a": "#1e2a3a", "#3f7a4a": "#263a52", "#6d857a": "#3a4a66",
    "#4c625a": "#2a3850", "#2f3f3a": "#182230", "#2c4a3a": "#1a2c40",
    "#ffc46a": "#a8d0ff",
}

if __name__ == "__main__":
    repaint_tileset(TEMPLE, HERE, PALETTE)
