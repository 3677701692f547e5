// The advert facade, house adverts, the rewarded advert callback and the review dialog, on the engine's
// advert and web-view stand-ins and a loopback resource host.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GameComponents.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/services/Adverts.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/WebView.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/Widget.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "loopback/LoopbackServer.h"
#include "net/AdNetworkPlugin.h"
#include "net/AndroidAdvertBridge.h"
#include "net/BrenikAdButton.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/MoravelEasy.h"
#include "net/MoravlPlugin.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace {

using Brenik::Plugin::BrenikAds;
using engine::ads::AdvertKind;
using engine::ads::Adverts;
using qeltest::LoopbackServer;
using VornQel::AndroidAdvertBridge;
using VornQel::MoravelEasy;

// The two unit ids differ so that a load or show record tells which attribute it was made from.
// The interstitial tests compare against the first one.
constexpr const char* kFacadeScene = R"(<Scene>
  <Object name="MoravelEasy">
    <MoravelEasy AndroidAdNetworkAdId="unit-interstitial" AndroidAdNetworkRewardedAdId="unit-rewarded"/>
  </Object>
</Scene>)";

// Gives each test its own world, resource host and list of opened addresses. A test first sets the
// host's advert configuration, then any web-view outcome, then calls StartFacade, because loading
// the scene is what sets off the fetch.
class AdvertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornQel::RegisterGameComponents();
        // No scheme: the resource host is a base address reached over http.
        engine::Config::Set("ResourceHost", host.HostAndPort());
        engine::Config::Set("PromotionUrl", "http://127.0.0.1:" + std::to_string(host.Port()) + "/promotion");
        // The ampersand shows whether query values get encoded: left as it is, it would split the
        // packet value of the house page address in two. The ending "beta" is what the promotion
        // button's keyword is matched against.
        engine::Config::Set("PackageId", "org.qel.test&beta");
        engine::Config::Set("AdvertAppId", "app-id-1");
        engine::Config::Set("StoreUrl", "https://store.example/qel");
        // Opened addresses land in a list instead of leaving the process, so tests can check both
        // which addresses were opened and how many.
        engine::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Both resets are static calls on state that outlives the fixture. An advert left in the
    // rewarded cache would otherwise count towards the next test's wait for exactly one cached
    // advert.
    void TearDown() override {
        AndroidAdvertBridge::Reset();
        VornQel::AdNetworkPlugin::Reset();
    }

    // Steps frames until the condition holds: bounded in frames and in about 30 s of real time, as the
    // loopback host answers from its own threads.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is checked after a step, so at least one frame runs even when it already
        // holds. The loop stops at the first frame that satisfies it; effects of later frames need
        // their own Step.
        for (int i = 0; i < qeltest::kMaxPolls; ++i) {
            world.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(qeltest::kPollWaitMs));
        }
        // Running out of polls is reported as false rather than as a failure, so callers wrap the
        // call in an ASSERT or EXPECT.
        return false;
    }
    // Loads the facade scene and waits for the configuration fetch to end, well or badly.
    MoravelEasy& StartFacade() {
        // EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(world.LoadSceneDocument("Facade", kFacadeScene));
        // The wait ends as soon as the host has counted a request, which can be before its answer
        // is processed or even sent. Tests that depend on the configuration call ConfigArrived
        // afterwards.
        EXPECT_TRUE(StepUntil([this] { return host.RequestCount() > 0; }));
        return *MoravelEasy::instance();
    }
    bool ConfigArrived() {
        return StepUntil([] { return BrenikAds::Instance()->IsConfigReady(); });
    }
    // Filters by kind because starting the facade also asks for a rewarded advert, which would
    // upset a plain count. The order of the loads is kept, so back() is the latest one.
    static std::vector<Adverts::LoadRecord> LoadsOf(AdvertKind kind) {
        std::vector<Adverts::LoadRecord> found;
        for (const auto& load : Adverts::Loads())
            if (load.kind == kind) found.push_back(load);
        return found;
    }

    engine::testing::World world;
    LoopbackServer host{LoopbackServer::Role::ResourceHost};
    std::vector<std::string> opened;
};

