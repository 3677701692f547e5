// The shop dialog: its offer rows, the selection, the confirmation and the exchange that tells the opener.
#include <gtest/gtest.h>

#include <vector>

#include "HomeScreenTestSupport.h"
#include "home/UtilUIShopControl.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

// The dialog under test is the shared one behind Dialog().shopControlScript. Some tests fill it
// directly through InitOfferShop(), and the scene test lets UIShop bring its own offers.
class ShopDialogTest : public qeltest::HomeScreenTest {
protected:
    UtilUIShopControl& Shop() { return *Dialog().shopControlScript; }
    // Looks the row up by offer id at each call and gives null for an unknown id. InitOfferShop()
    // rebuilds the rows, so a row pointer must not be kept across it.
    UtilUIShopOfferItem* Row(const std::string& id) {
        const auto* item = Shop().dictOfferItems.Find(id);
        return item ? item->ui.Get() : nullptr;
    }
    // Builds an offer from the values the tests vary; the price is fixed at 7 crystals. The index
    // is the last character of the id, so "o3" gives 3, and an id has to be non-empty and end in a
    // digit.
    static UtilUIShopOfferItemData Offer(std::string id, int limit, int background, int money, int hero) {
        UtilUIShopOfferItemData offer;
        offer.index = static_cast<int>(id.back() - '0');
        offer.id = id;
        offer.name = "Offer " + id;
        offer.crystal = 7;
        offer.money = money;
        offer.hero = hero;
        offer.limitCount = limit;
        offer.backgroundState = background;
        offer.describe = "Buy " + id + "?";
        return offer;
    }
    // Codes the hook received, in order. Comparing the whole vector catches a second run as well
    // as a wrong code.
    std::vector<int> finished;
};

}  // namespace

TEST_F(ShopDialogTest, RowsShowLimitsColoursAndRewardsAndTheFirstOfferIsSelected) {
    // A limit of 3 shows in green, 0 in red, and -1 leaves the label empty. Money of 0 hides the
    // gold part, while hero uses -1 for no reward, so hero 0 on "o3" is a real reward and shows.
    Shop().InitOfferShop({Offer("o1", 3, 1, 500, -1), Offer("o2", 0, 2, 0, -1), Offer("o3", -1, 1, 900, 0)},
                         [&](int code) { finished.push_back(code); });
    EXPECT_EQ(Shop().nowSelectOfferItemIndex, "o1");
    struct Case {
        const char* id;
        const char* limit;  // as typed, with its colour tag
        const char* background;
        const char* checkmark;
        bool gold, hero;
    } cases[] = {
        {"o1", "Limit: [08cf08]3[-]", "bg_frame054_L0R0T0B0", "bg_frame053_L0R0T0B0", true, false},
        {"o2", "Limit: [ff0000]0[-]", "bg_frame055_L0R0T0B0", "bg_frame062_L0R0T0B0", false, false},
        {"o3", "", "bg_frame054_L0R0T0B0", "bg_frame053_L0R0T0B0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UtilUIShopOfferItem* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_limitLabel->Text(), c.limit);
        EXPECT_EQ(row->m_toggleBackground->SpriteName(), c.background);
        EXPECT_EQ(row->m_toggleCheckmark->SpriteName(), c.checkmark);
        EXPECT_EQ(row->m_priceLabel->Text(), "7");
        EXPECT_FALSE(row->rewardPartCurrencyGO1->ActiveSelf()) << "offers pay no crystals";
        EXPECT_EQ(row->rewardPartCurrencyGO2->ActiveSelf(), c.gold);
        EXPECT_EQ(row->rewardPartCurrencyGO3->ActiveSelf(), c.hero);
        // "o2" pays no gold, so its part is hidden and its place and icon are not compared.
        if (c.gold) {
            EXPECT_EQ(row->rewardPartCurrencyGO2->GetTransform().LocalPosition(), engine::Vector3(0, -22, 0));
            EXPECT_EQ(row->rewardPartCurrencyGO2Icon->SpriteName(), "icon_coin");
        }
    }
    // Both currencies stand one above the other.
    Row("o1")->UpdateRewardPart(5, 10, -1);
    // The call above passes 5 crystals, 10 gold and no hero. With two parts showing, both move to
    // x = -32 and the gold stands 32 below the crystals; alone, the gold stood at (0, -22, 0).
    EXPECT_EQ(Row("o1")->rewardPartCurrencyGO1->GetTransform().LocalPosition(), engine::Vector3(-32, 0, 0));
    EXPECT_EQ(Row("o1")->rewardPartCurrencyGO2->GetTransform().LocalPosition(), engine::Vector3(-32, -32, 0));

    // A used-up offer greys the buy button, which stays clickable.
    Row("o2")->Selected();
    // Selecting a row also moves the dialog's own selection, which decides the look of the buy
    // button.
    EXPECT_EQ(Shop().nowSelectOfferItemIndex, "o2");
    EXPECT_EQ(Shop().buyBtn->m_normalSprite, "btn_classic03on_192x43_b__L15R15T0B0");
    EXPECT_EQ(Shop().buyBtn->m_pressedSprite, "btn_classic03_on_192x43_s__L15R15T0B0");
    EXPECT_TRUE(Shop().buyBtn->IsEnabled());
    Row("o3")->Selected();
    // A limit of -1 does not count as used up, so the button gets its ordinary sprites back after
    // "o2" had greyed it.
    EXPECT_EQ(Shop().buyBtn->m_hoverSprite, "btn_classic01on_192x43_b__L15R15T0B0");

    // A new opening rebuilds the rows; an empty catalogue selects nothing, and buying then does nothing.
    Shop().InitOfferShop({}, nullptr);
    EXPECT_TRUE(Shop().dictOfferItems.Empty());
    EXPECT_EQ(Shop().nowSelectOfferItemIndex, "");
    EXPECT_EQ(At("UI Dialog/Shop/Offers")->GetTransform().ChildCount(), 0);
    // With nothing selected no confirmation opens, and bNeedLoseConnect keeps its true value; an
    // opened confirmation would have set it to false.
    Shop().HandleBuyOfferItemBtnClickEvent();
    EXPECT_FALSE(InDialog("PopupA")->ActiveSelf());
    EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect);
}

