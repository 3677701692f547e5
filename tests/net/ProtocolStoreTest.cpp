// The shop's messages against the loopback player: the catalogue that opens the shop dialog, the
// exchange, the older shop list and the developer grant.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/PlayerTestSupport.h"
#include "home/UtilUIShopControl.h"
#include "ui/UIDialogManager.h"

using namespace VornQel;
using nlohmann::json;

namespace {
// Checks the shop messages in two ways: Exchange sends a staged request through the loopback
// player and yields the answer's code, while Apply hands a hand-written reply to the reader and
// yields its result. The requests take their values from shared state, namely the selected offer
// and the UIConstant amounts, so these are set before the call. LastBody then shows what the
// server received, and Save() what the answer left in the client.
struct StoreTest : qeltest::PlayerDispatcherTest {};
}  // namespace

TEST_F(StoreTest, OpeningTheShopFetchesTheCatalogueIntoTheDialog) {
    UIDialogManager* dialog = UIDialogManager::Instance();
    ASSERT_NE(dialog, nullptr);
    std::vector<int> finished;
    dialog->ShowShopDialogUI([&](int code) { finished.push_back(code); });
    // The dialog call returns before the catalogue has arrived, so the test steps until both
    // offers are in. The assert also guards the access to Offers()[1] below.
    ASSERT_TRUE(StepUntil([&] { return dialog->shopControlScript->Offers().size() == 2u; }));
    EXPECT_TRUE(InDialog("Shop")->ActiveSelf());
    const UtilUIShopOfferItemData& offer = dialog->shopControlScript->Offers()[1];
    EXPECT_EQ(offer.index, 1);
    EXPECT_EQ(offer.id, "offer-2");
    EXPECT_EQ(offer.name, "Heap of gold");
    EXPECT_EQ(offer.iconName, "icon_gold_2");
    EXPECT_EQ(offer.describe, "50 crystals for 6000 gold");
    EXPECT_EQ(offer.crystal, 50);
    EXPECT_EQ(offer.money, 6000);
    EXPECT_EQ(offer.limitCount, 0);
    EXPECT_EQ(offer.backgroundState, 1);
    EXPECT_TRUE(dialog->blockIds.empty());
    // An empty catalogue is an empty list.
    EXPECT_EQ(Apply(RT::Store_GetOfferList, json{{"code", "0"}, {"iaps", json::array()}}), 0);
    EXPECT_TRUE(UIConstant::s_statics.gLSOfferItemsData.empty());
}

TEST_F(StoreTest, TheExchangeNamesItsOfferAndTheGrantItsAmounts) {
    State().selectOfferID("offer-1");
    ASSERT_EQ(Exchange(RT::Store_CrystalExchangMoney), 0);
    EXPECT_EQ(LastBody("userHandler.exchangeMoney"),
              (json{{"userId", Save().uuid()}, {"iapId", "offer-1"}, {"loginCode", "LC-loop"}}));
    EXPECT_EQ(Save().Crystal(), 90);
    EXPECT_EQ(Save().Money(), 6000);
    State().selectOfferID("offer-2");
    EXPECT_EQ(Exchange(RT::Store_CrystalExchangMoney), 1003);  // taken as often as it may be

    ASSERT_EQ(Exchange(RT::Store_GetShopList), 0);
    EXPECT_EQ(LastBody("userHandler.shopList").at("userId"), DataCenter::User().PVP_myData()->sUUID);
    // The item has an "id" and nothing else, so the result is -1 although the code is "0".
    EXPECT_EQ(Apply(RT::Store_GetShopList, json{{"code", "0"}, {"shopItems", json::array({{{"id", "a"}}})}}),
              -1);

    // The grant's body takes its amounts from these statics and sends them as text: 100 becomes
    // "100".
    UIConstant::MONEY(100);
    UIConstant::HORNOR(2);
    UIConstant::EXP(3);
    UIConstant::CRYSTAL(4);
    ASSERT_EQ(Exchange(RT::Ardel_Test), 0);
    EXPECT_EQ(LastBody("userHandler.addMoneys"), (json{{"userId", Save().uuid()},
                                                       {"money", "100"},
                                                       {"honor", "2"},
                                                       {"exp", "3"},
                                                       {"crystal", "4"},
                                                       {"loginCode", "LC-loop"}}));
    // This is the loopback's own balance: 6000 after the exchange plus the granted 100.
    EXPECT_EQ(Player().Snapshot().money, 6100);
}
