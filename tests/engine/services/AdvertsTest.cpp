// The advert network and web-view stand-ins: silent without a script, scripted outcomes delivered at the
// next frame, and handlers that destroy what raised them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Adverts.h"
#include "engine/services/WebView.h"
#include "engine/testing/World.h"

namespace {

using engine::WebView;
using namespace engine::ads;

// Adverts and WebView keep their scripts and records in static state, so each test starts by
// clearing both; otherwise a script left over in one test could decide a load in the next. The
// world is new for each test, and its Step is what delivers outcomes.
class AdvertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Adverts::Reset();
        WebView::Reset();
    }

    engine::testing::World m_world;
};

// Records every event of an advert as a word, in order.
void Watch(Advert& advert, std::vector<std::string>& seen) {
    // The handlers hold seen by reference, so it has to live as long as the advert can still raise
    // events.
    advert.Loaded().Add([&seen] { seen.push_back("loaded"); });
    advert.FailedToLoad().Add([&seen](const std::string& e) { seen.push_back("load failed: " + e); });
    advert.Opened().Add([&seen] { seen.push_back("opened"); });
    advert.FailedToShow().Add([&seen](const std::string& e) { seen.push_back("show failed: " + e); });
    advert.Closed().Add([&seen] { seen.push_back("closed"); });
}

TEST_F(AdvertsTest, WithoutAScriptNothingLoadsAndNothingIsShown) {
    Adverts::Initialize("app-1");
    InterstitialAdvert interstitial("unit-i");
    RewardedAdvert rewarded("unit-r");
    std::vector<std::string> seen;
    Watch(interstitial, seen);
    Watch(rewarded, seen);

    interstitial.Load(AdvertRequest{});
    rewarded.Load(AdvertRequest{});
    // A load without a script stays pending: 100 frames, over three seconds, bring neither success
    // nor failure.
    m_world.Step(1.0f / 30.0f, 100);
    interstitial.Show();
    rewarded.Show();
    m_world.Step();

    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(interstitial.IsLoaded());
    EXPECT_TRUE(Adverts::Shows().empty());
    // Requests are recorded even when no outcome follows, whereas a Show on an advert that has not
    // loaded leaves no record.
    EXPECT_EQ(Adverts::Loads().size(), 2u);
}

