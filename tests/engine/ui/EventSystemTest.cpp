// The widget toolkit's event system and test driver: touches reach the topmost target, blockers take
// them, and screens are driven through ui::TestDriver like a person would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TestDriver.h"

using namespace engine;
using ui::TestDriver;

namespace {

// Shared by the probes on all objects, so the tests can compare the order of notifications across
// objects.
std::vector<std::string> g_log;

// Writes down every notification its object gets, and the manager's click handler.
class UiProbe : public Component {
    ENGINE_COMPONENT(UiProbe)
public:
    void Log(const std::string& what) { g_log.push_back(GetObject().Name() + "." + what); }
    void OnPress(bool down) { Log(down ? "OnPress(true)" : "OnPress(false)"); }
    void OnClick() { Log("OnClick"); }
    void OnDoubleClick() { Log("OnDoubleClick"); }
    void OnSelect(bool on) { Log(on ? "OnSelect(true)" : "OnSelect(false)"); }
    void OnHover(bool on) { Log(on ? "OnHover(true)" : "OnHover(false)"); }
    void OnDragStart() { Log("OnDragStart"); }
    void OnDrag(Vector2 delta) {
        // Drag steps are added up and not logged, so the expected logs do not depend on how many
        // steps a drag takes.
        m_dragged += delta;
        // Null outside a drag, so an object hovered at another time cannot pass for one seen
        // during the drag.
        m_over = ui::EventSystem::IsDragging() ? ui::EventSystem::HoveredObject() : nullptr;
    }
    void OnDragEnd() { Log("OnDragEnd"); }
    void OnDrop(SceneObject* dropped) { Log("OnDrop(" + (dropped ? dropped->Name() : "null") + ")"); }
    void OnStartClick() { Log("OnStartClick"); }

    Vector2 m_dragged;
    Ref<SceneObject> m_over;  // under the finger at the last drag step

    // Ties the message names to the handlers. OnStartClick is in the list because the button's
    // onClick attribute in kMenu refers to it by name on UIRoot/Manager.
    static void Describe(TypeDescriber<UiProbe>& d) {
        d.Message("OnPress", &UiProbe::OnPress);
        d.Message("OnClick", &UiProbe::OnClick);
        d.Message("OnDoubleClick", &UiProbe::OnDoubleClick);
        d.Message("OnSelect", &UiProbe::OnSelect);
        d.Message("OnHover", &UiProbe::OnHover);
        d.Message("OnDragStart", &UiProbe::OnDragStart);
        d.Message("OnDrag", &UiProbe::OnDrag);
        d.Message("OnDragEnd", &UiProbe::OnDragEnd);
        d.Message("OnDrop", &UiProbe::OnDrop);
        d.Message("OnStartClick", &UiProbe::OnStartClick);
    }
};

// On a 1136 x 640 screen one UI unit is one pixel and the root's origin is the screen's centre (568, 320).
constexpr const char* kMenu = R"(<Scene>
  <Object name="UIRoot">
    <Root scalingStyle="FixedSize" manualHeight="640"/>
    <Object name="Camera">
      <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
    </Object>
    <Object name="Manager"><UiProbe/></Object>
    <Object name="Menu">
      <Panel depth="1"/>
      <Object name="Start">
        <Sprite width="200" height="80" spriteName="btn_start"/>
        <Button hoverSprite="btn_start_hover" pressedSprite="btn_start_down" disabledSprite="btn_start_off"
                onClick="@UIRoot/Manager:OnStartClick"/>
        <HitArea/><UiProbe/>
      </Object>
      <Object name="Card" position="300 0 0">
        <Sprite width="120" height="160" depth="1"/><HitArea/><UiProbe/>
        <Object name="Badge" position="30 40 0"><Sprite width="40" height="40" depth="2" raycastTarget="true"/><UiProbe/></Object>
      </Object>
      <Object name="Volume" position="0 -200 0"><Sprite width="400" height="40"/><Slider value="0"/><HitArea/></Object>
    </Object>
    <Object name="Popup" active="false">
      <Panel depth="10"/><HitArea size="1136 640"/>
      <Object name="Backdrop"><Sprite width="1136" height="640" color="0 0 0 0.5"/></Object>
    </Object>
  </Object>
</Scene>)";

