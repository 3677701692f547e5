/*
 * Turns values of the Defined enums into text, with one Name overload per enum type. The
 * argument's enum type picks the overload, which hands the value to SequentialName with a plain
 * list of names, or to PairedName with number and name pairs. In a plain list the position is the
 * value, counted from 0, so each list has to follow the order of its enum in data/Defined.h
 * without a gap. EFFECT_TYPE has two values outside its run, and these are answered before the
 * list is used. No state is kept between calls.
 */
#include "data/Defined.h"

#include "data/EnumName.h"

namespace VornQel {

// The names repeat the enumerators with their OBJECT_TYPE_ prefix, so a logged word can be
// searched for directly in the code. Value 3 picks the fourth entry, OBJECT_TYPE_ENEMY.
std::string Defined::Name(OBJECT_TYPE v) {
    return SequentialName(
        v, {"OBJECT_TYPE_PLAYER", "OBJECT_TYPE_NPC", "OBJECT_TYPE_ALLY", "OBJECT_TYPE_ENEMY",
            "OBJECT_TYPE_ITEM", "OBJECT_TYPE_BULLET", "OBJECT_TYPE_OTHERS", "OBJECT_TYPE_SQUADCONTROLLER"});
}

std::string Defined::Name(EFFECT_TYPE v) {
    // COUNT is 58 while the last list position is 57, so it has no entry below and needs its own
    // answer.
    if (v == EFFECT_TYPE::COUNT) return "COUNT";
    // NONE is -1 and cannot be a list position, which starts at 0.
    if (v == EFFECT_TYPE::NONE) return "NONE";
    // The list has 58 entries for the values 0 to 57; POISON, value 33, is the 34th. The compiler
    // does not compare the list with the enum, so a member inserted in one place only makes the
    // later effects log under a neighbour's name. Letter case is mixed because it copies the
    // enumerators.
    return SequentialName(v, {"EFFECT_HIT_1",
                              "EFFECT_HIT_2",
                              "EFFECT_HIT_3",
                              "EFFECT_HIT_4",
                              "EFFECT_HIT_5",
                              "EFFECT_BOMB_1",
                              "EFFECT_GLITTER",
                              "EFFECT_ENERGYSHIELD_BEGIN",
                              "EFFECT_ENERGYSHIELD_COVER",
                              "EFFECT_ENERGYSHIELD_END",
                              "EFFECT_ADD_HP",
                              "EFFECT_VOLLEY_FIRE",
                              "EFFECT_VOLLEY_HIT",
                              "EFFECT_SKILL_SHADOW_HIT_FIRE",
                              "EFFECT_SKILL_SHADOW_HIT_ICE",
                              "EFFECT_WEAPON_FIRE_LASER_01",
                              "EFFECT_WEAPON_FIRE_LASER_02",
                              "EFFECT_WEAPON_FIRE_LASER_03",
                              "EFFECT_WEAPON_FIRE_LASER_04",
                              "EFFECT_WEAPON_GRENADE_04",
                              "EFFECT_WEAPON_SHOTGUN_04",
                              "NINJIA_ATTACK_FIRE_SWING",
                              "NINJIA_ATTACK_FIRE_BULLET",
                              "NINJIA_01_ATTACK_BULLET",
                              "NINJIA_01_ATTACK_ICE_SWING",
                              "MACHINEGUN_01_ATTACK",
                              "MACHINEGUN_02_ATTACK",
                              "MACHINEGUN_03_ATTACK",
                              "MACHINEGUN_04_ATTACK",
                              "PISTOL_04_ATTACK",
                              "VIRUS_01_ATTACK",
                              "ZOMBIE_NURSE_DAMAGE_VENOM",
                              "ZOMBIE_NURSE_VENOM_ATTACK",
                              "POISON",
                              "CURSE",
                              "KNELL",
                              "CONFUSE",
                              "WEAKNESS",
                              "DEADLIGHT_ATTACK_G",
                              "BURST_B_01",
                              "BURST_D_01",
                              "pest_Attack_Attack",
                              "Eva_Pollution",
                              "BlackholeEnd",
                              "Pistol_Love_Attack",
                              "monsters_Vampire_0",
                              "gold",
                              "Zombie_Pestilence_L_hit",
                              "Leakage_Attack",
                              "laceration_DOT",
                              "Bloodthirst",
                              "heores_Fake_Death",
                              "heores_Aimed_Shot",
                              "heores_Relentless_01",
                              "heores_Prayer",
                              "heores_Focus",
                              "heores_Splash_01",
                              "crystal"});
}

// NONE is 0 in this enum and therefore an ordinary first entry, unlike the -1 of EFFECT_TYPE.
std::string Defined::Name(SPECIAL_HIT_TYPE v) {
    return SequentialName(v, {"NONE", "STUN", "FROZEN", "FROZEN_NOVA", "CAMERA_QUAKE"});
}
std::string Defined::Name(EQUIP_TYPE v) { return SequentialName(v, {"Head", "Body", "Acc"}); }
std::string Defined::Name(TEAM_SITE v) {
    return SequentialName(v, {"TEAM_LEADER", "TEAMMATE_1", "TEAMMATE_2", "TEAMMATE_3", "TEAMMATE_4"});
}
std::string Defined::Name(RANK_TYPE v) { return SequentialName(v, {"WHITE", "GREEN", "BLUE", "PURPLE"}); }
// The word Stuff is also returned for ITEM_TYPE and STORE_ITEM_TYPE, so a log line needs to say
// which enum it prints.
std::string Defined::Name(STUFF_TYPE v) {
    return SequentialName(v, {"Stuff", "Blueprints", "Box", "Key", "Radar", "Expbook"});
}
std::string Defined::Name(BOX_RANK v) { return SequentialName(v, {"Copper", "Silver", "Gold"}); }
std::string Defined::Name(ITEM_TYPE v) { return SequentialName(v, {"Money", "Stuff", "Equip"}); }
std::string Defined::Name(STORE_ITEM_TYPE v) { return SequentialName(v, {"Equip", "Stuff", "BoxAndKey"}); }
std::string Defined::Name(HERO_REFRESH_TYPE v) { return SequentialName(v, {"Normal", "Premium", "Super"}); }
std::string Defined::Name(COST_TYPE v) {
    return SequentialName(v, {"Money", "Crystal", "Honor", "Radar", "Element", "Exp"});
}
std::string Defined::Name(ObjectLinkType v) { return SequentialName(v, {"Cloned", "ShareLife", "Summon"}); }
// Normal is value 0 of LevelMode, BattleMode and HERO_REFRESH_TYPE alike; the text alone does not
// tell them apart.
std::string Defined::Name(LevelMode v) { return SequentialName(v, {"Normal", "Hard", "Hell"}); }
std::string Defined::Name(BattleMode v) { return SequentialName(v, {"Normal", "Boss", "Encounter"}); }
std::string Defined::Name(SceneType v) { return SequentialName(v, {"Menu", "Battle"}); }
std::string Defined::Name(CalType v) { return SequentialName(v, {"General", "Percentage"}); }
std::string Defined::Name(EffectAnimType v) {
    return SequentialName(v, {"Particle", "Animation", "Animator", "Combie"});
}
// The values jump from 2 to 11, so each name is given with its number. In a plain list
// FailByReasonOne would stand at position 3 and be found for the wrong value.
std::string Defined::Name(ItemState v) {
    return PairedName(v, {{0, "Locked"}, {1, "Purchase"}, {2, "Available"}, {11, "FailByReasonOne"}});
}
std::string Defined::Name(BattleResult v) { return SequentialName(v, {"Win", "Failed", "Retreat"}); }
std::string Defined::Name(CameraView v) { return SequentialName(v, {"Far", "Default", "Close"}); }
// The entries keep the exact spelling of the enumerators, CreateNameFialed included, so a step
// read in a log matches the code.
std::string Defined::Name(TutorialStep v) {
    return SequentialName(
        v, {"None", "TutorialBattle", "CreateNameFialed", "CreateNameFinish", "UnlockedTeamSite", "SetTeam",
            "EnterBattle", "FinishStageOneWaveOne", "EquipUpgrade", "Finish"});
}
std::string Defined::Name(CameraQuakeType v) {
    return SequentialName(v, {"Quake_A", "Quake_B", "Quake_C", "Quake_D"});
}
std::string Defined::Name(TeamEquipmentBreakType v) { return SequentialName(v, {"Weapon", "Skill"}); }

}  // namespace VornQel
