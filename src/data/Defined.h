/*
 * Supplies enum values, fixed constants and two adjustable multipliers through the scope of a
 * single class. Enum values pass through the program as typed values, turn into numbers by a cast
 * and into text through the Name overloads. Some groups depend on each other: a TEAM_SITE value is
 * the row in the spawn offset arrays, and the CameraView members have distance pairs of the same
 * names. The constants are fixed at compile time; the mutable state is s_statics, shared by the
 * whole process, which ResetStatics puts back to its initial values.
 */
#pragma once
// The shared vocabulary of the game: enums nested in Defined (written Defined::LevelMode and so on) and
// the constants every subsystem uses for state, clip, effect and sound names, resource folders, camera
// distances, pool sizes and tuning values.
#include <array>
#include <string>
#include <string_view>

namespace VornQel {

// Serves as a scope, with no non-static data. The static constexpr members are implicitly inline,
// so they need no definition in Defined.cpp, and a changed value takes effect only in sources that
// are compiled again.
class Defined {
public:
    // With the default constructor deleted, a plain Defined variable does not compile; everything
    // is reached through Defined:: instead.
    Defined() = delete;

    // ---- Enums (underlying int, values fixed: documents and replies write them as numbers) ----

    enum class OBJECT_TYPE {
        // The values run from 0 to 7 without a gap, which the name list in Defined.cpp needs. A
        // new kind belongs at the end, with its name added at the end of that list.
        OBJECT_TYPE_PLAYER = 0,
        OBJECT_TYPE_NPC = 1,
        OBJECT_TYPE_ALLY = 2,
        OBJECT_TYPE_ENEMY = 3,
        OBJECT_TYPE_ITEM = 4,
        OBJECT_TYPE_BULLET = 5,
        OBJECT_TYPE_OTHERS = 6,
        OBJECT_TYPE_SQUADCONTROLLER = 7,
    };

    // The value is the position of the effect's record in the effect table.
    enum class EFFECT_TYPE {
        // Only this first value is written out; each following member is one higher. Inserting a
        // member after EFFECT_HIT_5 would move EFFECT_BOMB_1 from 5 to 6 and shift everything
        // after it, so those values would point at other table records and other names.
        EFFECT_HIT_1 = 0,
        EFFECT_HIT_2,
        EFFECT_HIT_3,
        EFFECT_HIT_4,
        EFFECT_HIT_5,
        EFFECT_BOMB_1,
        EFFECT_GLITTER,
        EFFECT_ENERGYSHIELD_BEGIN,
        EFFECT_ENERGYSHIELD_COVER,
        EFFECT_ENERGYSHIELD_END,
        EFFECT_ADD_HP,
        EFFECT_VOLLEY_FIRE,
        EFFECT_VOLLEY_HIT,
        EFFECT_SKILL_SHADOW_HIT_FIRE,
        EFFECT_SKILL_SHADOW_HIT_ICE,
        EFFECT_WEAPON_FIRE_LASER_01,
        EFFECT_WEAPON_FIRE_LASER_02,
        EFFECT_WEAPON_FIRE_LASER_03,
        EFFECT_WEAPON_FIRE_LASER_04,
        EFFECT_WEAPON_GRENADE_04,
        EFFECT_WEAPON_SHOTGUN_04,
        NINJIA_ATTACK_FIRE_SWING,
        NINJIA_ATTACK_FIRE_BULLET,
        NINJIA_01_ATTACK_BULLET,
        NINJIA_01_ATTACK_ICE_SWING,
        MACHINEGUN_01_ATTACK,
        MACHINEGUN_02_ATTACK,
        MACHINEGUN_03_ATTACK,
        MACHINEGUN_04_ATTACK,
        PISTOL_04_ATTACK,
        VIRUS_01_ATTACK,
        ZOMBIE_NURSE_DAMAGE_VENOM,
        ZOMBIE_NURSE_VENOM_ATTACK,
        POISON,
        CURSE,
        KNELL,
        CONFUSE,
        WEAKNESS,
        DEADLIGHT_ATTACK_G,
        BURST_B_01,
        BURST_D_01,
        pest_Attack_Attack,
        Eva_Pollution,
        BlackholeEnd,
        Pistol_Love_Attack,
        monsters_Vampire_0,
        gold,
        Zombie_Pestilence_L_hit,
        Leakage_Attack,
        laceration_DOT,
        Bloodthirst,
        heores_Fake_Death,
        heores_Aimed_Shot,
        heores_Relentless_01,
        heores_Prayer,
        heores_Focus,
        heores_Splash_01,
        // New effects go after this member, which leaves the existing positions alone. Such a
        // member would get 58, so COUNT has to be raised in the same change.
        crystal,  // 57
        // Written by hand, not derived from the list. Valid record positions satisfy 0 <= value <
        // COUNT, here 0 to 57. If it stayed at 58 after an addition, the new effect would equal
        // COUNT and Name would return "COUNT" for it.
        COUNT = 58,
        // Stands for no effect and lies below the first record, so it has to be tested before the
        // value is used as an index. A zero-initialised EFFECT_TYPE is EFFECT_HIT_1, not NONE.
        NONE = -1,
    };

