// The dialog layer: input block, result-code messages, popups, the clean-up after scene loads, the
// background watchdog and the top bar.
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/Root.h"
#include "fixtures/AccountService.h"
#include "fixtures/UiWorld.h"
#include "home/UtilUIShopControl.h"
#include "net/UtilUIAccountManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;
using engine::ui::TestDriver;

namespace {

// A screen that asks for the block and the overlay while it wakes and on its first frame.
class BusyScreen : public engine::Component {
    ENGINE_COMPONENT(BusyScreen)
protected:
    // Awake and Start use different ids, 1 and 47, so a test can tell which request survived the
    // clean-up of a scene load.
    void Awake() override { UIDialogManager::Instance()->ShowBlock(1); }
    void Start() override {
        UIDialogManager::Instance()->ShowBlock(47);
        UIEffectManager::Instance()->ShowEffect(UIEffectManager::EffectType::E_Loading, 47);
    }
};

// Paths given to these helpers are looked up in the dialog layer, not in the current scene, so a
// test can go on checking popups after it has loaded another scene. BlockShown reads the object's
// own active flag, while Shown asks the test driver about visibility. State that changes over time
// is read after a world.Step().
struct DialogLayerTest : qeltest::UiWorldTest {
    bool BlockShown() { return InDialog("Block")->ActiveSelf(); }
    bool Shown(const char* path) { return TestDriver::IsVisible(InDialog(path)); }
    std::string Text(const char* path) { return TestDriver::TextOf(InDialog(path)); }
    // The toast's text once it has drifted in.
    std::string Toast() { return Text("Toast/Label"); }
};

}  // namespace

TEST_F(DialogLayerTest, TheBlockStaysWhileAnyBusyIdHoldsIt) {
    auto& d = Dialog();
    // Ids are held as a set, not counted: 5 is shown twice and one hide releases it. A caller that
    // nests two requests under one id therefore loses the block at the first hide.
    d.ShowBlock(5);
    d.ShowBlock(5);
    d.HideBlock(5);
    EXPECT_FALSE(BlockShown());

    d.ShowBlock(5);
    // Two different ids hold the block independently, so it goes only when the last one is
    // released.
    d.ShowBlock(9);
    d.HideBlock(5);
    EXPECT_TRUE(BlockShown());
    d.HideBlock(9);
    EXPECT_FALSE(BlockShown());

    d.HideBlock(3);  // never shown
    EXPECT_FALSE(BlockShown());
}

TEST_F(DialogLayerTest, ResultCodesShowTheirMessage) {
    // Every case checks both popups, so a message that turns up in the wrong place fails as well.
    // The input is worked into some texts: 1031 with "Armor" gives "Armor locked.", and 1001 with
    // no input ends in the blank after "to".
    enum class Kind { Nothing, Toast, PopupA, PopupB };
    struct Case {
        int code;
        std::string input;
        Kind kind;
        std::string text;
    } cases[] = {
        {1005, "", Kind::Toast, "Not enough points."},
        {1029, "", Kind::Toast, "Reach maximum level."},
        {1031, "Armor", Kind::Toast, "Armor locked."},
        {1001, "", Kind::PopupB, "Buy missing resources to "},
        {1004, "", Kind::Nothing, ""},
        {1056, "", Kind::Nothing, ""},
        {1060, "", Kind::Nothing, ""},
        {1057, "", Kind::PopupA,
         "Account has already been logged in another device, Please try to connect again!"},
        {-6, "", Kind::PopupA, "Connection Timeout. Please try again later..."},
        {-4, "", Kind::PopupA, "Unable to connect to server. Please try again later."},
        {-1, "", Kind::PopupA, "Unable to connect to server. Please try again later."},
    };
    for (const auto& c : cases) {
        // The same dialog layer serves all cases. Without this reset a popup or toast from the
        // previous code would be taken for the answer to the current one.
        Dialog().HidePopupA();
        InDialog("PopupB")->SetActive(false);
        InDialog("Toast/Label")->GetComponent<engine::ui::Label>()->Text("");
        Dialog().ShowHttpFeedBackMsg(c.code, c.input);
        world.Step();
        EXPECT_EQ(Shown("PopupA/Message"), c.kind == Kind::PopupA) << c.code;
        EXPECT_EQ(Shown("PopupB/Message"), c.kind == Kind::PopupB) << c.code;
        if (c.kind == Kind::Toast) {
            EXPECT_EQ(Toast(), c.text) << c.code;
        }
        // All codes that use popup A here leave OK as the button and hide Close, so the player has
        // to acknowledge the message.
        if (c.kind == Kind::PopupA) {
            EXPECT_EQ(Text("PopupA/Message"), c.text) << c.code;
            EXPECT_FALSE(Shown("PopupA/Close")) << c.code;
            EXPECT_EQ(Text("PopupA/OK/Label"), "OK") << c.code;
        }
        // No cost or button text was passed, so the cost icons and the icon on the right button
        // stay hidden and both labels keep their built-in words.
        if (c.kind == Kind::PopupB) {
            EXPECT_EQ(Text("PopupB/Message"), c.text);
            EXPECT_EQ(Text("PopupB/Left/Label"), "Cancel");  // as made
            EXPECT_EQ(Text("PopupB/Right/Label"), "OK");
            EXPECT_FALSE(Shown("PopupB/Cost/Cost1/Icon"));
            EXPECT_FALSE(Shown("PopupB/Cost/Cost2/Icon"));
            EXPECT_FALSE(Shown("PopupB/Right/Icon"));
        }
        // The label was blanked before the call, so an empty text shows that no toast was written
        // either.
        if (c.kind == Kind::Nothing) {
            EXPECT_EQ(Toast(), "") << c.code;
        }
    }
    // The code behind a connection message also goes to the error log, since the popup text does
    // not tell -4 from -1.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Server Error Result is -4"));
}

