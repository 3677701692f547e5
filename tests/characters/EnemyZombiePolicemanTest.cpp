// The pistol policeman's hits slow the hero by 40 % for a moment, also when an elite attribute adds buffs
// of its own; the shotgun's do not.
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

namespace qeltest {

TEST_F(EnemyZombiePolicemanTest, AnEliteAttributesBuffsComeOnTopOfTheSlow) {
    auto* pistol = dynamic_cast<EnemyZombiePoliceman*>(MakeEnemy(Enemy::EnemyType::PolicemanPistol));
    ASSERT_NE(pistol, nullptr);
    Spawn(*pistol, false, Enemy::EnemyEliteType::Rank1, {SpecialAttribute::AttributeType::Grind});
    std::shared_ptr<HitInfo> shot = pistol->GetHitInfo();
    ASSERT_NE(shot->buffs, nullptr);
    std::vector<Buff::AffectType> kinds;
    for (const auto& buff : *shot->buffs) kinds.push_back(buff->affectType);
    EXPECT_EQ(kinds, (std::vector<Buff::AffectType>{Buff::AffectType::MoveSpeed, Buff::AffectType::ReduceATK,
                                                    Buff::AffectType::MoveSpeed}));
    EXPECT_EQ(pistol->hitInfo->buffs->size(), 1u) << "the record itself keeps the slow alone";
}

}  // namespace qeltest
