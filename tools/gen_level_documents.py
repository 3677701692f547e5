#!/usr/bin/env python3
"""Writes the level documents of the world nodes under assets/Configs/GameLevel/, the battle scene of every
level they name with its spawn information, the scene of the new player's tutorial battle "NEW MAP", the
levels' entries of the scene index and the level marks of the home map (scene "UIBase"). Run from the
repository root:

    python3 tools/gen_level_documents.py

Each node has the same 19 levels in the three modes (Normal, Hard, Hell), fought at rising monster
levels. Every sixth level is a boss level, level 8 an encounter with a built-in enemy team, and level 18
is the arena's level record (arena battles select it; its id is the arena scene). The three modes of a
level share its scene; what comes in is the spawn plan of LEVELS below.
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
{CAMERA_RIG}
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



# ---- The level scenes ----

# The enemy kinds by the numbers the spawn information uses; 17 to 28 are the purple skins.
KINDS = {name: number for number, name in enumerate([
    "Zombie", "ZombieBomb", "ZombieNurse", "Haoke", "Wrestler", "FatCook", "PolicemanPistol",
    "PolicemanShotgun", "Pestilence", "Cowboy", "Hook", "DeadLight", "Spore", "GuterTrennung", "Butcher",
    "Blaze", "PestilenceJar", "ZombieNurse_Purple", "Haoke_Purple", "FatCook_Purple", "Pestilence_Purple",
    "Cowboy_Purple", "DeadLight_Purple", "Spore_Purple", "Butcher_Purple", "Blaze_Purple",
    "PestilenceJar_Purple", "Zombie_Purple", "ZombieBomb_Purple", "GoldenGoblin", "Eva", "Shepard"])}


def foe(kind, count=1):
    """Plain enemies of a kind: (kind, count, elite rank, boss, special attributes: None for no element,
    a list (maybe empty) for the element with those attribute kinds)."""
    return (kind, count, 0, 0, None)


def elite(kind, rank=1, attributes=None):
    return (kind, 1, rank, 0, None if attributes is None else list(attributes))


def boss(kind, rank=0, attributes=None):
    return (kind, 1, rank, 1, None if attributes is None else list(attributes))


def point(at, story, waves, note, trigger=8, frequency=0.5, per_tick=2, door=-1):
    """A main spawn point: its position, story step, waves [(wait, enemies, marker or None)], comment."""
    return (at, trigger, frequency, per_tick, story, door, note, waves)


# Where the regular plan's points and marker stand: the first point waits in the first room, its later
# wave comes in at a marker of its own, the second point is the story step beyond the door.
FIRST_POINT, LATER_MARKER, SECOND_POINT = (4, 0, 12), ((-6, 0, 20), 2), (-10, 0, 40)


def regular(first, later, final, first_note, final_note):
    """The plan of most levels: a first point with a wave at once and one ten seconds later at its
    marker, then the story step whose end enables the door trigger."""
    waves = [(0, first, None)] + ([(10, later, LATER_MARKER)] if later else [])
    return [point(FIRST_POINT, 0, waves, first_note),
            point(SECOND_POINT, 1, [(0, final, None)], final_note, trigger=-1, frequency=1, per_tick=1,
                  door=0)]


# The spawn plan of every level scene, by level id: what comes in and how many. The numbers rise along a
# node and from Downtown to Harbour; the three modes scale the monsters' level, not their count.
# A cook calls walkers and bombers from the level's pools, and only the green cook's are reserved: a
# purple cook comes with bombers of its plan, so that its calls find a pool.
LEVELS = {
    # ---- Downtown ----
    "Level_1_01": ("the walkers and the first boss", [
        point(FIRST_POINT, 0, [(0, [("Zombie", 16, 0, 0, [])], None),
                               (10, [elite("Haoke", attributes=[0])], ((6, 0, 20), 2))],
              "Sixteen walkers, two at a time, then after ten seconds an elite with one drawn attribute at its"
              " own marker."),
        point(FIRST_POINT, 0, [(20, [foe("Zombie", 8)], ((4, 0, 7.5), 1))],
              "Twenty seconds in, a pack of eight walkers breaks out of the ground right before the squad.",
              frequency=1, per_tick=8),
        point(SECOND_POINT, 1, [(0, [boss("Butcher", rank=3, attributes=[26]), foe("ZombieBomb", 12)], None)],
              "The second story step: a boss with a tornado and twelve bombers; finishing it enables the first"
              " door trigger.", trigger=-1, frequency=1, per_tick=1, door=0)]),
    "Level_1_02": ("the ranged enemies", regular(
        [foe("ZombieNurse", 3), foe("Zombie", 4), foe("PolicemanPistol", 2), foe("PolicemanShotgun"),
         foe("ZombieNurse_Purple")],
        [foe("Pestilence"), foe("Pestilence_Purple"), foe("Cowboy"), foe("Cowboy_Purple")],
        [elite("Cowboy", attributes=[]), foe("ZombieNurse", 2), foe("Pestilence_Purple")],
        "Spitters, walkers and the two policemen, two at a time; after ten seconds the gas-bomb throwers and"
        " the cowboys, one of each a purple skin, at their own marker.",
        "The second story step: an elite cowboy with more spitters and a purple gas-bomb thrower.")),
    "Level_1_03": ("the melee bosses", regular(
        [boss("Hook"), elite("Wrestler"), foe("Zombie", 3)],
        [boss("Haoke_Purple"), boss("Butcher_Purple")],
        [boss("GuterTrennung"), foe("Zombie", 2)],
        "The hook and the wrestler (an elite) lead walkers; ten seconds later the purple ice boss and the"
        " purple butcher.",
        "The second story step: the cleaver with two walkers.")),
    "Level_1_04": ("the elemental bosses", regular(
        [boss("Blaze"), foe("Zombie", 3), foe("Pestilence")],
        [boss("Blaze_Purple")],
        [boss("PestilenceJar"), boss("PestilenceJar_Purple"), foe("ZombieNurse", 2)],
        "The fire boss leads walkers and a gas-bomb thrower; ten seconds later the purple fire boss.",
        "The second story step: the jar boss and its purple skin with two spitters.")),
    "Level_1_05": ("the spore boss", regular(
        [foe("Zombie", 4), boss("Spore_Purple")], [],
        [boss("Spore"), foe("Zombie", 2)],
        "Walkers and the purple spore boss, which never walks.",
        "The second story step: the green spore boss with two walkers.")),
    "Level_1_06": ("the cook's kitchen", regular(
        [foe("Zombie", 6), foe("FatCook")], [foe("ZombieBomb", 3)],
        [boss("Butcher"), foe("Zombie", 4)],
        "Walkers and the fat cook, who calls more of them; ten seconds later the bombers.",
        "The boss step: the butcher with four walkers.")),
    "Level_1_07": ("the purple walkers", regular(
        [foe("Zombie", 6), foe("Zombie_Purple", 2)], [foe("ZombieNurse", 2), foe("PolicemanPistol", 2)],
        [elite("Haoke"), foe("Zombie", 3)],
        "Walkers, two of them purple; ten seconds later spitters and pistol policemen.",
        "The second story step: an elite brute with three walkers.")),
    "Level_1_08": ("the purple bombers", regular(
        [foe("Zombie", 4), foe("ZombieBomb_Purple", 2), foe("PolicemanShotgun", 2)], [foe("Pestilence", 2)],
        [elite("Cowboy"), foe("ZombieNurse", 2)],
        "Walkers, purple bombers and shotgun policemen; ten seconds later the gas-bomb throwers.",
        "The second story step: an elite cowboy with two spitters.")),
    "Level_1_10": ("the dead light", regular(
        [foe("Zombie", 6), foe("DeadLight")], [foe("ZombieNurse_Purple", 2), foe("Cowboy")],
        [elite("Wrestler"), foe("Zombie", 4)],
        "Walkers and the dead light; ten seconds later purple spitters and a cowboy.",
        "The second story step: an elite wrestler with four walkers.")),
    "Level_1_11": ("the hook's return", regular(
        [foe("Zombie", 6), foe("FatCook", 2)], [foe("Haoke"), foe("Pestilence", 2)],
        [boss("Hook"), foe("Zombie", 4)],
        "Walkers and two fat cooks; ten seconds later a brute and gas-bomb throwers.",
        "The second story step: the hook with four walkers.")),
    "Level_1_12": ("the zombie soldier", regular(
        [foe("Zombie_Purple", 4), foe("ZombieBomb", 3)], [foe("PolicemanShotgun", 2)],
        [boss("Shepard"), foe("Zombie", 4)],
        "Purple walkers and bombers; ten seconds later shotgun policemen.",
        "The boss step: the zombie soldier with four walkers.")),
    "Level_1_13": ("the purple cowboys", regular(
        [foe("Zombie", 8), foe("DeadLight"), foe("PolicemanPistol", 2)], [foe("Cowboy_Purple", 2)],
        [elite("Wrestler"), foe("ZombieBomb_Purple", 3)],
        "Walkers, the dead light and pistol policemen; ten seconds later two purple cowboys.",
        "The second story step: an elite wrestler with purple bombers.")),
    "Level_1_14": ("the purple cook", regular(
        [foe("Zombie", 8), foe("Pestilence_Purple", 2)],
        [foe("FatCook_Purple"), foe("ZombieBomb", 2), foe("ZombieNurse", 2)],
        [boss("Blaze"), foe("Zombie", 4)],
        "Walkers and purple gas-bomb throwers; ten seconds later the purple cook with bombers and spitters.",
        "The second story step: the fire boss with four walkers.")),
    "Level_1_15": ("the purple dead light", regular(
        [foe("Zombie_Purple", 6), foe("PolicemanShotgun", 2)], [foe("DeadLight_Purple"), foe("Haoke_Purple")],
        [boss("PestilenceJar"), foe("ZombieNurse", 2)],
        "Purple walkers and shotgun policemen; ten seconds later the purple dead light and a purple brute.",
        "The second story step: the jar boss with two spitters.")),
    "Level_1_16": ("the spore field", regular(
        [foe("Zombie", 8), foe("ZombieBomb", 4)], [foe("FatCook"), foe("Cowboy", 2)],
        [boss("Spore"), foe("Zombie", 4)],
        "Walkers and bombers; ten seconds later a fat cook and two cowboys.",
        "The second story step: the spore boss with four walkers.")),
    "Level_1_17": ("the two dead lights", regular(
        [foe("Zombie", 8), foe("ZombieNurse_Purple", 2)], [foe("DeadLight", 2)],
        [boss("Hook"), elite("Haoke")],
        "Walkers and purple spitters; ten seconds later two dead lights.",
        "The second story step: the hook and an elite brute.")),
    "Level_1_18": ("the zombie sniper", regular(
        [foe("Zombie", 8), foe("FatCook_Purple"), foe("ZombieBomb", 2)],
        [foe("Pestilence", 2), foe("DeadLight_Purple")],
        [boss("Eva"), foe("Zombie", 4)],
        "Walkers and the purple cook with bombers; ten seconds later gas-bomb throwers and the purple dead"
        " light.",
        "The boss step: the zombie sniper with four walkers.")),
    # ---- Harbour ----
    "Level_2_01": ("the docks", regular(
        [foe("Zombie", 8), foe("ZombieBomb", 3)], [foe("ZombieNurse", 2), foe("PolicemanShotgun", 2)],
        [elite("Haoke"), foe("Zombie", 4)],
        "Walkers and bombers; ten seconds later spitters and shotgun policemen.",
        "The second story step: an elite brute with four walkers.")),
    "Level_2_02": ("the harbour police", regular(
        [foe("Zombie", 6), foe("PolicemanPistol", 2), foe("PolicemanShotgun")], [foe("Pestilence"), foe("Cowboy")],
        [elite("Cowboy"), foe("ZombieNurse", 2)],
        "Walkers and policemen; ten seconds later a gas-bomb thrower and a cowboy.",
        "The second story step: an elite cowboy with two spitters.")),
    "Level_2_03": ("the hook at the quay", regular(
        [foe("Zombie_Purple", 6), foe("FatCook")], [elite("Wrestler")],
        [boss("Hook"), foe("Zombie", 4)],
        "Purple walkers and a fat cook; ten seconds later an elite wrestler.",
        "The second story step: the hook with four walkers.")),
    "Level_2_04": ("the burning warehouse", regular(
        [foe("Zombie", 8), foe("DeadLight")], [foe("ZombieNurse_Purple", 2)],
        [boss("Blaze"), foe("ZombieBomb", 3)],
        "Walkers and the dead light; ten seconds later purple spitters.",
        "The second story step: the fire boss with three bombers.")),
    "Level_2_05": ("the gas tanks", regular(
        [foe("Zombie", 8), foe("ZombieBomb_Purple", 2)], [foe("Pestilence_Purple", 2)],
        [boss("PestilenceJar"), foe("Zombie", 4)],
        "Walkers and purple bombers; ten seconds later purple gas-bomb throwers.",
        "The second story step: the jar boss with four walkers.")),
    "Level_2_06": ("the zombie soldier's return", regular(
        [foe("Zombie", 8), foe("FatCook_Purple"), foe("ZombieBomb", 2)], [foe("Haoke_Purple")],
        [boss("Shepard"), foe("Zombie", 4)],
        "Walkers and the purple cook with bombers; ten seconds later a purple brute.",
        "The boss step: the zombie soldier with four walkers.")),
    "Level_2_07": ("the purple cowboys", regular(
        [foe("Zombie", 8), foe("Cowboy_Purple", 2)], [foe("DeadLight", 2)],
        [elite("Wrestler"), foe("Zombie_Purple", 4)],
        "Walkers and purple cowboys; ten seconds later two dead lights.",
        "The second story step: an elite wrestler with four purple walkers.")),
    "Level_2_08": ("the spore pier", regular(
        [foe("Zombie", 10), foe("PolicemanShotgun", 2)], [foe("Pestilence", 2)],
        [boss("Spore"), foe("Zombie", 4)],
        "Walkers and shotgun policemen; ten seconds later gas-bomb throwers.",
        "The second story step: the spore boss with four walkers.")),
    "Level_2_10": ("the cooks' mess", regular(
        [foe("Zombie", 10), foe("FatCook", 2)], [foe("ZombieNurse", 3)],
        [boss("GuterTrennung"), foe("Zombie", 4)],
        "Walkers and two fat cooks; ten seconds later three spitters.",
        "The second story step: the cleaver with four walkers.")),
    "Level_2_11": ("the purple dead light", regular(
        [foe("Zombie_Purple", 8), foe("DeadLight_Purple")], [foe("Cowboy", 2)],
        [boss("Hook"), elite("Haoke")],
        "Purple walkers and the purple dead light; ten seconds later two cowboys.",
        "The second story step: the hook and an elite brute.")),
    "Level_2_12": ("the zombie sniper", regular(
        [foe("Zombie", 10), foe("ZombieBomb_Purple", 3)], [foe("Pestilence", 2)],
        [boss("Eva"), foe("Zombie", 4)],
        "Walkers and purple bombers; ten seconds later gas-bomb throwers.",
        "The boss step: the zombie sniper with four walkers.")),
    "Level_2_13": ("the purple butcher", regular(
        [foe("Zombie", 10), foe("PolicemanPistol", 3)], [foe("Pestilence_Purple", 2)],
        [boss("Butcher_Purple"), foe("Zombie", 4)],
        "Walkers and pistol policemen; ten seconds later purple gas-bomb throwers.",
        "The second story step: the purple butcher with four walkers.")),
    "Level_2_14": ("the purple spores", regular(
        [foe("Zombie", 12), foe("ZombieBomb", 4)], [foe("FatCook_Purple"), foe("Cowboy_Purple", 2)],
        [boss("Spore_Purple"), foe("ZombieNurse_Purple", 2)],
        "Walkers and bombers; ten seconds later the purple cook and purple cowboys.",
        "The second story step: the purple spore boss with two purple spitters.")),
    "Level_2_15": ("the fire at the cranes", regular(
        [foe("Zombie_Purple", 10), foe("DeadLight", 2)], [foe("Haoke_Purple"), foe("ZombieNurse", 2)],
        [boss("Blaze"), foe("Zombie", 4)],
        "Purple walkers and two dead lights; ten seconds later a purple brute and spitters.",
        "The second story step: the fire boss with four walkers.")),
    "Level_2_16": ("the cleaver's yard", regular(
        [foe("Zombie", 12), foe("PolicemanShotgun", 3)], [foe("FatCook", 2)],
        [boss("GuterTrennung"), foe("Zombie", 4)],
        "Walkers and shotgun policemen; ten seconds later two fat cooks.",
        "The second story step: the cleaver with four walkers.")),
    "Level_2_17": ("the last jar", regular(
        [foe("Zombie", 12), foe("Pestilence", 3)], [foe("DeadLight_Purple", 2)],
        [boss("PestilenceJar"), elite("Wrestler")],
        "Walkers and gas-bomb throwers; ten seconds later two purple dead lights.",
        "The second story step: the jar boss and an elite wrestler.")),
    "Level_2_18": ("the zombie heroes", regular(
        [foe("Zombie", 10), foe("FatCook")], [foe("Cowboy_Purple", 2)],
        [boss("Shepard"), boss("Eva")],
        "Walkers and a fat cook; ten seconds later purple cowboys.",
        "The boss step: the zombie soldier and the zombie sniper.")),
}


def level_ids(node):
    """The ids of a node's levels in index order, with their battle modes (the arena's record left out:
    its scene is the arena's)."""
    _, stage, _, team, _ = node
    out = []
    for index in range(LEVELS_PER_MODE):
        if index == ARENA_LEVEL:
            continue
        mode = 2 if index == ENCOUNTER_LEVEL else (1 if index % 6 == 5 else 0)
        out.append((index, f"Level_{stage}_{index + 1:02d}", mode, team))
    return out


