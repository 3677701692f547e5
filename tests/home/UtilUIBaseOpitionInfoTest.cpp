// The options panel: the sliding switches, the account button and the outside pages.
#include "BaseScreenTestSupport.h"
#include "data/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Settings.h"
#include "home/UtilUIBaseOpitionInfo.h"
#include "net/UtilAccountData.h"
#include "net/UtilUIAccountManager.h"

using namespace VornQel;

namespace {

// Opens the options panel on the home screen and tests its sliding switches, its links to outside
// pages and its account button. SetUp registers a boot scene that carries the account service,
// points the page addresses at test hosts and installs a launcher that only records each address.
// The tests then work the panel by clicks or by calling its handlers, and watch the recorded
// addresses and the static bNeedLoseConnect flag.
class OptionsTest : public qeltest::BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        // The boot scene with the account service, as the game has it.
        engine::Settings::SetFolder(world.DataFolder().string());
        engine::Credentials::DisableSecretService(true);
        world.RegisterResource("Scenes/UICheckUpdate.xml", R"(<Scene><Object name="Boot">
            <UIPersistentObjects templates="UI/FadeAnchor UI/UIDialog UI/EffectDialog"/></Object>
            <Instance template="UI/AccountService" name="AccountService"/></Scene>)");
        ASSERT_TRUE(world.LoadScene("UICheckUpdate"));
        world.Step();
        engine::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Config::Set("ForumUrl", "https://forum.qel.test");
        engine::Config::Set("SupportUrl", "https://help.qel.test");
        engine::Config::Set("StoreUrl", "https://store.qel.test/app");
        OpenHome();
        // The click on Settings has to wait until no blocking request is left on the dialog.
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
        ASSERT_TRUE(Click("UIBase/Buttons/Settings"));
        ASSERT_TRUE(Shown("UIBase/Options"));
    }
    void TearDown() override {
        // The launcher captures this fixture, so it must be removed before the fixture is
        // destroyed.
        engine::ResetOpenUrl();
        BaseScreenTest::TearDown();
    }

    UtilUIBaseOpitionInfo& Options() { return *At("UIBase/Options")->GetComponent<UtilUIBaseOpitionInfo>(); }
    float KnobX() { return At("UIBase/Options/Music/cusor")->GetTransform().LocalPosition().x; }
    float CaptionX() { return At("UIBase/Options/Music/Label")->GetTransform().LocalPosition().x; }
    std::string Caption() { return engine::ui::TestDriver::TextOf(At("UIBase/Options/Music/Label")); }

    std::vector<std::string> opened;
};

}  // namespace

TEST_F(OptionsTest, AKnobTravelsFiveUnitsAFrameAndItsCaptionChangesOnArrival) {
    // Init places the knob from the stored setting, so the setting is written first. Knob and
    // caption sit on opposite sides: -17 and 17 with the music on.
    Save().PlayMusic(true);
    Options().Init();
    EXPECT_FLOAT_EQ(KnobX(), -17);
    EXPECT_EQ(Caption(), "OFF");
    EXPECT_FLOAT_EQ(CaptionX(), 17);

    // Off: seven frames across, the caption turning at the end.
    Options().HandleMusicPress();
    // The setting changes and is saved at the press itself, before the knob has moved.
    EXPECT_FALSE(Save().PlayMusic());
    EXPECT_TRUE(FileUtil::ReadSave("GameData.dat"));
    // The way is 34 units: six frames of 5 reach 13, and the seventh would reach 18 but stops at
    // 17.
    for (float x : {-12.0f, -7.0f, -2.0f, 3.0f, 8.0f, 13.0f}) {
        world.Step(0.02f);
        EXPECT_FLOAT_EQ(KnobX(), x);
        EXPECT_EQ(Caption(), "OFF");
    }
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(KnobX(), 17);
    EXPECT_EQ(Caption(), "ON");
    EXPECT_FLOAT_EQ(CaptionX(), -17);

    // A second press during the travel turns the knob back where it stands.
    Options().HandleMusicPress();
    // Two frames back from 17 give 12 and 7. The third press then returns over 12 to 17, and the
    // caption never changes because the other end was not reached.
    world.Step(0.02f, 2);
    EXPECT_FLOAT_EQ(KnobX(), 7);
    Options().HandleMusicPress();
    world.Step(0.02f, 2);
    EXPECT_FLOAT_EQ(KnobX(), 17);
    EXPECT_EQ(Caption(), "ON");
    EXPECT_FALSE(Save().PlayMusic());
}

