// The big cook: each special attack it starts queues four walkers and two bombers for the room's spawn
// nodes, and the attack becomes ready again only after its count-down.
#include <gtest/gtest.h>

#include <map>

#include "battle/EnemySpawnPoint.h"
#include "characters/EnemyKindTestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyFatCookTest : public EnemyKindTest {};

std::map<Type, int> Waiting() {
    std::map<Type, int> counts;
    for (const auto& info : GameBattle::s_statics.enemyWaitToVisibleList) {
        counts[info.type] += 1;
        EXPECT_EQ(info.spawnInfo.spawnPoint, nullptr);
        EXPECT_EQ(info.eliteType, Enemy::EnemyEliteType::None);
        EXPECT_FALSE(info.isBoss);
        EXPECT_TRUE(info.specialAttribute.empty());
    }
    return counts;
}

}  // namespace

TEST_F(EnemyFatCookTest, EachSpecialAttackQueuesFourWalkersAndTwoBombers) {
    auto* cook = Kind<EnemyFatCook>(Type::FatCook);
    ASSERT_NE(cook, nullptr);
    for (int use = 1; use <= 2; ++use) {
        cook->shootAble = true;
        cook->SwitchFSM(cook->GetAIState("Shoot"));
        EXPECT_EQ(Waiting(), (std::map<Type, int>{{Type::Zombie, 4 * use}, {Type::ZombieBomb, 2 * use}}));
        // The skill of the row ends; so does the attack, and the count-down starts again.
        for (int i = 0; i < 30 * 5 && StateOf(cook) == "Shoot"; ++i) Tick({cook});
        EXPECT_NE(StateOf(cook), "Shoot");
        EXPECT_FALSE(cook->shootAble);
    }
}

}  // namespace qeltest