CAMERA_RIG = """  <!-- The pools wake first: they size the enemy pools from the chain the controller then runs. -->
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
"""

BATTLE_TAIL = """  <Object name="EnemySpawnPoint">
    <Object name="SpawnPointChain"/>
  </Object>
  <Object name="EnemySpawnManager"><EnemySpawnManager/></Object>
  <Object name="RandomRewardManager"><RandomRewardManager chestTemplate="Models/Items/Chest"/></Object>

  <Object name="Battle"><GameBattle/></Object>
"""


def story_scene(level_id, name, stage_name, theme):
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/gen_level_documents.py. Level {name}, {stage_name}: {theme}. Two rooms on a 40 x 56
     floor, joined by a sliding door at z = 30. The spawn-information file
     Configs/SpwanInfos/{level_id}_si.xml replaces the chain of main points at every battle start; its
     first story step waits near (4, 0, 12) in the first room, its second comes once the first is done, and
     finishing it enables the door trigger (the first child of "Triggers"). Enemies without a wave marker
     come in at the spawn nodes of the first room. -->
<Scene>
{CAMERA_RIG}
  <!-- The ground: the cell grid, the tiled floor with its walkable surface, the outer walls and the wall
       between the rooms with its doorway (navigation area 3, bit value 8). -->
  <Object name="Level">
    <Object name="Grid"><GameScene basePosition="-20 0 -6"/></Object>
    <Object name="Floor" position="-20 0 -6" layer="27">
      <Renderer boundsCenter="20 0 28" boundsSize="40 0.1 56"/>
      <GameBuildingCell textureSize="512 512" textureFrame="0 0 256 256" cellCountX="40" cellCountY="56"/>
      <NavSurface center="20 -0.5 28" size="40 1 56"/>
    </Object>
    <Object name="Walls" layer="18">
      <Object name="WallSouth" position="0 1.5 -6.5"><BoxCollider size="41 3 1"/><NavObstacle size="41 3 1"/></Object>
      <Object name="WallNorth" position="0 1.5 50.5"><BoxCollider size="41 3 1"/><NavObstacle size="41 3 1"/></Object>
      <Object name="WallWest" position="-20.5 1.5 22"><BoxCollider size="1 3 58"/><NavObstacle size="1 3 58"/></Object>
      <Object name="WallEast" position="20.5 1.5 22"><BoxCollider size="1 3 58"/><NavObstacle size="1 3 58"/></Object>
      <Object name="WallMiddleWest" position="-11.5 1.5 30"><BoxCollider size="17 3 1"/><NavObstacle size="17 3 1"/></Object>
      <Object name="WallMiddleEast" position="11.5 1.5 30"><BoxCollider size="17 3 1"/><NavObstacle size="17 3 1"/></Object>
      <Object name="Doorway" position="0 0 30"><NavAreaVolume size="6 2 2" area="3"/></Object>
    </Object>
  </Object>

  <!-- The door between the rooms and the stone that bars its place once it is closed off. -->
  <Object name="Doors">
    <Object name="Door" position="0 1.5 30" layer="16">
      <SliderDoor m_forward="Left" closedObj="@Doors/DoorClosed"/>
      <BoxCollider size="6 3 0.5"/>
      <NavObstacle size="6 3 0.5"/>
    </Object>
    <Object name="DoorClosed" position="0 1.5 30" layer="16" active="false">
      <BoxCollider size="6 3 0.5"/>
      <NavObstacle size="6 3 0.5"/>
    </Object>
  </Object>

  <!-- Level triggers. The door trigger is disarmed until the second story step finishes. -->
  <Object name="Triggers" layer="17">
    <Object name="DoorTrigger" position="0 1 30">
      <TriggerEvent enable="false" triggerTarget="Player" eventType="SliderDoor" eventTarget="@Doors/Door"/>
      <BoxCollider isTrigger="true" size="8 3 6"/>
      <Object name="UnlockedDoor"/>
      <Object name="LockedDoor"/>
    </Object>
  </Object>

  <!-- The rooms. The first is a node group: its markers become spawn nodes at battle start. -->
  <Object name="Rooms">
    <Object name="Room1">
      <Object name="Area" tag="NodeGroup" position="0 0 12"><Renderer boundsSize="40 1 36"/><NodeGroupScript/></Object>
      <Object name="SpawnPointInNodeGroup">
        <Object name="NodeSouthWest" position="-16 0 -3"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeSouthEast" position="16 0 -3"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeWest" position="-17 0 14"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeEast" position="17 0 14"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorthWest" position="-15 0 27"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorthEast" position="15 0 27"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeNorth" position="0 0 27"><EnemySpawnPointGeneral/></Object>
        <Object name="NodeSouth" position="0 0 -4"><EnemySpawnPointGeneral/></Object>
      </Object>
    </Object>
    <Object name="Room2">
      <Object name="Area" position="0 0 40"><Renderer boundsSize="40 1 20"/></Object>
    </Object>
  </Object>

  <Object name="PlayerSpawnPoint" tag="PlayerSpawnPoint" position="0 0 2"/>
{BATTLE_TAIL}
  <!-- The battle HUD: the widgets, the sticks and the minimap, shared by every level. It comes after the
       battle controller, so that the squad stands when the widgets start. -->
  <Instance template="UI/BattleHUD"/>
