// The small widget behaviours: panels shown by a toggle, drag-to-turn and its finish message, relayed
// notifications, the pointer delegates and the Android root fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/TestDriver.h"
#include "ui/UIWidgetRelays.h"
#include "ui/UtilUIPropertyInfo.h"

using namespace VornQel;

namespace {

// Drives the widgets with simulated clicks and drags on one shared scene and reads the effect from
// panel alpha, the model's angles or the messages received. The probe component on "Receiver"
// turns each message it gets into a line in this list, so the order of lines is the order of
// delivery. The list is global because the scene loader creates the probe and the tests hold no
// pointer to it; the fixture empties it before loading the scene.
std::vector<std::string> g_heard;

// Messages arrive by name through the table in Describe, so the strings there must match what the
// scene's callWhenFinished and the relay send.
class RelayProbe : public engine::Component {
    ENGINE_COMPONENT(RelayProbe)
public:
    void OnTurned(engine::Vector2 delta) {
        // Only x is recorded, cut to a whole number, which lets a test compare the line as exact
        // text.
        g_heard.push_back("OnTurned " + std::to_string(static_cast<int>(delta.x)));
    }
    void OnHover(bool over) { g_heard.push_back(over ? "OnHover true" : "OnHover false"); }
    void OnPress(bool down) { g_heard.push_back(down ? "OnPress true" : "OnPress false"); }
    static void Describe(engine::TypeDescriber<RelayProbe>& d) {
        d.Message("OnTurned", &RelayProbe::OnTurned);
        d.Message("OnHover", &RelayProbe::OnHover);
        d.Message("OnPress", &RelayProbe::OnPress);
    }
};

struct WidgetRelays : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // The probe exists only in this test, so it is registered separately, before the scene
        // that names it is loaded.
        engine::ComponentRegistry::Of<RelayProbe>();
        g_heard.clear();
        // Turner stands at x 300 so that its 200-wide hit area stays clear of Tab, 100 wide at the
        // origin. PageA starts at alpha 0, the state that the toggle's first change reverses.
        ASSERT_TRUE(world.LoadSceneDocument("Screen", R"(<Scene>
          <Object name="UIRoot"><Root scalingStyle="FixedSize" manualHeight="640"/><AndroidUIRootFit/>
            <Object name="Camera">
              <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
            </Object>
            <Object name="Receiver"><RelayProbe/></Object>
            <Object name="Model"/>
            <Object name="Tab"><Sprite width="100" height="60"/><HitArea/><Toggle/>
              <UIToggledPanelAlpha activate="@UIRoot/PageA" deactivate="@UIRoot/PageB"/>
            </Object>
            <Object name="PageA"><Panel alpha="0"/></Object>
            <Object name="PageB"><Panel/></Object>
            <Object name="Turner" position="300 0 0"><Sprite width="200" height="200"/><HitArea/>
              <UIMoveRotation target="@UIRoot/Model"/>
              <UtilUIDragRoation eventReceiver="@UIRoot/Receiver" callWhenFinished="OnTurned"/>
              <UIMessageTransfer target="@UIRoot/Receiver" bPress="true"/>
            </Object>
            <Object name="Inner" active="false"><Root/></Object>
          </Object>
          <Object name="Fit"/></Scene>)"));
        world.Step();
    }
    // Paths are relative to UIRoot, and inactive children such as "Inner" are found too. The
    // result of Find is used unchecked, so the path must exist.
    engine::SceneObject* Get(const char* path) {
        return &world.Find("UIRoot")->GetTransform().Find(path)->GetObject();
    }
    engine::testing::World world;
    engine::ui::TestDriver driver;
};

}  // namespace

