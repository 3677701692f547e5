// The old hero data panel: level texts of the buttons and the arena mode.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "team/UITeamDataInfo.h"
#include "ui/UIUtil.h"

using namespace VornQel;

// Builds a data panel whose buttons are wired through XML attributes, then calls its update
// methods and reads the results back from the widgets. The first half checks level texts and rank
// frames, the second half turns the arena mode on and off again.
TEST(UITeamDataInfo, LevelTextsFramesAndTheArenaMode) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Old", R"(<Scene>
      <Object name="Data">
        <UITeamDataInfo equipmentButtons="@Data/Helmet" lvUpdateButton="@Data/LevelUp" weaponButton="@Data/Weapon"
            skillButton="@Data/Skill"/>
        <Object name="Helmet"><Sprite/><ImageButton/>
          <Object name="Label"><Label/></Object><Object name="Background Image"><Sprite/></Object>
        </Object>
        <Object name="LevelUp"><Sprite/><ImageButton/></Object>
        <Object name="Weapon"><Sprite/><ImageButton/><Object name="Label"><Label/></Object></Object>
        <Object name="Skill"><Sprite/><ImageButton/><Object name="Label"><Label/></Object></Object>
      </Object></Scene>)"));
    UITeamDataInfo& data = *world.Find("Data")->GetComponent<UITeamDataInfo>();
    // The lookups are chained without a null check, so a button passed here needs a child named
    // Label with a Label component. LevelUp has no such child and must not be passed.
    const auto label = [](engine::ui::ImageButton& b) {
        return b.GetObject()
            .GetTransform()
            .Find("Label")
            ->GetObject()
            .GetComponent<engine::ui::Label>()
            ->Text();
    };
    data.UpdateEquipIcon(0, "helmet_01", Defined::RANK_TYPE::BLUE, 4);
    EXPECT_EQ(label(*data.equipmentButtons[0]), "Lv 4");
    std::string frame, pressed;
    // The expected frames come from the same helper for the same rank, so renaming the sprites
    // there does not break this test.
    UIUtil::GetBackgroundSpriteNameByRankType(Defined::RANK_TYPE::BLUE, frame, pressed);
    EXPECT_EQ(data.equipmentButtons[0]->m_normalSprite, frame);
    EXPECT_EQ(data.equipmentButtons[0]->m_pressedSprite, pressed);
    // The no-level value clears the text instead of printing a number after "Lv".
    data.UpdateSkillLVLabel(UITeamDataInfo::kNoLevel);
    EXPECT_EQ(label(*data.skillButton), "");
    data.UpdateWeaponInfo("", Defined::RANK_TYPE::WHITE, 7);
    EXPECT_EQ(label(*data.weaponButton), "Lv 7");

    data.SetIsPVPUI(true);
    EXPECT_FALSE(data.lvUpdateButton->GetObject().ActiveSelf());
    EXPECT_FALSE(data.weaponButton->IsEnabled());
    EXPECT_FALSE(data.skillButton->IsEnabled());
    // Leaving the arena mode has to undo what entering it hid and disabled.
    data.SetIsPVPUI(false);
    EXPECT_TRUE(data.lvUpdateButton->GetObject().ActiveSelf());
    EXPECT_TRUE(data.skillButton->IsEnabled());
}
