// The confirm-battle panel: the difficulty warning and the item reward part.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"
#include "home/UtilUIBaseConfirmBattleInfo.h"

using namespace VornQel;

// Checks the confirm-battle panel in two steps: first the static function that picks a warning
// text and colour from two power values, then a small scene in which the panel writes its labels.
// The second test shows that the panel applies the same bands, hides the reward part for a count
// of zero and places the warning beside the power number.
TEST(UtilUIBaseConfirmBattleInfo, TheWarningFollowsTheShareOfTheRecommendedPower) {
    struct Case {
        float scene, team;
        const char* text;
        engine::Color colour;
    };
    const engine::Color red(1, 0, 0, 1), orange(250 / 255.0f, 150 / 255.0f, 0, 1),
        yellow(250 / 255.0f, 250 / 255.0f, 0, 1), green(20 / 255.0f, 230 / 255.0f, 0, 1);
    // The share is team over scene power, and each limit belongs to the better band: 499 of 1000
    // is below half, 500 is already "[Dangerous]", 750 "[Insecure]" and 1000 "[Normal]". A scene
    // power of 0 has no share and counts as normal whatever the team has.
    const Case cases[] = {
        {1000, 499, "[All Dead]", red},     {1000, 500, "[Dangerous]", orange},
        {1000, 749, "[Dangerous]", orange}, {1000, 750, "[Insecure]", yellow},
        {1000, 999, "[Insecure]", yellow},  {1000, 1000, "[Normal]", green},
        {1000, 5000, "[Normal]", green},    {0, 0, "[Normal]", green},
        {0, 300, "[Normal]", green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " / " << c.team);
        const auto warning = UtilUIBaseConfirmBattleInfo::DifficultWarning(c.scene, c.team);
        EXPECT_STREQ(warning.text, c.text);
        EXPECT_FLOAT_EQ(warning.colour.r, c.colour.r);
        EXPECT_FLOAT_EQ(warning.colour.g, c.colour.g);
        EXPECT_FLOAT_EQ(warning.colour.b, c.colour.b);
    }
}

TEST(UtilUIBaseConfirmBattleInfo, AnItemRewardOfNoneHidesItsPartAndTheWarningFollowsTheNumber) {
    // The component types must be registered before the document is loaded, because its tags name
    // them.
    RegisterGameComponents();
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneDocument("Confirm", R"(<Scene><Object name="Panel">
        <UtilUIBaseConfirmBattleInfo itemRewardLabel="@Panel/Item/Count" battleCombatLabel="@Panel/Power/Number"
                                     difficultBGSprite="@Panel/Power/Back" difficultLabel="@Panel/Power/Back/Text"/>
        <Object name="Item"><Object name="Count"><Label/></Object></Object>
        <Object name="Power" position="40 0 0">
          <Object name="Number"><Label width="100"/></Object>
          <Object name="Back" position="0 7 0"><Sprite width="60"/><Object name="Text"><Label/></Object></Object>
        </Object>
      </Object></Scene>)"));
    auto* panel = world.Find("Panel")->GetComponent<UtilUIBaseConfirmBattleInfo>();
    engine::SceneObject* item = world.Find("Item");
    panel->UpdateItemReward("0");
    // The whole Item object is switched off, not just the count label inside it.
    EXPECT_FALSE(item->ActiveSelf());
    panel->UpdateItemReward("3");
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(engine::ui::TestDriver::TextOf(world.Find("Count")), "3");

    // 450 of 900 is exactly half, so the warning is "[Dangerous]"; the number label shows the
    // scene's 900, not the team's 450.
    panel->UpdateDifficultWarningColorAndScenceCombat(900, 450);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(world.Find("Number")), "900");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(world.Find("Text")), "[Dangerous]");
    // The parent's x, the number's width and half the warning's width; y and z kept.
    const engine::Vector3 at = world.Find("Back")->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 40 + 100 + 30);
    EXPECT_FLOAT_EQ(at.y, 7);
}