</Scene>
"""


def encounter_scene(name, stage_name, team):
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/gen_level_documents.py. Level {name}, {stage_name}: an encounter. The level document
     names the enemy team {team} (Configs/GameLevel/EncounterEnemyTeam/); the battle controller loads it
     as the arena target and fights the level as an arena battle, so the scene is laid out as the arena:
     one walled 30 x 30 floor, the player's squad at the south end, the enemy team at the north end (the
     target spawn point), and no spawn plan. -->
<Scene>
{CAMERA_RIG}
  <!-- The ground: the cell grid, the tiled floor with its walkable surface and the outer walls. -->
  <Object name="Level">
    <Object name="Grid"><GameScene basePosition="-15 0 -15"/></Object>
    <Object name="Floor" position="-15 0 -15" layer="27">
      <Renderer boundsCenter="15 0 15" boundsSize="30 0.1 30"/>
      <GameBuildingCell textureSize="512 512" textureFrame="0 0 256 256" cellCountX="30" cellCountY="30"/>
      <NavSurface center="15 -0.5 15" size="30 1 30"/>
    </Object>
    <Object name="Walls" layer="18">
      <Object name="WallSouth" position="0 1.5 -15.5"><BoxCollider size="31 3 1"/><NavObstacle size="31 3 1"/></Object>
      <Object name="WallNorth" position="0 1.5 15.5"><BoxCollider size="31 3 1"/><NavObstacle size="31 3 1"/></Object>
      <Object name="WallWest" position="-15.5 1.5 0"><BoxCollider size="1 3 31"/><NavObstacle size="1 3 31"/></Object>
      <Object name="WallEast" position="15.5 1.5 0"><BoxCollider size="1 3 31"/><NavObstacle size="1 3 31"/></Object>
    </Object>
  </Object>

  <Object name="PlayerSpawnPoint" tag="PlayerSpawnPoint" position="0 0 -10"/>
  <Object name="TargetSpawnPoint" position="0 0 10"/>
{BATTLE_TAIL}
  <!-- The arena's own widgets and result panels, found by their control ids. -->
  <Instance template="UI/ArenaHUD"/>

  <!-- The battle HUD shared by every battle. -->
  <Instance template="UI/BattleHUD"/>
</Scene>
"""