TEST_F(ShopDialogTest, TheStoreSceneExchangesAndKeepsItsTitle) {
    // UIBase is opened first so that Back at the end has a scene to return to.
    ASSERT_TRUE(Open("UIBase"));
    ASSERT_TRUE(Open("UIShop"));
    EXPECT_EQ(TextAt("UIShop/TopBar/Name"), "Store");
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(InDialog("Shop")->ActiveSelf());
    // InitOfferShop() is not called here: the two offers come with the scene.
    ASSERT_EQ(Shop().dictOfferItems.Size(), 2u);
    EXPECT_EQ(Shop().nowSelectOfferItemIndex, "offer-1") << "the first offer is selected";

    // Buy: the confirmation names the price; a long pause does not restart meanwhile.
    ASSERT_TRUE(driver.Click(InDialog("Shop/Buy"))) << driver.Error();
    EXPECT_FALSE(UIConstant::s_statics.bNeedLoseConnect);
    EXPECT_TRUE(PopupAShows("10 crystals for 1000 gold"));
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupA/OK/Label")), "10");
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(InDialog("PopupA/OK/Icon")), "icon_crystal");
    ASSERT_TRUE(driver.Click(InDialog("PopupA/OK"))) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("userHandler.exchangeMoney").value("iapId", ""), "offer-1");
    // The flag was false while the confirmation stood open, and has to be true again once the
    // exchange has ended.
    EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect);
    // At 10 crystals for 1000 gold, ending with 6000 gold and 90 crystals fits a start of 5000 and
    // 100.
    EXPECT_EQ(Save().Money(), 6000);
    EXPECT_EQ(TextAt("UIShop/TopBar/Name"), "Store");
    EXPECT_EQ(TextAt("UIShop/TopBar/Gold"), UIUtil::NumberPatternText(6000));
    EXPECT_EQ(TextAt("UIShop/TopBar/Crystal"), UIUtil::NumberPatternText(90));
    EXPECT_TRUE(InDialog("Shop")->ActiveSelf()) << "the dialog stays open";

    // Back returns to the scene before.
    ASSERT_TRUE(driver.Click(InDialog("Shop/Close"))) << driver.Error();
    ASSERT_TRUE(driver.Click(At("UIShop/TopBar/Back"))) << driver.Error();
    ASSERT_TRUE(ReachScene("UIBase"));
}

TEST_F(ShopDialogTest, TheHookRunsOnceWithZeroOnlyWhenTheExchangeSucceeds) {
    // The dialog lists "o1" while the exchange below names "offer-1", so the request follows its
    // argument and leaves the selection alone.
    Shop().InitOfferShop({Offer("o1", 3, 1, 500, -1)}, [&](int code) { finished.push_back(code); });
    Player().Refuse("userHandler.exchangeMoney", "messageTakeItems_noItems");
    Shop().RequsetCrystalExchangMoney("offer-1");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Shop().nowSelectOfferItemIndex, "o1") << "the selection stays";
    EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect);

    // InitOfferShop() is not called again, so this also shows that the hook outlives a refused
    // exchange.
    Player().Allow("userHandler.exchangeMoney");
    Shop().RequsetCrystalExchangMoney("offer-1");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(finished, std::vector<int>{0});
}
