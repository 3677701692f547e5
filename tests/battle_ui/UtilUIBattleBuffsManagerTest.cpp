// The reward icons: one per timed chest reward, flying from the chest into the grid in 1.2 s, fading
// from 5 s before its end (at once when shorter), gone at its end, and all gone when the battle is lost.
#include <gtest/gtest.h>

#include "battle/ChestInfo.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/LevelDropData.h"
#include "data/RewardBox.h"
#include "engine/assets/AssetDocument.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Kind = DataConf::RewardBoxType;

namespace {

// The grid sits three levels below the HUD, where the icons fly from.
constexpr const char* kIcons = R"(<Object name="HUD">
  <Object name="Anchor">
    <Object name="Buffs">
      <UtilUIBattleBuffsManager bufferTemplate="@HUD/Anchor/Buffs/Icon" grid="@HUD/Anchor/Buffs/Grid"/>
      <Object name="Grid" position="-200 -60 0"><Grid cellWidth="50" cellHeight="50"/></Object>
      <Object name="Icon" active="false">
        <UtilUIBattleBuffControl iconSprite="@HUD/Anchor/Buffs/Icon" alphaTween="@HUD/Anchor/Buffs/Icon"/>
        <Sprite width="40" height="40"/>
        <TweenAlpha from="1" to="0.2" duration="0.5" style="PingPong" enabled="false"/>
      </Object>
    </Object>
  </Object>
</Object>)";

class RewardIcons : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        DataCenter::Save().selectLevelDropData(std::make_shared<LevelDropData>());
        world.RegisterResource("UI/TestRewardIcons.xml", kIcons);
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("UI/TestRewardIcons");
        ASSERT_NE(templ, nullptr);
        engine::Instantiate(*templ)->SetActive(true);
        icons = UtilUIBattleBuffsManager::s_statics.instance;
        ASSERT_NE(icons, nullptr);
        grid = engine::SceneObject::Find("Grid");
        chest = engine::SceneObject::Create("Chest")->AddComponent<ChestInfo>();
        auto& table = DataCenter::Conf().dictRewardbox;
        table.Clear();
        table.Set(Kind::E_MoveSpeed, std::make_shared<RewardBoxMoveSpeed>(Kind::E_MoveSpeed, "speed", 1.0f,
                                                                          8.0f, "icon_speed", 0.2f));
        table.Set(Kind::E_DropGold,
                  std::make_shared<RewardBoxDropGold>(Kind::E_DropGold, "gold", 1.0f, 0.0f, ""));
    }
    void TearDown() override { DataCenter::Conf().dictRewardbox.Clear(); }

    static bool Fading(const UtilUIBattleBuffControl* icon) { return icon->alphaTween->Enabled(); }

    UtilUIBattleBuffsManager* icons = nullptr;
    engine::SceneObject* grid = nullptr;
    ChestInfo* chest = nullptr;
};

}  // namespace

TEST_F(RewardIcons, AnEightSecondRewardFliesInFadesAtThreeSecondsAndGoesAtEight) {
    chest->GetReward(static_cast<int>(Kind::E_DropGold));  // no icon for gold
    EXPECT_TRUE(icons->Icons().empty());
    chest->GetReward(static_cast<int>(Kind::E_MoveSpeed));
    ASSERT_EQ(icons->Icons().size(), 1u);
    UtilUIBattleBuffControl* icon = icons->Icons()[0];
    EXPECT_EQ(icon->iconSprite->SpriteName(), "icon_speed");
    EXPECT_EQ(icon->eRewardType, static_cast<int>(Kind::E_MoveSpeed));
    // Flying, from the grid's great-grandparent.
    EXPECT_EQ(icon->GetTransform().Parent(), grid->GetTransform().Parent()->Parent()->Parent());
    world.Step(0.25f, 4);
    EXPECT_NE(icon->GetTransform().Parent(), &grid->GetTransform());
    world.Step(0.25f, 1);  // 1.25 s: arrived and laid out by the grid
    EXPECT_EQ(icon->GetTransform().Parent(), &grid->GetTransform());
    EXPECT_FALSE(Fading(icon));
    world.Step(0.25f, 6);  // 2.75 s
    EXPECT_FALSE(Fading(icon));
    world.Step(0.25f, 1);  // 3 s
    EXPECT_TRUE(Fading(icon));
    world.Step(0.25f, 19);  // 7.75 s
    EXPECT_EQ(icons->Icons().size(), 1u);
    world.Step(0.25f, 1);  // 8 s
    EXPECT_TRUE(icons->Icons().empty());
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0);
}

TEST_F(RewardIcons, AShortRewardFadesAtOnceAndALostBattleTakesEveryIcon) {
    icons->CreateBuffControl({}, static_cast<int>(Kind::E_MoveSpeed), 3.0f, "icon_speed");
    ASSERT_EQ(icons->Icons().size(), 1u);
    EXPECT_TRUE(Fading(icons->Icons()[0]));
    icons->CreateBuffControl({}, static_cast<int>(Kind::E_MoveSpeed), 20.0f, "icon_speed");
    world.Step(0.25f, 6);
    EXPECT_EQ(icons->Icons().size(), 2u);
    icons->RemoveAllBuff();
    EXPECT_TRUE(icons->Icons().empty());
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0);
    world.Step(0.25f, 80);  // the icons' own timers went with them
}