TEST_F(DialogLayerTest, TheOKOfATransportFailureRestartsWithOrWithoutTheAccountId) {
    // A timeout (-6) and a login on another device (1057) keep the account id for the next start;
    // -4 and -1 clear it. All four lead back to the boot scene.
    struct Case {
        int code;
        const char* uuidAfter;
    } cases[] = {{-6, "player-1"}, {1057, "player-1"}, {-4, ""}, {-1, ""}};
    UtilAccountData& record = *qeltest::MakeAccountService()->accountData;
    for (const auto& c : cases) {
        // The record is shared by all cases and -4 empties it, so the id is written again before
        // each one.
        record.uuid("player-1");
        // Each case ends in UICheckUpdate, so it must start from another scene for the arrival to
        // prove anything.
        ASSERT_TRUE(world.LoadScene("UIMail"));
        world.Step();
        Dialog().ShowHttpFeedBackMsg(c.code);
        // One step lets the popup come up before the click; the step after the click lets the
        // scene change take place.
        world.Step();
        ASSERT_TRUE(driver.Click(InDialog("PopupA/OK"))) << driver.Error();
        world.Step();
        EXPECT_EQ(Scene(), "UICheckUpdate") << c.code;
        EXPECT_EQ(record.uuid(), c.uuidAfter) << c.code;
        EXPECT_FALSE(Shown("PopupA/Message"));
    }
}

TEST_F(DialogLayerTest, PopupBCostsAndButtonsReachTheCaller) {
    std::vector<std::string> heard;
    // The money cost of 120 fills the first slot with the coin icon. The honor cost of 0 leaves
    // the second slot hidden. The last argument, " 7", replaces the OK label and brings up the
    // icon on the right button.
    Dialog().ShowHttpFeedBackMsg(
        1002, "level up", [&] { heard.push_back("right"); }, Defined::COST_TYPE::Money, 120,
        Defined::COST_TYPE::Honor, 0, " 7");
    world.Step();
    EXPECT_EQ(Text("PopupB/Message"), "Buy missing resources to level up");
    EXPECT_TRUE(Shown("PopupB/Cost/Cost1/Icon"));
    EXPECT_EQ(TestDriver::SpriteOf(InDialog("PopupB/Cost/Cost1/Icon")), "icon_coin");
    EXPECT_EQ(Text("PopupB/Cost/Cost1/Label"), "120");
    EXPECT_FALSE(Shown("PopupB/Cost/Cost2/Icon"));
    EXPECT_TRUE(Shown("PopupB/Right/Icon"));
    EXPECT_EQ(Text("PopupB/Right/Label"), " 7");
    ASSERT_TRUE(driver.Click(InDialog("PopupB/Right"))) << driver.Error();
    // The callback runs exactly once, and the popup closes without the callback having to do it.
    EXPECT_EQ(heard, std::vector<std::string>{"right"});
    EXPECT_FALSE(Shown("PopupB/Message"));

    // Button texts of the caller's own are refused with an error in the log, and the left button
    // goes on saying Cancel.
    Dialog().ShowPopupB("Leave?", engine::ui::Pivot::Center, nullptr, nullptr, "Stay", "Go");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error,
                                      "Warnning u lose this place already use the button text function"));
    EXPECT_EQ(Text("PopupB/Left/Label"), "Cancel");
}

