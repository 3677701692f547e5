#!/usr/bin/env python3
"""Writes the hero model templates assets/Models/NewCharacters/<Hero>.xml, one per playable hero.

Every hero has the same regular parts: the root with its stub, controller and navigation agent; "Model"
with the hero's clips, its animation-event component,
the bone chains of both hands (the weapons hang on the props, Halbrecht's frost fist on the left hand)
and a body; the fire point, the voice lines ("AudioTalk"), the skill sound object ("AudioSkill") and the
named effects ("Effects"). What a hero's skill needs on top (clip events, attack volumes, effects, props,
placement points) is listed per hero below. Lengths are round numbers of seconds.

It also writes the heroes' part of the animation table (Configs/Animation.xml, "NewCharacterAnimation"):
a record per hero (and per second name) whose rows name that hero's clips, so that every clip kind the
hero states ask for is a row and every row a clip of the model.

Run it again after changing a value here; the documents are committed with the script.
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "Models" / "NewCharacters"
TABLE = ROOT / "assets" / "Configs" / "Animation.xml"

HEROES = ["Mike", "Chris", "Lili", "Vasily", "Claire", "FireDragon", "Zero", "Arnoud", "XJohnX", "Clint",
          "Eva", "Jason", "Tanya", "Bourne", "Rock", "Wesker", "Halbrecht", "Shepard"]

# clip kind -> (length, loops); "Back" is the knock-back, stretched to the repel's time when played.
CLIPS = [("Idle", 1, True), ("Show", 2, False), ("Hurt01", 0.4, False), ("Hurt02", 0.4, False),
         ("Reload", 1.5, False), ("Shift", 0.5, False), ("Shoting", 0.3, False), ("Death01", 1.5, False),
         ("Death02", 1.5, False), ("SeriousInjury", 1, False), ("Back", 0.5, False), ("Skill", 1.2, False),
         ("ReadyFire", 0.5, False), ("Lower_Body_Run_F", 0.8, True), ("Lower_Body_Run_B", 0.8, True),
         ("Lower_Body_Run_L", 0.8, True), ("Lower_Body_Run_R", 0.8, True)]
# The heroes whose legs have a clip of their own after a charge (the record's "Charge_Lower" row).
CHARGE_LOWER = {"Chris", "Rock"}

# The skill clip's length and events per hero (function, argument kind, argument, time).
SKILL = {
    # The bat swings once; its hit volumes are on from 0.3 s to 0.7 s.
    "Mike": (1.2, [(0.3, "AttackCollideEnable", "int", "2"), (0.7, "AttackCollideDisable", "int", "2")]),
    # The nova leaves the fist half-way through the cast.
    "Halbrecht": (1.5, [(0.6, "InvokeMethod", "string", "OnFrozen")]),
    # The mines go down as he crouches.
    "Jason": (1.0, [(0.5, "InvokeMethod", "string", "SetMine")]),
    "Vasily": (1.5, []),
    "Arnoud": (1.5, []),
    "Wesker": (1.2, []),
    "Bourne": (1.0, []),
    # The beam burns for a second: about five re-hits at the record's 0.2 s.
    "XJohnX": (1.5, [(0.3, "InvokeMethod", "string", "ChestLaserAttack"),
                     (1.3, "InvokeMethod", "string", "ChestLaserOver")]),
    "Claire": (1.2, [(0.5, "InvokeMethod", "string", "BigBangAttack")]),
    "Shepard": (1.2, [(0.6, "InvokeMethod", "string", "ShootBlackhole")]),
    "Zero": (1.2, [(0.5, "InvokeMethod", "string", "SummonDragonSkill")]),
    # Drawing the second pistol.
    "Clint": (1.0, []),
}

# Clips beyond the common ones, by their full names: (name, length, loops).
EXTRA_CLIPS = {
    # The legs' clip of the fatigue after a charge; Rock's charge ends with a clip of its own.
    "Chris": [("Chris_Charge_Lower", 0.5, False)],
    "Rock": [("Rock_Charge_Lower", 0.5, False), ("Skill03", 0.6, False)],
    # The three swings of the blades, and ShadowKill's three stages.
    "FireDragon": [(f"FireDragon_Shoting0{n}", 0.3, False) for n in (1, 2, 3)]
    + [("Ninja_Skill_A", 0.4, False), ("Ninja_Skill_B", 0.3, True), ("Ninja_Skill_C", 0.5, False)],
    "Zero": [(f"Zero_Shoting0{n}", 0.3, False) for n in (1, 2, 3)],
}
# Heroes with a second set of the common clips under another name (the two-gun phase).
SECOND_NAMES = {"Clint": "Clint2"}

HAND_CHAIN = ["Bip01", "Spine_00", "Bip01 Spine", "Spine_0", "Bip01 Spine1", "Bip01 Neck"]


def effect(name, kind="EffectParticleContinuous", extra=""):
    return [f'<Object name="{name}">', f"  <{kind}{extra}/>",
            '  <ParticleSystem loop="false" duration="0.5" startLifetime="0.5" playOnAwake="false"/>',
            "</Object>"]


def played_by_animation(name, length):
    return [f'<Object name="{name}">',
            f'  <Animation clip="{name}_Play" wrapMode="Once"><Clip name="{name}_Play" length="{length}"/></Animation>',
            "  <EffectPlayedByAnimation/>", "</Object>"]


def hit_volume(name, kind, position):
    return [f'<Object name="{name}" position="{position}">', f'  <AttackCollider type="{kind}"/>',
            '  <SphereCollider isTrigger="true" radius="0.5"/>', "</Object>"]


# Children below "Model", below the root and below "Effects", per hero.
MODEL_PARTS = {
    "Chris": hit_volume("Shoulder", "Dash", "0 1 0.6"),
    "Rock": hit_volume("Shoulder", "Dash", "0 1 0.6"),
}
ROOT_PARTS = {
    "Mike": ['<Object name="Baseball_bat">', "  <Object name=\"Avatar_Mike_L_Swing\">",
             *["    " + line for line in effect("Swing")], "  </Object>",
             *["  " + line for line in hit_volume("BatHit", "Bat", "0 0 0.8")], "</Object>"],
    "Eva": effect("Eva_Start"),
    "Bourne": effect("EffectSkillVolley") + effect("EffectSkillVolleyFireLeft", extra=' loop="false"')
    + effect("EffectSkillVolleyFireRight", extra=' loop="false"'),
    "Tanya": ['<Object name="EffectTalk" position="0 2.4 0">',
              *["  " + line for line in played_by_animation("EffectTalkAppear", 0.15)],
              *["  " + line for line in effect("EffectTalkContinued", extra=' loop="true"')],
              *["  " + line for line in played_by_animation("EffectTalkDisappear", 0.15)], "</Object>",
              '<Object name="SupermanFirepower">',
              '  <Object name="Firepower_Regional_Lock">', '    <EffectParticleContinuous loop="true"/>',
              '    <ParticleSystem loop="true" duration="1" startLifetime="0.5" playOnAwake="false"/>',
              "  </Object>",
              '  <Object name="Firepower_Bullet" position="0 10 0">',
              *["    " + line for line in effect("Trail", extra=' loop="true"')], "  </Object>", "</Object>"],
    "Vasily": ['<Object name="SkillEmplacementPointForward" position="0 0 2"/>',
               '<Object name="SkillEmplacementPointBack" position="0 0 -2"/>'],
    "Arnoud": ['<Object name="SkillEmplacementPointForward" position="0 0 2"/>',
               '<Object name="SkillEmplacementPointBack" position="0 0 -2"/>'],
    # Six points round him, one a line, so that a document with fewer is one edit away.
    "Wesker": ['<Object name="SkillBombPoint">',
               '  <Object name="Point01" position="0 0 2"/>',
               '  <Object name="Point02" position="1.7 0 1"/>',
               '  <Object name="Point03" position="1.7 0 -1"/>',
               '  <Object name="Point04" position="0 0 -2"/>',
               '  <Object name="Point05" position="-1.7 0 -1"/>',
               '  <Object name="Point06" position="-1.7 0 1"/>',
               "</Object>"],
    "Chris": ['<Object name="Chris_item"/>'] + effect("EffectSprint"),
    "Rock": effect("EffectSprint"),
    # The beam reaches 20 units at scale 1; its hit volume scales with it.
    "XJohnX": ['<Object name="ChestLaserPoint" position="0 1.3 0.4"/>',
               '<Object name="High-speed particle flow" position="0 1.3 0.4">',
               *["  " + line for line in effect("High-speed particle flow_01", extra=' loop="true"')],
               '  <Object name="BeamHit" position="0 0 10">', '    <AttackCollider type="Dash"/>',
               '    <BoxCollider isTrigger="true" size="1 1 20"/>', "  </Object>", "</Object>",
               '<Object name="High-speed particle flow_ju" position="0 1.3 0.4">',
               *["  " + line for line in effect("Glow", extra=' loop="true"')], "</Object>",
               '<Object name="High-speed particle flow_Attack">',
               *["  " + line for line in effect("Impact", extra=' loop="true"')], "</Object>"],
    "Zero": effect("flash"),
}
EFFECT_PARTS = {
    "Halbrecht": effect("Frost nova"),
    "FireDragon": effect("EffectShadowX") + played_by_animation("EffectShadowSwipe", 0.5)
    + effect("EffectShadowClosing"),
}


def bones(hero):
    """The spine to the neck, then each arm down to its prop (and, for the left arm, the bare hand)."""
    lines = []
    depth = 0
    for bone in HAND_CHAIN:
        lines.append("  " * depth + f'<Object name="{bone}">')
        depth += 1
    for side, prop in (("R", "Prop1"), ("L", "Prop2")):
        arm = [f"Bip01 {side} Clavicle", f"Bip01 {side} UpperArm", f"Bip01 {side} Forearm"]
        for i, bone in enumerate(arm):
            lines.append("  " * (depth + i) + f'<Object name="{bone}">')
        inner = "  " * (depth + len(arm))
        lines.append(inner + f'<Object name="Bip01 {prop}"/>')
        if side == "L":
            lines.append(inner + '<Object name="Bip01 L Hand"/>')
        for i in reversed(range(len(arm))):
            lines.append("  " * (depth + i) + "</Object>")
    for i in reversed(range(depth)):
        lines.append("  " * i + "</Object>")
    return lines


def clip_line(name, length, loops, events):
    wrap = ' wrapMode="Loop"' if loops else ""
    if not events:
        return [f'<Clip name="{name}" length="{length:g}"{wrap}/>']
    lines = [f'<Clip name="{name}" length="{length:g}"{wrap}>']
    for time, function, arg, value in events:
        lines.append(f'  <Event time="{time:g}" function="{function}" {arg}="{value}"/>')
    lines.append("</Clip>")
    return lines


def clip_lines(hero):
    lines = []
    for prefix in [hero] + ([SECOND_NAMES[hero]] if hero in SECOND_NAMES else []):
        for kind, length, loops in CLIPS:
            events = []
            if kind == "Skill":
                length, events = SKILL.get(hero, (length, []))
            lines += clip_line(f"{prefix}_{kind}", length, loops, events)
    for name, length, loops in EXTRA_CLIPS.get(hero, []):
        lines += clip_line(name, length, loops, [])
    return lines


def indent(lines, n):
    return ["  " * n + line for line in lines]


def document(hero):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           "<!-- Written by tools/gen_hero_models.py; edit the script, not this file. -->",
           f'<Object name="{hero}" layer="9">',
           "  <QelObjectStub/>",
           '  <CharacterController radius="0.5" height="1.8"/>',
           "  <NavAgent/>",
           '  <Object name="Model">',
           f'    <Animation clip="{hero}_Idle" wrapMode="Loop">']
    out += indent(clip_lines(hero), 3)
    out += ["    </Animation>", f'    <ExcuteAnimationEvent belong="@{hero}"/>']
    out += indent(bones(hero), 2)
    out += ['    <Object name="Body"><Renderer boundsCenter="0 0.9 0" boundsSize="0.8 1.8 0.8"/></Object>']
    out += indent(MODEL_PARTS.get(hero, []), 2)
    out += ["  </Object>",
            '  <Object name="FirePoint" position="0 1.2 0.6"/>',
            '  <Object name="AudioTalk"><AudioTalkManager/></Object>',
            '  <Object name="AudioSkill"/>']
    effects = EFFECT_PARTS.get(hero, [])
    if effects:
        out += ['  <Object name="Effects">'] + indent(effects, 2) + ["  </Object>"]
    else:
        out += ['  <Object name="Effects"/>']
    out += indent(ROOT_PARTS.get(hero, []), 1)
    out += ["</Object>"]
    return "\n".join(out) + "\n"


def record_rows(hero, prefix):
    """The rows of one record: a clip kind once, its count the numbered variants ("Hurt01", "Hurt02")."""
    rows = []
    for kind, _, _ in CLIPS:
        base = kind[:-2] if kind[-2:].isdigit() and kind[-2] == "0" else kind
        if rows and rows[-1][0] == base and base != kind:
            rows[-1][2] += 1
        else:
            rows.append([base, f"{prefix}_{base}", 1])
        if kind == "Skill" and hero in CHARGE_LOWER:
            rows.append(["Charge_Lower", f"{prefix}_Charge_Lower", 1])
    # A kind whose numbered variants are extra clips (the blades' three swings) counts those.
    extra = {name for name, _, _ in EXTRA_CLIPS.get(hero, [])}
    for row in rows:
        variants = sum(1 for n in range(1, 10) if f"{row[1]}0{n}" in extra)
        if variants > 1:
            row[2] = variants
    return rows


def animation_records():
    lines = ["  <NewCharacterAnimation>"]
    for hero in HEROES:
        for prefix in [hero] + ([SECOND_NAMES[hero]] if hero in SECOND_NAMES else []):
            lines.append(f'    <Character name="{prefix}">')
            lines += [f'      <Anim typeName="{kind}" fileName="{name}" count="{count}"/>'
                      for kind, name, count in record_rows(hero, prefix)]
            lines.append("    </Character>")
    lines.append("  </NewCharacterAnimation>")
    return "\n".join(lines) + "\n"


def write_animation_records():
    text = TABLE.read_text(encoding="utf-8")
    start = text.index("  <NewCharacterAnimation>")
    end = text.index("  </NewCharacterAnimation>\n") + len("  </NewCharacterAnimation>\n")
    TABLE.write_text(text[:start] + animation_records() + text[end:], encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for hero in HEROES:
        (OUT / f"{hero}.xml").write_text(document(hero), encoding="utf-8")
    write_animation_records()


if __name__ == "__main__":
    main()
