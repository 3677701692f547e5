#!/usr/bin/env python3
"""Writes the level documents of the world nodes under assets/Configs/GameLevel/, and the scene of the
new player's tutorial battle "NEW MAP" with its spawn information. Run from the repository root:

    python3 tools/gen_level_documents.py

Each node has the same 19 levels in the three modes (Normal, Hard, Hell), fought at rising monster
levels. Every sixth level is a boss level, level 8 an encounter with a built-in enemy team, and level 18
is the arena's level record (arena battles select it; its id is the arena scene).
"""
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "Configs" / "GameLevel"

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


# The tutorial battle: one walled room, the squad at its south end and two story points. The first
# waits in the middle of the room, so the squad has to walk (the move lesson) before it wakes (the fire
# lesson); its walkers come on long enough for the skill lesson 5 s after the fire lesson. The second
# comes once the first is done and ends the battle.
TUTORIAL_SCENE = "NEW MAP"
TUTORIAL_POINTS = [
    # position, trigger distance, seconds between ticks, per tick, story step, waves: (wait, enemies)
    ((0, 0, 14), 8, 1, 2, 0, [(0, [(0, 24)])]),
    ((0, 0, 24), -1, 1, 2, 1, [(0, [(0, 12), (1, 4)])]),
]


def tutorial_scene():
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/gen_level_documents.py. The new player's tutorial battle: one room on a 40 x 40
     floor. Its spawn information Configs/SpwanInfos/{TUTORIAL_SCENE}_si.xml replaces the chain of main
     points at the battle start; the lessons come with the battle HUD. -->
<Scene>
  <!-- The pools wake first: they size the enemy pools from the chain the controller then runs. -->
  <Object name="BattleBufferManager"><BattleBufferManager/></Object>

  <!-- Camera rig: the controller moves "Main Camera", shakes "Model" and aims at "CameraPoint". -->
  <Object name="Main Camera" position="0 17 -10.7">
    <Object name="Model">
      <Camera fieldOfView="40" farClipPlane="200"/>
      <Animator defaultState="Still">
        <State name="Still" length="0" loop="true"/>
        <State name="Quake0" length="0.3"/>
        <State name="Quake1" length="0.5"/>
        <State name="Quake2" length="0.8"/>
        <State name="Quake3" length="1.2"/>
        <Transition from="Any" to="Quake0" trigger="quake" int="quakeId" equals="0"/>
        <Transition from="Any" to="Quake1" trigger="quake" int="quakeId" equals="1"/>
        <Transition from="Any" to="Quake2" trigger="quake" int="quakeId" equals="2"/>
        <Transition from="Any" to="Quake3" trigger="quake" int="quakeId" equals="3"/>
      </Animator>
      <Object name="CameraPoint"/>
    </Object>
  </Object>

  <!-- The ground: the cell grid, the tiled floor with its walkable surface and the walls. -->
  <Object name="Level">
    <Object name="Grid"><GameScene basePosition="-20 0 -6"/></Object>
    <Object name="Floor" position="-20 0 -6" layer="27">
      <Renderer boundsCenter="20 0 20" boundsSize="40 0.1 40"/>
      <GameBuildingCell textureSize="512 512" textureFrame="0 0 256 256" cellCountX="40" cellCountY="40"/>
      <NavSurface center="20 -0.5 20" size="40 1 40"/>
    </Object>
    <Object name="Walls" layer="18">
      <Object name="WallSouth" position="0 1.5 -6.5"><BoxCollider size="41 3 1"/><NavObstacle size="41 3 1"/></Object>
      <Object name="WallNorth" position="0 1.5 34.5"><BoxCollider size="41 3 1"/><NavObstacle size="41 3 1"/></Object>
      <Object name="WallWest" position="-20.5 1.5 14"><BoxCollider size="1 3 42"/><NavObstacle size="1 3 42"/></Object>
      <Object name="WallEast" position="20.5 1.5 14"><BoxCollider size="1 3 42"/><NavObstacle size="1 3 42"/></Object>
    </Object>
  </Object>

  <!-- The room is a node group: its markers become spawn nodes at battle start. -->
  <Object name="Rooms">
    <Object name="Room1">
      <Object name="Area" tag="NodeGroup" position="0 0 14"><Renderer boundsSize="40 1 40"/><NodeGroupScript/></Object>
      <Object name="SpawnPointInNodeGroup">
        <Object name="NodeWest" position="-17 0 14"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeEast" position="17 0 14"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorthWest" position="-15 0 31"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorthEast" position="15 0 31"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorth" position="0 0 31"><EnemySpawnPointGeneral/></Object>
      </Object>
    </Object>
  </Object>

  <Object name="PlayerSpawnPoint" tag="PlayerSpawnPoint" position="0 0 0"/>
  <Object name="EnemySpawnPoint">
    <Object name="SpawnPointChain"/>
  </Object>
  <Object name="EnemySpawnManager"><EnemySpawnManager/></Object>
  <Object name="RandomRewardManager"><RandomRewardManager chestTemplate="Models/Items/Chest"/></Object>

  <Object name="Battle"><GameBattle/></Object>

  <!-- The battle HUD with the tutorial's panels. It comes after the battle controller, so that the squad
       stands when the widgets start. -->
  <Instance template="UI/BattleHUD"/>
</Scene>
"""


def tutorial_spawn_info():
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           f'<!-- Written by tools/gen_level_documents.py. The main spawn points of the tutorial battle'
           f' "{TUTORIAL_SCENE}". -->\n',
           "<SpawnInfos>\n"]
    for (x, y, z), trigger, frequency, per_tick, story, waves in TUTORIAL_POINTS:
        out.append(f'  <SpawnPoint PosX="{x}" PosY="{y}" PosZ="{z}" triggerDistance="{trigger}"'
                   f' frequency="{frequency}" spawnOneTime="{per_tick}" storyPoint="{story}" openDoor="-1">\n')
        for wait, enemies in waves:
            out.append(f'    <SpawnWave waitSpawnTime="{wait}">\n')
            out.extend(f'      <SpawnInfo enemyType="{kind}" count="{count}" eliteType="0" isBoss="0"/>\n'
                       for kind, count in enemies)
            out.append("    </SpawnWave>\n")
        out.append("  </SpawnPoint>\n")
    out.append("</SpawnInfos>\n")
    return "".join(out)


if __name__ == "__main__":
    for node in NODES:
        (OUT / f"{node[0]}.xml").write_text(document(node))
    (ASSETS / "Scenes" / f"{TUTORIAL_SCENE}.xml").write_text(tutorial_scene())
    (ASSETS / "Configs" / "SpwanInfos" / f"{TUTORIAL_SCENE}_si.xml").write_text(tutorial_spawn_info())
