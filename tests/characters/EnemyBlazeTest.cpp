// The fire boss raises its first shield right after it spawns and then every 25 s after a shield ends,
// never while it swings or plays a skill; its fan covers -45 to +45 degrees in four shots 30 degrees
// apart; its sweep turns `time` degrees at `speed` degrees a second, its flame cut short at walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Bullet.h"
#include "engine/physics/Collider.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using Shield = EnemyBlaze::FireShieldState;

class EnemyBlazeTest : public EnemyKindTest {};

float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace

TEST_F(EnemyBlazeTest, TheFirstShieldComesAtOnceAndTheNextWaitsOutMeleeAndShoot) {
    auto* blaze = Kind<EnemyBlaze>(Type::Blaze);
    ASSERT_NE(blaze, nullptr);
    EXPECT_FALSE(blaze->ShieldShown());
    Tick({blaze}, 2);
    EXPECT_EQ(blaze->m_fireShieldState, Shield::Use);
    EXPECT_EQ(StateOf(blaze), "TimerSkill");
    ASSERT_TRUE(blaze->InvokeMethod("TriggerFireShield"));
    EXPECT_TRUE(blaze->ShieldShown());
    // The clip ends: the ring stays 10 s, then 25 s of cool-down.
    for (int i = 0; i < 30 * 3 && blaze->m_fireShieldState == Shield::Use; ++i) Tick({blaze});
    ASSERT_EQ(blaze->m_fireShieldState, Shield::During);
    EXPECT_EQ(StateOf(blaze), "Chase");
    blaze->m_fireShieldDeltaTime = blaze->m_fireShieldDuring + 0.01f;
    Tick({blaze});
    EXPECT_EQ(blaze->m_fireShieldState, Shield::CD);
    EXPECT_FALSE(blaze->ShieldShown());
    // The cool-down ends during a swing: the shield waits for the swing to end.
    Player* hero = Hero({0, 0, 2});
    blaze->lockedTarget = hero;
    blaze->SwitchFSM(blaze->GetAIState("Melee"));
    blaze->m_fireShieldDeltaTime = blaze->m_fireShieldCD;
    blaze->m_shootAbleTimer = -1000.0f;  // no skill comes in between
    Tick({blaze}, 5);
    EXPECT_EQ(StateOf(blaze), "Melee");
    EXPECT_EQ(blaze->m_fireShieldState, Shield::CD);
    // The hero walks off: the boss leaves its swing and raises the shield.
    hero->GetTransform()->Position({0, 0, 60});
    blaze->SwitchFSM(blaze->GetAIState("Chase"));
    Tick({blaze}, 2);
    EXPECT_EQ(blaze->m_fireShieldState, Shield::Use);
}

TEST_F(EnemyBlazeTest, TheFanCoversNinetyDegreesInFourShotsThirtyApart) {
    auto* blaze = Kind<EnemyBlaze>(Type::Blaze);
    ASSERT_NE(blaze, nullptr);
    blaze->GetTransform()->Rotation(engine::Quaternion::Euler(0.0f, 50.0f, 0.0f));
    const float facing = blaze->m_fireballPoint->GetTransform().EulerAngles().y;
    ASSERT_TRUE(blaze->InvokeMethod("FireBallShoot"));
    std::vector<float> turns;
    for (QelObject* o : blaze->m_bulletBuffer.GetBuffer())
        if (o->GetSceneObject()->ActiveSelf()) {
            EXPECT_EQ(o->GetSceneObject()->Layer(), GameLayer::BulletCollideEnemy);
            turns.push_back(Turn(facing, o->GetSceneObject()->GetTransform().EulerAngles().y));
        }
    std::sort(turns.begin(), turns.end());
    ASSERT_EQ(turns.size(), 4u);
    const float expected[] = {-45.0f, -15.0f, 15.0f, 45.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], expected[i], 0.1f);
}

TEST_F(EnemyBlazeTest, TheSweepTurnsNinetyDegreesInTwoSeconds) {
    auto* blaze = Kind<EnemyBlaze>(Type::Blaze);
    ASSERT_NE(blaze, nullptr);
    blaze->m_fireShieldState = Shield::CD;
    blaze->m_fireShieldDeltaTime = 0.0f;
    blaze->SwitchFSM(blaze->GetAIState("Idle"));
    int row = -1;
    for (std::size_t i = 0; i < blaze->skillInfos->list.size(); ++i)
        if (blaze->skillInfos->list[i].type == Character::SkillType::Jump) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    const SkillRecord& sweep = blaze->skillInfos->list[static_cast<std::size_t>(row)];
    ASSERT_FLOAT_EQ(sweep.time / sweep.speed, 2.0f);
    blaze->UseSkill(row);
    for (int i = 0; i < 60 && blaze->m_skillPhase != AIState::AIPhase::Update; ++i) Tick({blaze});
    ASSERT_EQ(blaze->m_skillPhase, AIState::AIPhase::Update);
    const float start = blaze->GetTransform()->EulerAngles().y;
    int frames = 0;
    for (; frames < 30 * 5 && blaze->m_skillPhase == AIState::AIPhase::Update; ++frames) Tick({blaze});
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(std::fabs(Turn(start, blaze->GetTransform()->EulerAngles().y)), 90.0f, 0.5f);
}

TEST_F(EnemyBlazeTest, TheFlameStopsAtAWallByTheRatioOfItsDistanceToTheReach) {
    auto* blaze = Kind<EnemyBlaze>(Type::Blaze);
    ASSERT_NE(blaze, nullptr);
    ASSERT_NE(blaze->m_flamePoint.Get(), nullptr);
    ASSERT_FALSE(blaze->m_flamePS.empty());
    int row = -1;
    for (std::size_t i = 0; i < blaze->skillInfos->list.size(); ++i)
        if (blaze->skillInfos->list[i].type == Character::SkillType::Jump) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    const float reach = blaze->skillInfos->list[static_cast<std::size_t>(row)].attackRange;
    blaze->currentSkill = row;
    const engine::Vector3 from = blaze->m_flamePoint->GetTransform().Position();
    struct Case {
        bool wall;
        float factor;
    };
    engine::SceneObject* wall = nullptr;
    for (const Case& c : {Case{false, 1.0f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(c.wall);
        if (c.wall) {
            wall = engine::SceneObject::Create("Wall");
            wall->Layer(GameLayer::Stage);
            // Its near face half the reach ahead of the flame.
            wall->GetTransform().Position({from.x, from.y, from.z + reach * 0.5f + 0.25f});
            wall->AddComponent<engine::BoxCollider>()->m_size = {8, 3, 0.5f};
            world.Step(kFrame, 1);
        }
        blaze->FlameFire();
        EXPECT_NEAR(blaze->m_flamePoint->GetTransform().LocalScale().z, c.factor, 0.01f);
        for (std::size_t i = 0; i < blaze->m_flamePS.size(); ++i)
            EXPECT_NEAR(blaze->m_flamePS[i]->StartLifetime(), c.factor * blaze->m_flamePSLifeTime[i], 0.01f);
    }
    blaze->currentSkill = -1;
}

}  // namespace qeltest