TEST_F(DialogLayerTest, APopupButtonWithoutCallbackOnlyCloses) {
    // Debug mode sends the message to the on-screen debug text as well as the log. It is switched
    // off at the end because the setting does not belong to the fixture and could reach later
    // tests.
    UIConstant::DebugMode(true);
    Dialog().ShowPopupA("Hello", engine::ui::Pivot::Center, true, nullptr);
    world.Step();
    EXPECT_TRUE(Shown("PopupA/Close"));
    ASSERT_TRUE(driver.Click(InDialog("PopupA/OK"))) << driver.Error();
    EXPECT_FALSE(Shown("PopupA/Message"));
    // Calling back() on an empty list is undefined, so the test stops here if there are no lines.
    ASSERT_FALSE(engine::ui::DebugText::Lines().empty());
    EXPECT_EQ(engine::ui::DebugText::Lines().back(), "Delegate Event Is NULL!!!");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "Delegate Event Is NULL!!!"));
    UIConstant::DebugMode(false);
}

TEST_F(DialogLayerTest, ASceneLoadClearsBlocksAndOverlaysButKeepsWhatTheNewSceneShowsOnItsFirstFrame) {
    // The scene text below names BusyScreen, so the type has to be in the registry before the
    // scene is loaded.
    engine::ComponentRegistry::Of<BusyScreen>();
    world.RegisterResource("Scenes/UIBase.xml", R"(<Scene><Object name="UIRoot">
        <Root scalingStyle="FixedSize" manualHeight="640"/><BusyScreen/></Object></Scene>)");
    Dialog().ShowBlock(5);
    Effects().ShowEffect(UIEffectManager::EffectType::E_Loading, 3);
    // The order inside the load matters. BusyScreen's Awake runs before the clean-up, so its id 1
    // is reported and dropped together with the leftover 5. Its Start has not run yet, which is
    // why the list is empty right after the load.
    ASSERT_TRUE(world.LoadScene("UIBase"));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "In UIBase blocks 5 is still active."));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "In UIBase blocks 1 is still active."));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                      "In UIBase effects 3 , E_Loading is still active."));
    EXPECT_TRUE(Dialog().blockIds.empty());
    // The first step runs Start, after the clean-up, so id 47 and its overlay stay. A screen that
    // needs the block on entry must ask for it in Start, not in Awake.
    world.Step();
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{47});
    EXPECT_TRUE(BlockShown());
    EXPECT_TRUE(Effects().GetEffectObject(UIEffectManager::EffectType::E_Loading)->ActiveSelf());
}