// Gives each test a World with the menu loaded and a driver to touch it. Some tests call SetUp
// again in a loop to replace a menu they have changed.
struct UiEventTest : ::testing::Test {
    engine::testing::World world;
    TestDriver driver;

    void SetUp() override {
        g_log.clear();
        // Has to come before the load, because the document refers to UiProbe by name.
        ComponentRegistry::Of<UiProbe>();
        ASSERT_TRUE(world.LoadSceneDocument("Menu", kMenu));
        world.Step();
    }
    // Takes a path below UIRoot and gives null when nothing is there, which the test of the
    // destroyed button relies on. An inactive object such as Popup is found too.
    SceneObject* Get(const char* path) const {
        Transform* t = world.Find("UIRoot")->GetTransform().Find(path);
        return t ? &t->GetObject() : nullptr;
    }
    // Hands over the log and leaves it empty, so the next expected list starts at the next action.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(UiEventTest, PressClickAndDragReachTheTopmostTarget) {
    // The badge lies on the card and has the higher depth.
    ASSERT_TRUE(driver.Click(Get("Menu/Card/Badge")));
    EXPECT_EQ(Take(), (Heard{"Badge.OnPress(true)", "Badge.OnSelect(true)", "Badge.OnPress(false)",
                             "Badge.OnClick"}));
    // The middle of the card is free: the badge covers 10 to 50 units to the right of it and 20 to
    // 60 above it.
    ASSERT_TRUE(driver.Click(Get("Menu/Card")));
    // The old selection is told before the new one, both between press and release.
    EXPECT_EQ(Take(), (Heard{"Card.OnPress(true)", "Badge.OnSelect(false)", "Card.OnSelect(true)",
                             "Card.OnPress(false)", "Card.OnClick"}));

    // Dragged onto the start button: no click, the start button gets the drop.
    const Vector2 path(-330.0f, -40.0f);
    // The badge is 300 + 30 = 330 units right of the centre and 40 above it, so this path ends at
    // the origin, the middle of the start button.
    ASSERT_TRUE(driver.Drag(Get("Menu/Card/Badge"), path));
    // The drop reaches its target before the dragged object hears the release.
    EXPECT_EQ(Take(),
              (Heard{"Badge.OnPress(true)", "Card.OnSelect(false)", "Badge.OnSelect(true)",
                     "Badge.OnDragStart", "Badge.OnDragEnd", "Start.OnDrop(Badge)", "Badge.OnPress(false)"}));
    // The steps have to add up to the whole path, with nothing lost to the drag threshold.
    EXPECT_EQ(Get("Menu/Card/Badge")->GetComponent<UiProbe>()->m_dragged, path);
    // While dragging, the hovered object is the one under the finger, not the one being dragged.
    EXPECT_EQ(Get("Menu/Card/Badge")->GetComponent<UiProbe>()->m_over, Get("Menu/Start"));
    EXPECT_FALSE(ui::EventSystem::IsDragging());

    // A wobble under the drag threshold is still a click.
    ASSERT_TRUE(driver.Drag(Get("Menu/Start"), Vector2(6, 0)));
    EXPECT_EQ(Take().back(), "Start.OnClick");
}