TEST_F(WidgetRelays, ATogglesChangeShowsOnePageAndHidesTheOther) {
    ASSERT_TRUE(driver.Click(Get("Tab")));
    EXPECT_EQ(Get("PageA")->GetComponent<engine::ui::Panel>()->Alpha(), 1.0f);
    EXPECT_EQ(Get("PageB")->GetComponent<engine::ui::Panel>()->Alpha(), 0.0f);
    // The second click switches the toggle back, so the two pages swap roles again.
    ASSERT_TRUE(driver.Click(Get("Tab")));
    EXPECT_EQ(Get("PageA")->GetComponent<engine::ui::Panel>()->Alpha(), 0.0f);
    EXPECT_EQ(Get("PageB")->GetComponent<engine::ui::Panel>()->Alpha(), 1.0f);
}

TEST_F(WidgetRelays, ADragTurnsTheModelAndReportsItsLastStepWhenItEnds) {
    ASSERT_TRUE(driver.Drag(Get("Turner"), engine::Vector2(40, 0), 4));
    // The yaw reaches -200 and is read back as 160, because the angle comes back as a positive
    // turn.
    EXPECT_NEAR(Get("Model")->GetTransform().LocalEulerAngles().y, 360.0f - 200.0f, 0.01f) << "yaw -= 40 x 5";
    ASSERT_FALSE(g_heard.empty());
    // The relay in the scene sets only bPress, and the first line is the press with no hover line
    // before it.
    EXPECT_EQ(g_heard.front(), "OnPress true");
    // The release is heard last, so the finish message has already been delivered by then.
    EXPECT_EQ(g_heard.back(), "OnPress false");
    // The receiver gets the movement of the final step, 10, and not the drag's total of 40.
    EXPECT_EQ(std::count(g_heard.begin(), g_heard.end(), "OnTurned 10"), 1) << "the last of four steps of 10";
}

TEST_F(WidgetRelays, PointerDelegatesGetTheRecordOfEachNotification) {
    std::vector<std::string> calls;
    UIPointerEventListener* listener = UIPointerEventListener::Get(*Get("Tab"));
    // A second Get returns the listener already on the object, so delegates set through either
    // call end up in the same place.
    EXPECT_EQ(UIPointerEventListener::Get(*Get("Tab")), listener);
    // The lambdas refer to the local list, so no pointer event may be sent after the test body
    // ends.
    listener->on_pointer_down = [&](const engine::ui::PointerEventData& e) {
        calls.push_back("down " + e.target->Name());
    };
    listener->on_pointer_up = [&](const engine::ui::PointerEventData&) { calls.push_back("up"); };
    listener->on_pointer_click = [&](const engine::ui::PointerEventData&) { calls.push_back("click"); };
    ASSERT_TRUE(driver.Click(Get("Tab")));
    EXPECT_EQ(calls, (std::vector<std::string>{"down Tab", "up", "click"}));
}

TEST_F(WidgetRelays, AndroidRootsGetTheFixedMobileHeightsAndTheTopBarButtonsRunTheirCallbacks) {
    // The empty path stands for UIRoot itself, which Get cannot return as it looks up children.
    // "Inner" is inactive and must be fitted as well.
    for (const char* path : {"", "Inner"}) {
        const engine::ui::Root* root = *path ? Get(path)->GetComponent<engine::ui::Root>()
                                             : world.Find("UIRoot")->GetComponent<engine::ui::Root>();
        EXPECT_EQ(root->m_scalingStyle, engine::ui::Root::Scaling::FixedSizeOnMobiles) << path;
        EXPECT_EQ(root->m_manualHeight, 640);
        EXPECT_EQ(root->m_minimumHeight, 320);
        EXPECT_EQ(root->m_maximumHeight, 768);
    }
    // Debug mode is shared by the whole process, so it is switched off again below.
    UIConstant::DebugMode(true);
    auto* bar = world.Find("Fit")->AddComponent<UtilUIPropertyInfo>();
    int backs = 0;
    bar->SetBackBtnClickDelegate([&] { ++backs; });
    bar->HandleEvent_BackBtnClicked();
    // No callback was set for this button: the click is logged and the back counter stays at 1.
    bar->HandleEvent_ShopBtnClicked();
    UIConstant::DebugMode(false);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(engine::Log::Contains("Delegate Event Is NULL!!!"));
}
