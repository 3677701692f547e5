// The gas-bomb thrower: when its count-down ends it switches to its throw at once, stunned or frozen
// too, but lets a swing end first; its bombs fly on the enemy bullet layer, a homing one without a
// target flying straight.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateStun.h"
#include "combat/Bullet.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/LinearMove.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

// Both tests drive the thrower by hand, setting its target and then its timer or calling its emit
// method, and check the state it is in or the pooled bomb it has launched.
class EnemyPestilenceTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyPestilenceTest, AtTheEndOfItsCountDownItThrowsAtOnceUnlessItSwings) {
    struct Case {
        const char* state;
        const char* after;
    };
    for (const Case& c : {Case{"Stun", "Shoot"}, Case{"Frozen", "Shoot"}, Case{"Melee", "Melee"}}) {
        SCOPED_TRACE(c.state);
        auto* pest = Kind<EnemyPestilence>(Type::Pestilence);
        ASSERT_NE(pest, nullptr);
        // Both states get 5 s, far more than the one frame of 1/30 s ticked below, so a change to
        // "Shoot" cannot come from the stun or the freeze running out.
        if (auto stun = std::dynamic_pointer_cast<AIStateStun>(pest->GetAIState("Stun"))) stun->SetStun(5.0f);
        if (auto frozen = std::dynamic_pointer_cast<AIStateFrozen>(pest->GetAIState("Frozen")))
            frozen->SetFrozen(5.0f);
        pest->lockedTarget = Hero({0, 0, 1});
        pest->SwitchFSM(pest->GetAIState(c.state));
        // The timer starts at its limit, so the single frame below is enough to set shootAble.
        pest->m_shootAbleTimer = pest->m_useSkillCD;
        Tick({pest});
        EXPECT_TRUE(pest->shootAble);
        EXPECT_EQ(StateOf(pest), c.after);
        pest->GetSceneObject()->SetActive(false);
        // Hero() fills m_player only while it is null, so clearing it lets the next case's hero
        // become the controlled one.
        battle->m_player = nullptr;
    }
}

TEST_F(EnemyPestilenceTest, AHomingBombFollowsItsTargetAndFliesStraightWithoutOne) {
    auto* pest = Kind<EnemyPestilence>(Type::Pestilence);
    ASSERT_NE(pest, nullptr);
    Player* hero = Hero({4, 0, 4});
    struct Case {
        bool target;
        bool homing;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        pest->lockedTarget = c.target ? hero : nullptr;
        pest->EmitHomingGasBomb();
        Bullet* flying = nullptr;
        // Each case switches its bomb off at its end, so the one active in the pool here is the
        // one just launched.
        for (QelObject* o : pest->m_bulletBuffer.GetBuffer())
            if (o->GetSceneObject()->ActiveSelf()) flying = dynamic_cast<Bullet*>(o);
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying->Layer(), GameLayer::BulletCollideEnemy);
        // Both movers are checked because a reused bomb that kept the homing one from the first
        // case would fail the second.
        EXPECT_EQ(flying->GetSceneObject()->GetComponent<HomingMoveToDestroy>() != nullptr, c.homing);
        EXPECT_EQ(flying->GetSceneObject()->GetComponent<LinearMoveToDestroy>() != nullptr, !c.homing);
        flying->GetSceneObject()->SetActive(false);
    }
}

}  // namespace qeltest
