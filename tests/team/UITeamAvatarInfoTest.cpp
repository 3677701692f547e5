// The old avatar panel finds its widgets below itself and shows one part at a time.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "team/UITeamAvatarInfo.h"

using namespace VornQel;

// Loads a small scene into the test world and drives the panel component by hand. Avatar's XML
// names no widgets, so the pointers asserted after the load have to come from the component's own
// search below its object. The test then writes both texts, flips the two parts, and calls a panel
// that has no children, whose outcome is read from the captured log.
TEST(UITeamAvatarInfo, FindsItsWidgetsByPathAndSwitchesParts) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::Log::StartCapture();
    ASSERT_TRUE(world.LoadSceneDocument("Old", R"(<Scene>
      <Object name="Avatar"><UITeamAvatarInfo/>
        <Object name="Panel">
          <Object name="Name"><Object name="Label"><Label/></Object></Object>
          <Object name="Model Texture"><Texture/></Object>
          <Object name="LeaderSkill Button"><Sprite/><ImageButton/></Object>
        </Object>
        <Object name="Text Panel"><Object name="Panel">
          <Object name="Label"><Label/></Object><Object name="Name Label"><Label/></Object>
        </Object></Object>
      </Object>
      <Object name="Bare"><UITeamAvatarInfo/></Object></Scene>)"));
    UITeamAvatarInfo& avatar = *world.Find("Avatar")->GetComponent<UITeamAvatarInfo>();
    ASSERT_TRUE(avatar.nameLabel && avatar.modelTexture && avatar.leaderskillImageButton);
    ASSERT_TRUE(avatar.introUILabel && avatar.nameUILabel && avatar.modelPartGO && avatar.textPartGO);
    avatar.UpdateAvatarName("Mike");
    avatar.UpdateInroLabel("Leads");
    EXPECT_EQ(avatar.nameLabel->Text(), "Mike");
    EXPECT_EQ(avatar.introUILabel->Text(), "Leads");
    // Running true and then false proves the switch in both directions: after either call one part
    // is active and the other is hidden.
    for (bool model : {true, false}) {
        avatar.SetModelMode(model);
        EXPECT_EQ(avatar.modelPartGO->ActiveSelf(), model);
        EXPECT_EQ(avatar.textPartGO->ActiveSelf(), !model);
    }
    // Without its widgets a panel only warns.
    world.Find("Bare")->GetComponent<UITeamAvatarInfo>()->UpdateAvatarName("Nobody");
    // The log capture has to start before this call, or the warning would not be there to find.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "nameLabel is null"));
}
