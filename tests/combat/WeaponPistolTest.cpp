// Pairs of pistols: the factory's kinds, hands on their bones, rounds shared by both hands, the left hand
// 0.35 s after the right, fans of pellets cut short by a wall, a Buff hand's spread and its recovery, and
// the healer's bullets.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/BulletDoctor.h"
#include "combat/BulletTriggerScript.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBattleFixture.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponPistol.h"
#include "combat/WeaponPistolDoctor.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Kind = Weapon::WeaponType;
using PistolType = WeaponPistol::PistolType;

class WeaponPistolTest : public WeaponBattleFixture {
protected:
    // A hero of the player side with the pistols of that kind.
    WeaponPistol& Armed(Kind kind, engine::Vector3 at = {}) {
        m_hero = Hero(WeaponBuilder::CreateWeaponPlayer(kind, 1), at);
        auto* pistol = dynamic_cast<WeaponPistol*>(m_hero->m_weapon);
        EXPECT_NE(pistol, nullptr);
        return *pistol;
    }
    // What a shooting state does when a shot is due.
    void Pull(WeaponPistol& w) {
        m_hero->m_fire = true;
        w.UpdateFire(0.05f);
    }
    // One frame of the owner: the clock, then the weapon.
    void Frame(WeaponPistol& w, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            w.Update(m_hero->m_fire);
        }
    }
    static float Yaw(const engine::Quaternion& q) {
        float y = q.EulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    Enemy* m_hero = nullptr;
};

TEST_F(WeaponPistolTest, TheFactoryMakesPairsForThePistolKindsWithHandsOnBothBones) {
    struct Case {
        Kind kind;
        PistolType type;
        bool healer;
    };
    for (const Case& c :
         {Case{Kind::Magnum, PistolType::Scatter, false}, Case{Kind::Pistol_04, PistolType::Scatter, false},
          Case{Kind::Virus_Eva, PistolType::Buff, false}, Case{Kind::Pistol_Lili, PistolType::Buff, true}}) {
        WeaponPistol& w = Armed(c.kind);
        const std::string name = Weapon::Name(c.kind);
        EXPECT_EQ(w.pistolType, c.type) << name;
        EXPECT_EQ(w.handType, WeaponPistol::HandType::Dual) << name;
        EXPECT_EQ(dynamic_cast<WeaponPistolDoctor*>(&w) != nullptr, c.healer) << name;
        for (WeaponPistolSingle* hand : {w.GetLeftGun(), w.GetRightGun()}) {
            ASSERT_NE(hand, nullptr) << name;
            EXPECT_EQ(hand->pistolType, c.type) << name;
            EXPECT_EQ(hand->owner(), m_hero) << name;
            EXPECT_EQ(dynamic_cast<WeaponPistolDoctorSingle*>(hand) != nullptr, c.healer) << name;
            EXPECT_TRUE(hand->Active()) << name;
        }
        EXPECT_EQ(w.GetLeftGun()->GetTransform()->Parent()->GetObject().Name(), "Bip01 Prop2") << name;
        EXPECT_EQ(w.GetRightGun()->GetTransform()->Parent()->GetObject().Name(), "Bip01 Prop1") << name;
        EXPECT_EQ(w.GetTransform(), w.GetRightGun()->GetTransform());
        // The pair never loops its clip, and its first shot waits one interval.
        EXPECT_FALSE(w.m_bRunningFire) << name;
        EXPECT_FALSE(w.firePermit()) << name;
        EXPECT_EQ(w.bulletCount, w.attribute.clip) << name;
        // A one-handed fighter hides the left pistol once; showing the pair again leaves it hidden.
        w.handType = WeaponPistol::HandType::Single;
        w.GetLeftGun()->SetActive(false);
        w.SetActive(false);
        w.SetActive(true);
        EXPECT_FALSE(w.GetLeftGun()->Active()) << name;
        EXPECT_TRUE(w.GetRightGun()->Active()) << name;
    }
}

