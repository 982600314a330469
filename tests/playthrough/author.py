#!/usr/bin/env python3
"""Writes the play-through scripts of tests/playthrough from plans.

A plan (tests/playthrough/plans/<run>.py) says what a player does — run to a
spot, fight what comes, take a running jump, pick up the orbs — and this
module turns each step into key presses by looking at the game: before every
decision it replays the script so far in the headless runner (which is
deterministic) and reads the dump. Enemies that patrol, chase and strike back
are fought where they are, so a change to an enemy or a layout only needs the
plan run again:

    ./play --headless --frames 1          # builds build/release/wishorb
    python3 tests/playthrough/plans/level2.py

Replays are cached under build/playthrough-cache by script, frame, runner
and assets, so a plan runs again quickly after a change late in it.
"""
import hashlib, json, math, os, subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
# The runner: the release build, or another one named by WF_PLAY_RUNNER.
B = os.environ.get('WF_PLAY_RUNNER', os.path.join(ROOT, 'build', 'release', 'wishorb'))
CACHE = os.path.join(ROOT, 'build', 'playthrough-cache')
STEP = 8 / 60.0  # the fighter's run, units per frame


def game_stamp():
    """What a replay depends on besides its script: the runner and the assets."""
    stamps = [str(os.stat(B).st_mtime_ns)]
    for top, _, files in os.walk(os.path.join(ROOT, 'assets')):
        stamps += [str(os.stat(os.path.join(top, f)).st_mtime_ns) for f in files]
    return hashlib.sha1(' '.join(sorted(stamps)).encode()).hexdigest()


class Level:
    """Solid cells and pits of a layout, in world coordinates."""

    def __init__(self, name, offset=(-16.6, -6.0)):
        txt = open(f'{ROOT}/assets/levels/src/{name}.txt').read().split('\n')
        i = txt.index('---')
        self.grid = [r for r in txt[i + 1:] if r]
        self.h = len(self.grid)
        self.w = len(self.grid[0])
        self.ox, self.oy = offset

    def cell(self, x, y):
        c, r = int(math.floor(x - self.ox)), self.h - 1 - int(math.floor(y - self.oy))
        if 0 <= r < self.h and 0 <= c < self.w:
            return self.grid[r][c]
        return '.'

    def floor_below(self, x, y):
        """True when ground lies under x within 6 units below y."""
        for k in range(1, 60):
            yy = y - k * 0.1
            ch = self.cell(x, yy)
            if ch in '#|c=':
                return True
            if ch == '~':
                return False
        return False

    def pit_between(self, x0, x1, y):
        lo, hi = min(x0, x1), max(x0, x1)
        x = lo
        while x <= hi:
            if not self.floor_below(x, y + 0.05):
                return True
            x += 0.25
        return False


class Flat:
    """A scene without a map: one ground from x0 to x1 whose top is at y."""

    def __init__(self, x0, x1, y):
        self.x0, self.x1, self.y = x0, x1, y

    def floor_below(self, x, y):
        return self.x0 <= x <= self.x1 and self.y <= y <= self.y + 6

    def pit_between(self, x0, x1, y):
        return not (self.floor_below(x0, y + 0.05) and self.floor_below(x1, y + 0.05))