def coordinate(v):
    return f"{v:g}"


def spawn_info(level_id, points):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           f'<!-- Written by tools/gen_level_documents.py. The main spawn points of the battle scene'
           f' "{level_id}";\n     they replace the scene\'s own chain. -->\n',
           "<SpawnInfos>\n"]
    for (x, y, z), trigger, frequency, per_tick, story, door, note, waves in points:
        out.append(f"  <!-- {note} -->\n")
        out.append(f'  <SpawnPoint PosX="{coordinate(x)}" PosY="{coordinate(y)}" PosZ="{coordinate(z)}"'
                   f' triggerDistance="{trigger}" frequency="{coordinate(frequency)}" spawnOneTime="{per_tick}"'
                   f' storyPoint="{story}"\n              openDoor="{door}">\n')
        for wait, enemies, marker in waves:
            out.append(f'    <SpawnWave waitSpawnTime="{wait}">\n')
            for kind, count, rank, is_boss, attributes in enemies:
                head = (f'      <SpawnInfo enemyType="{KINDS[kind]}" count="{count}" eliteType="{rank}"'
                        f' isBoss="{is_boss}"')
                if attributes is None:
                    out.append(head + "/>\n")
                elif not attributes:
                    out.append(head + ">\n        <SpecialAttribute/>\n      </SpawnInfo>\n")
                else:
                    kinds = "".join(f'          <AttType type="{a}"/>\n' for a in attributes)
                    out.append(head + f">\n        <SpecialAttribute>\n{kinds}        </SpecialAttribute>\n"
                               "      </SpawnInfo>\n")
            if marker:
                (mx, my, mz), distance = marker
                out.append(f'      <SpawnPosition PosX="{coordinate(mx)}" PosY="{coordinate(my)}"'
                           f' PosZ="{coordinate(mz)}" triggerDistance="{distance}"/>\n')
            out.append("    </SpawnWave>\n")
        out.append("  </SpawnPoint>\n")
    out.append("</SpawnInfos>\n")
    return "".join(out)


