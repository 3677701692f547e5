#pragma once
// The enemy of the battle: the base of every enemy kind. So far it carries the enemy kinds, which the
// enemy table keys on, and what the damage pipeline and the character builder use.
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

    // A copy per call: one attack's changes stay with that attack.
    std::shared_ptr<HitInfo> GetHitInfo() override {
        std::shared_ptr<HitInfo> own = Character::GetHitInfo();
        return own ? std::make_shared<HitInfo>(*own) : nullptr;
    }

    EnemyType enemyType = EnemyType::Zombie;
    std::string enemyAnimTag;  // the key of the kind's animation records
    EnemyEliteType eliteType = EnemyEliteType::None;
    bool isBoss = false;
    Character* elegyTarget = nullptr;  // the character an Elegy elite has charmed
};

}  // namespace VornQel