    // NONE is 0 here, so a zero-initialised value means no special hit; EFFECT_TYPE differs in
    // this.
    enum class SPECIAL_HIT_TYPE { NONE = 0, STUN = 1, FROZEN = 2, FROZEN_NOVA = 3, CAMERA_QUAKE = 4 };
    enum class EQUIP_TYPE { Head = 0, Body = 1, Acc = 2 };
    // The value is the row in TEAMMATE_POSTION_OFFSET and TEAMMATE_POSTION_OFFSET_PVP. A sixth
    // site would need a new row in both arrays, a larger array size and a higher
    // TEAM_SITE_MAX_COUNT, since index 5 is past the end of the present five rows.
    enum class TEAM_SITE { TEAM_LEADER = 0, TEAMMATE_1 = 1, TEAMMATE_2 = 2, TEAMMATE_3 = 3, TEAMMATE_4 = 4 };
    // The numbers ascend in the order written, so the order of ranks can be compared with < on
    // values of this type.
    enum class RANK_TYPE { WHITE = 0, GREEN = 1, BLUE = 2, PURPLE = 3 };
    enum class STUFF_TYPE { Stuff = 0, Blueprints = 1, Box = 2, Key = 3, Radar = 4, Expbook = 5 };
    // A separate scale from RANK_TYPE: 2 is Gold here and BLUE there, so a number cannot be
    // carried from one to the other.
    enum class BOX_RANK { Copper = 0, Silver = 1, Gold = 2 };
    enum class ITEM_TYPE { Money = 0, Stuff = 1, Equip = 2 };
    // Does not share its numbering with ITEM_TYPE. Equip is 0 here but 2 there, while Stuff is 1
    // in both, so converting between the two takes a mapping by member and not a cast.
    enum class STORE_ITEM_TYPE { Equip = 0, Stuff = 1, BoxAndKey = 2 };
    // Names the kind of draw and not the currency that pays for it. Premium and COST_TYPE::Crystal
    // are both 1, but as scoped enums they do not convert into each other without a cast.
    enum class HERO_REFRESH_TYPE { Normal = 0, Premium = 1, Super = 2 };
    // Crystal is the premium currency.
    enum class COST_TYPE { Money = 0, Crystal = 1, Honor = 2, Radar = 3, Element = 4, Exp = 5 };
    enum class ObjectLinkType { Cloned = 0, ShareLife = 1, Summon = 2 };
    // Difficulty is kept apart from BattleMode. Both have a Normal with value 0, and the scoped
    // types stop one from being passed where the other is expected.
    enum class LevelMode { Normal = 0, Hard = 1, Hell = 2 };
    enum class BattleMode { Normal = 0, Boss = 1, Encounter = 2 };
    enum class SceneType { Menu = 0, Battle = 1 };
    enum class CalType { General = 0, Percentage = 1 };
    enum class EffectAnimType { Particle = 0, Animation = 1, Animator = 2, Combie = 3 };
    // 11, not 3: stored replies carry the number.
    enum class ItemState { Locked = 0, Purchase = 1, Available = 2, FailByReasonOne = 11 };
    // There is no member for an undecided battle, and 0 is Win. A zero-initialised result
    // therefore reads as a win, so code that may run before the end needs another way to tell that
    // no result exists yet.
    enum class BattleResult { Win = 0, Failed = 1, Retreat = 2 };
    // Larger values stand for shorter distances: Far has 13, Default 10 and Close 8.5 in the
    // constants below. Default is 1, so a zero-initialised view is Far.
    enum class CameraView { Far = 0, Default = 1, Close = 2 };
    // The values grow along the list, so steps can be compared by order. CreateNameFialed is 2 and
    // CreateNameFinish is 3, which means that a test for step >= CreateNameFinish leaves the
    // failed case out, while step > TutorialBattle lets it in.
    enum class TutorialStep {
        None = 0,
        TutorialBattle = 1,
        CreateNameFialed = 2,
        CreateNameFinish = 3,
        UnlockedTeamSite = 4,
        SetTeam = 5,
        EnterBattle = 6,
        FinishStageOneWaveOne = 7,
        EquipUpgrade = 8,
        Finish = 9,
    };
    enum class CameraQuakeType { Quake_A = 0, Quake_B = 1, Quake_C = 2, Quake_D = 3 };
    enum class TeamEquipmentBreakType { Weapon = 0, Skill = 1 };