def scene_index(text, names):
    """The index with every missing name added at its end: a scene's build index is its position, so the
    names already there keep theirs."""
    have = set()
    for line in text.splitlines():
        if '<Scene name="' in line:
            have.add(line.split('"')[1])
    missing = "".join(f'  <Scene name="{n}"/>\n' for n in names if n not in have)
    head, tail = text.rsplit("</Scenes>", 1)
    return head.rstrip("\n") + "\n" + missing + "</Scenes>" + tail


# ---- The home map's level marks ----

# The marks of a node's area: rows of six, left to right and back, where the area view the camera stands
# in when it opens (142 x 80 map units around the area's centre) is clear of the home screen's panels
# (team info, top bar, the buttons on both sides and the difficulty tabs), so that every mark is on
# screen and takes its touch. Offsets from the area's centre; +y is towards the screen's bottom.
MARK_COLUMNS_X, MARK_ROWS_Y = (-26, -12, 2, 16, 30, 44), (-8, 4, 16)
AREA_CENTRES = [(0, 400), (0, 700)]     # the areas of the nodes on the map (scene "UIBase")
NODE_ORIGINS = [(-60, 20), (50, -30)]   # the nodes' points on the world map


def mark_position(node_index, level_slot):
    row, column = divmod(level_slot, len(MARK_COLUMNS_X))
    if row % 2:
        column = len(MARK_COLUMNS_X) - 1 - column
    cx, cy = AREA_CENTRES[node_index]
    ox, oy = NODE_ORIGINS[node_index]
    return cx + MARK_COLUMNS_X[column] - ox, cy + MARK_ROWS_Y[row] - oy