TEST_F(DialogLayerTest, PopupAOutlivesSceneLoadsExceptOnTheEntryAndBootScenes) {
    // Popup A is closed on UIEntry and UICheckUpdate but popup B survives all three loads. The
    // root is refitted only on UIMail.
    struct Case {
        const char* scene;
        bool popupStays;
        bool rootFitted;
    } cases[] = {{"UIMail", true, true}, {"UIEntry", false, false}, {"UICheckUpdate", false, false}};
    for (const auto& c : cases) {
        Dialog().ShowPopupA("Still here", engine::ui::Pivot::Center, false, nullptr);
        Dialog().ShowPopupB("B too", engine::ui::Pivot::Center, nullptr, nullptr, "Cancel", "OK");
        // Cleared on purpose, so that finding it true afterwards shows that the load itself raised
        // it.
        UIConstant::s_statics.bNeedLoseConnect = false;
        ASSERT_TRUE(world.LoadScene(c.scene));
        EXPECT_EQ(Shown("PopupA/Message"), c.popupStays) << c.scene;
        EXPECT_TRUE(Shown("PopupB/Message")) << c.scene;
        EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect) << c.scene;
        // The root is checked only where the loaded scene has an object of that name.
        if (engine::SceneObject* root = world.Find("UIRoot")) {
            auto* r = root->GetComponent<engine::ui::Root>();
            EXPECT_EQ(r->m_scalingStyle == engine::ui::Root::Scaling::PixelPerfect, c.rootFitted) << c.scene;
            // The two heights are compared as a pair: a fitted root needs both 768 and 320, and
            // for the others it is enough that one differs.
            EXPECT_EQ(r->m_manualHeight == 768 && r->m_minimumHeight == 320, c.rootFitted) << c.scene;
        }
    }
}

TEST_F(DialogLayerTest, ALongAbsenceRestartsAtTheBootScene) {
    // The limit is inclusive: 299.9 s passes without effect and 300.0 s restarts. A cleared
    // bNeedLoseConnect holds the restart back even after 1000 s, and so does a resume with no
    // earlier pause to measure from.
    struct Case {
        float seconds;
        bool needLoseConnect;
        bool pausedFirst;
        bool restarts;
    } cases[] = {
        {299.9f, true, true, false},
        {300.0f, true, true, true},
        {1000.0f, false, true, false},
        {1000.0f, true, false, false},  // a resume without a pause seen
    };
    // The watchdog takes no notice of a pause until the tutorial battle is finished, so without
    // this no case would restart.
    DataCenter::Save().BattleTutorialFinished = true;
    for (const auto& c : cases) {
        ASSERT_TRUE(world.LoadScene("UIMail"));
        world.Step();
        // This must follow the scene load, because a load sets the flag back to true and would
        // undo the false case.
        UIConstant::s_statics.bNeedLoseConnect = c.needLoseConnect;
        if (c.pausedFirst) world.Pause(true);
        // The whole absence passes in a single step between pause and resume.
        world.Step(c.seconds);
        world.Pause(false);
        // The resume only asks for the scene change; this step lets it happen.
        world.Step();
        EXPECT_EQ(Scene() == "UICheckUpdate", c.restarts) << c.seconds << " " << c.needLoseConnect;
    }
}

TEST_F(DialogLayerTest, TheWatchdogWaitsForTheTutorialBattle) {
    DataCenter::Save().BattleTutorialFinished = false;
    world.Pause(true);
    world.Step(1000.0f);
    world.Pause(false);
    world.Step();
    EXPECT_EQ(Scene(), "UICheckUpdate");
    // After 1000 s away with the tutorial unfinished, no pause is on record and no time has been
    // kept that could trigger a restart later.
    EXPECT_FALSE(Dialog().paused);
    EXPECT_FLOAT_EQ(Dialog().pausedTime, 0.0f);
}

