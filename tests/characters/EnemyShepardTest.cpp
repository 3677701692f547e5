// The zombie Shepard is thrown back 2.7 units by each black-hole shot, and fights with the fixed record
// of his zombie version.
#include <gtest/gtest.h>

#include "characters/EnemyKindTestSupport.h"
#include "data/HeroSkill.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyShepardTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyShepardTest, EachBlackHoleShotThrowsHimBackTwoPointSevenUnits) {
    auto* shepard = Kind<EnemyShepard>(Type::Shepard, {0, 0, 0});
    ASSERT_NE(shepard, nullptr);
    ASSERT_NE(shepard->skillInfo, nullptr);
    EXPECT_FLOAT_EQ(shepard->m_skillTotalCDTime, shepard->skillInfo->CDTime);
    // Each shot is measured from where he stood just before it, so the second must give the full
    // distance again.
    for (int shot = 1; shot <= 2; ++shot) {
        const engine::Vector3 before = shepard->GetTransform()->Position();
        const engine::Vector3 back = shepard->GetTransform()->Forward() * -1.0f;
        shepard->ShootBlackhole();
        // The recoil plays out over frames until its flag drops; the cap of 30 frames, one second,
        // turns an endless recoil into a failure instead of a hang.
        for (int i = 0; i < 30 && shepard->m_blackholeRepel; ++i) Tick({shepard});
        EXPECT_FALSE(shepard->m_blackholeRepel);
        const engine::Vector3 moved = shepard->GetTransform()->Position() - before;
        // Projects the move on the backward direction taken before the shot: facing +z, back is
        // (0, 0, -1), so a move of -2.7 in z gives 2.7.
        EXPECT_NEAR(moved.x * back.x + moved.z * back.z, 2.7f, 1e-3f) << "shot " << shot;
        Tick({shepard}, 5);
        EXPECT_NEAR((shepard->GetTransform()->Position() - before).Magnitude(), moved.Magnitude(), 1e-4f)
            << "the recoil is over";
    }
}

}  // namespace qeltest
