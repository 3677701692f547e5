// The policeman's guns, carried by a small enemy kind that restates them as the policeman does: slow
// pistol bullets that hit on contact, and a shotgun cast that is weaker beyond half its range.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/WeaponBattleFixture.h"
#include "combat/WeaponPistolCollide.h"
#include "combat/WeaponShotgunNPC.h"

namespace qeltest {
namespace {

using namespace VornQel;

// An enemy with a policeman's gun: the gun's stats become the enemy's own, then the pool is built.
class TestPoliceman : public Enemy {
public:
    void TakeUp(bool shotgun, float attackInterval) {
        const SharedSection<float> damage = MakeSection(10.0f, 10.0f);
        const SharedSection<float> repel = MakeSection(1.0f, 1.0f);
        if (shotgun) {
            auto gun = std::make_unique<WeaponShotgunNPC>(0);
            gun->attribute.damage = damage;
            gun->attribute.repelDis = repel;
            gun->attribute.attackRange = 5.0f;
            gun->attribute.fireFrequency = attackInterval;
            gun->emitTimeInAnimation = 0.33f;
            gun->SetBulletExternal();
            AddWeapon(0, std::move(gun));
        } else {
            auto gun = std::make_unique<WeaponPistolCollide>();
            gun->attribute.damage = damage;
            gun->attribute.repelDis = repel;
            gun->attribute.attackRange = 10.0f;
            gun->attribute.bulletSpeed = 6.5f;
            gun->attribute.fireFrequency = attackInterval;
            gun->attribute.hitType = Weapon::HIT_TYPE::COLLIDE;
            gun->attribute.bulletType = static_cast<int>(Bullet::BULLET_TYPE::PISTOL_COLLIDE);
            gun->SetBulletExternal();
            AddWeapon(0, std::move(gun));
        }
        UseWeapon(0);
    }
};

class WeaponEnemyGunTest : public WeaponBattleFixture {
protected:
    TestPoliceman* Policeman(bool shotgun, float attackInterval = 0.5f) {
        auto* cop = MakeUnit<TestPoliceman>(QelActiveObject::Clique::Computer, 100,
                                            "Models/Characters/Enemies/TestEnemy", {});
        cop->TakeUp(shotgun, attackInterval);
        return cop;
    }
    ShotTarget* HeroTarget(engine::Vector3 at) {
        return MakeUnit<ShotTarget>(QelActiveObject::Clique::Player, 100, "Models/NewCharacters/TestHero",
                                    at);
    }
    static int Flying(const Weapon& w) {
        int n = 0;
        for (const auto& b : w.m_bullets) n += b->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(WeaponEnemyGunTest, ThePistolsBulletsFlyAtSixPointFiveAndEndAfterTheShootingRange) {
    TestPoliceman* cop = Policeman(false);
    Weapon& gun = *cop->m_weapon;
    EXPECT_EQ(gun.m_bullets.size(), 6u);  // 3 s at one shot per 0.5 s, no burst factor
    EXPECT_FLOAT_EQ(cop->shootRange, 10.0f);
    // Into empty space: 10 units take about 1.54 s.
    gun.UpdateFire(0.05f);
    ASSERT_EQ(Flying(gun), 1);
    const Bullet* shot = nullptr;
    for (const auto& b : gun.m_bullets)
        if (b->GetSceneObject()->ActiveSelf()) shot = b.get();
    EXPECT_EQ(shot->GetSceneObject()->Layer(), GameLayer::BulletCollideEnemy);
    Step(0.05f, 10);
    EXPECT_NEAR(shot->Position().z, 3.25f, 0.05f);
    Step(0.05f, 20);
    EXPECT_EQ(Flying(gun), 1);
    Step(0.05f, 2);
    EXPECT_EQ(Flying(gun), 0);
    // At a hero 5 units ahead: a hit on contact with the enemy's damage.
    ShotTarget* hero = HeroTarget({0, 0, 5});
    gun.UpdateFire(0.05f);
    Step(0.05f, 20);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].damage->left, 10.0f);
    EXPECT_EQ(Flying(gun), 0);
}

TEST_F(WeaponEnemyGunTest, AnEnemysMagazineRunsBelowZeroAndItKeepsFiring) {
    TestPoliceman* cop = Policeman(false);
    Weapon& gun = *cop->m_weapon;
    const int clip = gun.bulletCount;
    for (int i = 0; i < clip + 2; ++i) gun.UpdateFire(0.05f);
    EXPECT_EQ(gun.bulletCount, -2);
    EXPECT_FALSE(gun.NeedReload());
}

TEST_F(WeaponEnemyGunTest, TheShotgunDealsAFifthBeyondHalfItsRangeAndNothingThroughCover) {
    struct Case {
        float distance;
        bool cover;
        int hits;
        float damage;
    };
    // Range 5: full damage at 2, a fifth at 3, none behind cover at 3.
    const Case cases[] = {{2.0f, false, 1, 10.0f}, {3.0f, false, 1, 2.0f}, {3.0f, true, 0, 0.0f}};
    for (const Case& c : cases) {
        TestPoliceman* cop = Policeman(true);
        ShotTarget* hero = HeroTarget({0, 0, c.distance});
        engine::SceneObject* wall = c.cover ? Wall(GameLayer::Stage, {0, 0, 2.5f}, {2, 4, 0.2f}) : nullptr;
        Step();
        cop->m_weapon->UpdateFire(0.05f);
        ASSERT_EQ(hero->hits.size(), static_cast<size_t>(c.hits)) << c.distance << c.cover;
        if (c.hits) {
            EXPECT_FLOAT_EQ(hero->hits[0].damage->left, c.damage) << c.distance;
            // The push points from the policeman to the target and fades with the distance.
            EXPECT_NEAR(hero->hits[0].repelDirection.Magnitude(), c.distance, 1e-4f);
            EXPECT_NEAR(hero->hits[0].repelDistance->left, (5.0f - c.distance) / 5.0f, 1e-4f);
        }
        EXPECT_EQ(Flying(*cop->m_weapon), 0);  // the cast sends no bullet
        hero->GetSceneObject()->SetActive(false);
        cop->GetSceneObject()->SetActive(false);
        if (wall) engine::DestroyImmediate(wall);
    }
}

}  // namespace
}  // namespace qeltest
