// The currency display of the home screens, built from a scene document.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "data/CurrencyMoneyInfo.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/testing/World.h"

using namespace VornQel;

// Builds two currency displays from a scene, changes the saved money and reads back the text and
// the icon they show. Component types and the atlas are registered before the scene is loaded,
// because the document refers to them by name. A world step follows each change of money, so that
// the labels can pick it up.
TEST(CurrencyMoneyInfo, ShowsItsCurrencyAndFollowsThePlayerModel) {
    engine::testing::World world;
    RegisterGameComponents();
    // The scene gives the icon a size of 10 by 10, so a width of 36 can only come from this entry.
    world.RegisterResource("UI/Atlas/Common.xml",
                           R"(<Atlas><Sprite name="icon_coin" width="36" height="30"/></Atlas>)");
    ASSERT_TRUE(world.LoadSceneDocument("Bar", R"(<Scene>
      <Object name="Gold">
        <CurrencyMoneyInfo costType="Money" label="@Gold/Count" icon="@Gold/Icon" resetIconPixelPerfect="true"/>
        <Object name="Count"><Label text="?"/></Object>
        <Object name="Icon"><Sprite atlas="UI/Atlas/Common" width="10" height="10"/></Object>
      </Object>
      <Object name="Honor">
        <CurrencyMoneyInfo costType="Honor" label="@Honor/Count"/>
        <Object name="Count"><Label/></Object>
      </Object>
    </Scene>)"));
    DataCenter::Save().Money(1250);
    world.Step();

    auto* gold = world.Find("Gold")->GetComponent<CurrencyMoneyInfo>();
    EXPECT_EQ(gold->label->Text(), "1250");
    EXPECT_EQ(gold->icon->SpriteName(), "icon_coin");
    EXPECT_EQ(gold->icon->m_width, 36);  // pixel-perfect from the atlas
    // This label starts without text, so the 0 has to be written by the component.
    EXPECT_EQ(world.Find("Honor")->GetComponent<CurrencyMoneyInfo>()->label->Text(), "0");

    DataCenter::Save().Money(7);
    world.Step();
    EXPECT_EQ(gold->label->Text(), "7");
    // An unknown currency answers -9999, since 0 is a real balance, as Honor shows above.
    EXPECT_EQ(CurrencyMoneyInfo::GetCurrencyMoneyCount(static_cast<Defined::COST_TYPE>(42)), -9999);
}
