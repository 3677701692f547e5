#!/usr/bin/env python3
"""Writes the enemy model templates under assets/Models/Characters/Enemies/.

Every model the enemy table names gets one document: the root with stub, controller and agent; "Model"
with the clips of its animation record (the clip events that fire its attacks), the skeleton its hurt
clips mix on (and the hands a hero weapon hangs on), the melee volumes (Normal, Dash, Grab, Thud), its
muzzles and, for the DeadLight, the laser beam with its impact; "Shadow", "Effects" (the named effects
the kind plays) and "Audios". The kinds with a "_Purple" skin get that model too, the same frame under
the skin's name.

It also writes the animation record of each generated model (its key is the model name the enemy
table gives, which the "_Purple" skins share) into the enemy part of the animation tables: the shipped
one and the battle fixtures' one. Records of other models stay as they are.

The bosses carry their skill clips (the events that fire their moves: DrillOut, FrenzyBreak, EmitBall,
ThrowBall, FireBallShoot, TriggerFireShield, GasBallShoot, RoundShoot, RoundHomingShoot, EmitMiasma and
the spore boss's events), the effects their skills play, their fire and emit points, and for the cleaver
its fin, swim effects and the floor effect on its weapon bone.

The hand-made templates of the first level (Zombie, Zombie_Self_Destruchtion) are left alone.
Run it again after changing a value here; the documents are committed with the script.
"""
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "assets" / "Models" / "Characters" / "Enemies"
HAND_MADE = {"Zombie", "Zombie_Self_Destruchtion"}

# Skeletons by the bone the hurt clips mix from.
SPINE = "spine"          # Bip01/Bip01 Spine
PELVIS = "pelvis"        # Bip01/Bip01 Pelvis/Bip01 Spine
GUNMAN = "gunman"        # Bip01/Spine_00/Bip01 Spine, with both hands (the hero weapons hang there)
HERO = "hero"            # Bip01/Bip01 Spine and the gunman's hands
DUMMY_ALL = "dummy_all"  # Dummy_All/Bip01/Bip01 Pelvis/Bip01 Spine, on to the weapon's floor effect
DUMMY03 = "dummy03"      # Dummy03/Dummy02/Bip01/Bip01 Pelvis/Bip01 Spine


def ev(time, value):
    return {"time": time, "string": value}


MELEE_EVENTS = [{"time": 0.3, "function": "AttackCollideEnable", "int": 0},
                {"time": 0.5, "function": "AttackCollideDisable", "int": 0}]