TEST_F(AdvertsTest, ScriptedAdvertRunsItsCourseOneFrameAtATime) {
    struct Case {
        const char* name;
        AdvertKind kind;
        void (*script)();
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"load fails",
         AdvertKind::Interstitial,
         [] { Adverts::FailNextLoad(AdvertKind::Interstitial, "no fill"); },
         {"load failed: no fill"}},
        {"shown and closed",
         AdvertKind::Interstitial,
         [] {
             Adverts::SucceedNextLoad(AdvertKind::Interstitial);
             Adverts::CloseNextShown(AdvertKind::Interstitial);
         },
         {"loaded", "opened", "closed"}},
        {"fails to show",
         AdvertKind::Rewarded,
         [] {
             Adverts::SucceedNextLoad(AdvertKind::Rewarded);
             Adverts::FailNextShow(AdvertKind::Rewarded, "expired");
         },
         {"loaded", "show failed: expired"}},
        {"rewarded then closed",
         AdvertKind::Rewarded,
         [] {
             Adverts::SucceedNextLoad(AdvertKind::Rewarded);
             Adverts::RewardNextShown({"coins", 25.0});
         },
         {"loaded", "opened", "reward coins 25", "closed"}},
        {"another kind's script does not apply",
         AdvertKind::Interstitial,
         [] { Adverts::SucceedNextLoad(AdvertKind::Rewarded); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp ran once for the whole loop, so scripts and records have to be cleared between
        // cases.
        Adverts::Reset();
        std::unique_ptr<Advert> advert;
        std::vector<std::string> seen;
        if (c.kind == AdvertKind::Rewarded) {
            auto rewarded = std::make_unique<RewardedAdvert>("unit");
            // The handler needs the RewardedAdvert type, so it is added before the pointer is
            // turned into a plain Advert.
            rewarded->Rewarded().Add([&seen](const Reward& r) {
                // The cast turns 25.0 into 25; std::to_string on the double would give 25.000000.
                seen.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
            });
            advert = std::move(rewarded);
        } else {
            advert = std::make_unique<InterstitialAdvert>("unit");
        }
        Watch(*advert, seen);
        // As the game does: show as soon as it has loaded.
        advert->Loaded().Add([&advert] { advert->Show(); });

        c.script();
        advert->Load(AdvertRequest{});
        EXPECT_TRUE(seen.empty()) << "nothing is raised inside Load";
        std::size_t delivered = 0;
        for (int frame = 0; frame < 5; ++frame) {
            m_world.Step();
            // delivered is the count before this step. In the rewarded case, loaded and opened
            // make 2, and the step that raises reward and closed may take it to 4.
            EXPECT_LE(seen.size(), delivered + 2)
                << "one step raises one phase (a reward comes with its close)";
            delivered = seen.size();
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(AdvertsTest, HandlerMayDestroyItsOwnAdvert) {
    std::unique_ptr<RewardedAdvert> advert = std::make_unique<RewardedAdvert>("unit");
    std::vector<std::string> seen;
    advert->Opened().Add([&seen] { seen.push_back("opened"); });
    // The event being raised belongs to the advert that this handler destroys, and so does the
    // handler itself. Delivery has to survive that, and nothing captured may be used through the
    // handler after the reset, so the word is recorded first.
    advert->Rewarded().Add([&](const Reward&) {
        seen.push_back("rewarded");
        advert.reset();
    });
    advert->Closed().Add([&seen] { seen.push_back("closed"); });
    advert->Loaded().Add([&] { advert->Show(); });
    Adverts::SucceedNextLoad(AdvertKind::Rewarded);
    Adverts::RewardNextShown({"gems", 1.0});

    advert->Load(AdvertRequest{});
    m_world.Step(1.0f / 30.0f, 4);

    // The close that otherwise comes with the reward is dropped, because its advert no longer
    // exists. Loaded has a handler here but records nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "rewarded"}));
    EXPECT_EQ(advert, nullptr);
}

TEST_F(AdvertsTest, DestroyedAdvertRaisesNothingAndIgnoresCalls) {
    InterstitialAdvert advert("unit");
    std::vector<std::string> seen;
    Watch(advert, seen);
    Adverts::SucceedNextLoad(AdvertKind::Interstitial);
    advert.Load(AdvertRequest{});
    // Destroy drops the outcome still pending and makes the second Load a no-op, so only the first
    // one is recorded.
    advert.Destroy();
    advert.Load(AdvertRequest{});
    m_world.Step(1.0f / 30.0f, 3);

    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Adverts::Loads().size(), 1u);
    // The script was not used up by the destroyed advert: the next one gets it.
    InterstitialAdvert next("unit");
    // The script is taken when an outcome is delivered, not inside Load, so it is still waiting
    // for this advert of the same kind.
    next.Load(AdvertRequest{});
    m_world.Step();
    EXPECT_TRUE(next.IsLoaded());
}

TEST_F(AdvertsTest, RecordsRequestsWithTheirTestDevicesAndShows) {
    Adverts::Initialize("app-1");
    InterstitialAdvert first("unit-a");
    InterstitialAdvert second("unit-b");
    // Scripts are matched by kind, not by unit. One script for two interstitials goes by the order
    // of the Load calls, not of construction: second asks first and gets it.
    Adverts::SucceedNextLoad(AdvertKind::Interstitial);
    second.Load(AdvertRequest{}.AddTestDevice("dev-1").AddTestDevice("dev-2"));
    first.Load(AdvertRequest{});
    m_world.Step();
    // The script went to the advert that asked first.
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_FALSE(first.IsLoaded());
    second.Show();
    // One load pays for one showing: this repeated call leaves no second record.
    second.Show();

    EXPECT_EQ(Adverts::Initializations(), std::vector<std::string>{"app-1"});
    ASSERT_EQ(Adverts::Loads().size(), 2u);
    EXPECT_EQ(Adverts::Loads()[0].unitId, "unit-b");
    EXPECT_EQ(Adverts::Loads()[0].testDevices, (std::vector<std::string>{"dev-1", "dev-2"}));
    EXPECT_TRUE(Adverts::Loads()[1].testDevices.empty());
    ASSERT_EQ(Adverts::Shows().size(), 1u);
    EXPECT_EQ(Adverts::Shows()[0].unitId, "unit-b");
}

TEST_F(AdvertsTest, BannerAppearsOnceLoadedUnlessHidden) {
    BannerAdvert banner("unit-banner", BannerPosition::Top);
    Adverts::SucceedNextLoad(AdvertKind::Banner);
    banner.Load(AdvertRequest{});
    m_world.Step();
    // A banner needs no Show: its load makes it visible, and that counts as a showing.
    EXPECT_TRUE(banner.IsVisible());
    banner.Hide();
    EXPECT_FALSE(banner.IsVisible());
    // Hiding keeps the banner loaded, so it comes back without another Load. Together with its
    // first appearance this makes the 2 recorded shows.
    banner.Show();
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_EQ(Adverts::Shows().size(), 2u);
}

struct PageLog {
    std::vector<std::string> seen;
    // The handlers capture this while the events belong to WebView as a whole, so the log has to
    // stay alive and in place for as long as a page can raise them.
    void Bind() {
        WebView::FinishedLoading().Add([this](const std::string& url) { seen.push_back("finished " + url); });
        WebView::FailedLoading().Add([this](const std::string& url) { seen.push_back("failed " + url); });
        WebView::JsCallback().Add([this](const std::string& text) { seen.push_back("js " + text); });
    }
};

TEST_F(AdvertsTest, WebViewPageIsScriptedAndShownOnlyOnceLoaded) {
    struct Case {
        const char* name;
        void (*script)();
        std::vector<std::string> expected;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"no script", [] {}, {}, false},
        {"fails", [] { WebView::FailNextLoad(); }, {"failed http://h/p"}, false},
        {"finishes then calls back",
         [] {
             WebView::FinishNextLoad();
             WebView::CallBack("objc:http://h/x");
         },
         {"finished http://h/p", "js objc:http://h/x"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebView::Reset();
        PageLog log;
        log.Bind();
        c.script();
        WebView::Load("http://h/p");
        // Asking this early does not bring the page up; in the finishing case both Show calls
        // together leave a single record.
        WebView::Show();
        EXPECT_FALSE(WebView::IsVisible()) << "a page still loading is not shown";
        EXPECT_TRUE(log.seen.empty());
        m_world.Step(1.0f / 30.0f, 3);
        WebView::Show();

        EXPECT_EQ(log.seen, c.expected);
        EXPECT_EQ(WebView::IsVisible(), c.shown);
        EXPECT_EQ(WebView::Shown().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(WebView::Requests(), std::vector<std::string>{"http://h/p"});
    }
}

TEST_F(AdvertsTest, WebViewReportsStopForAPageReplacedOrClosedByAHandler) {
    PageLog log;
    log.Bind();
    // Closes the page from inside its own callback, while another one is still queued. That second
    // callback is then dropped with the page.
    WebView::JsCallback().Add([](const std::string&) { WebView::Close(); });
    WebView::FinishNextLoad();
    WebView::CallBack("first");
    WebView::CallBack("second");
    WebView::Load("http://h/p");
    m_world.Step(1.0f / 30.0f, 3);

    EXPECT_EQ(log.seen, (std::vector<std::string>{"finished http://h/p", "js first"}));
    // Nothing is loaded after Close, so there is no page for Show to bring up.
    WebView::Show();
    EXPECT_FALSE(WebView::IsVisible());
}

}  // namespace
