#!/usr/bin/env python3
"""Writes the development server's hero and weapon tables, tools/devserver/tables/Heroes.xml and
Weapons.xml: every playable hero, each with the weapon of its kind (hero kind n carries weapon kind n),
so that each one can be recruited and played through scripts/run.

A hero's table index is its kind + 1; the server sells the heroes in table order (the first is owned),
so the cheap early ones come first. Models and weapon models are the shipped documents under
assets/Models/NewCharacters and assets/Models/Weapons; bullet kinds are rows of assets/Configs/Bullet.xml.
The hero skills (HeroSkill.xml) already hold a record for every hero; the equipment and item tables are
shared by all heroes and stay as they are.

Run it again after changing a value here; the tables are committed with the script.
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tools" / "devserver" / "tables"

# kind, name, profession, hp, move speed, hit rate, critical chance, critical damage, dodge, equipment
# bonus, the description's text. Hit rate, critical chance and dodge are percent points; a critical hit
# deals the critical damage factor times the lower end of the hero's damage, so the factor is above 1.
HEROES = [
    (0, "Mike", "Assault", 1000, 4.5, 90, 12, 1.5, 5, 1.5, "Leads from the front."),
    (1, "Chris", "Assault", 1120, 4.5, 85, 10, 1.5, 5, 1.2, "Charges through a crowd."),
    (2, "Lili", "Support", 720, 5, 85, 8, 1.3, 12, 1, "Heals whoever she hits."),
    (3, "Vasily", "Sniper", 760, 4.5, 95, 20, 2, 5, 1, "Sets up a turret and picks targets."),
    (4, "Claire", "Demolition", 840, 4.5, 80, 10, 1.5, 8, 1, "Blows a room apart."),
    (5, "FireDragon", "Melee", 900, 5.5, 80, 20, 2, 15, 1, "Burns what his blades reach."),
    (6, "Zero", "Melee", 880, 5.5, 80, 18, 2, 15, 1, "Freezes what his blades reach."),
    (7, "Arnoud", "Demolition", 960, 4.5, 80, 10, 1.5, 5, 1, "Plants a mortar."),
    (8, "XJohnX", "Assault", 1040, 4, 90, 10, 1.5, 5, 1, "Burns a line through them."),
    (9, "Clint", "Gunslinger", 800, 5, 90, 15, 1.8, 10, 1, "Draws a second gun."),
    (10, "Eva", "Support", 760, 5, 85, 8, 1.3, 12, 1, "Spreads the virus."),
    (11, "Jason", "Assault", 1000, 4.5, 85, 10, 1.5, 5, 1, "Leaves mines behind."),
    (12, "Tanya", "Support", 840, 4.5, 85, 10, 1.5, 8, 1, "Calls in the fire."),
    (13, "Bourne", "Gunslinger", 800, 5, 90, 14, 1.8, 10, 1, "Empties both guns at once."),
    (14, "Rock", "Assault", 1200, 4, 80, 8, 1.5, 3, 1.2, "Shoulders through a crowd."),
    (15, "Wesker", "Sniper", 800, 5, 95, 22, 2, 8, 1, "Fans his shots."),
    (16, "Halbrecht", "Assault", 1080, 4.5, 85, 10, 1.5, 5, 1, "Freezes with a fist."),
    (17, "Shepard", "Demolition", 920, 4.5, 80, 10, 1.5, 5, 1, "Opens a black hole."),
]

# Shots per minute, rapid shots, interval between them; the damage of the first phase, its increase per
# level and its magazine; each next phase has 1.5 times the damage and one more step of increase.
SHOTGUN = dict(bullet=1, speed=30, range=8.5, hit=2, repel="0.5-1.5", effect=3, strength=4,
               extra={1: 5, 2: 0.25, 4: 7, 5: 9}, emit=0.1, deviation=(3, 0.5, 2, 15),
               damage=(10, 20), incr=1, ammo=6, reload=1.5, rate=60, rapid=1, interval=0)
MACHINEGUN = dict(bullet=1, speed=100, range=11, hit=0, repel="0.2-0.5", effect=3, strength=1, extra={},
                  emit=0, deviation=(2, 1, 1, 6), damage=(6, 9), incr=0.5, ammo=30, reload=2, rate=600,
                  rapid=1, interval=0)
SNIPER = dict(bullet=2, speed=100, range=20, hit=0, repel="1-2", effect=3, strength=3, extra={}, emit=0,
              deviation=(0, 1, 0, 0), damage=(60, 80), incr=4, ammo=5, reload=2, rate=60, rapid=1, interval=0)
PISTOL = dict(bullet=19, speed=40, range=10, hit=0, repel="0.2-0.5", effect=3, strength=1, extra={},
              emit=0.1, deviation=(0, 1, 0, 2), damage=(12, 16), incr=1, ammo=12, reload=1.2, rate=180,
              rapid=1, interval=0)
GRENADE = dict(bullet=3, speed=12, range=14, hit=1, repel="1-2-3", effect=5, strength=2, extra={}, emit=0.3,
               deviation=(0, 0, 0, 0), damage=(40, 50), incr=3, ammo=4, reload=2, rate=40, rapid=1, interval=0)
BLADE = dict(bullet=5, speed=10, range=8, hit=1, repel="0.5-1", effect=3, strength=2, extra={}, emit=0.2,
             deviation=(0, 1, 0, 0), damage=(15, 20), incr=1, ammo=0, reload=0, rate=120, rapid=1, interval=0)


def kind(base, **changes):
    row = dict(base)
    row.update(changes)
    return row


# weapon kind, name, model, icon, values.
WEAPONS = [
    (0, "Shotgun", "ShotGun_01", "icon_shotgun", SHOTGUN),
    (1, "Machinegun", "Machinegun2", "icon_machinegun", MACHINEGUN),
    # extra1: the share of the damage that heals the hero hit.
    (2, "Healing Pistol", "Pistol_Lili", "icon_pistol_lili", kind(PISTOL, bullet=34, speed=10, hit=1, extra={1: 0.3})),
    (3, "Sniper Rifle", "Sniper_03", "icon_sniper", SNIPER),
    (4, "Grenade Launcher", "Grenade_Claire", "icon_grenade_claire", GRENADE),
    (5, "Fire Blades", "Ninjia_Fire_03", "icon_blade_fire", kind(BLADE, bullet=13)),
    (6, "Ice Blades", "Ninjia_Ice_02", "icon_blade_ice", kind(BLADE, bullet=16)),
    (7, "Grenade", "Grenade_01", "icon_grenade", GRENADE),
    (8, "Laser", "Laser_02", "icon_laser", kind(SNIPER, bullet=7, range=16, damage=(20, 25), incr=1.5, ammo=20,
                                                rate=300, strength=1)),
    (9, "Magnum", "Magnum", "icon_magnum", kind(PISTOL, damage=(25, 30), incr=2, ammo=6, rate=90)),
    # extra1: the share added to the damage of the hit; extra2: for so many seconds.
    (10, "Virus Gun", "Virus_Eva", "icon_virus", kind(PISTOL, bullet=20, hit=1, extra={1: 0.2, 2: 3}, ammo=30,
                                                     rate=240)),
    (11, "Combat Shotgun", "ShotGun_02", "icon_shotgun2", kind(SHOTGUN, damage=(12, 22))),
    (12, "Heavy Machinegun", "Machinegun_Tanya", "icon_machinegun_tanya", kind(MACHINEGUN, ammo=50)),
    (13, "Twin Pistols", "Pistol_04", "icon_pistol", kind(PISTOL, rapid=3, interval=0.1)),
    (14, "Minigun", "Machinegun4", "icon_minigun", kind(MACHINEGUN, ammo=80, reload=3, damage=(5, 8))),
    # extra1: bullets a shot; extra2: the longest delay of one; extra3: degrees between them.
    (15, "Fan Rifle", "Sniper_Wesker", "icon_sniper_wesker", kind(SNIPER, extra={1: 3, 2: 0.2, 3: 10})),
    # extra1: the chance in percent that a hit freezes; extra2: seconds frozen.
    (16, "Frost Shotgun", "ShotGun_04", "icon_shotgun_frost", kind(SHOTGUN, extra={1: 20, 2: 2})),
    # extra1: blast radius; extra2: the decay's start; extra3: its share; extra4: bolt interval; extra5:
    # bolt life.
    (17, "Charge Launcher", "Grenade_Shepard", "icon_grenade_shepard",
     kind(GRENADE, repel="1-2", extra={1: 2, 2: 1, 3: 0.5, 4: 0.5, 5: 3}, damage=(50, 60))),
]
LEVEL_PER_PHASE = 10
PHASES = 3


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text if text else "0"


def heroes():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The development server's heroes, one of every kind; the first is the new player's hero.",
             "     Written by tools/gen_server_tables.py. -->", "<Heroes>"]
    for kind_, name, profession, hp, speed, hit, crit, crit_damage, dodge, bonus, text in HEROES:
        lines += [f'  <Hero index="{kind_ + 1}" characterType="{kind_}" weaponType="{kind_}" '
                  f'equipAdditionPercent="{number(bonus)}" name="{name}" profession="{profession}"',
                  f'        modelFileName="{name}" iconFileName="icon_{name.lower()}">',
                  f'    <Property hp="{hp}" moveSpeed="{number(speed)}" hitRate="{hit}" proCritical="{crit}" '
                  f'critDamage="{number(crit_damage)}" dodge="{dodge}"/>',
                  f'    <Description content="{text}"/>', "  </Hero>"]
    lines.append("</Heroes>")
    return "\n".join(lines) + "\n"


def weapons():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- The development server's weapons, one of every kind, {LEVEL_PER_PHASE} levels per phase.",
             "     Written by tools/gen_server_tables.py. -->", f'<Weapons levelPerPhase="{LEVEL_PER_PHASE}">']
    for type_, name, model, icon, w in WEAPONS:
        extra = "".join(f' extra{k}="{number(v)}"' for k, v in sorted(w["extra"].items()))
        start, recover, delta, most = w["deviation"]
        lines += [f'  <Weapon type="{type_}" name="{name}" modelFileName="{model}" iconFileName="{icon}">',
                  f'    <Bullet type="{w["bullet"]}" speed="{number(w["speed"])}" range="{number(w["range"])}" '
                  f'hitType="{w["hit"]}" repelDis="{w["repel"]}" repelTime="0.2" effectHitType="{w["effect"]}"',
                  f'            hitStrength="{w["strength"]}"{extra}/>',
                  f'    <Feature emitTimeInAnimation="{number(w["emit"])}" deviationStart="{start}" '
                  f'deviationRecoverTime="{number(recover)}" deviationDeltaAngle="{number(delta)}"',
                  f'             deviationMaxAngle="{number(most)}"/>', "    <UpgradePhase>"]
        low, high = w["damage"]
        for phase in range(PHASES):
            scale = 1.5 ** phase
            lines.append(f'      <Phase damage="{number(low * scale)}-{number(high * scale)}" '
                         f'damageIncr="{number(w["incr"] * (phase + 1))}" ammo="{w["ammo"]}" '
                         f'reload="{number(w["reload"])}" fireFrequence="{w["rate"]}" rapid="{w["rapid"]}" '
                         f'rapidInterval="{number(w["interval"])}"/>')
        lines += ["    </UpgradePhase>", "  </Weapon>"]
    lines.append("</Weapons>")
    return "\n".join(lines) + "\n"


def main():
    for model in {h[1] for h in HEROES}:
        assert (ROOT / "assets" / "Models" / "NewCharacters" / f"{model}.xml").exists(), model
    for w in WEAPONS:
        assert (ROOT / "assets" / "Models" / "Weapons" / f"{w[2]}.xml").exists(), w[2]
    (OUT / "Heroes.xml").write_text(heroes())
    (OUT / "Weapons.xml").write_text(weapons())


if __name__ == "__main__":
    main()
