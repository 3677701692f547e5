// The spitter: a pool for about three seconds of spitting, venom spat at a hero up to 6 units away, and a
// hero within reach gets the claw until the next swing is due, which becomes a spit.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Bullet.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

// Drives one nurse at a time, built by the shared enemy fixture: the first test calls SetBullet
// directly for several attack periods and reads the pool size, the second steps whole frames and
// watches the state names, the active bullets and the hero's hp.
class EnemyZombieNurseTest : public EnemyKindTest {};

}  // namespace

// The size follows 3 s divided by the attack period: 0.5 s gives 6, 1.5 s gives 2. At 3.5 s the
// quotient is 0.86 and the pool still holds 1, and a period of 0 gives 1 as well.
TEST_F(EnemyZombieNurseTest, ItsPoolHoldsThreeSecondsOfSpittingAndAtLeastOneBullet) {
    struct Case {
        float period;
        int pool;
    };
    auto* nurse = Kind<EnemyZombieNurse>(Type::ZombieNurse);
    ASSERT_NE(nurse, nullptr);
    EXPECT_EQ(nurse->m_bulletBuffer.Size(), 2) << "the table's 1.5 s";
    for (const Case& c : {Case{0.5f, 6}, Case{1.0f, 3}, Case{3.5f, 1}, Case{0.0f, 1}}) {
        nurse->m_attFrequency = c.period;
        nurse->SetBullet();
        EXPECT_EQ(nurse->m_bulletBuffer.Size(), c.pool) << c.period;
    }
}

TEST_F(EnemyZombieNurseTest, ItSpitsAtAHeroFiveUnitsAwayAndClawsOneWithinReachUntilTheNextSwing) {
    struct Case {
        float distance;
        bool clawsFirst;
    };
    for (const Case& c : {Case{5.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.distance);
        auto* nurse = Kind<EnemyZombieNurse>(Type::ZombieNurse, {0, 0, 0});
        Player* hero = Hero({0, 0, c.distance});
        bool clawed = false, spat = false;
        bool spatAfterClaw = false;
        for (int i = 0; i < 30 * 4; ++i) {
            Tick({nurse});
            const std::string state = StateOf(nurse);
            clawed = clawed || state == "Melee";
            // Has to run before spat is updated, so that it records whether a claw came before the
            // first spit and later spits leave it alone.
            if (state == "Shoot" && !spat) spatAfterClaw = clawed;
            spat = spat || state == "Shoot";
            for (const auto& stub : engine::SceneObject::FindObjectsOfType<QelObjectStub>())
                if (auto* b = dynamic_cast<Bullet*>(stub->m_object); b && b->GetSceneObject()->ActiveSelf()) {
                    EXPECT_EQ(b->Layer(), GameLayer::BulletCollideEnemy);
                }
        }
        EXPECT_TRUE(spat);
        EXPECT_EQ(clawed, c.clawsFirst);
        EXPECT_EQ(spatAfterClaw, c.clawsFirst);
        EXPECT_LT(hero->Hp(), 1000) << "the venom landed";
        EXPECT_TRUE(nurse->shootAble) << "it never stops being ready";
        // Both units are switched off and the battle's hero cleared, so the second distance starts
        // with its own pair.
        nurse->GetSceneObject()->SetActive(false);
        hero->GetSceneObject()->SetActive(false);
        battle->m_player = nullptr;
    }
}

}  // namespace qeltest
