// Grenade launchers: launch flashes in turn, grenades that blast on a target or vanish at the end of
// the shooting range, the charged launcher's single bolt with its prepared record, and the variant that
// throws only on its own call.
#include <gtest/gtest.h>

#include "combat/BulletGrenade.h"
#include "combat/BulletTriggerScript.h"
#include "combat/ChargeBolt.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBattleFixture.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponGrenade.h"
#include "combat/WeaponGrenadeClaire.h"
#include "combat/WeaponGrenadeShepard.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Kind = Weapon::WeaponType;

class WeaponGrenadeTest : public WeaponBattleFixture {
protected:
    template <class T = WeaponGrenade>
    T& Armed(Kind kind, engine::Vector3 at = {}) {
        m_hero = Hero(WeaponBuilder::CreateWeaponPlayer(kind, 1), at);
        T* w = dynamic_cast<T*>(m_hero->m_weapon);
        EXPECT_NE(w, nullptr) << Weapon::Name(kind);
        return *w;
    }
    static int Flying(const Weapon& w) {
        int n = 0;
        for (const auto& b : w.m_bullets) n += b->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The battle's pass over its interact list with the clock, as the controller runs it each frame.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            battle->UpdateBattleObjects(0.05f);
            Step();
        }
    }
    Enemy* m_hero = nullptr;
};

TEST_F(WeaponGrenadeTest, TheFactoryMakesLaunchersForTheGrenadeKinds) {
    struct Case {
        Kind kind;
        bool charged;
    };
    for (const Case& c : {Case{Kind::Grenade_Claire, false}, Case{Kind::Grenade_01, false},
                          Case{Kind::Grenade_Shepard, true}}) {
        std::unique_ptr<Weapon> w = WeaponBuilder::CreateWeaponPlayer(c.kind, 1);
        ASSERT_NE(dynamic_cast<WeaponGrenade*>(w.get()), nullptr) << Weapon::Name(c.kind);
        EXPECT_EQ(dynamic_cast<WeaponGrenadeShepard*>(w.get()) != nullptr, c.charged);
        EXPECT_EQ(dynamic_cast<WeaponGrenadeClaire*>(w.get()), nullptr);
        EXPECT_EQ(w->bulletAttribute->damageType, Bullet::BULLET_DAMAGE_TYPE::MULTI);
    }
}

TEST_F(WeaponGrenadeTest, LaunchFlashesTakeTurnsAtTheMuzzle) {
    WeaponGrenade& w = Armed(Kind::Grenade_01, {20, 0, 0});
    ASSERT_EQ(w.m_effectFire.size(), 3u);
    for (int expected : {0, 1, 2, 0}) {
        for (const auto& e : w.m_effectFire) e.Get()->GetObject().SetActive(false);
        w.ShootBullet();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.m_effectFire[static_cast<size_t>(i)].Get()->GetObject().ActiveSelf(), i == expected);
        const engine::Vector3 at =
            w.m_effectFire[static_cast<size_t>(expected)].Get()->GetObject().GetTransform().Position();
        EXPECT_NEAR(at.x, 20.0f, 1e-4f);
        EXPECT_NEAR(at.z, 0.5f, 1e-4f);
    }
}

TEST_F(WeaponGrenadeTest, AGrenadeBlastsAroundTheFirstEnemyItMeetsOrVanishesAtTheEndOfTheRange) {
    WeaponGrenade& w = Armed(Kind::Grenade_01);
    ASSERT_FLOAT_EQ(m_hero->shootRange, 12.0f);
    for (const auto& b : w.m_bullets) {
        engine::SceneObject* obj = b->GetSceneObject();
        EXPECT_EQ(dynamic_cast<BulletGrenade*>(b.get()), nullptr);  // only GRENADE_04 burns
        EXPECT_EQ(obj->GetComponentsInChildren<LinearMoveToDestroy>(true).size(), 1u);
        EXPECT_EQ(obj->GetComponentsInChildren<BulletTriggerScript>(true).size(), 1u);
    }
    ShotTarget* first = Foe({0, 0, 5});
    ShotTarget* beside = Foe({2, 0, 5});
    ShotTarget* far = Foe({0, 0, 9});
    w.ShootBullet();
    Step(0.05f, 12);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(beside->hits.size(), 1u);
    EXPECT_EQ(far->hits.size(), 0u);
    EXPECT_EQ(Flying(w), 0);
    // Into empty space: gone after 12 units without a blast.
    for (ShotTarget* t : {first, beside, far}) t->GetSceneObject()->SetActive(false);
    ShotTarget* past = Foe({0, 0, 13.5f});
    ShotTarget* aside = Foe({1.5f, 0, 12.5f});
    w.ShootBullet();
    Step(0.05f, 24);  // 1.2 s: 12 units
    EXPECT_EQ(Flying(w), 1);
    Step(0.05f, 2);
    EXPECT_EQ(Flying(w), 0);
    EXPECT_TRUE(past->hits.empty());
    EXPECT_TRUE(aside->hits.empty());
    // Four rounds, then a reload fills the launcher.
    EXPECT_EQ(w.bulletCount, 2);
    w.ShootBullet();
    w.ShootBullet();
    EXPECT_TRUE(w.NeedReload());
    w.DoReload();
    EXPECT_EQ(w.bulletCount, 4);
}

