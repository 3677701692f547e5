// The hook takes a ready skill between two swings with 30 % odds; a lost draw makes it wait a whole new
// cool-down.
#include <gtest/gtest.h>

#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "engine/core/Random.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyHookTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyHookTest, AReadySkillIsTakenAfterASwingThirtyTimesInAHundred) {
    auto* hook = Kind<EnemyHook>(Type::Hook);
    ASSERT_NE(hook, nullptr);
    engine::Random::Seed(4242u);
    int taken = 0;
    constexpr int kTries = 1000;
    for (int i = 0; i < kTries; ++i) {
        hook->shootAble = true;
        hook->OnMelee(AIState::AIPhase::Update);
        // A lost draw spends the cool-down.
        if (hook->shootAble) ++taken;
    }
    EXPECT_GT(taken, 250);
    EXPECT_LT(taken, 350);
}

TEST_F(EnemyHookTest, ALostDrawLeavesItSwingingUntilTheNextCoolDown) {
    auto* hook = Kind<EnemyHook>(Type::Hook);
    ASSERT_NE(hook, nullptr);
    hook->lockedTarget = Hero({0, 0, 1});
    hook->SwitchFSM(hook->GetAIState("Melee"));
    // Every draw of 30 or more is lost.
    engine::Random::Script({99});
    hook->shootAble = true;
    hook->m_skillTimer = 0.0f;
    Tick({hook});
    engine::Random::ClearScript();
    EXPECT_FALSE(hook->shootAble);
    EXPECT_EQ(StateOf(hook), "Melee");
}

}  // namespace qeltest