class Bot:
    def __init__(self, scene, header='', layout=None, offset=(-16.6, -6.0)):
        """`layout` and `offset`: the scene's map, when it is not the level's own;
        `layout` may also be a Flat, for a scene whose ground is one object."""
        os.makedirs(CACHE, exist_ok=True)
        self.game = game_stamp()
        self.scene = scene
        self.level = layout if isinstance(layout, Flat) else Level(layout or scene, offset)
        self.header = header
        self.ev = []
        self.t = 0
        self.held = set()
        self.log = []
        self.lastJ = -100
        self.strikes = 0

    # ---- script
    def text(self):
        out = [self.header.rstrip('\n')] if self.header else []
        ev = list(self.ev)
        # a key let go and pressed again on one frame was held throughout
        i = 0
        while i + 1 < len(ev):
            a, b = ev[i], ev[i + 1]
            if a[1] == 'up' and b[1] == 'down' and a[0] == b[0] and a[2] == b[2]:
                del ev[i:i + 2]
                i = max(0, i - 1)
            else:
                i += 1
        for f, a, k in ev:
            out.append(f'# {k}' if a == '#' else f'{f} {a} {k}')
        return '\n'.join(out) + '\n'

    def save(self, name):
        """Writes the script as tests/playthrough/<name>."""
        with open(os.path.join(ROOT, 'tests', 'playthrough', name), 'w') as fh:
            fh.write(self.text())

    def comment(self, c):
        self.ev.append((self.t, '#', c))

    def down(self, k):
        if k not in self.held:
            self.ev.append((self.t, 'down', k)); self.held.add(k)

    def up(self, k):
        if k in self.held:
            self.ev.append((self.t, 'up', k)); self.held.discard(k)

    def tap(self, k):
        self.ev.append((self.t, 'tap', k))

    def wait(self, n):
        self.t += n

    def release_all(self):
        for k in sorted(self.held):
            self.up(k)

    # ---- replay
    def state(self, frames=None):
        frames = self.t if frames is None else frames
        src = '\n'.join(f'{f} {a} {k}' for f, a, k in self.ev if a != '#' and f < frames) + '\n'
        key = hashlib.sha1((self.game + self.scene + str(frames) + src).encode()).hexdigest()
        path = f'{CACHE}/{key}.json'
        if not os.path.exists(path):
            inp = f'{CACHE}/{key}.{os.getpid()}.input'
            open(inp, 'w').write(src)
            part = f'{path}.{os.getpid()}'
            subprocess.run([B, '--headless', '--scene', self.scene, '--frames', str(max(frames, 1)), '--input', inp,
                            '--dump', part], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            os.replace(part, path)  # plans may run side by side
        return State(json.load(open(path)))

    # ---- moves
    def face(self, d):
        s = self.state()
        if s.facing != d:
            k = 'D' if d > 0 else 'A'
            self.down(k); self.wait(1); self.up(k); self.wait(1)

    def go(self, x, fight=True, radius=2.2):
        """Runs to x (either way); stops to fight an enemy that comes close in front."""
        last = None
        d = 1 if x > self.state().px else -1
        for _ in range(400):
            s = self.state()
            if s.dead:
                raise RuntimeError(f'dead at {self.t} x {s.px:.2f}')
            if abs(x - s.px) < 0.2 or (x - s.px) * d <= 0:
                self.release_all(); self.land(); return self.idle()
            if fight:
                e = s.nearest(radius, d)
                if e and s.grounded:
                    self.release_all()
                    self.fight()
                    last = None
                    continue
            k, other = ('D', 'A') if d > 0 else ('A', 'D')
            if k in self.held and s.grounded and last is not None and abs(s.px - last) < 0.03:
                # blocked by a step or a wall: a jump, a double jump when it is tall
                self.tap('Space'); self.wait(18); self.tap('Space'); self.wait(20)
                last = None
                continue
            last = s.px
            self.up(other); self.down(k)
            n = max(1, min(12, int(abs(x - s.px) / STEP) - 1))
            self.wait(n)
        raise RuntimeError('go did not arrive')

    def fight(self, radius=9, dy=5, max_frames=1500, verbose=False, collect=True, xmax=None, xmin=None):
        """Fights every live enemy within radius until none is left."""
        t0 = self.t
        stuck_since = None
        cx = None
        waited = 0
        while self.t - t0 < max_frames:
            s = self.state()
            if verbose:
                print(f'  {self.t} P {s.px:.2f},{s.py:.2f} {s.pstate} f{s.facing} g{s.grounded} J{s.attack_j} u{s.use_attack} hp{s.hp}',
                      [(e.name, round(e.x, 2), round(e.y, 2), e.hp) for e in s.enemies if abs(e.x - s.px) < radius])
            if s.dead:
                raise RuntimeError(f'dead at {self.t} x {s.px:.2f}')
            if cx is None:
                cx = s.px
            es = [e for e in s.enemies if (abs(e.x - cx) < radius or abs(e.x - s.px) < 4.5) and abs(e.y - s.py) < dy
                  and not self.level.pit_between(s.px, e.x, s.py)]
            if not es:
                self.release_all()
                if collect:
                    self.collect(('Wishorb', 'Heart'))
                return self.state()
            if s.pstate == 'Attack3' and s.use_attack != 0:
                stuck_since = stuck_since or self.t
                if self.t - stuck_since > 120:
                    raise RuntimeError(f'stuck in Attack3 at {self.t}')
            else:
                stuck_since = None
            e = min(es, key=lambda e: abs(e.x - s.px))
            if not s.grounded and abs(s.vy) < 0.01 and s.use_attack == 0:
                # standing on a figure's head: step off it, back the way we came
                k = 'A' if e.x > s.px else 'D'
                self.release_all(); self.down(k); self.wait(8); self.up(k); continue
            if s.use_attack != 0 or s.pstate in ('Hit',) or not s.grounded:
                self.release_all(); self.wait(3); continue
            under = [o for o in s.enemies if abs(o.x - s.px) < 0.8 and 0.4 < s.py - o.y < 1.2]
            if under:
                # standing on heads in a crowd: jump off to the side with fewer of them
                left = sum(1 for o in s.enemies if -5 < o.x - s.px < 0)
                right = sum(1 for o in s.enemies if 0 < o.x - s.px < 5)
                k = 'A' if left < right else 'D'
                if k == 'A' and xmin is not None and s.px - 4 < xmin:
                    k = 'D'
                elif k == 'D' and xmax is not None and s.px + 4 > xmax:
                    k = 'A'
                self.release_all(); self.down(k); self.tap('Space'); self.wait(14); self.tap('Space')
                self.wait(20); self.up(k); self.land(); continue
            dx = e.x - s.px
            d = 1 if dx > 0 else -1
            if e.ground and e.y - s.py > 0.5 and abs(dx) > 1.0:
                # a patrol up on a step or a block: a jump (a double one for a tall block) onto it
                k = 'D' if d > 0 else 'A'
                self.release_all(); self.down(k); self.tap('Space')
                if e.y - s.py > 1.2:
                    self.wait(16); self.tap('Space')
                self.wait(min(26, max(8, int((abs(dx) - 0.8) / STEP))))
                self.up(k); self.land(); continue
            if e.y - s.py > 1.2:
                # a fighter up in the air comes down to strike: wait for it, facing it,
                # and now and then back away to draw it down
                waited += 1
                if waited % 12 == 0:
                    k = 'A' if d > 0 else 'D'
                    if not self.level.pit_between(s.px, s.px - d * 2.5, s.py):
                        self.down(k); self.wait(15); self.up(k); continue
                if s.facing != d and abs(dx) > 0.5:
                    self.face(d)
                self.wait(5); continue
            if abs(dx) < 0.3:
                # under or on top of each other: step away
                self.up('A'); self.up('D'); k = 'A' if d > 0 else 'D'
                self.down(k); self.wait(6); self.up(k); continue
            if s.facing != d:
                self.face(d); continue
            reach = 1.25
            if abs(dx) > reach:
                k = 'D' if d > 0 else 'A'
                n = max(1, min(10, int((abs(dx) - 1.0) / STEP)))
                if self.level.pit_between(s.px, s.px + d * (n * STEP + 0.6), s.py):
                    self.release_all(); self.wait(6); continue  # let it come over
                self.down(k); self.wait(n); self.up(k); continue
            if self.t - self.lastJ < 22:
                self.wait(22 - (self.t - self.lastJ)); continue
            if s.attack_j == 3:
                # the third strike lunges about 10 units, whatever it meets
                reach3 = 10.5
                pit = self.level.pit_between
                if pit(s.px, s.px + d * reach3, s.py) or (xmax is not None and s.px + d * reach3 > xmax):
                    if not pit(s.px, s.px - d * 9, s.py):
                        self.face(-d); self.tap('J'); self.lastJ = self.t; self.wait(40); continue
            self.tap('J'); self.lastJ = self.t; self.wait(4)
        raise RuntimeError(f'fight took too long at {self.t}')

    def leap(self, x_from, x_to, double_after=None, limit=150):
        """A running jump from x_from that holds on until x_to is passed (or the feet land)."""
        self.go(x_from, fight=False)
        self.idle()
        d = 1 if x_to > x_from else -1
        k = 'D' if d > 0 else 'A'
        self.down(k); self.tap('Space'); t0 = self.t; self.wait(4)
        doubled = False
        while self.t - t0 < limit:
            s = self.state()
            if s.dead:
                raise RuntimeError(f'dead at {self.t} x {s.px:.2f}')
            if double_after and not doubled and self.t - t0 >= double_after:
                self.tap('Space'); doubled = True
            if (s.px - x_to) * d >= 0:
                self.up(k); return self.land()
            if s.grounded and self.t - t0 > 10:
                self.up(k); return s
            self.wait(2)
        raise RuntimeError('leap never ended')

    def charge_to(self, power):
        """Holds the charge until the power bar holds at least `power`."""
        self.idle()
        self.down('I')
        for _ in range(100):
            self.wait(10)
            if self.state().power >= power:
                break
        self.up('I'); self.wait(4)
        return self.idle()

    def stand_at(self, x):
        """Walks to x to within a step, in single frames at the end."""
        s = self.go(x, fight=False)
        for _ in range(40):
            s = self.idle()
            if abs(s.px - x) < 0.09:
                return s
            k = 'D' if x > s.px else 'A'
            self.down(k); self.wait(max(1, int(abs(s.px - x) / STEP) - 1)); self.up(k); self.wait(3)
        raise RuntimeError(f'could not stand at {x}: at {s.px:.2f}')

    def replay(self, events, until=None):
        """Plays a recorded stretch (lines `FRAME ACTION ARG`, frames from 0) from the
        current frame on, stopping early once `until(state)` holds."""
        t0 = self.t
        last = 0
        for ln in events.split('\n'):
            ln = ln.split('#')[0].strip()
            if not ln:
                continue
            f, a, k = ln.split(None, 2)
            last = int(f)
            self.t = t0 + last
            if until and until(self.state()):
                self.release_all(); return
            {'down': self.down, 'up': self.up, 'tap': self.tap}[a](k)
        self.t = t0 + last

    def fend(self, kind, done, face, speed=0.1, reach=(0.9, 2.2), home=None, limit=12000, verbose=False):
        """Stands facing `face` (1 right, -1 left) at what flies at her (copies named
        `kind`, flying `speed` units a frame) and strikes each once it is within `reach`
        in front, until `done(state)`; between them she walks back to `home`. The third
        strike of the combo lunges: she spends it facing away, while nothing is near."""
        t0 = self.t
        while self.t - t0 < limit:
            s = self.state()
            if s.dead:
                raise RuntimeError(f'dead at {self.t} x {s.px:.2f}')
            if done(s):
                self.release_all(); return s
            flying = [o for o in s.d['objects'] if o['name'].startswith(kind)
                      and not o['components'].get('eyebot', {}).get('Explosion', False)
                      and not o['components']['EnemysHealth']['IsDead']]
            ahead = sorted(((o['position'][0] - s.px) * s.facing for o in flying), key=abs)
            ahead = [dx for dx in ahead if dx > reach[0] - 0.3]
            if verbose:
                print(f'  {self.t} P {s.px:.2f} {s.pstate} f{s.facing} J{s.attack_j} hp{s.hp}', [round(a, 2) for a in ahead],
                      [(round(o['position'][1], 2), o['components']['EnemysHealth']['CurrentHealth'], o['components']['EnemysHealth']['IsActive']) for o in flying])
            if s.use_attack != 0 or s.pstate == 'Hit':
                self.wait(2); continue
            if s.attack_j == 3 and (not ahead or ahead[0] > 5):
                self.face(-face); self.tap('J'); self.wait(30); self.idle(); self.face(face); continue
            if ahead and ahead[0] <= reach[1]:
                self.tap('J'); self.wait(8); continue
            if home is not None and abs(s.px - home) > 0.5 and (not ahead or ahead[0] > 6):
                k = 'D' if home > s.px else 'A'
                self.down(k); self.wait(max(1, min(10, int(abs(home - s.px) / STEP)))); self.up(k)
                self.face(face)
                continue
            self.wait(max(1, min(30, int((ahead[0] - reach[1]) / speed))) if ahead else 10)
        raise RuntimeError(f'fend took too long at {self.t}')

    def shoot(self, name, every=40, limit=40):
        """Energy shots at one enemy (facing it) until it falls."""
        for _ in range(limit):
            s = self.idle()
            e = next((e for e in s.enemies if e.name == name), None)
            if e is None:
                return s
            self.face(1 if e.x > s.px else -1)
            self.tap('K'); self.wait(every)
        raise RuntimeError('shots did not beat ' + name)

    def idle(self, limit=200):
        """Waits until the fighter is on the ground with no strike running."""
        still = 0
        for _ in range(limit):
            s = self.state()
            if s.grounded and s.use_attack == 0 and s.pstate not in ('Hit',):
                return s
            still = still + 1 if not s.grounded and abs(s.vy) < 0.01 else 0
            if still >= 3 and s.enemies:
                # standing on a figure's head: off it, away from it
                e = min(s.enemies, key=lambda e: abs(e.x - s.px))
                k = 'A' if e.x > s.px else 'D'
                self.down(k); self.wait(10); self.up(k)
                still = 0
            self.wait(2)
        raise RuntimeError(f'never idle at {self.t} x {s.px:.2f} y {s.py:.2f} {s.pstate}')

    def land(self, limit=200):
        still = 0
        for _ in range(limit):
            s = self.state()
            if s.dead:
                raise RuntimeError(f'dead at {self.t} x {s.px:.2f}')
            if s.grounded and abs(s.vy) < 0.01:
                return s
            still = still + 1 if abs(s.vy) < 0.01 else 0
            if still >= 3:
                return s  # standing on something that is not ground (a figure's head)
            self.wait(3)
        raise RuntimeError(f'never landed at {self.t} x {s.px:.2f} y {s.py:.2f} {s.pstate}')

    def collect(self, names=('Wishorb', 'Heart', 'PlusHP', 'PlusMP', 'PlusMaxPower'), radius=8):
        s = self.state()
        for it in s.items:
            if it[0].startswith(names) and abs(it[1] - s.px) < radius and abs(it[2] - s.py) < 3:
                self.go(it[1])
                self.wait(6)

    def report(self, msg=''):
        s = self.state()
        print(f'[{self.t}] {msg} x {s.px:.2f} y {s.py:.2f} {s.pstate} hp {s.hp} orbs {s.orbs} hearts {s.hearts}', flush=True)
        return s


    # ---- the crawling and swooping creatures
    def spend_finisher(self, d):
        """The combo's third strike lunges about ten units: spent facing away, so the
        next fight starts with a punch."""
        s = self.idle()
        if s.attack_j != 3:
            return
        if self.level.pit_between(s.px, s.px - d * 10.5, s.py):
            if self.level.pit_between(s.px, s.px + d * 10.5, s.py):
                raise RuntimeError(f'no room to spend the finisher at {self.t}')
            d = -d
        self.face(-d); self.tap('J'); self.lastJ = self.t; self.wait(40); self.idle()

    def enemy_near(self, name, x, r=6):
        """The live enemy of that name nearest x (within r), and the state."""
        s = self.state()
        es = [e for e in s.enemies if e.name == name and abs(e.x - x) < r]
        return (min(es, key=lambda e: abs(e.x - x)) if es else None), s

    def hunt_spider(self, x, limit=900, verbose=False):
        """Waits near a ceiling spider until it hangs low, steps in and strikes."""
        t0 = self.t
        while self.t - t0 < limit:
            e, s = self.enemy_near('spider', x, 3)
            if e is None:
                self.release_all(); return s
            x = e.x  # the same spider, wherever it walks
            if s.dead: raise RuntimeError(f'dead at {self.t}')
            dx = e.x - s.px
            d = 1 if dx > 0 else -1
            low = e.y - s.py < 1.6
            if verbose: print(self.t, round(s.px, 2), round(e.x, 2), round(e.y, 2), e.hp, s.hp, low, s.attack_j, s.use_attack, s.facing, s.pstate)
            if s.use_attack != 0 or not s.grounded:
                self.wait(3); continue
            if s.attack_j == 3 and not low:
                self.spend_finisher(d); continue
            if s.facing != d and abs(dx) > 0.3:
                self.face(d); continue
            if low:
                if abs(dx) > 1.4:
                    k = 'D' if d > 0 else 'A'
                    n = max(1, min(10, int((abs(dx) - 1.25) / (8 / 60))))
                    self.down(k); self.wait(n); self.up(k); continue
                if abs(dx) < 1.1:
                    k = 'A' if d > 0 else 'D'
                    self.down(k); self.wait(3); self.up(k); continue
                if self.t - self.lastJ < 22:
                    self.wait(22 - (self.t - self.lastJ)); continue
                if s.attack_j == 3:  # no finisher: its lunge would carry her into it
                    self.wait(4); continue
                self.tap('J'); self.lastJ = self.t; self.wait(4); continue
            # up on the ceiling: keep 2.5 from under it
            if abs(dx) < 2.2:
                k = 'A' if d > 0 else 'D'
                self.down(k); self.wait(3); self.up(k); continue
            if abs(dx) > 3.2:
                k = 'D' if d > 0 else 'A'
                self.down(k); self.wait(3); self.up(k); continue
            self.wait(3)
        raise RuntimeError(f'spider hunt took too long at {self.t}')

    def hunt_wasp(self, x, limit=900, verbose=False):
        """Faces a wasp and strikes as it comes within reach."""
        t0 = self.t
        prev = None
        while self.t - t0 < limit:
            e, s = self.enemy_near('wasp', x, 10)
            if e is None:
                self.release_all(); return s
            if s.dead: raise RuntimeError(f'dead at {self.t}')
            dx = e.x - s.px
            d = 1 if dx > 0 else -1
            vx = 0 if prev is None else e.x - prev
            prev = e.x
            if verbose: print(self.t, round(s.px, 2), round(e.x, 2), round(e.y, 2), e.hp, s.hp, s.attack_j)
            if s.use_attack != 0 or not s.grounded:
                self.wait(1); continue
            if s.attack_j == 3 and abs(dx) > 3:
                self.spend_finisher(d); prev = None; continue
            if s.facing != d and abs(dx) > 0.3:
                self.face(d); prev = None; continue
            if abs(dx) > 5.5:
                k = 'D' if d > 0 else 'A'
                self.down(k); self.wait(4); self.up(k); prev = None; continue
            coming = abs(dx) < 2.6 and (vx * d < 0 or abs(dx) < 1.6)
            if coming and e.y - s.py < 2.2:
                self.tap('J'); self.lastJ = self.t; self.wait(4); prev = None; continue
            self.wait(1)
        raise RuntimeError(f'wasp hunt took too long at {self.t}')


class E:
    def __init__(self, o):
        self.name = o['name']; self.x, self.y = o['position']
        c = o['components']
        h = c.get('EnmitysHealth') or c.get('EnemysHealth')
        self.hp = h.get('CurrentHealth', 0)
        self.dead = h.get('Isdead', False) or self.hp <= 0
        self.ground = 'Enmity1' in c or 'Enmity4' in c or 'Enmity13' in c or 'Enmity3' in c


class State:
    def __init__(self, d):
        self.d = d
        self.p = None
        self.enemies = []
        self.items = []
        for o in d['objects']:
            path = o.get('path', o['name'])
            # (a moving rock she rides holds her for a while: she is found by name then)
            if path.endswith('(Clone)/Player') or (o['name'] == 'Player' and 'HealthManager' in o['components']):
                self.p = o
            c = o['components']
            if ('EnmitysHealth' in c or 'EnemysHealth' in c) and o.get('activeInHierarchy', True):
                e = E(o)
                if not e.dead:
                    self.enemies.append(e)
            if '/' not in path and o.get('activeInHierarchy', True) and (
                    'Wishorb' in c or path.startswith(('Heart', 'PlusHP', 'PlusMP', 'PlusMaxPower', 'Chest'))):
                self.items.append((o['name'], o['position'][0], o['position'][1]))
            if path == 'Information/TWishorb':
                self.orbs = c['UIText']['text']
            if path == 'Information/THeart':
                self.hearts = c['UIText']['text']
        p = self.p
        if p is None:
            self.dead = True; self.px = self.py = 0; self.pstate = '?'; self.hp = 0; return
        c = p['components']
        self.px, self.py = p['position']
        self.vy = c['Body']['velocity'][1]
        self.facing = 1 if p['scale'][0] > 0 else -1
        self.pstate = c['Animator']['state']
        self.grounded = c['Animator']['parameters'].get('Ground', True)
        self.hp = c['HealthManager']['currentHealth']
        self.dead = c['HealthManager']['dead'] or c['Controller']['isdead'] or not p.get('activeInHierarchy', True)
        self.attack_j = c['Controller']['AttackJ']
        self.use_attack = c['Controller']['UseAttack']
        self.power = c['PowerManager']['CurrentPower']

    def nearest(self, radius, d):
        best = None
        for e in self.enemies:
            dx = (e.x - self.px) * d
            if -0.5 < dx < radius and abs(e.y - self.py) < 2:
                if best is None or dx < (best.x - self.px) * d:
                    best = e
        return best


def show(b, n=10):
    """Prints the fighter and what is near her: a help while writing a plan."""
    s = b.state()
    print(f'[{b.t}] P {s.px:.2f},{s.py:.2f} {s.pstate} face {s.facing} ground {s.grounded} J{s.attack_j} use {s.use_attack} hp {s.hp}')
    for e in s.enemies:
        if abs(e.x - s.px) < n: print('   ', e.name, f'{e.x:.2f},{e.y:.2f}', e.hp)
    for it in s.items:
        if abs(it[1] - s.px) < n: print('   item', it)