# Muzzles are low, where the heroes' colliders are widest (their controllers are centred on the root and
# reach 0.9 up). Each model: (skeleton, controller radius and height, extra clips {name: (length, events)}, muzzles,
# effects, purple skin, comment, attack clips fire this event instead of the claw).
MODELS = {
    "Zombie_Nurse": dict(
        skeleton=SPINE, radius=0.4, height=1.7, purple=True,
        about="The spitter: three spit clips (aim, spit, recover) and the spit point at the mouth.",
        clips={"Attack_Special_01_A": (0.5, []), "Attack_Special_01_B": (0.3, []),
               "Attack_Special_01_C": (0.4, [])},
        muzzles={"SpitPoint": "0 0.4 0.4"}, effects=["Fire"]),
    "Zombie_Police_Pistol": dict(
        skeleton=GUNMAN, radius=0.45, height=1.8,
        about="The pistol policeman: a shooting clip and the gun hand.",
        clips={"Shoting": (0.6, [])}, effects=["Fire"]),
    "Zombie_Police_Shotgun": dict(
        skeleton=GUNMAN, radius=0.45, height=1.8,
        about="The shotgun policeman: a shooting clip and the gun hand.",
        clips={"Shoting": (0.8, [])}, effects=["Fire"]),
    "Zombie_Pestilence": dict(
        skeleton=PELVIS, radius=0.6, height=2.2, purple=True,
        about="The gas-bomb thrower: its throw clip fires a straight, a homing and a random bomb.",
        clips={"Attack_Special_01_A": (1.5, [ev(0.4, "EmitGasBomb"), ev(0.8, "EmitHomingGasBomb"),
                                            ev(1.2, "EmitRandomGasBomb")])},
        muzzles={"ShootPoint": "0 0.4 0.6"}, effects=["Fire"]),
    "Zombie_Cowboy": dict(
        skeleton=GUNMAN, radius=0.45, height=1.8, purple=True, shot="GunShoot",
        about="The revolver cowboy: each swing fires a shot, the aimed clip the sniper shot.",
        clips={"Attack_Special_01_A": (2.0, [ev(1.6, "SniperShoot")])},
        muzzles={"ShootPoint": "0.3 0.4 0.6"}, effects=["Fire", "Fire_02", "AttackIndicate"]),
    "DeadLight": dict(
        skeleton=PELVIS, radius=0.6, height=2.2, purple=True, shot="GunShoot",
        about="The laser gunner: each swing fires a volley; wind-up, beam and recover clips; the laser "
              "point and the beam (its Dash volume hits) with its impact.",
        clips={"Attack_Special_01_A": (0.8, []), "Attack_Special_01_B": (1.0, []),
               "Attack_Special_01_C": (0.6, [])},
        muzzles={"ShootPoint": "0 0.4 0.7", "LaserPoint": "0 0.4 0.5"}, effects=["Fire", "Attack", "Attack_02"],
        beam=True),
    "Butcher": dict(
        skeleton=PELVIS, radius=0.7, height=2.4, purple=True,
        about="The butcher boss: a double charge (each leg ends in the end clip) and a homing rush.",
        clips={"Charge_Ready": (0.6, []), "Charge_Run": (0.5, []), "Charge_End": (0.5, []),
               "Rush_Ready": (0.6, []), "Rush_Run": (0.6, []), "Rush_End": (0.5, [])},
        effects=["AttackIndicate", "Dash", "Fire", "Attack_02"]),
    "FatCook": dict(
        skeleton=PELVIS, radius=0.7, height=2.2, purple=True,
        about="The fat cook: a slam and a leap (crouch, rise, turn over at the top, fall) on a frame of its "
              "own; it summons the walkers and bombers of its room.",
        clips={"Leap_a": (0.6, []), "Leap_b": (0.5, []), "Leap_c": (0.3, []), "Leap_d": (0.5, [])},
        effects=["AttackIndicate", "Thud"]),
    "Hook": dict(
        skeleton=PELVIS, radius=0.6, height=2.2,
        about="The hook boss: a hooking charge with its indicator.",
        clips={"Hook_Ready": (0.6, []), "Hook_Run": (0.5, []), "Hook_End": (0.5, [])},
        effects=["AttackIndicate"]),
    "Wrestler": dict(
        skeleton=PELVIS, radius=0.6, height=2.2,
        about="The wrestler boss: a leap that lands in a thud, a grab charge and the gnaw of its catch.",
        clips={"Leap_Ready": (0.5, []), "Leap_Fly": (0.6, []), "Leap_Land": (0.5, []),
               "Grab_Ready": (0.5, []), "Grab_Run": (0.5, []), "Grab_End": (0.5, []), "Gnaw": (0.6, [])},
        effects=["AttackIndicate", "Power", "ThudIndicate", "Thud", "Dash"]),
    "Haoke": dict(
        skeleton=DUMMY03, radius=0.6, height=2.2, purple=True,
        about="The ice boss: a slide that throws an ice ball as it starts, and a stomp whose landing "
              "fires the ring of six.",
        clips={"Slide_Ready": (0.6, [ev(0.4, "ThrowBall")]), "Slide_Run": (0.5, []), "Slide_End": (0.4, []),
               "Stomp_Ready": (0.5, []), "Stomp_Fly": (0.6, []), "Stomp_Land": (0.6, [ev(0.1, "EmitBall")])},
        muzzles={"EmitPosition": "0 1 0.8"}, effects=["AttackIndicate", "Dash", "ThudIndicate", "Power"]),
    "Spore": dict(
        skeleton=PELVIS, radius=0.8, height=2.0, purple=True,
        about="The spore boss: the spike clip, the three teleport clips (the second hides it), the line "
              "volley (aim, two spores, recover) and the cross volley (aim, a fan of four).",
        clips={"Attack_Special_03": (1.0, [ev(0.5, "UseDiCi")]),
               "Attack_Special_04_A": (0.5, []), "Attack_Special_04_B": (0.5, [ev(0.4, "StartTeleport")]),
               "Attack_Special_04_C": (0.6, []),
               "Attack_Special_01_A": (0.4, []),
               "Attack_Special_01_B": (0.6, [ev(0.2, "ShootLineSpore"), ev(0.4, "ShootLineSpore")]),
               "Attack_Special_01_C": (0.4, []),
               "Attack_Special_02_A": (0.4, []), "Attack_Special_02_B": (0.6, [ev(0.3, "ShootCrossSpore")])},
        muzzles={"ShootPoint": "0 0.4 1"}, effects=["Attack"]),
    "GuterTrennung": dict(
        skeleton=DUMMY_ALL, radius=0.7, height=2.4,
        about="The cleaver boss: start and stop clips of its chase, charges to and fro, three spins (the "
              "end clip breaks the frenzy), a bouncing charge and an underground swim; the fin shown while "
              "it swims, the swim effects and the floor effect on its weapon bone.",
        clips={"StartMove": (0.4, []), "StopMove": (0.4, []),
               "Cleave_Ready": (0.6, []), "Cleave_Run": (0.5, []), "Cleave_End": (0.5, []),
               "Spin_Ready": (0.5, []), "Spin": (0.6, []), "Spin_End": (0.6, [ev(0.3, "FrenzyBreak")]),
               "Bounce_Ready": (0.5, []), "Bounce_Run": (0.5, []), "Bounce_End": (0.5, []),
               "Dive": (0.5, []), "Swim": (0.5, []), "Surface": (0.6, [])},
        effects=["AttackIndicate", "Dash", "Burn", "Thud", "Fire", "Fire_02"], fin=True),
    "Blaze": dict(
        skeleton=PELVIS, radius=0.6, height=2.2, purple=True,
        about="The fire boss: the shield clip (it raises the ring), the fireball volley and the three clips "
              "of the flame sweep; the fireball point and the flame with its particles.",
        clips={"Attack_Special_01_A": (1.0, [ev(0.6, "TriggerFireShield")]),
               "Attack_Special_02_A": (0.8, [ev(0.4, "FireBallShoot")]),
               "Attack_Special_03_A": (0.6, []), "Attack_Special_03_B": (1.0, []),
               "Attack_Special_03_C": (0.5, [])},
        muzzles={"FireBallPoint": "0 0.4 0.8"}, effects=["Burn", "AttackIndicate", "Power", "Fire"],
        flame=True),
    "PestilenceJar": dict(
        skeleton=PELVIS, radius=0.7, height=2.2, purple=True,
        about="The jar boss: the miasma clip, the gas-ball clip and the ring clip (a straight ring, then a "
              "homing one).",
        clips={"Attack_Special_01_A": (1.2, [ev(0.6, "EmitMiasma")]),
               "Attack_Special_02_A": (1.0, [ev(0.3, "GasBallShoot"), ev(0.6, "GasBallShoot")]),
               "Attack_Special_03_A": (1.4, [ev(0.4, "RoundShoot"), ev(1.0, "RoundHomingShoot")])},
        muzzles={"ShootPoint": "0 0.4 0.8", "EmitPosition": "0 1 0.8"}, effects=["Fire"]),
    "Goblin_Gold": dict(
        skeleton=SPINE, radius=0.35, height=1.2,
        about="The treasure runner: its run and idle clips, and the two vanish clips (the first ends "
              "in the event that starts the second).",
        clips={"Forward": (0.6, []), "Disappear_Ready": (0.8, [{"time": 0.8, "function": "InvokeMethod",
                                                                "string": "DisaapearAnimationPartIFinished"}]),
               "Disappear_Process": (1.0, [])},
        effects=["Clown_disappear"]),
    "Zombie_Eva": dict(
        skeleton=HERO, radius=0.45, height=1.8,
        about="The zombie Eva: shooting and pollution clips, the hands her pistol hangs on, the start "
              "effect of her pollution.",
        clips={"Shoting": (0.4, []), "Skill": (1.5, [])}, extra_children=["Eva_Start"]),
    "Zombie_Shepard": dict(
        skeleton=HERO, radius=0.45, height=1.8,
        about="The zombie Shepard: shooting and black-hole clips (the second fires the hole), the hands "
              "his grenade gun hangs on, the skill's sound.",
        clips={"Shoting": (0.6, []), "Skill": (1.2, [ev(0.6, "ShootBlackhole")])}, audio_skill=True),
}

