"""A careless player in level 19: holds right, strikes all the time, jumps the pits."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from careless import careless  # noqa: E402

careless('level19', [23.9, 69.9], 'level19_careless.input')