TEST_F(WeaponPistolTest, TwelveRoundsAreSixPairsWithTheLeftHandAfterTheRight) {
    WeaponPistol& w = Armed(Kind::Magnum);
    WeaponPistolSingle& left = *w.GetLeftGun();
    WeaponPistolSingle& right = *w.GetRightGun();
    int frames = 0;
    while (!w.NeedReload() && frames++ < 400) {
        Step();
        if (w.firePermit()) Pull(w);
        w.Update(true);
        // The left hand never leads.
        ASSERT_GE(right.m_iBulletCombo, left.m_iBulletCombo);
        ASSERT_LE(right.m_iBulletCombo - left.m_iBulletCombo, 1);
    }
    EXPECT_EQ(w.bulletCount, 0);
    EXPECT_EQ(right.m_iBulletCombo, 6);
    EXPECT_EQ(left.m_iBulletCombo, 6);
    // The hands' own magazines are never used.
    EXPECT_EQ(right.bulletCount, right.attribute.clip);
}

TEST_F(WeaponPistolTest, TheLeftHandFiresAfterReleaseButAReloadCancelsIt) {
    WeaponPistol& w = Armed(Kind::Virus_Eva);
    ShotTarget* foe = Foe({0, 0, 5});
    Pull(w);
    ASSERT_EQ(foe->hits.size(), 1u);
    w.StopFire();  // the fire input released at once
    Frame(w, 6);   // 0.3 s
    EXPECT_EQ(foe->hits.size(), 1u);
    Frame(w, 2);
    EXPECT_EQ(foe->hits.size(), 2u);
    EXPECT_EQ(w.bulletCount, w.attribute.clip - 2);
    // A reload between the hands drops the pending left-hand shot.
    Pull(w);
    w.DoReload();
    Frame(w, 20);
    EXPECT_EQ(foe->hits.size(), 3u);
    EXPECT_EQ(w.bulletCount, w.attribute.clip);
}

TEST_F(WeaponPistolTest, ABurstIsRapidPairsForBothHandsAndEndsWhenTheFireIsReleased) {
    struct Case {
        WeaponPistol::HandType hands;
        int releaseAfterFrames;  // 0: held
        int rounds;
    };
    // Three shots a burst: three pairs with both hands, three shots with one; released after the first
    // right-hand shot, the pending left one never comes.
    const Case cases[] = {{WeaponPistol::HandType::Dual, 0, 6},
                          {WeaponPistol::HandType::Single, 0, 3},
                          {WeaponPistol::HandType::Dual, 2, 1}};
    for (const Case& c : cases) {
        WeaponPistol& w = Armed(Kind::Pistol_04);
        w.handType = c.hands;
        Pull(w);
        w.Update(true);  // the weapon runs after the state in the same frame
        EXPECT_TRUE(w.rapidFiring);
        for (int frame = 1; frame <= 60; ++frame) {
            if (frame == c.releaseAfterFrames) m_hero->m_fire = false;
            Frame(w);
        }
        EXPECT_FALSE(w.rapidFiring);
        EXPECT_EQ(w.attribute.clip - w.bulletCount, c.rounds) << static_cast<int>(c.hands);
    }
}

