// The weapon base: stats by level and phase, pool sizes, the spread of a run of shots and its recovery,
// unlimited magazines and the reload ring.
#include <gmock/gmock.h>

#include <cmath>

#include "combat/CombatTestSupport.h"
#include "combat/Weapon.h"
#include "combat/WeaponRayShot.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"

using namespace VornQel;

namespace {

// Fires Weapon objects by hand and compares the results with figures that can be worked out on
// paper. RayGun prepares the attributes of a weapon, ShootBullet turns its aim by the spread, and
// Yaw reads the heading left in m_bulletTransCopy. The recovery test also steps the fixture's
// m_world before each Update, since the spread falls with passing time. The phase test changes a
// class-wide setting in DataConf and has to put it back.
class Weapons : public qeltest::CombatWorld {
protected:
    // A ray gun without model or owner, aiming along +z.
    static void RayGun(Weapon& w, int start, float delta, float max) {
        w.attribute.hitType = Weapon::HIT_TYPE::TRAJECTORY;
        w.attribute.attackRange = 10.0f;
        w.attribute.deviationStart = start;
        w.attribute.deviationDeltaAngle = delta;
        w.attribute.deviationMaxAngle = max;
        w.attribute.deviationRecoverTime = 2.0f;
        w.attribute.bulletType = -1;  // no bullet record: an empty pool
        // Called last, because the pool is filled according to the attributes set above.
        w.SetBullet();
    }
    static float Yaw(const Weapon& w) {
        float y = w.m_bulletTransCopy.Get()->GetTransform().EulerAngles().y;
        // Folds headings above 180 to the negative side: a turn of -2 degrees that reads as 358
        // becomes -2 and can be compared with a signed heading.
        if (y > 180.0f) y -= 360.0f;
        return y;
    }
};

}  // namespace

TEST_F(Weapons, PoolsHoldAboutThreeSecondsOfFire) {
    struct Case {
        float frequency;
        int rapid;
        int size;
    };
    // The size is three seconds divided by the interval, times the bullets per shot: 3 / 0.1 = 30
    // and 3 / 0.5 * 3 = 18. An interval of 4 would give 0.75, yet the pool keeps one bullet. Zero
    // and negative intervals give 180 per bullet, so two bullets give 360.
    for (const Case& c :
         {Case{0.1f, 1, 30}, Case{0.5f, 3, 18}, Case{4.0f, 1, 1}, Case{0.0f, 1, 180}, Case{-1.0f, 2, 360}})
        EXPECT_EQ(Weapon::BulletPoolSize(c.frequency, c.rapid), c.size) << c.frequency;
}

TEST_F(Weapons, TheSpreadGrowsFromItsStartShotAndAlternatesSides) {
    Weapon w;
    // With start shot 3 the first two shots fly straight. From the third on, the turn grows by 1
    // up to 4 and changes sign each time. Turns add to the current heading: -1 + 2 = 1, 1 - 3 =
    // -2, -2 + 4 = 2, 2 - 4 = -2.
    RayGun(w, 3, 1.0f, 4.0f);
    // Turns 0, 0, -1, +2, -3, +4, -4 add up to these headings.
    const float headings[] = {0, 0, -1, 1, -2, 2, -2};
    for (float h : headings) {
        w.ShootBullet();
        EXPECT_NEAR(Yaw(w), h, 1e-3f);
    }
    // The seventh shot would have brought the angle to 5; it stays at the maximum.
    EXPECT_FLOAT_EQ(w.m_fBulletDevitionAngle, 4.0f);
    Weapon straight;
    // A start shot of 0 switches the spread off instead of starting it at once, even though the
    // delta and the maximum are set.
    RayGun(straight, 0, 1.0f, 4.0f);
    for (int i = 0; i < 5; ++i) straight.ShootBullet();
    EXPECT_FLOAT_EQ(straight.m_fBulletDevitionAngle, 0.0f);
    EXPECT_NEAR(Yaw(straight), 0.0f, 1e-3f);
}

TEST_F(Weapons, TheSpreadFallsBackOverItsRecoveryTimeAfterEachStop) {
    Weapon w;
    // A delta equal to the maximum lets a single shot reach the full 4 degrees.
    RayGun(w, 1, 4.0f, 4.0f);
    // The second round shows that the recovery starts over with a new StopFire.
    for (int round = 0; round < 2; ++round) {
        w.ShootBullet();
        ASSERT_FLOAT_EQ(w.m_fBulletDevitionAngle, 4.0f);
        w.StopFire();
        // Four steps of 0.25 s make one second, half of the 2 s recovery time from RayGun, so 4
        // falls to 2. The four steps after the check take it to 0.
        for (int i = 0; i < 4; ++i) {
            m_world.Step(0.25f, 1);
            w.Update(false);
        }
        EXPECT_NEAR(w.m_fBulletDevitionAngle, 2.0f, 1e-4f) << round;
        for (int i = 0; i < 4; ++i) {
            m_world.Step(0.25f, 1);
            w.Update(false);
        }
        EXPECT_NEAR(w.m_fBulletDevitionAngle, 0.0f, 1e-4f) << round;
    }
}

