// The jar boss starts with its miasma: every hero carries Miasma and -30 % hit rate for 10 s and the
// overlay shows; every hit of it, swing or skill, slows by 30 % for 2 s, each hero keeping a copy of its
// own; its homing ring without a hero flies straight; it swings in series of five.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/BuffManager.h"
#include "combat/Bullet.h"
#include "combat/EffectControl.h"
#include "combat/HomingMoveToDestroy.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyPestilenceJarTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyPestilenceJarTest, ItsMiasmaReachesEveryHeroWithTheOverlay) {
    auto* jar = Kind<EnemyPestilenceJar>(Type::PestilenceJar);
    ASSERT_NE(jar, nullptr);
    std::vector<Player*> heroes = {Hero({0, 0, 20}), Hero({5, 0, 20}), Hero({-5, 0, 20})};
    Tick({jar});
    EXPECT_EQ(StateOf(jar), "TimerSkill") << "the miasma comes first";
    ASSERT_TRUE(jar->InvokeMethod("EmitMiasma"));
    for (Player* hero : heroes) {
        IBuffManager* buffs = hero->GetBuffManager();
        ASSERT_TRUE(buffs->HasBuff(Buff::AffectType::Miasma));
        auto hitRate = buffs->GetBuff(Buff::AffectType::HitRate);
        ASSERT_NE(hitRate, nullptr);
        EXPECT_FLOAT_EQ(hitRate->m_value, -0.3f);
        EXPECT_FLOAT_EQ(hitRate->m_time, 10.0f);
    }
    BattleBufferManager* pools = BattleBufferManager::Instance();
    ASSERT_NE(pools->m_miasmaUI.Get(), nullptr);
    ASSERT_NE(pools->m_miasmaCoverOn.Get(), nullptr);
    EXPECT_TRUE(pools->m_miasmaCoverOn->GetObject().ActiveInHierarchy());
}

TEST_F(EnemyPestilenceJarTest, EveryHitOfItSlowsEachHeroWithACopyOfItsOwn) {
    auto* jar = Kind<EnemyPestilenceJar>(Type::PestilenceJar);
    ASSERT_NE(jar, nullptr);
    for (bool skill : {false, true}) {
        SCOPED_TRACE(skill ? "skill" : "swing");
        jar->skillAttack = skill;
        // One record reaching two heroes.
        std::shared_ptr<HitInfo> hit = jar->GetHitInfo();
        hit->critRate = 0.0f;
        std::vector<std::shared_ptr<Buff>> held;
        for (float x : {-1.0f, 1.0f}) {
            Player* hero = Hero({x, 0, 3});
            ASSERT_TRUE(hero->OnHit(hit).isHit);
            auto slow = hero->GetBuffManager()->GetBuff(Buff::AffectType::MoveSpeed);
            ASSERT_NE(slow, nullptr);
            EXPECT_FLOAT_EQ(slow->m_value, -0.3f);
            EXPECT_FLOAT_EQ(slow->m_time, 2.0f);
            EXPECT_NE(slow, jar->m_slow);
            held.push_back(slow);
        }
        EXPECT_NE(held[0], held[1]);
    }
}

TEST_F(EnemyPestilenceJarTest, ARingIsEightBallsAndAHomingOneWithoutHeroesFliesStraight) {
    auto* jar = Kind<EnemyPestilenceJar>(Type::PestilenceJar);
    ASSERT_NE(jar, nullptr);
    ASSERT_TRUE(jar->InvokeMethod("RoundHomingShoot"));
    int flying = 0;
    for (QelObject* o : jar->m_bulletBuffer.GetBuffer()) {
        engine::SceneObject* obj = o->GetSceneObject();
        if (!obj->ActiveSelf()) continue;
        ++flying;
        EXPECT_EQ(obj->Layer(), GameLayer::BulletCollideEnemy);
        ASSERT_NE(obj->GetComponent<HomingMoveToDestroy>(), nullptr);
        EXPECT_FLOAT_EQ(dynamic_cast<Bullet*>(o)->attribute->speed, 6.0f);
    }
    EXPECT_EQ(flying, 8);
    // Straight on: after a second each ball is 6 units out along its own heading.
    Tick({jar}, 30);
    const engine::Vector3 centre = jar->GetTransform()->Position();
    for (QelObject* o : jar->m_bulletBuffer.GetBuffer()) {
        engine::SceneObject* obj = o->GetSceneObject();
        if (!obj->ActiveSelf()) continue;
        engine::Vector3 d = obj->GetTransform().Position() - centre;
        d.y = 0.0f;
        EXPECT_NEAR(d.Magnitude(), 6.0f, 0.5f);
    }
}

TEST_F(EnemyPestilenceJarTest, ItSwingsInSeriesOfFiveBeforeItTurnsToAReadySkill) {
    auto* jar = Kind<EnemyPestilenceJar>(Type::PestilenceJar);
    ASSERT_NE(jar, nullptr);
    jar->m_miasmaState = EnemyPestilenceJar::MiasmaState::CD;
    jar->m_miasmaDeltaTime = 0.0f;
    jar->lockedTarget = Hero({0, 0, 3});
    jar->shootAble = true;
    jar->SwitchFSM(jar->GetAIState("Melee"));
    const std::string swing = jar->m_attackAnimName;
    const float length = jar->AnimationLength(swing);
    ASSERT_GT(length, 0.0f);
    int frames = 0;
    for (; frames < 30 * 20 && StateOf(jar) == "Melee"; ++frames) Tick({jar});
    EXPECT_EQ(StateOf(jar), "Shoot");
    // A series of five counts (the swing that opens the series counts when its cross-fade gives way),
    // then the skill: not before four whole swings, not after five.
    const float seconds = static_cast<float>(frames) * kFrame;
    EXPECT_GE(seconds, 4.0f * length - 0.1f);
    EXPECT_LE(seconds, 5.0f * length + 0.3f);
}

}  // namespace qeltest