COMMON_CLIPS = [("Idle", 1.0, "Loop"), ("Move", 1.0, "Loop"), ("Attack01", 0.8, None), ("Attack02", 0.8, None),
                ("Attack03", 1.0, None), ("Hurt01", 0.4, None), ("Hurt02", 0.4, None), ("Hurt03", 0.5, None),
                ("Death", 1.5, None), ("DeathViolent", 1.2, None), ("Appear", 1.0, None),
                ("Explode", 0.5, None)]


def event_xml(e):
    attrs = [f'time="{e["time"]:g}"', f'function="{e.get("function", "InvokeMethod")}"']
    if "int" in e:
        attrs.append(f'int="{e["int"]}"')
    if "string" in e:
        attrs.append(f'string="{e["string"]}"')
    return f'<Event {" ".join(attrs)}/>'


def clip_xml(name, length, events, wrap=None, indent="      "):
    head = f'{indent}<Clip name="{name}" length="{length:g}"' + (f' wrapMode="{wrap}"' if wrap else "")
    if not events:
        return [head + "/>"]
    return [head + ">"] + [indent + "  " + event_xml(e) for e in events] + [indent + "</Clip>"]


def nest(names, indent, leaf_children=()):
    """Objects nested one in the other; the last holds leaf_children (already indented lines)."""
    lines = []
    for depth, n in enumerate(names):
        lines.append(f'{indent}{"  " * depth}<Object name="{n}">')
    inner = indent + "  " * len(names)
    lines += [inner + c for c in leaf_children]
    for depth in reversed(range(len(names))):
        lines.append(f'{indent}{"  " * depth}</Object>')
    return lines