    // Member names for log lines; a value that is no member gives its number.
    static std::string Name(OBJECT_TYPE v);
    // This overload also has text for the two values that are not effects: COUNT and NONE return
    // their own names.
    static std::string Name(EFFECT_TYPE v);
    static std::string Name(SPECIAL_HIT_TYPE v);
    static std::string Name(EQUIP_TYPE v);
    static std::string Name(TEAM_SITE v);
    static std::string Name(RANK_TYPE v);
    static std::string Name(STUFF_TYPE v);
    static std::string Name(BOX_RANK v);
    static std::string Name(ITEM_TYPE v);
    static std::string Name(STORE_ITEM_TYPE v);
    static std::string Name(HERO_REFRESH_TYPE v);
    static std::string Name(COST_TYPE v);
    static std::string Name(ObjectLinkType v);
    static std::string Name(LevelMode v);
    static std::string Name(BattleMode v);
    static std::string Name(SceneType v);
    static std::string Name(CalType v);
    static std::string Name(EffectAnimType v);
    // The numbers between Available and FailByReasonOne are not members: 11 gives
    // "FailByReasonOne", whereas 3 is returned as a number.
    static std::string Name(ItemState v);
    static std::string Name(BattleResult v);
    static std::string Name(CameraView v);
    static std::string Name(TutorialStep v);
    static std::string Name(CameraQuakeType v);
    static std::string Name(TeamEquipmentBreakType v);

    // ---- Camera distances (height and depth behind the focus) ----
    static constexpr float CAMERA_DISTANCE_FAR_Y = 13.0f;
    // Height and depth are equal in the Far, Default and Close pairs, so the camera keeps a 45
    // degree line to the focus and only its distance changes. Far gives sqrt(13*13 + 13*13), about
    // 18.4, and Default about 14.1. Changing one number of a pair would also tilt the view.
    static constexpr float CAMERA_DISTANCE_FAR_Z = 13.0f;
    static constexpr float CAMERA_DISTANCE_DEFAULT_Y = 10.0f;
    static constexpr float CAMERA_DISTANCE_DEFAULT_Z = 10.0f;
    static constexpr float CAMERA_DISTANCE_CLOSE_Y = 8.5f;
    static constexpr float CAMERA_DISTANCE_CLOSE_Z = 8.5f;
    // Unlike the three views above, this pair is not equal. A height of 17 over a depth of 12.7
    // gives about 53 degrees and a straight distance of about 21.2, steeper and farther out than
    // Far.
    static constexpr float PVP_CAMERA_DISTANCE_Y = 17.0f;
    static constexpr float PVP_CAMERA_DISTANCE_Z = 12.7f;
    // Height 8 over depth 5 is about 58 degrees, the steepest of the pairs, at a straight distance
    // of about 9.4.
    static constexpr float CAMERA_DISTANCE_UIExhibition_CLOSE_Y = 8.0f;
    static constexpr float CAMERA_DISTANCE_UIExhibition_CLOSE_Z = 5.0f;
    static constexpr int CAMERA_FOCUS_OFFSE = 1;
    // Both offsets are int while the distances are float. Combined with a distance they convert
    // without loss, but dividing one by another int would drop the fraction.
    static constexpr int CAMERA_ZOOMIN_OFFSE_DEATH = 5;

