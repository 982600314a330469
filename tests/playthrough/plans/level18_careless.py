"""A careless player in level 18: holds right, strikes all the time, jumps the pits."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from careless import careless  # noqa: E402

careless('level18', [23.9, 61.9], 'level18_careless.input')
