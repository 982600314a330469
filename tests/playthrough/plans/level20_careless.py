"""A careless player in level 20: holds right, strikes all the time, jumps the pits."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from careless import careless  # noqa: E402

careless('level20', [17.4, 69.4, 139.4], 'level20_careless.input')
