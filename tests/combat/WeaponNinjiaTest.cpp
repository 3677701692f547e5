// Ninja blades: the factory's two kinds, swing effects that follow the ninja, the blade's hit volume
// registered with its carrier, a projectile per swing over the shooting range, and no reloads.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/AttackCollider.h"
#include "combat/WeaponBattleFixture.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponNinjia.h"
#include "engine/core/Log.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Kind = Weapon::WeaponType;

// Checks blades on a hero armed through the factory, reading the weapon's state directly. Each
// test calls Armed first, since it sets both the hero and the weapon that the checks use. Battle
// time moves only through Step, so projectiles travel a distance fixed by the step count, while
// hit volumes are switched through the carrier and swing effects through the weapon.
class WeaponNinjiaTest : public WeaponBattleFixture {
protected:
    WeaponNinjia& Armed(Kind kind) {
        m_hero = Hero(WeaponBuilder::CreateWeaponPlayer(kind, 1));
        auto* w = dynamic_cast<WeaponNinjia*>(m_hero->m_weapon);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Counts active scene objects rather than list entries, so a spent projectile still held in
    // m_bullets is not counted.
    static int Flying(const Weapon& w) {
        int n = 0;
        for (const auto& b : w.m_bullets) n += b->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    Enemy* m_hero = nullptr;
};

TEST_F(WeaponNinjiaTest, BladesOfBothKindsFollowTheNinjaAndLendItTheirHitVolume) {
    struct Case {
        Kind kind;
        WeaponNinjia::NinjiaType type;
    };
    for (const Case& c : {Case{Kind::Ninjia_Fire_03, WeaponNinjia::NinjiaType::Fire},
                          Case{Kind::Ninjia_Ice_02, WeaponNinjia::NinjiaType::Ice}}) {
        WeaponNinjia& w = Armed(c.kind);
        EXPECT_EQ(w.m_ninjiaType, c.type);
        ASSERT_EQ(w.m_effectFire.size(), 2u);
        for (const auto& e : w.m_effectFire)
            EXPECT_EQ(e.Get()->GetObject().GetTransform().Parent(), m_hero->GetTransform());
        AttackCollider* edge = w.m_attackCollider.Get();
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->belong.Get(), m_hero->GetSceneObject());
        EXPECT_FALSE(edge->GetObject().ActiveSelf());
        // The carrier switches it with its own volumes of the kind.
        m_hero->SetAttackCollider(true, AttackCollider::AttackColliderType::Normal, -1);
        EXPECT_TRUE(edge->GetObject().ActiveSelf());
        // Switched off before the removal, so that the volume could only be active at the end if
        // the carrier still reached it.
        m_hero->SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
        m_hero->RemoveWeapon(0);
        m_hero->SetAttackCollider(true, AttackCollider::AttackColliderType::Normal, -1);
        EXPECT_FALSE(edge->GetObject().ActiveSelf());
    }
}

TEST_F(WeaponNinjiaTest, ASwingThrowsAProjectileOverTheShootingRangeAndNeverNeedsAReload) {
    WeaponNinjia& w = Armed(Kind::Ninjia_Fire_03);
    // The step counts below hold only for this range.
    ASSERT_FLOAT_EQ(m_hero->shootRange, 8.0f);
    const int rounds = w.bulletCount;
    // No time passes between the swings, so the three projectiles start together and run out
    // together.
    for (int i = 0; i < 3; ++i) {
        w.UpdateFire(0.05f);
        EXPECT_FALSE(w.NeedReload());
    }
    EXPECT_EQ(w.bulletCount, rounds);
    EXPECT_EQ(w.m_iBulletCombo, 0);
    EXPECT_FALSE(m_hero->m_fire);
    EXPECT_FALSE(w.firePermit());  // the swing restarted the fire timer
    EXPECT_EQ(Flying(w), 3);
    Step(0.05f, 16);  // 8 units at 10 per second
    EXPECT_EQ(Flying(w), 3);
    // Two more steps make 0.9 s, or 9 units, which is past the range of 8.
    Step(0.05f, 2);
    EXPECT_EQ(Flying(w), 0);
    // A foe in the way is hit by the projectile.
    ShotTarget* foe = Foe({0, 0, 4});
    w.UpdateFire(0.05f);
    // Ten steps cover 5 units, enough to reach the foe at 4 and still within range. The earlier
    // projectiles are already spent, so the single hit comes from this swing.
    Step(0.05f, 10);
    EXPECT_EQ(foe->hits.size(), 1u);
}

TEST_F(WeaponNinjiaTest, ASwingEffectOutsideTheBladesEffectsIsLogged) {
    WeaponNinjia& w = Armed(Kind::Ninjia_Ice_02);
    // With both effects off, whichever is active afterwards was started by the call.
    for (const auto& e : w.m_effectFire) e.Get()->GetObject().SetActive(false);
    w.EffectFireStart(1, false);
    EXPECT_TRUE(w.m_effectFire[1].Get()->GetObject().ActiveSelf());
    EXPECT_FALSE(w.m_effectFire[0].Get()->GetObject().ActiveSelf());
    engine::Log::ClearCaptured();
    // Two effects give the indices 0 and 1, so 2 is the first one outside.
    w.EffectFireStart(2, false);
    const auto lines = engine::Log::Captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const engine::Log::Line& l) { return l.text == "----EffectFireStart : 2"; }));
}

}  // namespace
}  // namespace qeltest