    // ---- Weapon names ----
    static constexpr std::string_view WEAPON_NAME_AK47 = "Ak47";
    // The text contains a space and is matched as a whole, so it must not be split or trimmed at
    // blanks when it is read from data.
    static constexpr std::string_view WEAPON_NAME_HK_MP5 = "HK MP5";
    static constexpr std::string_view WEAPON_NAME_M1S90 = "M1S90";
    static constexpr std::string_view WEAPON_NAME_DOUBLEGUN = "DoubleGun";
    static constexpr std::string_view WEAPON_NAME_HANDGUN = "HandGun";
    static constexpr std::string_view WEAPON_NAME_MACHINEGUN = "MachineGun";
    static constexpr std::string_view WEAPON_NAME_RIFLE = "Rifle";
    static constexpr std::string_view WEAPON_NAME_RPG = "RPG";
    static constexpr std::string_view WEAPON_NAME_SHOTGUN = "ShotGun";
    static constexpr std::string_view WEAPON_NAME_PISTOL = "Pistol";
    static constexpr std::string_view WEAPON_NAME_SNIPER = "Sniper";
    static constexpr std::string_view WEAPON_NAME_GRENADE = "Grenade";
    static constexpr std::string_view WEAPON_NAME_NINJIA_FIRE = "Ninjia_Fire";
    static constexpr std::string_view WEAPON_NAME_NINJIA_ICE = "Ninjia_Ice";
    // The text is "Virus", not a form of the constant's name. Search data for the text, and
    // compare against the constant.
    static constexpr std::string_view WEAPON_NAME_PISTOL_BUFF = "Virus";
    static constexpr std::string_view WEAPON_NAME_LASER = "Laser";
    // Has the same text as WEAPON_NAME_RIFLE, so a string comparison cannot tell a weapon's type
    // from its name; the caller has to know which of the two it holds.
    static constexpr std::string_view WEAPON_TYPE_RIFLE = "Rifle";

    // ---- Resource folders ----
    static constexpr std::string_view RES_BUILDINGS_PATH = "Models/Buildings/X1/";
    // The folders end in a slash so that a resource name can be appended directly:
    // "Models/Characters/" and "Zombie" give "Models/Characters/Zombie". A folder without it would
    // run into the name.
    static constexpr std::string_view RES_CHARACTERS_PATH = "Models/Characters/";
    static constexpr std::string_view RES_NEW_CHARACTERS_PATH = "Models/NewCharacters/";
    static constexpr std::string_view RES_WEAPONS_PATH = "Models/Weapons/";
    static constexpr std::string_view RES_BULLETS_PATH = "Models/Bullets/";
    static constexpr std::string_view RES_EFFECTS_PATH = "Effects/";
    static constexpr std::string_view RES_ACTIVEOBJ_PATH = "Models/ActiveObjects/";
    static constexpr std::string_view RES_EQUIPMATERIAL_PATH = "EquipMaterial/";
    static constexpr std::string_view RES_ITEM_PATH = "Models/Items/";
    static constexpr std::string_view RES_SCENES_PATH = "Models/Scenes/";
    static constexpr std::string_view RES_GAME_PATH = "Game/";
    static constexpr std::string_view RES_LOADING_PATH = "UI/Loading/";

    // ---- Pool and spawn limits ----
    static constexpr int MAX_BULLET_TRAJECTORY_BUFFER_NUM = 100;
    static constexpr int MAX_BULLET_BUFFER_NUM = 20;
    static constexpr int MAX_EFFECT_BUFFER_NUM = 10;
    static constexpr int MAX_EFFECT_BUFFER_COUNT = 2;
    static constexpr int MAX_ENEMY_ONSCREEN = 30;
    // Has the same value as MAX_ENEMY_ONSCREEN but is a constant of its own; raising one does not
    // raise the other.
    static constexpr int MAX_ENEMY_BUFFER_NUM = 30;
    static constexpr int MAX_ENEMY_ONSCREEN_NORMAL = 0;
    static constexpr int MAX_WAVE_ON_ENEMY_SPAWNPINT = 3;

