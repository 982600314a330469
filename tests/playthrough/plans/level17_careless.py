"""A careless player in level 17: holds right, strikes all the time, jumps the pits."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from careless import careless  # noqa: E402

careless('level17', [19.4, 83.4, 147.4], 'level17_careless.input')
