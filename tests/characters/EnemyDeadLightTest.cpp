// The DeadLight's laser: the beam reaches the first wall (less the offset of the beam from the laser
// point) or runs its full length, and the sweep turns it by exactly a quarter turn from where it aims
// when charging ends.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/GameLayer.h"
#include "characters/EnemyKindTestSupport.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

// Fires the laser in two ways: the first test calls LaserShoot directly and reads the beam's
// scale, the second enters the Shoot state and ticks through charge, sweep and end. Both take a
// gunner standing at the origin, so distances can be read along z and turns as yaw. Every wait has
// a frame limit, so a phase that never comes fails the test instead of hanging it.
class EnemyDeadLightTest : public EnemyKindTest {
protected:
    // The box is 0.5 deep and its centre sits 0.25 beyond z, so the near face lies exactly at z.
    // Wall(from + 5) is therefore met after 5 units, not 5.25.
    engine::SceneObject* Wall(float z) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->Layer(GameLayer::Stage);
        wall->GetTransform().Position({0, 1.5f, z + 0.25f});
        wall->AddComponent<engine::BoxCollider>()->m_size = {8, 3, 0.5f};
        world.Step(kFrame, 1);
        return wall;
    }
};

float Yaw(const engine::Quaternion& q) { return q.EulerAngles().y; }

// Gives the signed shorter turn in degrees, from -180 up to but not including 180. From 350 to 80:
// 80 - 350 + 540 = 270, less 180 gives 90. The 540 keeps the fmod argument positive for yaws
// within one circle.
float TurnBetween(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

TEST_F(EnemyDeadLightTest, TheBeamEndsAtTheFirstWallOrRunsItsFullLength) {
    auto* gunner = Kind<EnemyDeadLight>(Type::DeadLight, {0, 0, 0});
    ASSERT_NE(gunner, nullptr);
    engine::SceneObject* beam = gunner->m_laserBullet.Get();
    ASSERT_NE(beam, nullptr);
    const float revise = gunner->m_laserReviseDistance;
    EXPECT_GT(revise, 0.0f);
    const float from = gunner->m_laserPoint->GetTransform().Position().z;
    // Nothing ahead: the full length.
    gunner->LaserShoot();
    // The offset is added to the 50 units here but taken off the distance at a wall, so the two
    // expectations need different signs.
    EXPECT_NEAR(beam->GetTransform().LocalScale().z, (revise + 50.0f) / 12.0f, 1e-4f);
    EXPECT_FALSE(gunner->m_laserHitEffect->ActiveSelf());
    // A wall 5 units ahead of the laser point.
    Wall(from + 5.0f);
    gunner->LaserShoot();
    EXPECT_NEAR(beam->GetTransform().LocalScale().z, (5.0f - revise) / 12.0f, 1e-4f);
    EXPECT_TRUE(gunner->m_laserHitEffect->ActiveSelf());
    EXPECT_NEAR(gunner->m_laserHitEffect->GetTransform().Position().z, from + 5.0f, 1e-4f);
}

TEST_F(EnemyDeadLightTest, TheSweepTurnsItAQuarterTurnFromItsAimWhenChargingEnds) {
    for (int roll : {10, 90}) {
        SCOPED_TRACE(roll);
        auto* gunner = Kind<EnemyDeadLight>(Type::DeadLight, {0, 0, 0});
        ASSERT_NE(gunner, nullptr);
        gunner->shootAble = true;
        gunner->SwitchFSM(gunner->GetAIState("Shoot"));
        // Scripted only after the state is entered, so a draw made during the ticks takes it: 10
        // must turn the gunner by -90 degrees, 90 by +90.
        engine::Random::Script({static_cast<double>(roll)});
        for (int i = 0; i < 30 * 4 && !gunner->m_laserRotate; ++i) Tick({gunner});
        engine::Random::ClearScript();
        ASSERT_TRUE(gunner->m_laserRotate);
        EXPECT_NEAR(gunner->m_laserShootingTime, EnemyDeadLight::kChargeTime, 0.04f);
        const float start = Yaw(gunner->m_laserStartRotation);
        EXPECT_NEAR(TurnBetween(start, Yaw(gunner->m_laserTargetRotation)), roll < 50 ? -90.0f : 90.0f,
                    1e-3f);
        EXPECT_TRUE(gunner->m_laserBullet->ActiveSelf());
        // It turns on over three seconds; the beam goes out at 4.5 s.
        float turned = 0.0f;
        // The loop stops with the beam, so turned keeps the yaw reached in the beam's last frame.
        for (int i = 0; i < 30 * 4 && gunner->m_laserBullet->ActiveSelf(); ++i) {
            Tick({gunner});
            turned = TurnBetween(start, Yaw(gunner->GetTransform()->Rotation()));
        }
        EXPECT_FALSE(gunner->m_laserBullet->ActiveSelf());
        EXPECT_NEAR(gunner->m_laserShootingTime, EnemyDeadLight::kLaserEnd, 0.04f);
        EXPECT_NEAR(std::fabs(turned), 90.0f, 3.1f) << "within a frame's turn of the quarter";
        for (int i = 0; i < 30 * 2 && StateOf(gunner) == "Shoot"; ++i) Tick({gunner});
        EXPECT_NE(StateOf(gunner), "Shoot");
        EXPECT_FALSE(gunner->shootAble);
        EXPECT_NEAR(std::fabs(TurnBetween(start, Yaw(gunner->GetTransform()->Rotation()))), std::fabs(turned),
                    1e-3f)
            << "the sweep stops with the beam";
        // Both rounds use the same spot, so the first gunner is switched off before the second is
        // made.
        gunner->GetSceneObject()->SetActive(false);
    }
}

}  // namespace qeltest