    // ---- Squad and enemy tuning ----
    static constexpr float FireReduceSpeed = 0.0f;
    static constexpr float AllFollowSpeedUp = 0.5f;
    static constexpr float SquadRadius = 1.8f;
    static constexpr float TeammemberGuardDistance = 5.0f;
    static constexpr float ENEMY_HURT_TIME_NORMAL_MIN = 0.3f;
    // Each MIN and MAX pair bounds a time, and MIN has to stay at or below MAX. The normal range
    // of 0.3 to 0.7 is 0.4 wide and lies wholly above the elite range of 0.1 to 0.2.
    static constexpr float ENEMY_HURT_TIME_NORMAL_MAX = 0.7f;
    static constexpr float ENEMY_HURT_TIME_ELITE_MIN = 0.1f;
    static constexpr float ENEMY_HURT_TIME_ELITE_MAX = 0.2f;
    // The boss range starts at 0, so its lower bound is no time at all, while its upper bound
    // equals that of the elite range. Code that divides by a time from this range has to allow for
    // zero.
    static constexpr float ENEMY_HURT_TIME_BOSS_MIN = 0.0f;
    static constexpr float ENEMY_HURT_TIME_BOSS_MAX = 0.2f;
    // The three rank values are compile-time constants, in contrast to ENEMY_ELITE_HP_Multiple in
    // Statics, which has to be a variable because loaded data replaces it.
    static constexpr float ENEMY_ELITE_RANK1_HP_INCREASE = 5.0f;
    static constexpr float ENEMY_ELITE_RANK2_HP_INCREASE = 5.0f;
    static constexpr float ENEMY_ELITE_RANK3_HP_INCREASE = 10.0f;
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Replaced by the enemy table's root attributes each time it loads.
        float ENEMY_ELITE_HP_Multiple = 5.0f;
        // The 10 applies until the value is written and again after ResetStatics, so a reader that
        // runs before the enemy table has loaded sees this default.
        float ENEMY_Boss_HP_Multiple = 10.0f;
    };
    // Only declared here. The default values inside the nested Statics can be used once the
    // enclosing class is complete, so the object is defined after the closing brace of Defined.
    static Statics s_statics;
    // Also drops values that came from the enemy table; they return only when the table is loaded
    // again.
    static void ResetStatics();
    static constexpr float ZOMBIES_ANIM_PLAY_BASE_SPEED = 4.0f;
    static constexpr float HEROES_ANIM_PLAY_BASE_SPEED = 6.0f;

    // ---- Team and UI ----
    static constexpr int TEAM_SITE_MAX_COUNT = 5;
    // Equal to TEAM_SITE_MAX_COUNT by value only. One counts sites in a team and the other bounds
    // equipment at a site, so neither should be used in place of the other.
    static constexpr int TEAM_SITE_EQUIP_MAX_COUNT = 5;
    static constexpr int UI_ROOT_MAXIMUM_HEIGHT = 768;

    // ---- Bone paths inside the character models ----
    static constexpr std::string_view BIP_ARM_RIGHT =
        "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
        "Bip01 R Forearm/Bip01 Prop1";
    // The compiler joins adjacent literals without adding anything, so the slash that ends the
    // first piece is what separates the two bones. The path mirrors BIP_ARM_RIGHT, with L for R
    // and Prop2 for Prop1.
    static constexpr std::string_view BIP_ARM_LEFT =
        "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/"
        "Bip01 L Forearm/Bip01 Prop2";
    // This is the leading part of both arm paths. Bone names contain blanks, so a path may be
    // split at slashes only.
    static constexpr std::string_view BIP_BONE = "Bip01/Spine_00/Bip01 Spine";
    static constexpr std::string_view BIP_PELVIS = "Bip01/Bip01 Spine";
    static constexpr std::string_view BIP_PELVIS_2 = "Bip01/Bip01 Pelvis/Bip01 Spine";
    // Equals BIP_PELVIS_2 with Dummy_All/ in front, for a hierarchy with one more node at the top.
    // The three pelvis paths end in the same bone but pass through different parents, so they are
    // not interchangeable on one skeleton.
    static constexpr std::string_view BIP_PELVIS_3 = "Dummy_All/Bip01/Bip01 Pelvis/Bip01 Spine";

