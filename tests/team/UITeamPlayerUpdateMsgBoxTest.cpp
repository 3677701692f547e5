// The old level-up box: experience text and share, rows by index, and the owned counts.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "team/UITeamPlayerUpdateMsgBox.h"

using namespace VornQel;

// Wires a level-up box with one experience row and checks its texts, slider and use button after
// direct calls. The row's own widgets are not named in the attribute, which gives just the row
// object, so they are reached through lsExpInfo[0].
TEST(UITeamPlayerUpdateMsgBox, ExperienceRowsAndCounts) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::Log::StartCapture();
    ASSERT_TRUE(world.LoadSceneDocument("Old", R"(<Scene>
      <Object name="Box">
        <UITeamPlayerUpdateMsgBox expLabel="@Box/Exp" lvSlider="@Box/Slider" lsExpInfo="@Box/Row0"/>
        <Object name="Exp"><Label/></Object>
        <Object name="Slider"><Sprite/><Slider/></Object>
        <Object name="Row0">
          <Object name="Intro"><Label/></Object><Object name="Own"><Label/></Object>
          <Object name="Use"><Sprite/><Button/></Object>
        </Object>
      </Object></Scene>)"));
    UITeamPlayerUpdateMsgBox& box = *world.Find("Box")->GetComponent<UITeamPlayerUpdateMsgBox>();
    struct Case {
        float own, total;
        const char* text;
        float share;
    };
    // 25 of 100 gives a share of 0.25. A total of 0 must give a share of 0 and not a division by
    // zero, while the text still shows 12.5/0.
    for (const Case& c : {Case{25, 100, "25/100", 0.25f}, Case{12.5f, 0, "12.5/0", 0.0f}}) {
        box.UpdateCharacterExpInfo(c.own, c.total);
        EXPECT_EQ(box.expLabel->Text(), c.text);
        EXPECT_FLOAT_EQ(box.lvSlider->Value(), c.share);
    }
    box.UpdateIntro(0, "tome", "bg", "Tome", "Gives experience");
    EXPECT_EQ(box.lsExpInfo[0].intro->Text(), "Tome\nGives experience\nYOU OWN:");
    // Owning none disables the use button and turns the number red; a later count of 2 must enable
    // it again.
    box.UpdateCount(0, 0);
    EXPECT_FALSE(box.lsExpInfo[0].useBtn->IsEnabled());
    EXPECT_EQ(box.lsExpInfo[0].own->Text(), "[ff0000]0[-]");
    box.UpdateCount(0, 2);
    EXPECT_TRUE(box.lsExpInfo[0].useBtn->IsEnabled());
    // The box has one row, so index 2 is past the end and must end in a warning, not in an access.
    box.UpdateCount(2, 1);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Index is out of lsExpInfo length!!!"));
}