TEST_F(UiEventTest, ASelectionByCodeIsToldAsAPressTellsItAndTheNextPressSelectsAgain) {
    ASSERT_TRUE(driver.Click(Get("Menu/Card")));
    Take();
    // Select tells both objects in the order a press uses, but without press messages.
    ui::EventSystem::Select(Get("Menu/Card/Badge"));
    EXPECT_EQ(Take(), (Heard{"Card.OnSelect(false)", "Badge.OnSelect(true)"}));
    // Another object than the selected one: nothing.
    ui::EventSystem::Deselect(Get("Menu/Card"));
    EXPECT_EQ(Take(), Heard{});
    EXPECT_EQ(ui::EventSystem::SelectedObject(), Get("Menu/Card/Badge"));
    ui::EventSystem::Deselect(Get("Menu/Card/Badge"));
    EXPECT_EQ(Take(), Heard{"Badge.OnSelect(false)"});
    EXPECT_EQ(ui::EventSystem::SelectedObject(), nullptr);
    // After the deselection the badge counts as new, so the press tells it OnSelect(true) again.
    ASSERT_TRUE(driver.Click(Get("Menu/Card/Badge")));
    EXPECT_EQ(Take(), (Heard{"Badge.OnPress(true)", "Badge.OnSelect(true)", "Badge.OnPress(false)",
                             "Badge.OnClick"}));
}
TEST_F(UiEventTest, ABlockingPanelTakesTheTouchEvenWithoutAHandler) {
    SceneObject* popup = Get("Popup");
    SceneObject* start = Get("Menu/Start");
    popup->SetActive(true);
    // The popup's hit area covers the whole 1136 x 640 screen and its panel has depth 10 against
    // the menu's 1, so the driver finds the button covered.
    EXPECT_FALSE(driver.Click(start));
    EXPECT_NE(driver.Error().find("Popup takes the touch"), std::string::npos) << driver.Error();

    // A touch right on the button goes to the popup, which has no handler: nothing hears anything.
    world.Touch(0, TouchPhase::Began, {568, 320});
    // A step after each phase makes press and release arrive in separate frames.
    world.Step();
    world.Touch(0, TouchPhase::Ended, {568, 320});
    world.Step();
    EXPECT_EQ(Take(), Heard{});

    // A popup faded out by its panel, or closed, lets touches through again.
    popup->GetComponent<ui::Panel>()->Alpha(0.0f);
    // The popup is still active here; an alpha of 0 on its panel is enough to let the touch pass.
    EXPECT_TRUE(driver.Click(start)) << driver.Error();
    popup->GetComponent<ui::Panel>()->Alpha(1.0f);
    popup->SetActive(false);
    EXPECT_TRUE(driver.Click(start)) << driver.Error();
    const Heard log = Take();
    // One click came through the faded popup and one after it was closed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Manager.OnStartClick"), 2);
}

TEST_F(UiEventTest, TheDriverSaysWhyAClickCannotReachItsObject) {
    struct Case {
        const char* what;
        std::function<void(UiEventTest&)> arrange;
        const char* target;
        const char* error;
    };
    // Each entry spoils a fresh menu in one way and gives a part of the message the driver must
    // leave. A sprite with alpha 0 takes no touch, and switching off the card makes the badge
    // below it inactive as well.
    const Case cases[] = {
        {"covered", [](UiEventTest& t) { t.Get("Popup")->SetActive(true); }, "Menu/Card",
         "Popup takes the touch"},
        {"transparent", [](UiEventTest& t) { t.Get("Menu/Start")->GetComponent<ui::Sprite>()->Alpha(0); },
         "Menu/Start", "nothing takes the touch"},
        {"inactive", [](UiEventTest& t) { t.Get("Menu/Card")->SetActive(false); }, "Menu/Card/Badge",
         "inactive"},
        {"off screen",
         [](UiEventTest& t) {
             // The screen ends 568 units right of the centre, and at 900 the button, 200 units
             // wide, begins at 800.
             t.Get("Menu/Start")->GetTransform().LocalPosition({900, 0, 0});
         },
         "Menu/Start", "no event camera shows it"},
        {"clipped",
         [](UiEventTest& t) {
             auto* menu = t.Get("Menu")->GetComponent<ui::Panel>();
             menu->m_clipping = ui::Panel::Clipping::Clip;
             // Leaves 200 units to each side of the middle; the card at 300 begins at 240 and is
             // cut away entirely.
             menu->m_clipSize = Vector2(400, 400);
         },
         "Menu/Card", "nothing takes the touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        EXPECT_FALSE(driver.Click(Get(c.target)));
        EXPECT_NE(driver.Error().find(c.error), std::string::npos) << driver.Error();
        EXPECT_EQ(Take(), Heard{}) << "a failed click touches nothing";
        SetUp();  // a fresh menu for the next case
    }
}

TEST_F(UiEventTest, AClickThatWhatItsPressOpenedTakesIsNoSuccess) {
    SceneObject* card = Get("Menu/Card");
    // The popup opens between press and release, so a look at the target before the press finds
    // nothing wrong and the loss shows at the release.
    ui::EventListener::Get(*card)->onPress.Add([this](SceneObject*, bool down) {
        if (down) Get("Popup")->SetActive(true);
    });
    EXPECT_FALSE(driver.Click(card));
    EXPECT_NE(driver.Error().find("Popup took the release"), std::string::npos) << driver.Error();
    const Heard log = Take();
    // The card was pressed but must not be told of a click, since the release went to another
    // object.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Card.OnClick"), log.end());

    // Once the popup is closed again, the same click goes through.
    Get("Popup")->SetActive(false);
    // Without this the press would open the popup again.
    ui::EventListener::Get(*card)->onPress.Clear();
    EXPECT_TRUE(driver.Click(card)) << driver.Error();
}

TEST_F(UiEventTest, AButtonDestroyedInsideItsOwnClickHandlerIsSafe) {
    // DestroyImmediate removes the object while the button is still calling its handlers, whereas
    // Destroy may leave it in place until the next step. The touch has to be finished in both
    // cases.
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "DestroyImmediate" : "Destroy");
        auto* button = Get("Menu/Start")->GetComponent<ui::Button>();
        int clicks = 0;
        button->onClick.Add([&clicks, atOnce] {
            ++clicks;
            SceneObject& self = ui::Button::Current()->GetObject();
            atOnce ? DestroyImmediate(&self) : Destroy(&self);
        });
        ASSERT_TRUE(driver.Click(&button->GetObject()));
        // Gives a deferred Destroy time to take effect before the object is looked up.
        world.Step();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Get("Menu/Start"), nullptr);
        const Heard log = Take();
        EXPECT_NE(std::find(log.begin(), log.end(), "Manager.OnStartClick"), log.end())
            << "the document handler ran";
        // The event system must still deliver touches after its last target has gone.
        EXPECT_TRUE(driver.Click(Get("Menu/Card"))) << driver.Error();
        // Brings the start button back for the second pass and clears the log.
        SetUp();
    }
}

