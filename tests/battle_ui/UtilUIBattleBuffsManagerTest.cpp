// The reward icons: one per timed chest reward, flying in, fading in its last 5 s, gone at its end.
#include <gtest/gtest.h>

#include "battle/ChestInfo.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/LevelDropData.h"
#include "data/RewardBox.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Kind = DataConf::RewardBoxType;

namespace {

class RewardIcons : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        DataCenter::Save().selectLevelDropData(std::make_shared<LevelDropData>());
        icons = engine::SceneObject::Create("Buffs")->AddComponent<UtilUIBattleBuffsManager>();
        chest = engine::SceneObject::Create("Chest")->AddComponent<ChestInfo>();
        auto& table = DataCenter::Conf().dictRewardbox;
        table.Clear();
        table.Set(Kind::E_MoveSpeed, std::make_shared<RewardBoxMoveSpeed>(Kind::E_MoveSpeed, "speed", 1.0f,
                                                                          10.0f, "icon_speed", 0.2f));
        table.Set(Kind::E_DropGold,
                  std::make_shared<RewardBoxDropGold>(Kind::E_DropGold, "gold", 1.0f, 0.0f, ""));
    }
    void TearDown() override { DataCenter::Conf().dictRewardbox.Clear(); }

    UtilUIBattleBuffsManager* icons = nullptr;
    ChestInfo* chest = nullptr;
};

}  // namespace

TEST_F(RewardIcons, ATimedRewardShowsAnIconThatFliesInFadesAndGoes) {
    EXPECT_EQ(UtilUIBattleBuffsManager::m_instance, icons);
    chest->GetReward(static_cast<int>(Kind::E_DropGold));  // no icon for gold
    EXPECT_TRUE(icons->Icons().empty());
    chest->GetReward(static_cast<int>(Kind::E_MoveSpeed));
    ASSERT_EQ(icons->Icons().size(), 1u);
    EXPECT_EQ(icons->Icons()[0].iconName, "icon_speed");
    EXPECT_EQ(icons->Icons()[0].rewardType, static_cast<int>(Kind::E_MoveSpeed));
    world.Step(0.25f, 4);
    EXPECT_FALSE(icons->Icons()[0].Arrived());
    world.Step(0.25f, 1);
    EXPECT_TRUE(icons->Icons()[0].Arrived());
    EXPECT_FLOAT_EQ(icons->Icons()[0].Alpha(), 1.0f);
    world.Step(0.25f, 25);  // 7.5 s in: 2.5 s left
    EXPECT_NEAR(icons->Icons()[0].Alpha(), 0.5f, 1e-4);
    world.Step(0.25f, 10);
    EXPECT_TRUE(icons->Icons().empty());
    chest->GetReward(static_cast<int>(Kind::E_MoveSpeed));
    icons->RemoveAllBuff();
    EXPECT_TRUE(icons->Icons().empty());
}