TEST_F(Weapons, UnlimitedMagazinesNeverCountAndTheReloadRingRunsFromOneToZero) {
    Weapon w;
    RayGun(w, 0, 0, 0);
    w.bulletCount = Weapon::kUnlimitedBullets;
    for (int i = 0; i < 3; ++i) w.ShootBullet();
    // The marker is itself a negative count, so it must neither be counted down, which would give
    // -996 or -1002, nor be taken for an empty magazine.
    EXPECT_EQ(w.bulletCount, -999);
    EXPECT_FALSE(w.NeedReload());
    w.attribute.reloadTime = 2.0f;
    // Progress is 1 - timer / reloadTime: 1 - 0 / 2 = 1 here, and 1 - 2 / 2 = 0 below.
    w.m_reloadTimer = 0.0f;
    EXPECT_FLOAT_EQ(w.GetReloadProgress(), 1.0f);
    w.m_reloadTimer = 2.0f;
    EXPECT_FLOAT_EQ(w.GetReloadProgress(), 0.0f);
    // The timer is still 2, so a reload time of 0 has to be answered without dividing by it.
    w.attribute.reloadTime = 0.0f;
    EXPECT_FLOAT_EQ(w.GetReloadProgress(), 0.0f);
}

TEST_F(Weapons, StatsComeFromTheLevelsPhaseWithTheInPhaseBonus) {
    DataConf::WeaponData record;
    // Phase 0 gets an ammo of 10 and phase 1 gets 20, so the clip tells which phase was chosen.
    for (float base : {10.0f, 20.0f}) {
        DataConf::WeaponUpgradePhase phase;
        phase.damage = {base, base + 1};
        phase.damageIncr = 2.0f;
        phase.ammo = static_cast<int>(base);
        record.upgradePhaseList.push_back(phase);
    }
    // The phase is level / perPhase, and the remainder times damageIncr is the bonus. Level 4 of 5
    // gives phase 0 and 10 + 4 * 2 = 18; level 12 gives 20 + 2 * 2 = 24. With perPhase 0 nothing
    // is divided, and phase 0 applies without bonus.
    struct Case {
        int perPhase;
        int level;
        float left;
        int clip;
    };
    // A boundary starts the next phase without bonus; past the phases the nearest one is used.
    const Case cases[] = {{5, 4, 18, 10}, {5, 5, 20, 20}, {5, 12, 24, 20}, {0, 7, 10, 10}};
    const int saved = DataConf::s_statics.weaponLevelPerPhase;
    for (const Case& c : cases) {
        DataConf::s_statics.weaponLevelPerPhase = c.perPhase;
        Weapon w;
        w.SetAttribute(record, c.level);
        EXPECT_FLOAT_EQ(w.attribute.damage->left, c.left) << c.level;
        EXPECT_EQ(w.attribute.clip, c.clip) << c.level;
    }
    DataConf::s_statics.weaponLevelPerPhase = saved;
    // Level 12 asks for phase 2 of a record that ends at phase 1, and this fallback must leave a
    // warning.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "lies outside its phases; phase 1"));
}

TEST_F(Weapons, TheRayPushFadesOverTheRangeAndNeverTurnsNegative) {
    struct Case {
        float distance;  // from the owner; the ray starts at the gun, so it can end past the range
        float range;
        float right;
    };
    // The push is scaled by 1 - distance / range: 4 * (1 - 2.5 / 10) = 3. At 10.5 the factor would
    // be -0.05 and pull the target closer, so it is held at 0. A range of 0 gives no push.
    for (const Case& c : {Case{2.5f, 10, 3}, Case{10, 10, 0}, Case{10.5f, 10, 0}, Case{1, 0, 0}}) {
        const SharedSection<float> pushed =
            WeaponRayShot::FadedRepel(MakeSection(2.0f, 4.0f), c.distance, c.range);
        EXPECT_FLOAT_EQ(pushed->right, c.right) << c.distance;
        // One factor scales both ends, so the left end stays half of the right, as in the input of
        // 2 to 4.
        EXPECT_FLOAT_EQ(pushed->left, c.right / 2) << c.distance;
    }
}