    // ---- AI state names (the name a state is registered under on its character) ----
    static constexpr std::string_view AI_NAME_MOVE = "Move";
    static constexpr std::string_view AI_NAME_IDLE = "Idle";
    static constexpr std::string_view AI_NAME_SHOOT = "Shoot";
    static constexpr std::string_view AI_NAME_RELOAD = "Reload";
    static constexpr std::string_view AI_NAME_DEATH = "Death";
    static constexpr std::string_view AI_NAME_CHASE = "Chase";
    static constexpr std::string_view AI_NAME_MELEE = "Melee";
    static constexpr std::string_view AI_NAME_GUARD = "Guard";
    // A name of its own beside Guard. The two have to be compared whole, since a prefix test for
    // "Guard" would match both.
    static constexpr std::string_view AI_NAME_GUARD_PVP = "GuardPVP";
    static constexpr std::string_view AI_NAME_MOVESHOOT = "MoveShoot";
    static constexpr std::string_view AI_NAME_HURT = "Hurt";
    // The registered text is "AllyFollow", which differs from the constant's name. A lookup for
    // "Follow" would not equal it.
    static constexpr std::string_view AI_NAME_FOLLOW = "AllyFollow";
    static constexpr std::string_view AI_NAME_REPEL = "Repel";
    static constexpr std::string_view AI_NAME_BORN = "Born";
    static constexpr std::string_view AI_NAME_SHIFT = "Shift";
    static constexpr std::string_view AI_NAME_LOWER_MOVE = "LowerMove";
    static constexpr std::string_view AI_NAME_UPPERFIRE = "UpperFire";
    static constexpr std::string_view AI_NAME_SERIOUSINJURY = "SeriousInjury";
    static constexpr std::string_view AI_NAME_SPECIALATTACK = "SpecialAttack";
    static constexpr std::string_view AI_NAME_STUN = "Stun";
    static constexpr std::string_view AI_NAME_FROZEN = "Frozen";
    static constexpr std::string_view AI_NAME_UPPERRELOAD = "UpperReload";
    static constexpr std::string_view AI_NAME_SKILL_DASH = "SkillDash";
    static constexpr std::string_view AI_NAME_SKILL_GNAW = "SkillGnaw";
    // "Skill" is also the beginning of SkillDash, SkillGnaw, SkillReady and SkillFindTarget, so
    // only a comparison of the full name singles out this state.
    static constexpr std::string_view AI_NAME_SKILL = "Skill";
    static constexpr std::string_view AI_NAME_SKILLREADY = "SkillReady";
    static constexpr std::string_view AI_NAME_TIMER_SKILL = "TimerSkill";
    static constexpr std::string_view AI_NAME_AUTOCONTRUL = "AutoControl";
    static constexpr std::string_view AI_NAME_AVOID = "Avoid";
    static constexpr std::string_view AI_NAME_STUCK = "Stuck";
    static constexpr std::string_view AI_NAME_SQUADGUARD = "SquadGuard";
    static constexpr std::string_view AI_NAME_SKILL_FINTARGET = "SkillFindTarget";
    static constexpr std::string_view AI_NAME_FIREREADY = "FireReady";
    static constexpr std::string_view AI_NAME_FINDSEAT = "FindSeat";

    // ---- Enemy model names ----
    static constexpr std::string_view ENEMY_NAME_X1 = "MC";
    static constexpr std::string_view ENEMY_NAME_ZOMBIE = "Zombie";
    // The spelling is part of the key. Changing a letter here needs the same change wherever the
    // name is stored, because string comparison goes letter by letter.
    static constexpr std::string_view ENEMY_NAME_ZOMBIE_BOMB = "Zombie_Self_Destruchtion";
    static constexpr std::string_view ENEMY_NAME_ZOMBIE_NURSE = "Zombie_Nurse";
    static constexpr std::string_view ENEMY_NAME_HAOKE = "Haoke_B";
    static constexpr std::string_view ENEMY_NAME_WRESTLER = "Zombie_Wrestler_Green";
    // Has the same text as ENEMY_NAME_ZOMBIE_NURSE, so a chain of comparisons that tests both
    // would never reach the second one.
    static constexpr std::string_view ENEMY_NAME_NURSE = "Zombie_Nurse";
    static constexpr std::string_view ENEMY_NAME_POLICEMAN_PISTOL = "Zombie_Policeman_Pistol";

