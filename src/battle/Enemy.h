#pragma once
// The enemy of the battle. So far it carries the enemy kinds, which the enemy table keys on, on top of
// the non-player unit.
#include <string>

#include "battle/NPC.h"

namespace VornQel {

class Enemy : public NPC {
public:
    // 17 to 28 are purple skins of earlier kinds and share their table rows.
    enum class EnemyType {
        Zombie = 0,
        ZombieBomb,
        ZombieNurse,
        Haoke,
        Wrestler,
        FatCook,
        PolicemanPistol,
        PolicemanShotgun,
        Pestilence,
        Cowboy,
        Hook,
        DeadLight,
        Spore,
        GuterTrennung,
        Butcher,
        Blaze,
        PestilenceJar,
        ZombieNurse_Purple,
        Haoke_Purple,
        FatCook_Purple,
        Pestilence_Purple,
        Cowboy_Purple,
        DeadLight_Purple,
        Spore_Purple,
        Butcher_Purple,
        Blaze_Purple,
        PestilenceJar_Purple,
        Zombie_Purple,
        ZombieBomb_Purple,
        GoldenGoblin,
        Eva,
        Shepard,  // 31
    };
    enum class EnemyEliteType { None = 0, Rank1 = 1, Rank2 = 2, Rank3 = 3 };
    enum class ReleaseSkillState { Ready = 0, Release = 1, End = 2, Over = 3 };

    // The member name; a number that is no member gives its digits.
    static std::string Name(EnemyType type);
};

}  // namespace VornQel
