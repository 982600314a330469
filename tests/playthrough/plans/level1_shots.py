"""level1: the first slime to the J combo, the first grunt to energy shots."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level1', "# The first slime falls to the J combo; then down the steps, and K shots beat the first grunt\n"
                  "# across the pit. Written by plans/level1_shots.py.\n")
b.go(1.5, fight=False); b.fight(radius=6, collect=False, xmax=8)
b.go(12.8, fight=False); b.shoot('enemy_2'); b.report('grunt')
b.save('level1_combo_and_shots.input')
