// The top bar the screens between battles share: its title, its shop button and the refresh of its
// amounts when the shop reports an exchange, only while the screen that opened the shop still exists.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

class TopBarTest : public qeltest::HomeScreenTest {
protected:
    // The save's honour as the server then gives it.
    void Honor(int honor) {
        Player().Edit([honor](auto& s) { s.honor = honor; });
        ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    }
};

}  // namespace

TEST_F(TopBarTest, TheShopButtonOpensTheShopWhoseExchangeRefreshesTheAmountsUnderTheSameTitle) {
    struct Case {
        const char* scene;
        const char* title;
    } cases[] = {{"UIArena", "ARENA"}, {"UIMail", "MAILBOX"}, {"UIAchievements", "ACHIEVEMENTS"}};
    int honor = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string bar = std::string(c.scene) + "/TopBar/";
        ASSERT_TRUE(Open(c.scene) && Settle());
        EXPECT_EQ(TextAt(bar + "Name"), c.title);
        Dialog().shopFinishEvent = nullptr;
        ASSERT_TRUE(driver.Click(At(bar + "Shop"))) << driver.Error();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Dialog().shopFinishEvent);
        Honor(++honor);
        Dialog().shopFinishEvent(0);
        EXPECT_EQ(TextAt(bar + "Name"), c.title);
        EXPECT_EQ(TextAt(bar + "Honor"), UIUtil::NumberPatternText(honor));
    }
}

TEST_F(TopBarTest, TheStoreOpensTheShopAtOnceAndAnExchangeAfterTheScreenIsGoneChangesNothing) {
    ASSERT_TRUE(Open("UIShop") && Settle());
    EXPECT_EQ(TextAt("UIShop/TopBar/Name"), "Store");
    ASSERT_TRUE(Dialog().shopFinishEvent);
    Honor(4321);
    Dialog().shopFinishEvent(0);
    EXPECT_EQ(TextAt("UIShop/TopBar/Honor"), UIUtil::NumberPatternText(4321));

    // The screen's scene has gone; the reply of a late exchange must not reach it.
    auto late = Dialog().shopFinishEvent;
    ASSERT_TRUE(Open("UIMail") && Settle());
    Honor(99);
    late(0);
    EXPECT_EQ(TextAt("UIMail/TopBar/Name"), "MAILBOX");
    EXPECT_EQ(TextAt("UIMail/TopBar/Honor"), UIUtil::NumberPatternText(4321));
}
