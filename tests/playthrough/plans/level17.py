"""level17 from the start through its portal, carefully."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level17', """\
# Level 17 from the start to its portal: J combos through the fortress's garrison (slimes, grunts,
# brawlers, gunners, the beam gunner, shooters, beetles, the zone warrior, frogs and the sapper);
# over the mine; the pitchfork tied to the turret struck down, which brings the turret down with it;
# the second pitchfork, whose fall shows an orb; the orb on the plank before the last pit; the seven
# orbs open the portal. Written by plans/level17.py.
""")
b.comment('a slime, a grunt and the gunner')
b.go(-4); b.fight(); b.go(2); b.fight(); b.go(6); b.fight(radius=10, xmax=18)
b.report('first three')
b.comment('over the first pit to the first checkpoint and its health')
b.go(14, fight=False); b.leap(18.0, 24.5); b.go(26.5); b.collect(); b.report('cp1')
b.comment('the beetle, the shooter, the brawler and the orb slime')
b.fight(radius=8); b.go(34); b.fight(radius=8); b.go(38); b.fight(radius=8); b.go(43); b.fight(radius=6)
b.report('region 1 done')
b.comment('a grunt; over the mine; the orb grunt')
b.go(47); b.fight(radius=6); b.report('grunt')
b.collect(); b.report('orb grunt')
b.comment('the checkpoint, the zone warrior, a frog and the beam gunner; the orb past them')
b.go(57.9); b.fight(radius=8); b.report('warden'); b.go(64); b.fight(radius=8); b.go(68); b.fight(radius=8, xmax=82)
b.collect(); b.report('before pit 2')
b.comment('over the second pit to the checkpoint and its health; the sapper and a grunt')
b.go(78, fight=False); b.leap(82.0, 88.5); b.go(90.9); b.collect(); b.report('cp3')
b.go(93); b.fight(radius=8); b.report('sapper'); b.go(100); b.fight(radius=6); b.report('grunt')
b.comment('the pitchfork tied to the turret: its fall brings the turret down')
b.go(103.5, fight=False); b.charge_to(900); b.face(1); b.shoot('fork of the turret'); b.report('fork 1')
b.comment('a slime by the wrecked turret')
b.go(108); b.fight(radius=6); b.collect(); b.report('slime')
b.go(112); b.fight(radius=6); b.collect(); b.report('slime 2')
b.comment('the orb beetle, the brawler, a shooter and a gunner')
b.go(116); b.fight(radius=6); b.collect(); b.report('beetle'); b.go(119); b.fight(radius=7); b.report('brute')
b.go(124); b.fight(radius=9, xmax=134); b.collect(); b.report('shooter, gunner')
b.comment("the second pitchfork: its fall shows an orb; the orb on the plank")
b.go(130, fight=False); b.charge_to(900); b.face(1); b.shoot('fork of the orb'); b.report('fork 2')
b.go(137.4, fight=False); b.wait(6); b.report('its orb')
b.down('D'); b.tap('Space'); b.wait(10); b.up('D'); b.land(); b.go(139.9, fight=False); b.wait(6); b.report('plank orb')
b.comment('off the plank, over the last pit to the checkpoint and its health')
b.go(142.5, fight=False); b.land(); b.leap(145.6, 152.5); b.go(154.9, fight=False); b.report('cp4')
b.comment('the last of the garrison: a slime, a grunt, a frog and a brawler')
b.go(156); b.fight(radius=7); b.go(161); b.fight(radius=8); b.go(166); b.fight(radius=9); b.report('garrison')
b.comment('into the portal')
b.go(175.9, fight=False); b.wait(120); b.report('portal')
b.save('level17_start_to_portal.input')
