// The pistol policeman's hits slow the hero by 40 % for a moment; the shotgun's do not.
#include <gtest/gtest.h>

#include "battle/HitInfo.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Buff.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyZombiePolicemanTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyZombiePolicemanTest, ThePistolsHitRecordCarriesTheSlow) {
    auto* pistol = Kind<EnemyZombiePoliceman>(Type::PolicemanPistol);
    auto* shotgun = Kind<EnemyZombiePoliceman>(Type::PolicemanShotgun);
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(shotgun, nullptr);
    // What a shot takes from its shooter.
    std::shared_ptr<HitInfo> shot = pistol->GetHitInfo();
    ASSERT_NE(shot->buffs, nullptr);
    ASSERT_EQ(shot->buffs->size(), 1u);
    const Buff& slow = *shot->buffs->front();
    EXPECT_EQ(slow.affectType, Buff::AffectType::MoveSpeed);
    EXPECT_FLOAT_EQ(slow.m_value, -0.4f);
    EXPECT_FLOAT_EQ(slow.m_interal, 0.2f);
    EXPECT_FLOAT_EQ(slow.m_time, 0.2f);
    EXPECT_EQ(slow.m_calcType, Buff::CalcType::Percentage);
    std::shared_ptr<HitInfo> blast = shotgun->GetHitInfo();
    EXPECT_TRUE(!blast->buffs || blast->buffs->empty());
    // A second life keeps one slow, not two.
    Spawn(*pistol);
    EXPECT_EQ(pistol->GetHitInfo()->buffs->size(), 1u);
}

}  // namespace qeltest