    // ---- Animation clip names (a weapon's clips carry its prefix) ----
    static constexpr std::string_view ANIMATION_NAME_DEFAULT_PREFIX = "Rifle";
    static constexpr std::string_view ANIMATION_NAME_FORWARD = "Forward";
    // The nine special attack names form a grid of 01 to 03 by A to C. The digits and the letter
    // are the only parts that differ, so a name can be built from them as long as the leading zero
    // is kept.
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_01_A = "Attack_Special_01_A";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_01_B = "Attack_Special_01_B";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_01_C = "Attack_Special_01_C";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_02_A = "Attack_Special_02_A";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_02_B = "Attack_Special_02_B";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_02_C = "Attack_Special_02_C";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_03_A = "Attack_Special_03_A";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_03_B = "Attack_Special_03_B";
    static constexpr std::string_view ANIM_NAME_ATTACK_SPECIAL_03_C = "Attack_Special_03_C";
    static constexpr std::string_view ANIM_CH_BACKRETURN = "Back_Return";
    static constexpr std::string_view ANIM_CH_MINE = "Mine";
    static constexpr std::string_view ANIM_CH_BACK = "Back";
    static constexpr std::string_view ANIM_CH_SKILL = "Skill";
    static constexpr std::string_view ANIM_CH_CHARGE_LOWER = "Charge_Lower";
    static constexpr std::string_view ANIM_CH_DEATH = "Death";
    static constexpr std::string_view ANIM_CH_HURT = "Hurt";
    static constexpr std::string_view ANIM_CH_IDLE = "Idle";
    static constexpr std::string_view ANIM_CH_RELOAD = "Reload";
    static constexpr std::string_view ANIM_CH_SHIFT = "Shift";
    static constexpr std::string_view ANIM_CH_SHOTING = "Shoting";
    static constexpr std::string_view ANIM_CH_UPPER_RUN = "Upper_Body_Run";
    static constexpr std::string_view ANIM_CH_READYFIRE = "ReadyFire";
    static constexpr std::string_view ANIM_CH_SHOW = "Show";
    // The four Lower_Body_Run clips differ only in the last letter, while the matching upper body
    // clip, Upper_Body_Run, exists once without a suffix.
    static constexpr std::string_view ANIM_CH_LOWER_RAN_F = "Lower_Body_Run_F";
    static constexpr std::string_view ANIM_CH_LOWER_RAN_B = "Lower_Body_Run_B";
    static constexpr std::string_view ANIM_CH_LOWER_RAN_L = "Lower_Body_Run_L";
    static constexpr std::string_view ANIM_CH_LOWER_RAN_R = "Lower_Body_Run_R";
    static constexpr std::string_view ANIM_CH_DEATH_VIOLENT = "DeathViolent";
    static constexpr std::string_view ANIM_CH_GUARD = "Guard";
    static constexpr std::string_view ANIM_CH_MOVE = "Move";
    static constexpr std::string_view ANIM_CH_START_MOVE = "StartMove";
    static constexpr std::string_view ANIM_CH_STOP_MOVE = "StopMove";
    static constexpr std::string_view ANIM_CH_ATTACK = "Attack";
    static constexpr std::string_view ANIM_CH_APPEAR = "Appear";
    static constexpr std::string_view ANIM_CH_MOVEFAST = "MoveFast";
    static constexpr std::string_view ANIM_CH_EXPLODE = "Explode";
    // The lower and upper groups use the same endings, Idle, Reload, Shift and Shoting, so a pair
    // for one action differs only in its first word. Run is the exception: the upper clip is
    // listed here and the lower ones are the ANIM_CH_LOWER_RAN names.
    static constexpr std::string_view ANIM_WEAPON_LOWER_IDLE = "Lower_Body_Idle";
    static constexpr std::string_view ANIM_WEAPON_LOWER_RELOAD = "Lower_Body_Reload";
    static constexpr std::string_view ANIM_WEAPON_LOWER_SHIFT = "Lower_Body_Shift";
    static constexpr std::string_view ANIM_WEAPON_LOWER_SHOTING = "Lower_Body_Shoting";
    static constexpr std::string_view ANIM_WEAPON_UPPER_IDLE = "Upper_Body_Idle";
    static constexpr std::string_view ANIM_WEAPON_UPPER_RELOAD = "Upper_Body_Reload";
    static constexpr std::string_view ANIM_WEAPON_UPPER_RUN = "Upper_Body_Run";
    static constexpr std::string_view ANIM_WEAPON_UPPER_SHIFT = "Upper_Body_Shift";
    static constexpr std::string_view ANIM_WEAPON_UPPER_SHOTING = "Upper_Body_Shoting";
    static constexpr std::string_view ANIM_NAME_SERIOUSINJURY = "SeriousInjury";
    // The text "Death" is shared with the state, clip, effect and sound constants for death. They
    // belong to separate sets of names, so each use should take the constant of its own set; then
    // one can change without moving the others.
    static constexpr std::string_view IMPLICATE_EVENT_TYPE_DEATH = "Death";

