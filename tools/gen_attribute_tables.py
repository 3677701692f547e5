#!/usr/bin/env python3
"""Writes the two attribute table fixtures: every elite special attribute (32 kinds) and every team
talent (25 kinds) with the ten evolutions, and the development server's copies of them. Run from the
repository root:

    python3 tools/gen_attribute_tables.py

The values are plausible game data; the tests read a few of them back. The development server's copies
differ only where DEV_TALENTS and DEV_EVOLVES say.
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "fixtures" / "data"
DEV_OUT = ROOT / "tools" / "devserver" / "tables"

# index, name, parameters in reading order, effect (type, bufferCount) pairs
SPECIAL_ATTRIBUTES = [
    (1, "Reinforcement", [("damage", "0.3")], [(0, 1), (23, 2)]),
    (2, "Mania", [("proCrit", "20"), ("critDamage", "0.5")], [(1, 1)]),
    (3, "Rapid", [("attFrequency", "1.5"), ("addMoveSpeedPercent", "0.2")], [(2, 1)]),
    (4, "Dodge", [("proDodge", "25")], [(3, 1), (26, 2)]),
    (5, "Decay", [("reduceHpPercent", "0.02"), ("frequency", "1")], [(4, 1)]),
    (6, "Harden", [("reduceDamage", "0.3")], [(5, 1)]),
    (7, "Rifrigerate", [("reduceSpeed", "0.4"), ("probability", "100"), ("frozenTime", "2")], [(6, 1), (24, 1)]),
    (8, "Electric", [("probability", "30"), ("reduceDamage", "0.1")], [(7, 2)]),
    (9, "Variation", [("damage", "0.5"), ("attFrequency", "1.2"), ("addMoveSpeedPercent", "0.3")], []),
    (10, "Hellfire", [("frequency", "6")], [(28, 1)]),
    (11, "Strengthen", [("hpMax", "1")], []),
    (12, "Endure", [("probability", "15"), ("duration", "3")], [(10, 1)]),
    (13, "DeadSpawnBomb", [("probability", "100")], [(9, 3)]),
    (14, "Bloodsucking",
     [("addSpeedPercent", "0.1"), ("damage", "0.1"), ("duration", "5"), ("accumulate", "5")], [(18, 1)]),
    (15, "RangeWeaken", [("reduceDamage", "0.5")], [(19, 1)]),
    (16, "Territory", [("critDamage", "0.5"), ("normalDamage", "0.8")], [(20, 1)]),
    (17, "StrickBack", [("bombDamage", "50"), ("frozenTime", "1.5"), ("probability", "20")], [(21, 4)]),
    (18, "InvalidSkill", [], [(22, 1)]),
    (19, "PoisonClaw", [("probability", "25"), ("duration", "4"), ("damage", "0.01-0.03")], [(23, 1)]),
    (20, "Exacerbate", [("probability", "20"), ("duration", "5"), ("damage", "1.2-1.5")], [(24, 1)]),
    (21, "Knell", [("probability", "10")], [(25, 1)]),
    (22, "Elegy", [("frequency", "10"), ("hp", "0.1")], [(26, 1)]),
    (23, "Vampire", [], [(11, 2)]),
    (24, "Grind", [("reduceAtt", "0.2"), ("reduceMoveSpeed", "0.3"), ("duration", "3")], [(27, 1)]),
    (25, "Split", [("hp", "0.5"), ("newHp", "0.3")], []),
    (26, "Tornado", [("attFrequency", "2"), ("damage", "20-30")], [(12, 3)]),
    (27, "God", [("frequency", "12"), ("duration", "3")], [(16, 1)]),
    (28, "PusBlood",
     [("frequency", "8"), ("damage", "0.2"), ("poisonDuration", "3"), ("poisonFrequency", "1")], [(13, 5)]),
    (29, "Bomb", [("frequency", "8"), ("damage", "0.5")], [(14, 5)]),
    (30, "LiquidNitrogen", [("frequency", "8"), ("damage", "0.3"), ("frozenTime", "2")], [(15, 5)]),
    (31, "Summon",
     [("frequency", "15"), ("zombie", "6"), ("zombieBomb", "2"), ("addSpeedPercent", "0.1")], []),
    (32, "LifeLink", [], [(17, 1)]),
]

# index, name, attributes (lists hold one value per talent level, five levels)
TALENTS = [
    (0, "Reinforcement", [("damage", "0.05,0.1,0.15,0.2,0.25")]),
    (1, "UrgentTreatment", [("hpPercent", "0.01,0.02,0.03,0.04,0.05"), ("frequency", "5")]),
    (2, "SpecialTraining", [("hpMaxPercent", "0.05,0.1,0.15,0.2,0.25")]),
    (3, "Armsmaster", [("clipPercent", "0.1,0.2,0.3,0.4,0.5"), ("cdPercent", "0.05,0.1,0.15,0.2,0.25")]),
    (4, "Biobomb", [("proBomb", "2,4,6,8,10")]),
    (5, "LinkedLives", [("proShareDamage", "5,10,15,20,25")]),
    (6, "LivingCells", [("proResHp", "2,4,6,8,10"), ("resHpPercent", "0.1")]),
    (7, "Mania", [("proCrit", "2,4,6,8,10"), ("critDamagePercent", "0.1,0.2,0.3,0.4,0.5")]),
    (8, "VolatileBomb", [("proBomb", "1,2,3,4,5"), ("stunTime", "1,1.5,2,2.5,3")]),
    (9, "ForceField", [("proReduceDamage", "5,10,15,20,25"), ("reduceDamagePercent", "0.5")]),
    (10, "Prayer", [("reduceDamagePercent", "0.02,0.04,0.06,0.08,0.1")]),
    (11, "ProlongedFirepower", [("skillEmplacementTimePercent", "0.1,0.2,0.3,0.4,0.5")]),
    (12, "Nanotech", [("reduceDebuffPercent", "0.1,0.2,0.3,0.4,0.5")]),
    (13, "SealingTechnique", [("proCd", "5,10,15,20,25")]),
    (14, "Stun", [("proStun", "2,4,6,8,10"), ("stunTime", "1")]),
    (15, "Freeze",
     [("proReduceMoveSpeedAndAttack", "3,6,9,12,15"), ("reduceMoveSpeedAndAttackPercent", "0.3"),
      ("time", "2")]),
    (16, "Splash", [("probability", "5,10,15,20,25")]),
    (17, "ShadowWalk", [("proDodge", "2,4,6,8,10")]),
    (18, "AimedShot", [("proIgnoreDefence", "3,6,9,12,15")]),
    (19, "Resolve", [("attackPercent", "0.01,0.02,0.03,0.04,0.05"), ("hpReducePercent", "0.1")]),
    (20, "Resurrection", [("proAvoidDead", "10,20,30,40,50"), ("resHpPercent", "0.3")]),
    (21, "RelentlessRage", [("attackPercent", "0.01,0.02,0.03,0.04,0.05"), ("proCrit", "0.01,0.02,0.03,0.04,0.05")]),
    (22, "Vampire", [("proResHp", "5,10,15,20,25"), ("resHpPercent", "0.2")]),
    (23, "Cooling", [("proNoCd", "5,10,15,20,25")]),
    (24, "Executioner", [("probability", "5,10,15,20,25"), ("critTimes", "3")]),
]

# index, name, probability, percent, time (single values serve every level)
EVOLVES = [
    (0, "Broken", "1.5,3,4.5", "0.2", "0"),
    (1, "Weak", "2.5", "0.1", "3"),
    (2, "MagneticField", "1,2,3", "0.5", "4"),
    (3, "EndBattle", "100", "0.1,0.2,0.3", "0"),
    (4, "StrikeBack", "2,4,6", "0.5", "0"),
    (5, "Stealth", "10,20,30", "0", "2"),
    (6, "Shortsightedness", "5", "0.2", "3"),
    (7, "Thorns", "5,10,15", "0.1", "0"),
    (8, "Dumdum", "3", "0.3", "0"),
    (9, "Blessed", "1,2,3", "0.5", "5"),
]

# The development server's values where they differ, by name. Mania and ShadowWalk multiply the crit and
# dodge chances by (1 + value) in whole numbers, so 1 doubles them; EndBattle's first probability is the
# share of max hp in percent at or below which it fires.
DEV_TALENTS = {"Mania": {"proCrit": "1,1,1,1,1"}, "ShadowWalk": {"proDodge": "1,1,1,1,1"}}
DEV_EVOLVES = {"EndBattle": {"probability": "30"}}


def effects(pairs, indent):
    return "".join(f'{indent}<SpecialEffect type="{t}" bufferCount="{n}"/>\n' for t, n in pairs)


def attribute(head, params, pairs, indent):
    attrs = head + "".join(f' {k}="{v}"' for k, v in params)
    if not pairs:
        return f"{indent}<Attribute{attrs}/>\n"
    return f"{indent}<Attribute{attrs}>\n{effects(pairs, indent + '  ')}{indent}</Attribute>\n"


def special_attributes():
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           "<!-- Written by tools/gen_attribute_tables.py. -->\n", "<SpecialAttributes>\n"]
    for index, name, params, pairs in SPECIAL_ATTRIBUTES:
        head = (f' index="{index}" name="{name}" effectFileName="SpecialAttribute/{name}"'
                f' description="Elite {name}"')
        out.append(attribute(head, params, pairs, "  "))
    out.append("</SpecialAttributes>\n")
    return "".join(out)


def team_attributes(dev=False):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           "<!-- Written by tools/gen_attribute_tables.py. -->\n", "<TeamSpecialAttribute>\n", "  <Talent>\n"]
    for index, name, params in TALENTS:
        if dev:
            params = [(k, DEV_TALENTS.get(name, {}).get(k, v)) for k, v in params]
        head = f' index="{index}" name="{name}" iconFileName="talent_{index:02d}" description="Talent {name}"'
        pairs = [(16, 1)] if name == "RelentlessRage" else []
        out.append(attribute(head, params, pairs, "    "))
    out.append("  </Talent>\n  <Evolve>\n")
    for index, name, probability, percent, time in EVOLVES:
        if dev:
            probability = DEV_EVOLVES.get(name, {}).get("probability", probability)
        head = (f' name="{name}" iconFileName="evolve_{index:02d}" index="{index}" probability="{probability}"'
                f' percent="{percent}" time="{time}" description="Evolution {name}"')
        out.append(attribute(head, [], [], "    "))
    out.append("  </Evolve>\n</TeamSpecialAttribute>\n")
    return "".join(out)


if __name__ == "__main__":
    (OUT / "SpecialAttributes.xml").write_text(special_attributes())
    (OUT / "TeamSpecialAttributes.xml").write_text(team_attributes())
    (DEV_OUT / "SpecialAttributes.xml").write_text(special_attributes())
    (DEV_OUT / "TeamSpecialAttributes.xml").write_text(team_attributes(dev=True))
