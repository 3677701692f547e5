// The old skill upgrade box: the level text, the two buttons and the material slots.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "team/UITeamSkillUpdateMsgBox.h"

using namespace VornQel;

// Wires an upgrade box with two material slots, where background, icon and count label share an
// index across three lists. The test shows the box, sets the level text, swaps the two buttons,
// then hides the material slots and fills one of them. Hiding comes first because filling a slot
// is what makes it visible again.
TEST(UITeamSkillUpdateMsgBox, LevelButtonsAndMaterialCounts) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Old", R"(<Scene>
      <Object name="Box" position="4 10000 2">
        <UITeamSkillUpdateMsgBox updateButton="@Box/Update" breakButton="@Box/Break" baseSkillLV="@Box/LV"
            iconMaterialBGImage="@Box/Bg0 @Box/Bg1" iconMaterialImage="@Box/Icon0 @Box/Icon1"
            iconMaterialCountLabel="@Box/Count0 @Box/Count1"/>
        <Object name="Update"><Sprite/><Button/></Object><Object name="Break"><Sprite/><Button/></Object>
        <Object name="LV"><Label/></Object>
        <Object name="Bg0"><Sprite/></Object><Object name="Bg1"><Sprite/></Object>
        <Object name="Icon0"><Texture/></Object><Object name="Icon1"><Texture/></Object>
        <Object name="Count0"><Label/></Object><Object name="Count1"><Label/></Object>
      </Object></Scene>)"));
    UITeamSkillUpdateMsgBox& box = *world.Find("Box")->GetComponent<UITeamSkillUpdateMsgBox>();
    box.Show();
    // The box is parked at a height of 10000 in the scene; showing it sets y to 0 and must leave x
    // and z as they were.
    EXPECT_EQ(box.GetTransform().LocalPosition(), engine::Vector3(4, 0, 2));
    box.UpdateLV(3, 10);
    EXPECT_EQ(box.baseSkillLV->Text(), "LV3/[00ff00]10[-]");
    // One flag drives both buttons, so hiding the update button shows the break button in its
    // place.
    box.ShowUpdateBtn(false);
    EXPECT_FALSE(box.updateButton->GetObject().ActiveSelf());
    EXPECT_TRUE(box.breakButton->GetObject().ActiveSelf());

    box.SetMatericalPartAllHidden();
    EXPECT_FALSE(box.iconMaterialCountLabel[1]->GetObject().ActiveSelf());
    struct Case {
        int own, need;
        const char* text;
    };
    // Owning 1 of 3 colours the owned number red, and 3 of 3 colours it green, so an exact match
    // already counts as enough.
    for (const Case& c : {Case{1, 3, "[ff0000]1[-]/3"}, Case{3, 3, "[08cf08]3[-]/3"}}) {
        box.UpdateMaterialsInfo(1, "bg_rank", "stone", c.own, c.need);
        EXPECT_TRUE(box.iconMaterialCountLabel[1]->GetObject().ActiveSelf());
        EXPECT_EQ(box.iconMaterialCountLabel[1]->Text(), c.text);
    }
    EXPECT_EQ(box.iconMaterialBGImage[1]->SpriteName(), "bg_rank");
    // Slot 0 was hidden with the others and never filled, so it must still be hidden after slot 1
    // was drawn twice.
    EXPECT_FALSE(box.iconMaterialBGImage[0]->GetObject().ActiveSelf());
    box.UpdateMaterialsInfo(2, "bg_rank", "stone", 0, 1);  // no such slot: nothing happens
}