def arms(indent):
    """The gunman's chain from the spine to both hand props."""
    chain = ["Spine_00", "Bip01 Spine", "Spine_0", "Bip01 Spine1", "Bip01 Neck"]
    lines = []
    for depth, n in enumerate(chain):
        lines.append(f'{indent}{"  " * depth}<Object name="{n}">')
    inner = indent + "  " * len(chain)
    for side, prop in (("L", "Bip01 Prop2"), ("R", "Bip01 Prop1")):
        lines += nest([f"Bip01 {side} Clavicle", f"Bip01 {side} UpperArm", f"Bip01 {side} Forearm"], inner,
                      [f'<Object name="{prop}"/>'])
    for depth in reversed(range(len(chain))):
        lines.append(f'{indent}{"  " * depth}</Object>')
    return lines


def skeleton(kind, indent):
    if kind == SPINE:
        return nest(["Bip01"], indent, ['<Object name="Bip01 Spine"/>'])
    if kind == PELVIS:
        return nest(["Bip01", "Bip01 Pelvis"], indent, ['<Object name="Bip01 Spine"/>'])
    if kind == DUMMY_ALL:
        chain = ["Dummy_All", "Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck",
                 "Bip01 R Clavicle", "Bip01 R UpperArm", "Bip01 R Forearm", "Bip01 R Hand", "Bip01 Prop1",
                 "Weapon_Dummy_All", "Weapon_Bone03", "Fin_Bone03"]
        return nest(chain, indent, ['<Object name="floor" active="false"/>'])
    if kind == DUMMY03:
        return nest(["Dummy03", "Dummy02", "Bip01", "Bip01 Pelvis"], indent, ['<Object name="Bip01 Spine"/>'])
    lines = [f'{indent}<Object name="Bip01">']
    if kind == HERO:
        lines.append(f'{indent}  <Object name="Bip01 Spine"/>')
    lines += arms(indent + "  ")
    lines.append(f"{indent}</Object>")
    return lines