def home_points():
    lines = ['    <Object name="Points">\n']
    for n, node in enumerate(NODES):
        ox, oy = NODE_ORIGINS[n]
        lines.append(f'      <Object name="Node{n}" position="{ox} {oy} 0">\n')
        for mode in MODE_NAMES:
            lines.append(f'        <Object name="{mode}">\n')
            for slot, (index, _, _, _) in enumerate(level_ids(node)):
                x, y = mark_position(n, slot)
                lines.append(f'          <Object name="Level{index}" position="{coordinate(x)} {coordinate(y)} 0"/>\n')
            lines.append("        </Object>\n")
        lines.append("      </Object>\n")
    lines.append("    </Object>\n")
    return "".join(lines)


POINTS_BEGIN = "<!-- Level marks, written by tools/gen_level_documents.py -->"
POINTS_END = "<!-- End of the level marks -->"


def home_scene(text):
    """The home scene with its block of level marks rewritten; the rest is kept as it is."""
    start = text.index(POINTS_BEGIN)
    end = text.index(POINTS_END)
    head = text[:start + len(POINTS_BEGIN)] + "\n"
    return head + home_points() + "    " + text[end:]


if __name__ == "__main__":
    for node in NODES:
        (OUT / f"{node[0]}.xml").write_text(document(node))
    (ASSETS / "Scenes" / f"{TUTORIAL_SCENE}.xml").write_text(tutorial_scene())
    (ASSETS / "Configs" / "SpwanInfos" / f"{TUTORIAL_SCENE}_si.xml").write_text(tutorial_spawn_info())
    scenes = []
    for node in NODES:
        node_id, stage, stage_name, _, _ = node
        for index, level_id, battle_mode, team in level_ids(node):
            name = f"{stage}-{index + 1}"
            scene = ASSETS / "Scenes" / f"{level_id}.xml"
            if battle_mode == 2:
                scene.write_text(encounter_scene(name, stage_name, team))
            else:
                theme, points = LEVELS[level_id]
                scene.write_text(story_scene(level_id, name, stage_name, theme))
                (ASSETS / "Configs" / "SpwanInfos" / f"{level_id}_si.xml").write_text(spawn_info(level_id, points))
            scenes.append(level_id)
    index = ASSETS / "Scenes" / "index.xml"
    index.write_text(scene_index(index.read_text(), scenes))
    home = ASSETS / "Scenes" / "UIBase.xml"
    home.write_text(home_scene(home.read_text()))