TEST_F(WeaponPistolTest, AScatterHandFiresTwoPelletsAndAWallShortensTheSecond) {
    struct Case {
        float foeDistance;
        bool hit;
    };
    // The first pellet goes 15 degrees to the left (-x) and meets a wall about 3.8 units out; the second
    // goes 15 degrees to the right and reaches only as far.
    const float rad = 15.0f * 3.14159265f / 180.0f;
    float x = 0.0f;
    for (const Case& c : {Case{3.0f, true}, Case{5.0f, false}}) {
        x += 50.0f;
        WeaponPistol& w = Armed(Kind::Magnum, {x, 0, 0});
        w.handType = WeaponPistol::HandType::Single;
        Wall(GameLayer::Stage, {x - 4.0f * std::sin(rad), 0, 4.0f * std::cos(rad)});
        ShotTarget* foe = Foe({x + c.foeDistance * std::sin(rad), 0, c.foeDistance * std::cos(rad)});
        Pull(w);
        EXPECT_EQ(foe->hits.size(), c.hit ? 1u : 0u) << c.foeDistance;
        EXPECT_NEAR(Yaw(w.GetRightGun()->m_bulletRotation), 15.0f, 1e-3f);
        if (c.hit) {
            EXPECT_EQ(foe->hits[0].source, m_hero);
            // The push fades over the range: the foe stands about 2.7 of 10 units from the hero.
            EXPECT_LT(foe->hits[0].repelDistance->left, 0.8f);
            EXPECT_GT(foe->hits[0].repelDistance->left, 0.6f);
        }
    }
}

TEST_F(WeaponPistolTest, ABuffHandsSpreadAlternatesSidesAndFallsBackAfterEachStop) {
    WeaponPistol& w = Armed(Kind::Virus_Eva);
    w.handType = WeaponPistol::HandType::Single;
    WeaponPistolSingle& right = *w.GetRightGun();
    for (int round = 0; round < 2; ++round) {
        // Start 1, step 2, largest 4: turns -2, +4, -4.
        for (float expected : {-2.0f, 4.0f, -4.0f}) {
            Pull(w);
            EXPECT_NEAR(Yaw(right.m_bulletRotation), expected, 1e-3f) << round;
        }
        w.StopFire();
        EXPECT_EQ(right.m_iBulletCombo, 0);
        Frame(w, 20);  // 1 s of the 2 s recovery
        EXPECT_NEAR(right.m_fBulletDevitionAngle, 2.0f, 1e-3f) << round;
        Frame(w, 20);
        EXPECT_NEAR(right.m_fBulletDevitionAngle, 0.0f, 1e-3f) << round;
    }
}

TEST_F(WeaponPistolTest, HealerBulletsHealThePlayerSideAndNobodyWhenNoneOfItLives) {
    WeaponPistol& w = Armed(Kind::Pistol_Lili);
    w.handType = WeaponPistol::HandType::Single;
    WeaponPistolSingle& right = *w.GetRightGun();
    ASSERT_FALSE(right.m_bullets.empty());
    for (const auto& b : right.m_bullets) {
        auto* doctor = dynamic_cast<BulletDoctor*>(b.get());
        ASSERT_NE(doctor, nullptr);
        EXPECT_FLOAT_EQ(doctor->changeHpPercent, 0.3f);
        // The template's own mover and script are not doubled.
        EXPECT_EQ(b->GetSceneObject()->GetComponentsInChildren<LinearMoveToDestroy>(true).size(), 1u);
        EXPECT_EQ(b->GetSceneObject()->GetComponentsInChildren<BulletTriggerScript>(true).size(), 1u);
    }
    struct Case {
        bool heroAlive;
        int hp;
    };
    // 100 damage x 0.3 over the one living hero; with nobody alive nobody is healed.
    float x = 0.0f;
    for (const Case& c : {Case{true, 80}, Case{false, 50}}) {
        x += 50.0f;
        m_hero->GetTransform()->Position({x, 0, 0});
        battle->AddObjToPlayerList(m_hero);
        if (!c.heroAlive) battle->AddObjToPlayerDeadList(m_hero);
        m_hero->Hp(50);
        ShotTarget* foe = Foe({x, 0, 4}, 200);
        Pull(w);
        Frame(w, 12);
        ASSERT_EQ(foe->hits.size(), 1u) << c.heroAlive;
        EXPECT_EQ(foe->Hp(), 100);
        EXPECT_EQ(m_hero->Hp(), c.hp) << c.heroAlive;
        battle->RemoveObjFromPlayerList(m_hero);
    }
}

}  // namespace
}  // namespace qeltest
