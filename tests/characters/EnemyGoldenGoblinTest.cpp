// The golden goblin runs and stays round the controlled hero, starts to vanish `disappearTime` seconds of
// real time after it appeared, vanishes at `aliveTime` once its vanish clip runs, and goes a second
// later; its timings come from two skill rows, and a table with fewer is refused.
#include <gtest/gtest.h>

#include "characters/EnemyKindTestSupport.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyGoldenGoblinTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyGoldenGoblinTest, ItVanishesOnRealTimeAndGoesASecondLater) {
    Hero({0, 0, 0});
    auto* goblin = Kind<EnemyGoldenGoblin>(Type::GoldenGoblin, {3, 0, 3});
    ASSERT_NE(goblin, nullptr);
    // Its own states only, and the timings of the table's second row.
    EXPECT_EQ(StateOf(goblin), "PersonBasicLogicState");
    EXPECT_EQ(goblin->GetAIState("Chase"), nullptr);
    EXPECT_FLOAT_EQ(goblin->stayTime, 2.0f);
    EXPECT_FLOAT_EQ(goblin->runTime, 4.0f);
    EXPECT_FLOAT_EQ(goblin->aliveTime, 12.0f);
    EXPECT_FLOAT_EQ(goblin->disappearTime, 8.0f);
    EXPECT_FALSE(goblin->NegativeAffectEnable());
    const double start = engine::Clock::RealtimeSinceStartup();
    auto since = [&] { return engine::Clock::RealtimeSinceStartup() - start; };
    while (StateOf(goblin) != "DisappearState" && since() < 20) Tick({goblin});
    EXPECT_NEAR(since(), 8.0, 0.1);
    engine::Transform* model = goblin->ModelTransform();
    const float height = model->LocalPosition().y;
    while (goblin->bAlreadyDisappearTime < 0 && since() < 20) Tick({goblin});
    EXPECT_NEAR(since(), 12.0, 0.1);
    EXPECT_NEAR(model->LocalPosition().y, height + 10000.0f, 1e-2f);
    EXPECT_TRUE(goblin->GetSceneObject()->ActiveSelf());
    while (goblin->GetSceneObject()->ActiveSelf() && since() < 20) Tick({goblin});
    EXPECT_NEAR(since(), 13.0, 0.1);
}

TEST_F(EnemyGoldenGoblinTest, WithFewerThanTwoSkillRowsItIsRefusedAndKeepsItsOwnTimings) {
    DataCenter::Conf().LoadEnemyData(R"(<Enemies EliteHpMultiple="4" BossHpMultiple="12" skillcdTime="5-8"
        randomSkillInterval="3" randomSkillOdds="25">
      <Enemy index="29" name="GoldenGoblin" modelName="Goblin_Gold" iconFileName="icon_goblin" hp="300"
             eliteScale="1" bossScale="1" moveSpeed="5" level="1" rank="0" damage="0-0" proCritical="0"
             critDamage="0" attackFrequence="1" proFirstAttackLose="0" repelTime="0.2" repelDis="0-0" proStun="0"
             proResurge="0">
        <Drops probability="100" eruptProbability="0" money="10" increase="0"/>
        <Skills>
          <Skill name="Vanish" type="0" attackRange="0" speed="0" time="0" damage="0" percentDamage="0"
                 repelDis="0" repelTime="0" animReady="Disappear_Ready" animProcess="Disappear_Process" animEnd=""/>
        </Skills>
      </Enemy>
    </Enemies>)");
    engine::Log::ClearCaptured();
    auto* goblin = dynamic_cast<EnemyGoldenGoblin*>(MakeEnemy(Type::GoldenGoblin));
    ASSERT_NE(goblin, nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "EnemyGoldenGoblin"));
    EXPECT_FLOAT_EQ(goblin->stayTime, 3.0f);
    EXPECT_FLOAT_EQ(goblin->runTime, 3.0f);
    EXPECT_FLOAT_EQ(goblin->aliveTime, 30.0f);
    EXPECT_FLOAT_EQ(goblin->disappearTime, 25.0f);
    EXPECT_TRUE(goblin->disappearReadyAnim.empty());
}

}  // namespace qeltest