    // ---- Effect names (in a battle object's effect set) ----
    static constexpr std::string_view EFFECT_NAME_HIT = "Hit";
    static constexpr std::string_view EFFECT_NAME_ATTACK = "Attack";
    // The first name of a series has no number and the second ends in _02, so a name built from a
    // counter has to treat the first as a special case. The Attack sounds below follow the same
    // pattern up to _04.
    static constexpr std::string_view EFFECT_NAME_ATTACK_02 = "Attack_02";
    static constexpr std::string_view EFFECT_NAME_BLOOD = "Blood";
    static constexpr std::string_view EFFECT_NAME_DEADBLOOD = "DeadBlood";
    static constexpr std::string_view EFFECT_NAME_THUD = "Thud";
    static constexpr std::string_view EFFECT_NAME_THUDINDICATE = "ThudIndicate";
    static constexpr std::string_view EFFECT_NAME_BURN = "Burn";
    static constexpr std::string_view EFFECT_NAME_ATTACKINDICATE = "AttackIndicate";
    static constexpr std::string_view EFFECT_NAME_FIRE = "Fire";
    static constexpr std::string_view EFFECT_NAME_FIRE_02 = "Fire_02";
    static constexpr std::string_view EFFECT_NAME_DASH = "Dash";
    static constexpr std::string_view EFFECT_NAME_POWER = "Power";
    static constexpr std::string_view EFFECT_NAME_FROZEN_APPEAR = "FrozenAppear";
    static constexpr std::string_view EFFECT_NAME_FROZEN_CONTINUE = "FrozenContinue";
    static constexpr std::string_view EFFECT_NAME_DEATH = "Death";
    static constexpr std::string_view EFFECT_NAME_STUN = "Stun";

    // ---- Sound names (in a character's sound set) ----
    static constexpr std::string_view AUDIO_NAME_ATTACK = "Attack";
    static constexpr std::string_view AUDIO_NAME_ATTACK_02 = "Attack_02";
    static constexpr std::string_view AUDIO_NAME_ATTACK_03 = "Attack_03";
    static constexpr std::string_view AUDIO_NAME_ATTACK_04 = "Attack_04";
    static constexpr std::string_view AUDIO_NAME_SKILL = "Skill";
    static constexpr std::string_view AUDIO_NAME_MOVE = "Move";
    static constexpr std::string_view AUDIO_NAME_DEATH = "Death";

    // ---- Static arrays ----
    static constexpr std::array<std::string_view, 26> SystemUserName = {
        "Aaron",   "Abraham", "Angus",    "Bert",     "Brant",  "Chris", "Cosmo", "Edison",   "Ethan",
        "Francis", "George",  "Harrison", "Ignativs", "Jacob",  "Jerry", "Joe",   "Lawrence", "Mark",
        "Norman",  "Peter",   "Randolph", "Robinson", "Steven", "Shawn", "Terry", "Warren"};
    // The valid indexes are 0 to 16 and the number in the name is one higher: index 0 is
    // pic_loading01 and index 16 is pic_loading17. The array size is written by hand, here and in
    // SystemUserName. Too many names fail to compile, but too few leave empty entries at the end,
    // so size and list have to change together.
    static constexpr std::array<std::string_view, 17> LoadingIcons = {
        "pic_loading01", "pic_loading02", "pic_loading03", "pic_loading04", "pic_loading05", "pic_loading06",
        "pic_loading07", "pic_loading08", "pic_loading09", "pic_loading10", "pic_loading11", "pic_loading12",
        "pic_loading13", "pic_loading14", "pic_loading15", "pic_loading16", "pic_loading17"};
    // Per team site, the x and z offsets (world axes) from the spawn point.
    static constexpr std::array<std::array<int, 2>, 5> TEAMMATE_POSTION_OFFSET = {
        {{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}}};
    // All z offsets are 0, which puts the team in one row along x at -6, -3, 0, 3 and 6 instead of
    // a cross. With a spawn point at x 10 and z 20, TEAMMATE_3 starts at (4, 20) here and at (10,
    // 18) with the array above. The row order has to follow TEAM_SITE.
    static constexpr std::array<std::array<int, 2>, 5> TEAMMATE_POSTION_OFFSET_PVP = {
        {{0, 0}, {-3, 0}, {3, 0}, {-6, 0}, {6, 0}}};
};

// Being inline, the definition may stand in a header included by many sources and still yields one
// object for the whole program. Without it, every including source would define its own and
// linking would fail.
inline Defined::Statics Defined::s_statics;
// The empty braces build a fresh Statics from its member defaults, 5 and 10, and copy it over the
// current one. A member added to Statics with a default value is therefore reset as well, with no
// change here.
inline void Defined::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