TEST_F(DialogLayerTest, TheTopBarShowsAmountsInTheNumberPattern) {
    // No bar has been handed over yet, so the update logs an error and returns instead of failing.
    Dialog().UpdatePropertyInfoPart("Base", 1, 2, 3);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "UIPROPERTYINFO IS NULL!!!"));

    world.RegisterResource("Scenes/UIBase.xml", R"(<Scene><Object name="Bar">
        <UtilUIPropertyInfo m_nameLabel="@Bar/Name" m_rankLabel="@Bar/Honor" m_goldLabel="@Bar/Gold"
                            m_crystalLabel="@Bar/Crystal"/>
        <Object name="Name"><Label text="Base"/></Object><Object name="Honor"><Label/></Object>
        <Object name="Gold"><Label/></Object><Object name="Crystal"><Label/></Object></Object></Scene>)");
    ASSERT_TRUE(world.LoadScene("UIBase"));
    // The bar exists only once its scene is loaded, so it is handed to the layer after LoadScene.
    Dialog().SetPropertyScript(world.Find("Bar")->GetComponent<UtilUIPropertyInfo>());
    // The name "null#" means leave the name alone, so the label keeps "Base". A negative amount is
    // shown as 0, and 5 gets a leading blank that 0 does not.
    Dialog().UpdatePropertyInfoPart("null#", -3, 0, 5);
    auto text = [&](const char* path) { return TestDriver::TextOf(Under("Bar", path)); };
    EXPECT_EQ(text("Name"), "Base");
    EXPECT_EQ(text("Honor"), "0");
    EXPECT_EQ(text("Gold"), "0");
    EXPECT_EQ(text("Crystal"), " 5");

    // Amounts are grouped in thousands, with an extra blank before the last group: 1234567 becomes
    // "1,234, 567" and 12 becomes " 12".
    DataCenter::Save().Honor(1234);
    DataCenter::Save().Money(1234567);
    DataCenter::Save().Crystal(12);
    // A finished purchase with code 0 makes the bar read the saved amounts again, with no values
    // passed in.
    Dialog().HandleShopFinishedEvent(0);
    EXPECT_EQ(text("Honor"), "1, 234");
    EXPECT_EQ(text("Gold"), "1,234, 567");
    EXPECT_EQ(text("Crystal"), " 12");
}

namespace {
// Only the name is filled in, since that is what the shop test compares.
UtilUIShopOfferItemData MakeOffer(std::string name) {
    UtilUIShopOfferItemData offer;
    offer.name = std::move(name);
    return offer;
}
}  // namespace

TEST_F(DialogLayerTest, TheShopOpensWithTheCatalogueOrTellsWhyNot) {
    std::vector<int> finished;
    // Opening the shop first asks for the offers, and id 7 holds both the block and the loading
    // overlay until the reply arrives.
    Dialog().ShowShopDialogUI([&](int code) { finished.push_back(code); });
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{7});
    EXPECT_TRUE(Effects().ids.Contains(7));

    // A refusal: not busy any more, the message, and the shop stays closed.
    Dialog().OnShopOfferListFinished(1005);
    EXPECT_TRUE(Dialog().blockIds.empty());
    EXPECT_FALSE(Effects().ids.Contains(7));
    world.Step();
    EXPECT_EQ(Toast(), "Not enough points.");
    EXPECT_FALSE(InDialog("Shop")->ActiveSelf());

    // Code 1000 says so and opens the shop: busy again under 7.
    Dialog().ShowHttpFeedBackMsg(1000);
    world.Step();
    EXPECT_EQ(Toast(), "Not enough bCrystals.");
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{7});
    // This opening gets no reply in the test, so its block is released by hand.
    Dialog().HideBlock(7);

    // The offers of the reply fill the dialog, whose completion is the caller's.
    UIConstant::s_statics.gLSOfferItemsData = {MakeOffer("Pile of gold")};
    Dialog().ShowShopDialogUI([&](int code) { finished.push_back(code); });
    // The offers are read from gLSOfferItemsData, so the list has to be filled before the reply is
    // reported.
    Dialog().OnShopOfferListFinished(0);
    EXPECT_TRUE(InDialog("Shop")->ActiveSelf());
    ASSERT_EQ(Dialog().shopControlScript->Offers().size(), 1u);
    EXPECT_EQ(Dialog().shopControlScript->Offers()[0].name, "Pile of gold");
    Dialog().shopFinishEvent(0);
    // The callback was passed in twice but heard once: the refused opening never reported to its
    // caller.
    EXPECT_EQ(finished, std::vector<int>{0});
    // A scene load closes it again.
    ASSERT_TRUE(world.LoadScene("UIMail"));
    EXPECT_FALSE(InDialog("Shop")->ActiveSelf());
}

TEST_F(DialogLayerTest, TheReviewPromptOpensTheLayersReviewDialog) {
    EXPECT_FALSE(InDialog("Review")->ActiveSelf());
    UIUtil::ShowReviewMessageBox();
    EXPECT_TRUE(InDialog("Review")->ActiveSelf());
    // Hiding through the script switches off the same object that the prompt switched on, so the
    // dialog stays in the layer for the next time.
    Dialog().reviewDialogScript->Hide();
    EXPECT_FALSE(InDialog("Review")->ActiveSelf());
}