// Without encoding, an & in a value would start a new parameter, a # would cut off the rest as a
// fragment, and a + could be read as a space.
TEST_F(OptionsTest, TheSupportLinkEncodesEveryValue) {
    const std::string url = UtilUIBaseOpitionInfo::SupportUrl(
        "https://help.qel.test/support/support.html", "DE", "Pixel 7", "14", "QEL", "a&b#c+d@mail.test");
    EXPECT_EQ(url,
              "https://help.qel.test/support/support.html?country=DE&device=Pixel%207&os=14&game=QEL"
              "&gamever=1.1.1&code=a%26b%23c%2Bd%40mail.test");

    // Through the button, with the account's stored e-mail.
    UtilUIAccountManager::Record()->email("x&y#z@mail.test");
    ASSERT_TRUE(Click("UIBase/Options/Support"));
    ASSERT_EQ(opened.size(), 1u);
    // Country, device and system are empty in this run, yet their parameters stay in the address
    // with no value.
    EXPECT_EQ(opened[0],
              "https://help.qel.test/support/support.html?country=&device=&os=&game=QEL&gamever=1.1.1"
              "&code=x%26y%23z%40mail.test");
    EXPECT_FALSE(UIConstant::s_statics.bNeedLoseConnect);
}

TEST_F(OptionsTest, TheOutsidePagesLeaveTheGameOnlyForWebAddresses) {
    ASSERT_TRUE(Click("UIBase/Options/Forum"));
    ASSERT_TRUE(Click("UIBase/Options/Review"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://forum.qel.test/forum/viewforum.php?f=140");
    EXPECT_EQ(opened[1], "https://store.qel.test/app?id=org.qel.test");
    // Opening a page leaves the flag off; it is closing the panel that turns it on again.
    EXPECT_FALSE(UIConstant::s_statics.bNeedLoseConnect);
    ASSERT_TRUE(Click("UIBase/Options/Close"));
    EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect);
    EXPECT_FALSE(Shown("UIBase/Options"));

    // Anything but an http or https address is refused.
    engine::Log::StartCapture();
    engine::Config::Set("ForumUrl", "file:///etc");
    // The handler is called directly because the panel was closed above and its button can no
    // longer be clicked.
    Options().HandleForumBtnEvent();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "The forum page cannot be opened"));
    engine::Log::StopCapture();
}

TEST_F(OptionsTest, TheAccountButtonShowsTheSignedInPanelOnlyWithAStoredEmail) {
    struct Case {
        const char* email;
        const char* panel;
    };
    for (const Case& c :
         {Case{"", "AccountService/AccountInformation"}, Case{"me@mail.test", "AccountService/Logout"}}) {
        SCOPED_TRACE(c.panel);
        UtilUIAccountManager::Record()->email(c.email);
        // Cleared for each case, so that finding it set proves that this call did it.
        UIConstant::s_statics.bNeedLoseConnect = false;
        Options().HandelAccountBtnEvent();
        EXPECT_TRUE(UIConstant::s_statics.bNeedLoseConnect);
        EXPECT_TRUE(Shown(c.panel));
    }
    // The second case has replaced the panel opened by the first, so only one of them shows at a
    // time.
    EXPECT_FALSE(Shown("AccountService/AccountInformation"));
}