TEST_F(UiEventTest, ButtonStatesFollowPressAndHoverAndADisabledButtonIgnoresClicks) {
    SceneObject* start = Get("Menu/Start");
    auto* button = start->GetComponent<ui::Button>();
    ASSERT_TRUE(driver.Press(start));
    EXPECT_EQ(TestDriver::SpriteOf(start), "btn_start_down");
    ASSERT_TRUE(driver.Release());
    // A finger leaves no hover behind, so the normal sprite returns and not the hover one.
    EXPECT_EQ(TestDriver::SpriteOf(start), "btn_start");

    // In screen pixels this is 2 right of and 10 above the centre (568, 320), inside the 200 x 80
    // button. The later point (10, 10) is near a corner, away from the widgets.
    Input::FeedMousePosition({570, 330});
    world.Step();
    EXPECT_EQ(TestDriver::SpriteOf(start), "btn_start_hover");
    EXPECT_EQ(ui::EventSystem::HoveredObject(), start);
    Input::FeedMousePosition({10, 10});
    world.Step();
    EXPECT_EQ(TestDriver::SpriteOf(start), "btn_start");
    // Empties the log, because what is heard from here on is searched for OnStartClick.
    Take();

    button->IsEnabled(false);
    // The sprite has to change with the call itself; there is no step in between.
    EXPECT_EQ(TestDriver::SpriteOf(start), "btn_start_off");
    ASSERT_TRUE(driver.Click(start)) << "a disabled button still takes the touch";
    const Heard log = Take();
    EXPECT_EQ(std::find(log.begin(), log.end(), "Manager.OnStartClick"), log.end());
}

TEST_F(UiEventTest, ListenerDelegatesAndDoubleClicks) {
    SceneObject* card = Get("Menu/Card");
    std::vector<std::string> heard;
    auto* listener = ui::EventListener::Get(*card);
    // Get adds a listener on the first call and gives the same one afterwards, so handlers from
    // several places share it.
    EXPECT_EQ(ui::EventListener::Get(*card), listener);
    listener->onClick.Add([&](SceneObject* o) { heard.push_back(o->Name() + " click"); });
    listener->onPress.Add([&](SceneObject*, bool down) { heard.push_back(down ? "down" : "up"); });
    listener->onDoubleClick.Add([&](SceneObject*) { heard.push_back("double"); });

    ASSERT_TRUE(driver.Click(card));
    ASSERT_TRUE(driver.Click(card));  // 2 frames of 1/30 s later: within the double-click time
    // The second click is told as a click first and as a double click after that.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"down", "up", "Card click", "down", "up", "Card click", "double"}));
    // Longer than the double-click time, so the next click counts as a first one.
    world.Step(0.3f);
    heard.clear();
    ASSERT_TRUE(driver.Click(card));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "Card click"}));
}