// With adsType 1 the adverts come from the network and the web view stays unused. Nothing is
// reused between shows: the second Show has to make a second load.
TEST_F(AdvertsTest, NetworkAdvertsLoadAFreshInterstitialForEveryShow) {
    host.SetAdvertConfig(R"({"adsType": 1})");
    MoravelEasy& facade = StartFacade();
    ASSERT_TRUE(ConfigArrived());
    ASSERT_EQ(host.RequestsFor(LoopbackServer::kAdvertConfigPath).size(), 1u);
    EXPECT_EQ(Adverts::Initializations(), std::vector<std::string>{"app-id-1"});

    // After round n there must be exactly n loads and n shows. A kept interstitial would leave one
    // load in round 2, and a load made ahead of time would already give two in round 1.
    for (int show = 1; show <= 2; ++show) {
        facade.Show();
        // With the configuration already there, Show acts at once and leaves nothing pending,
        // unlike the tests where it is called before the configuration arrives.
        EXPECT_FALSE(facade.IsWaitingToShow());
        Adverts::SucceedNextLoad(AdvertKind::Interstitial);
        // The first Step argument is the frame time and the second the number of frames: two
        // frames let the load result arrive and the advert appear.
        world.Step(1.0f / 30.0f, 2);
        const auto loads = LoadsOf(AdvertKind::Interstitial);
        ASSERT_EQ(loads.size(), static_cast<std::size_t>(show));
        EXPECT_EQ(loads.back().unitId, "unit-interstitial");
        ASSERT_EQ(Adverts::Shows().size(), static_cast<std::size_t>(show));
        EXPECT_EQ(Adverts::Shows().back().unitId, "unit-interstitial");
    }
    EXPECT_TRUE(engine::WebView::Requests().empty());
}

TEST_F(AdvertsTest, HousePageThatFailedToLoadNeverShows) {
    host.SetAdvertConfig(R"({"adsType": 0})");
    // Must be armed before the scene loads, since the page may be requested as soon as the
    // configuration says adsType 0.
    engine::WebView::FailNextLoad();
    MoravelEasy& facade = StartFacade();
    facade.Show();
    ASSERT_TRUE(ConfigArrived());
    ASSERT_TRUE(
        StepUntil([] { return engine::Log::Contains(engine::Log::Level::Error, "BrenikAds Load Error!"); }));
    // Runs one more second of frames after the error (30 at 1/30 s), so a delayed show or a
    // repeated page request would be caught by the checks below.
    world.Step(1.0f / 30.0f, 30);

    // Only the configured page, its query values percent-encoded.
    ASSERT_EQ(engine::WebView::Requests().size(), 1u);
    EXPECT_EQ(engine::WebView::Requests()[0], "http://127.0.0.1:" + std::to_string(host.Port()) +
                                                  "/promotion?lang=English&packet=org.qel.test%26beta"
                                                  "&screenW=1136&screenH=640");
    // A failed page does not use up the request to show: the facade keeps waiting while nothing
    // appears, neither the page nor a network advert in its place.
    EXPECT_TRUE(facade.IsWaitingToShow());
    EXPECT_TRUE(engine::WebView::Shown().empty());
    EXPECT_TRUE(Adverts::Shows().empty());
}