def volume(name, kind, position, radius, indent):
    return [f'{indent}<Object name="{name}" position="{position}">',
            f'{indent}  <AttackCollider type="{kind}"/>',
            f'{indent}  <SphereCollider isTrigger="true" radius="{radius:g}"/>',
            f"{indent}</Object>"]


def effect(name, indent):
    return [f'{indent}<Object name="{name}">',
            f'{indent}  <EffectParticleContinuous loop="false" enableEmission="false"/>',
            f"{indent}</Object>"]


def document(name, kind, skin=None):
    title = name if skin is None else name + skin
    about = kind["about"] + (" Purple skin." if skin else "")
    shot = kind.get("shot")
    attack_events = [ev(0.3, shot)] if shot else MELEE_EVENTS
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by tools/gen_enemy_models.py; edit the script, not this file."]
    lines += ["     " + line for line in textwrap.wrap(about, 100)]
    lines[-1] += " -->"
    lines += [
             f'<Object name="{title}" layer="11">',
             "  <QelObjectStub/>",
             f'  <CharacterController radius="{kind["radius"]:g}" height="{kind["height"]:g}"/>',
             "  <NavAgent/>",
             '  <Object name="Model">',
             '    <Animation clip="Idle" wrapMode="Loop">']
    for clip, length, wrap in COMMON_CLIPS:
        lines += clip_xml(clip, length, attack_events if clip.startswith("Attack0") else [], wrap)
    for clip, (length, events) in kind["clips"].items():
        lines += clip_xml(clip, length, events)
    lines += ["    </Animation>", f'    <ExcuteAnimationEvent belong="@{title}"/>']
    lines += skeleton(kind["skeleton"], "    ")
    height = kind["height"]
    lines.append(f'    <Object name="Body"><Renderer boundsCenter="0 {height / 2:g} 0" '
                 f'boundsSize="{kind["radius"] * 2:g} {height:g} {kind["radius"] * 2:g}"/></Object>')
    reach = kind["radius"] + 0.2
    lines += volume("Claw", "Normal", f"0 1 {reach:g}", 0.4, "    ")
    if not kind.get("beam"):  # the DeadLight's Dash volume is its beam
        lines += volume("Tail", "Dash", f"0 1 {reach - 0.2:g}", 0.4, "    ")
    lines += volume("Grip", "Grab", f"0 1 {reach:g}", 0.5, "    ")
    lines += volume("Stomp", "Thud", "0 0.2 0", kind["radius"] + 1.0, "    ")
    for muzzle, position in kind.get("muzzles", {}).items():
        lines.append(f'    <Object name="{muzzle}" position="{position}"/>')
    if kind.get("beam"):
        tag = "Z" if skin else "G"
        # The beam starts a little ahead of the laser point; its length is 12 at scale 1.
        lines += [f'    <Object name="DeathLight_Attack_2_{tag}_Bullet" position="0 0.4 1" active="false">',
                  '      <AttackCollider type="Dash"/>',
                  '      <BoxCollider isTrigger="true" center="0 0 6" size="0.6 0.6 12"/>',
                  "    </Object>",
                  f'    <Object name="DeathLight_Attack_2_{tag}_Attack" active="false"/>']
    for child in kind.get("extra_children", []):
        lines += [f'    <Object name="{child}" active="false">',
                  '      <EffectParticleContinuous loop="false" enableEmission="false"/>',
                  "    </Object>"]
    if kind.get("audio_skill"):
        lines.append('    <Object name="AudioSkill"/>')
    if kind.get("fin"):
        lines.append('    <Object name="Fin" position="0 0.3 0" active="false"/>')
        for swim in ("SwimEffectStart", "SwimEffectEnd"):
            lines += [f'    <Object name="{swim}">', '      <Object name="Splash">',
                      '        <EffectParticleContinuous loop="false" enableEmission="false"/>',
                      "      </Object>", "    </Object>"]
    lines += ["  </Object>", '  <Object name="Shadow"/>', '  <Object name="Effects">',
              '    <Object name="Blood" active="false"/>', '    <Object name="Hit" active="false"/>',
              '    <Object name="DeadBlood" active="false"/>']
    for e in kind.get("effects", []):
        lines += effect(e, "    ")
    if kind.get("flame"):
        # The flame reaches 8 units at scale 1; its particles' lifetime shortens it at walls.
        lines += ['    <Object name="Fire_02" position="0 1 0.8">',
                  '      <EffectParticleContinuous loop="true" enableEmission="false"/>',
                  '      <Object name="Flame">',
                  '        <ParticleSystem loop="true" duration="1" startLifetime="0.8" playOnAwake="false"/>',
                  "      </Object>", "    </Object>"]
    lines += ["  </Object>", '  <Object name="Audios"/>', "</Object>", ""]
    return title, "\n".join(lines)