TEST_F(UiEventTest, ASliderFollowsTheFinger) {
    SceneObject* volume = Get("Menu/Volume");
    auto* slider = volume->GetComponent<ui::Slider>();
    ASSERT_TRUE(driver.Press(volume));
    // The press lands in the middle of the 400 units: 200 / 400 = 0.5.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    ASSERT_TRUE(driver.Release());
    // Starts from the middle again: 200 + 100 of 400 units gives 0.75. Moving 30 up takes the
    // finger off the slider, which is 40 high, and must not matter.
    ASSERT_TRUE(driver.Drag(volume, Vector2(100, 30)));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST_F(UiEventTest, AHigherCameraTakesTheTouchBeforeDeeperWidgetsOfALowerOne) {
    // An overlay root with its own camera above the menu's, and a low-depth target over the start button.
    world.RegisterResource("Templates/Overlay.xml", R"(<Object name="Overlay" position="5000 0 0">
        <Root scalingStyle="FixedSize" manualHeight="640"/>
        <Object name="Camera"><Camera orthographic="true" orthographicSize="1" depth="5"/><EventCamera/></Object>
        <Object name="Hint"><Sprite width="50" height="50" raycastTarget="true"/><UiProbe/></Object>
      </Object>)");
    // The overlay lies 5000 units away from the menu. The two meet only on the screen, where the
    // overlay's own camera shows the hint at the centre, over the start button.
    SceneObject* overlay = Instantiate(*AssetDocument::LoadTemplate("Templates/Overlay"));
    world.Step();
    EXPECT_FALSE(driver.Click(Get("Menu/Start")));
    EXPECT_NE(driver.Error().find("Hint takes the touch"), std::string::npos) << driver.Error();
    // The hint itself stays active; without its camera it can no longer take the touch.
    overlay->GetTransform().Find("Camera")->GetObject().GetComponent<Camera>()->Enabled(false);
    EXPECT_TRUE(driver.Click(Get("Menu/Start"))) << driver.Error();
}

// ---- The pointer record of the notifications ----

namespace {

// Holds copies, so the records can be read after the drag is over.
std::vector<ui::PointerEventData> g_heard;

class PointerProbe : public Component {
    ENGINE_COMPONENT(PointerProbe)
public:
    void OnPress(bool) { g_heard.push_back(ui::EventSystem::CurrentPointerEvent(&GetObject())); }
    void OnDrag(Vector2 delta) {
        // The movement is handed in by the handler; OnPress leaves it out, and its record then
        // carries zero.
        g_heard.push_back(ui::EventSystem::CurrentPointerEvent(&GetObject(), delta));
    }
    static void Describe(TypeDescriber<PointerProbe>& d) {
        d.Message("OnPress", &PointerProbe::OnPress);
        d.Message("OnDrag", &PointerProbe::OnDrag);
    }
};

}  // namespace

TEST(PointerEventData, CarriesThePointerItsPlaceTheDragMovementAndTheObject) {
    engine::testing::World world;
    g_heard.clear();
    ComponentRegistry::Of<PointerProbe>();
    ASSERT_TRUE(world.LoadSceneDocument("Pad", R"(<Scene><Object name="UIRoot">
        <Root scalingStyle="FixedSize" manualHeight="640"/>
        <Object name="Camera">
          <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
        </Object>
        <Object name="Pad" position="100 0 0"><Sprite width="200" height="200"/><HitArea/><PointerProbe/></Object>
      </Object></Scene>)"));
    world.Step();
    // The second argument is the pointer id expected in the records below.
    ui::TestDriver driver(1.0f / 30.0f, 3);
    SceneObject* pad = world.Find("Pad");
    ASSERT_TRUE(driver.Drag(pad, Vector2(40, 0), 2));
    // The press, at least one drag step and the release. It is an ASSERT because front() needs an
    // element.
    ASSERT_GE(g_heard.size(), 3u);
    const ui::PointerEventData& down = g_heard.front();
    EXPECT_EQ(down.pointerId, 3);
    // The pad is 100 units right of the centre, and 568 + 100 = 668.
    EXPECT_EQ(down.position, Vector2(668, 320)) << "the pad's centre on the 1136 x 640 screen";
    EXPECT_EQ(down.delta, Vector2());
    EXPECT_EQ(down.target, pad);
    Vector2 dragged;
    // The records of press and release are in the sum too, so they must add nothing to it.
    for (const auto& e : g_heard) dragged += e.delta;
    EXPECT_EQ(dragged, Vector2(40, 0));
}