TEST_F(WeaponGrenadeTest, AChargedGrenadeFliesPastABlackHoleAndItsBoltBurstsWithTheWeakerRecord) {
    auto& w = Armed<WeaponGrenadeShepard>(Kind::Grenade_Shepard);
    ChargeBolt& bolt = *w.chargeBolt;
    // One interval a second, a burst factor of 1, three seconds of bolt life.
    ASSERT_EQ(w.m_bullets.size(), 9u);
    for (const auto& b : w.m_bullets) {
        engine::SceneObject* obj = b->GetSceneObject();
        EXPECT_EQ(obj->GetComponent<BulletTriggerScript>(), nullptr);
        ASSERT_NE(obj->GetComponent<BulletTriigerChargeBolt>(), nullptr);
        EXPECT_EQ(obj->GetComponent<BulletTriigerChargeBolt>()->chargeBolt, &bolt);
    }
    EXPECT_EQ(w.bulletAttribute->damageRange, 2.0f);
    EXPECT_EQ(w.bulletAttribute->damageDecayRange, 1.0f);
    EXPECT_EQ(w.bulletAttribute->damageDecayPercent, 0.5f);
    EXPECT_FLOAT_EQ(bolt.burstInterval, 0.5f);
    EXPECT_FLOAT_EQ(bolt.burstLife, 3.0f);
    EXPECT_EQ(bolt.owner, m_hero);
    // The record is prepared once: 40 % of 50, no push, the bolt as source; a rebuilt pool keeps the bolt.
    ASSERT_NE(bolt.hitInfo, nullptr);
    EXPECT_FLOAT_EQ(bolt.hitInfo->damage->left, 20.0f);
    EXPECT_FLOAT_EQ(bolt.hitInfo->repelDistance->right, 0.0f);
    EXPECT_EQ(bolt.hitInfo->source, &bolt);
    engine::SceneObject* boltObject = bolt.GetSceneObject();
    const std::shared_ptr<HitInfo> record = bolt.hitInfo;
    w.SetBullet();
    EXPECT_EQ(bolt.GetSceneObject(), boltObject);
    EXPECT_EQ(bolt.hitInfo, record);
    // A black hole on the way lets the grenade pass; the foe behind it gets only the bolt's bursts.
    engine::SceneObject* hole = engine::SceneObject::Create("Blackhole");
    hole->Layer(GameLayer::Blackhole);
    hole->GetTransform().Position({0, 0, 2});
    auto* sphere = hole->AddComponent<engine::SphereCollider>();
    sphere->m_isTrigger = true;
    sphere->m_radius = 0.3f;
    ShotTarget* foe = Foe({0, 0, 6});
    w.ShootBullet();
    Tick(12);
    EXPECT_EQ(Flying(w), 0);
    ASSERT_TRUE(boltObject->ActiveSelf());
    EXPECT_NEAR(boltObject->GetTransform().Position().z, 5.5f, 0.3f);
    Tick(20);
    ASSERT_EQ(foe->hits.size(), 2u);
    EXPECT_EQ(foe->hits[0].source, &bolt);
    EXPECT_FLOAT_EQ(foe->hits[0].damage->left, 20.0f);
    // The launcher leaving with its carrier takes the bolt off the battle's list.
    const QelObject* listed = &bolt;
    ASSERT_TRUE(battle->InInteractObjectList(listed));
    m_hero->RemoveWeapon(0);
    EXPECT_FALSE(battle->InInteractObjectList(listed));
    Tick(3);
}

TEST_F(WeaponGrenadeTest, TheVariantCountsOnFireAndThrowsOnlyOnItsOwnCallBurningAtRankThree) {
    m_hero = Hero(nullptr);
    auto w = std::make_unique<WeaponGrenadeClaire>(Kind::Grenade_Claire);
    w->rank = 3;
    w->Initialize(1);
    WeaponGrenadeClaire& claire = *w;
    m_hero->AddWeapon(0, std::move(w));
    m_hero->UseWeapon(0);
    for (const auto& b : claire.m_bullets) EXPECT_NE(dynamic_cast<BulletGrenade*>(b.get()), nullptr);
    claire.UpdateFire(0.05f);
    EXPECT_EQ(claire.bulletCount, 3);
    EXPECT_TRUE(m_hero->m_fire);
    EXPECT_EQ(Flying(claire), 0);
    claire.FireBullet();
    EXPECT_EQ(Flying(claire), 1);
    EXPECT_EQ(claire.bulletCount, 3);
}

TEST_F(WeaponGrenadeTest, ABoltLifeUnderASecondStillLeavesAGrenadePerSlot) {
    auto& w = Armed<WeaponGrenadeShepard>(Kind::Grenade_Shepard);
    w.attribute.extra[4] = 0.5f;
    w.SetBullet();
    EXPECT_EQ(w.m_bulletBuffer.Size(), 3);
}

}  // namespace
}  // namespace qeltest