# Skins of the hand-made models.
HAND_MADE_PURPLE = {
    "Zombie": dict(skeleton=PELVIS, radius=0.4, height=1.8, clips={},
                   about="The walker, also worn by the heavier zombie kinds."),
    "Zombie_Self_Destruchtion": dict(skeleton=PELVIS, radius=0.4, height=1.7, clips={}, effects=["Burn"],
                                     about="The bomber that bursts next to its target."),
}


TABLES = [Path(__file__).resolve().parent.parent / "assets" / "Configs" / "Animation.xml",
          Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "battle" / "Animation.xml"]


def animation_record(name, kind):
    anims = [("Idle", "Idle", 1), ("Move", "Move", 1), ("Attack", "Attack", 3), ("Hurt", "Hurt", 3),
             ("Death", "Death", 1), ("DeathViolent", "DeathViolent", 1), ("Appear", "Appear", 1),
             ("Explode", "Explode", 1)]
    anims += [(clip, clip, 1) for clip in kind["clips"]]
    lines = [f'    <Enemy name="{name}">']
    lines += [f'      <Anim typeName="{t}" fileName="{f}" count="{c}"/>' for t, f, c in anims]
    lines.append("    </Enemy>")
    return "\n".join(lines)


def write_animation_records(table):
    text = table.read_text(encoding="utf-8")
    for name in MODELS:
        start = text.find(f'    <Enemy name="{name}">')
        if start != -1:
            end = text.index("</Enemy>", start) + len("</Enemy>\n")
            text = text[:start] + text[end:]
    records = "\n".join(animation_record(name, kind) for name, kind in MODELS.items())
    at = text.index("  </EnemyAnimation>")
    table.write_text(text[:at] + records + "\n" + text[at:], encoding="utf-8")


def main():
    ROOT.mkdir(parents=True, exist_ok=True)
    written = []
    for name, kind in MODELS.items():
        for skin in [None] + (["_Purple"] if kind.get("purple") else []):
            title, text = document(name, kind, skin)
            (ROOT / f"{title}.xml").write_text(text, encoding="utf-8")
            written.append(title)
    for name, kind in HAND_MADE_PURPLE.items():
        title, text = document(name, kind, "_Purple")
        (ROOT / f"{title}.xml").write_text(text, encoding="utf-8")
        written.append(title)
    for table in TABLES:
        write_animation_records(table)
    print(f"{len(written)} enemy models written to {ROOT}; animation records in {len(TABLES)} tables")


if __name__ == "__main__":
    main()