// Covers the page from load to close: one Show gives one appearance, callbacks from the page turn
// into opened addresses, and the back key hides it.
TEST_F(AdvertsTest, LoadedHousePageShowsOnceAndItsCallbackOpensOnlyBrowserAddresses) {
    host.SetAdvertConfig(R"({"adsType": 0})");
    engine::WebView::FinishNextLoad();
    MoravelEasy& facade = StartFacade();
    facade.Show();
    ASSERT_TRUE(StepUntil([] { return !engine::WebView::Shown().empty(); }));
    // Five further frames prove that the page is not shown again once the pending request has been
    // met.
    world.Step(1.0f / 30.0f, 5);
    EXPECT_EQ(engine::WebView::Shown().size(), 1u);
    EXPECT_FALSE(facade.IsWaitingToShow());

    // The text after "objc:" is taken as the address. The https one is opened and logged; the file
    // one leaves no entry, so the list holds a single address after both calls.
    engine::WebView::CallBack("objc:https://shop.example/promo?id=7");
    engine::WebView::CallBack("objc:file:///etc/passwd");
    world.Step(1.0f / 30.0f, 2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/promo?id=7"});
    EXPECT_TRUE(engine::Log::Contains("go to url https://shop.example/promo?id=7"));

    // The back key hides the page.
    world.Key(engine::KeyCode::Escape, true);
    // A frame has to pass between press and release, or the key would be up again before any frame
    // could see it down.
    world.Step();
    world.Key(engine::KeyCode::Escape, false);
    world.Step();
    EXPECT_FALSE(engine::WebView::IsVisible());
}

TEST_F(AdvertsTest, HidingTheOverlayStopsALateConfigurationFromShowing) {
    host.SetAdvertConfig(R"({"adsType": 1})");
    // The held reply keeps the configuration outstanding, so that Show and the hide both happen
    // before it arrives. The fault must be set before StartFacade sends the request.
    host.SetFault(std::string(LoopbackServer::kAdvertConfigPath), LoopbackServer::Fault::HoldReply);
    MoravelEasy& facade = StartFacade();
    VornQel::UIUtil::ShowMoravl(true);
    facade.Show();
    ASSERT_TRUE(facade.IsWaitingToShow());

    // Hiding has to withdraw the facade's pending request as well as reset the overlay flags;
    // otherwise the late configuration would still find a show to carry out.
    VornQel::UIUtil::HideMoravl();
    EXPECT_FALSE(facade.IsWaitingToShow());
    EXPECT_FALSE(VornQel::UIUtil::s_statics.bMoravlShow);
    EXPECT_EQ(VornQel::MoravlPlugin::s_statics.status, VornQel::MoravlPlugin::Status::kHide);

    host.ClearFault(std::string(LoopbackServer::kAdvertConfigPath));
    host.ReleaseHeld();
    ASSERT_TRUE(ConfigArrived());
    // Makes sure that an interstitial would succeed if one were requested, so the empty lists
    // below mean that no load was made, not that one is still waiting.
    Adverts::SucceedNextLoad(AdvertKind::Interstitial);
    world.Step(1.0f / 30.0f, 5);
    EXPECT_TRUE(LoadsOf(AdvertKind::Interstitial).empty());
    EXPECT_TRUE(Adverts::Shows().empty());
}

TEST_F(AdvertsTest, TestDeviceIdsGoIntoEveryRequestOnceConfigured) {
    // The id list is split at commas with the blanks trimmed, and the trailing comma adds no empty
    // id: "device-a, device-b," gives exactly two entries.
    host.SetAdvertConfig(R"({"adsType": 1, "admobTestDeviceIds": "device-a, device-b,"})");
    MoravelEasy& facade = StartFacade();
    ASSERT_TRUE(ConfigArrived());
    // Show comes after the configuration on purpose: a request carries the device ids known when
    // it is made, and earlier requests are not made again.
    facade.Show();
    // The rewarded cache was asked for before the configuration came: a plain request.
    const auto rewarded = LoadsOf(AdvertKind::Rewarded);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_TRUE(rewarded[0].testDevices.empty());
    const auto interstitials = LoadsOf(AdvertKind::Interstitial);
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(interstitials[0].testDevices, (std::vector<std::string>{"device-a", "device-b"}));
}

TEST_F(AdvertsTest, TheRewardFlagFollowsTheSystemLanguage) {
    struct Case {
        const char* locale;
        int china, global;
        bool open;
    };
    // The language picks which flag counts, and only the value 1 opens rewards. For example, zh_TW
    // reads the China flag, which is 0, so its global flag of 1 does not help; en_US reads the
    // global flag, but 2 is not 1.
    const Case cases[] = {
        {"zh_CN.UTF-8", 1, 0, true},  {"zh_TW.UTF-8", 0, 1, false}, {"en_GB.UTF-8", 0, 1, true},
        {"fr_FR.UTF-8", 1, 0, false}, {"en_US.UTF-8", 0, 2, false},
    };
    for (const Case& c : cases) {
        // Sets the locale for one round only. IsChineseLanguage has to read it afresh on every
        // call, since the cases switch between Chinese and other languages.
        qeltest::ScopedEnv locale("LC_ALL", c.locale);
        BrenikAds::Configure config;
        config.useRewardChinaAndroid = c.china;
        config.useRewardGlobalAndroid = c.global;
        EXPECT_EQ(BrenikAds::RewardsOpenFor(config, BrenikAds::IsChineseLanguage()), c.open) << c.locale;
    }
}

TEST_F(AdvertsTest, ARewardedAdvertCallsBackOnce) {
    // A non-Chinese locale makes the global reward flag of this configuration count. Otherwise
    // rewards would be off and the callback would answer true without any advert.
    qeltest::ScopedEnv locale("LC_ALL", "en_US.UTF-8");
    host.SetAdvertConfig(R"({"adsType": 1, "useRewardGlobalAndroid": 1})");
    MoravelEasy& facade = StartFacade();
    ASSERT_TRUE(ConfigArrived());
    Adverts::SucceedNextLoad(AdvertKind::Rewarded);
    // The advert must be in the cache before ShowRewardedAd is called, so the test waits for the
    // count instead of stepping a fixed number of frames.
    ASSERT_TRUE(StepUntil([] { return AndroidAdvertBridge::CachedRewardedAds() == 1; }));

    std::vector<bool> answers;
    // Collects every answer in order, so a second callback for the same advert would show up as an
    // extra element.
    auto record = [&answers](bool earned) { answers.push_back(earned); };
    // Watched to the reward, then closed: one answer, true.
    facade.ShowRewardedAd(record);
    Adverts::RewardNextShown({"coins", 5});
    world.Step(1.0f / 30.0f, 4);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // Closed before the reward: one answer, false. The close cached a new advert.
    Adverts::SucceedNextLoad(AdvertKind::Rewarded);
    ASSERT_TRUE(StepUntil([] { return AndroidAdvertBridge::CachedRewardedAds() == 1; }));
    facade.ShowRewardedAd(record);
    Adverts::CloseNextShown(AdvertKind::Rewarded);
    world.Step(1.0f / 30.0f, 4);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    // No internet: false at once, with the tip.
    engine::App::SetInternetReachable(false);
    // No frame is stepped before the check: the answer has to come from within the call itself.
    facade.ShowRewardedAd(record);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    ASSERT_NE(Brenik::Plugin::BrenikTextTip::Instance(), nullptr);
    EXPECT_EQ(Brenik::Plugin::BrenikTextTip::Instance()->uiText->Text(),
              "No internet connection. Please check your network.");
}

TEST_F(AdvertsTest, RewardedAdvertsOffGrantTheRewardWithoutOne) {
    // The configuration names no reward flag, which leaves rewarded adverts off. The callback then
    // answers true inside the call, so the player is not denied the reward for want of an advert.
    host.SetAdvertConfig(R"({"adsType": 1})");
    MoravelEasy& facade = StartFacade();
    ASSERT_TRUE(ConfigArrived());
    std::vector<bool> answers;
    facade.ShowRewardedAd([&answers](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Adverts::Shows().empty());
}

TEST_F(AdvertsTest, ThePromotionButtonShowsOnlyWithItsLinksAndOpensTheBuildsStore) {
    host.SetFile("/links.json",
                 R"({"apple": "https://apple.example/qel", "google": "https://google.example/qel",)"
                 R"( "taptap": "https://taptap.example/qel"})");
    host.SetFile("/broken.json", "not json");
    struct Case {
        const char* file;
        const char* keyword;  // the package id ends with "beta"
        bool shown;
        const char* opens;
        // Only the failing cases set a message. The two messages differ, so the log need not be
        // cleared between cases for each to wait for its own.
        const char* error = "";
    };
    // The keyword is compared with the package id "org.qel.test&beta": "beta" matches and picks
    // the taptap link, while an empty keyword or "gamma" falls back to the google link.
    const Case cases[] = {
        {"/links.json", "", true, "https://google.example/qel"},
        {"/links.json", "beta", true, "https://taptap.example/qel"},
        {"/links.json", "gamma", true, "https://google.example/qel"},
        {"/broken.json", "", false, nullptr, "BrenikAdButton: the link configuration is no JSON object"},
        {"/missing.json", "", false, nullptr, "BrenikAdButton: HTTP 404"},
    };
    int scene = 0;
    for (const Case& c : cases) {
        // Without this the list would still hold the address of an earlier case and the
        // single-element comparison would fail.
        opened.clear();
        const std::string url = "http://" + host.HostAndPort() + c.file;
        ASSERT_TRUE(world.LoadSceneDocument(
            "Promo" + std::to_string(scene++),
            std::string(R"(<Scene><Object name="Promo"><BrenikAdButton confUrl=")") + url +
                R"(" taptapKeyword=")" + c.keyword +
                R"(" uiButton="@Promo/Button"/><Object name="Button"><Button/></Object></Object></Scene>)"));
        auto* promo = world.Find("Promo")->GetComponent<Brenik::Plugin::BrenikAdButton>();
        engine::SceneObject& button = promo->uiButton->GetObject();
        // Shown once the links came; a failure is logged and leaves it hidden.
        ASSERT_TRUE(StepUntil([&] {
            return c.shown ? button.ActiveSelf() : engine::Log::Contains(engine::Log::Level::Error, c.error);
        })) << c.file;
        // One more frame after the wait, so a button that appeared just after the error was logged
        // would still be noticed.
        world.Step();
        EXPECT_EQ(button.ActiveSelf(), c.shown) << c.file;
        // Failing cases have a null address in the table, and building a std::string from null is
        // undefined, so they must not reach the comparison below.
        if (!c.shown) continue;
        promo->uiButton->onClick.Invoke();
        EXPECT_EQ(opened, std::vector<std::string>{c.opens}) << c.keyword;
    }
}

TEST_F(AdvertsTest, ReviewButtonsOpenTheStoreOrJustClose) {
    ASSERT_TRUE(world.LoadSceneDocument("Dialogs", R"(<Scene><Object name="Boot">
        <UIPersistentObjects templates="UI/FadeAnchor UI/UIDialog UI/EffectDialog"/></Object></Scene>)"));
    world.Step();
    engine::ui::TestDriver driver;
    engine::SceneObject* review = &VornQel::UIDialogManager::Instance()->reviewDialogScript->GetObject();
    // Paths are looked up from the review dialog itself, so a button of the same name in another
    // dialog cannot be clicked by mistake.
    auto under = [review](const char* path) { return &review->GetTransform().Find(path)->GetObject(); };

    VornQel::UIUtil::ShowReviewMessageBox();
    ASSERT_TRUE(driver.Click(under("Rate"))) << driver.Error();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/qel"});
    EXPECT_FALSE(VornQel::UIConstant::s_statics.bNeedLoseConnect);
    EXPECT_FALSE(review->ActiveSelf());

    // The same dialog object is shown a second time. Close must set the flag that Rate left false,
    // and must add no address, so the list still has one entry.
    VornQel::UIUtil::ShowReviewMessageBox();
    ASSERT_TRUE(driver.Click(under("Close"))) << driver.Error();
    EXPECT_TRUE(VornQel::UIConstant::s_statics.bNeedLoseConnect);
    EXPECT_FALSE(review->ActiveSelf());
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
