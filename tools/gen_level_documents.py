#!/usr/bin/env python3
"""Writes the level documents of the world nodes under assets/Configs/GameLevel/. Run from the
repository root:

    python3 tools/gen_level_documents.py

Each node has the same 19 levels in the three modes (Normal, Hard, Hell), fought at rising monster
levels. Every sixth level is a boss level, level 8 an encounter with a built-in enemy team, and level 18
is the arena's level record (arena battles select it; its id is the arena scene).
"""
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "Configs" / "GameLevel"

NODES = [
    # id, stage number, display name, encounter team, music per mode
    ("GameLevel_001", 1, "Downtown", "EncounterTeam_001", ["BGM_Battle_01", "BGM_Battle_02", "BGM_Battle_03"]),
    ("GameLevel_002", 2, "Harbour", "EncounterTeam_002", ["BGM_Battle_02", "BGM_Battle_03", "BGM_Battle_03"]),
]
MODE_NAMES = ["Normal", "Hard", "Hell"]
LEVELS_PER_MODE = 19
ARENA_LEVEL = 18
ENCOUNTER_LEVEL = 8

DIALOG_START = [(0, "Stay close. Whatever took this district is still here."), (-1, "Radio: Signal lost...")]
DIALOG_END = [(1, "That was the last of them. Move on.")]


def dialog(tag, lines, indent):
    parts = "".join(f'{indent}  <Part PlayerID="{p}" dialog="{d}"/>\n' for p, d in lines)
    return f"{indent}<{tag}>\n{parts}{indent}</{tag}>\n"


def level_node(node, mode, index):
    node_id, stage, stage_name, team, _ = node
    battle_mode = 0
    title = f"{stage_name} {index + 1}"
    level_id = f"Level_{stage}_{index + 1:02d}"
    extra = ""
    if index == ARENA_LEVEL:
        level_id, title = "PVPMAP", "Arena"
    elif index == ENCOUNTER_LEVEL:
        battle_mode, extra = 2, f' enenyTeamID="{team}"'
    elif index % 6 == 5:
        battle_mode = 1
    depth = f' depth="{index % 3}"' if index % 2 == 0 else ""
    x = -300 + 35 * index
    y = 120 - 60 * (index % 4)
    monster_level = (stage - 1) * 20 + index + 1 + 10 * mode
    head = (f'<LevelNode index="{index}" id="{level_id}" name="{stage}-{index + 1}"{depth}'
            f' mapNodePosX="{x}" mapNodePosY="{y}" mode="{mode}" level="{monster_level}"'
            f' title="{title}" description="{MODE_NAMES[mode]} battle in {stage_name}."'
            f' battleMode="{battle_mode}"{extra}')
    indent = "    "
    if index == 0 and mode == 0:
        body = dialog("DialogStart", DIALOG_START, indent + "  ") + dialog("DialogEnd", DIALOG_END, indent + "  ")
        return f"{indent}{head}>\n{body}{indent}</LevelNode>\n"
    return f"{indent}{head}/>\n"


def document(node):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           "<!-- Written by tools/gen_level_documents.py. The tutorial battle is no level of a document:"
           " it is selected by index -1. -->\n",
           "<GameLevel>\n"]
    for mode in range(3):
        out.append(f'  <LevelMode mode="{mode}" bgm="{node[4][mode]}">\n')
        out.extend(level_node(node, mode, i) for i in range(LEVELS_PER_MODE))
        out.append("  </LevelMode>\n")
    out.append("</GameLevel>\n")
    return "".join(out)


if __name__ == "__main__":
    for node in NODES:
        (OUT / f"{node[0]}.xml").write_text(document(node))
