// Widget toolkit core: root scaling, panels and widgets, labels, toggles, bars, tweens, localisation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Root.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

using namespace engine;
using ui::TestDriver;

namespace {

// Creates a new object on each call, even under a name already in use, as the three "Cell"
// children of the table test show. The test gets the component back and reaches its object through
// GetObject().
template <class T>
T* Add(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

// Receives the tweens' finish message.
class FinishProbe : public Component {
    ENGINE_COMPONENT(FinishProbe)
public:
    std::vector<std::string> m_heard;
    // Records the name of the object the tween sits on, so a test can tell which tween reported. A
    // null argument is recorded as the text "null" instead of being dereferenced.
    void OnFaded(ui::Tweener* tween) { m_heard.push_back(tween ? tween->GetObject().Name() : "null"); }
    // The string registered here is the one a tween names in m_callWhenFinished, so the two must
    // stay the same.
    static void Describe(TypeDescriber<FinishProbe>& d) { d.Message("OnFaded", &FinishProbe::OnFaded); }
};

}  // namespace

// Each case sets style, platform and screen, then reads the root after one frame. PixelPerfect
// takes the screen height and clamps it: 1536 gives 768 and 240 gives 320. FixedSize gives the
// manual 640 whatever the screen. FixedSizeOnMobiles does the same on "IPhonePlayer" but follows
// the clamped screen height on "LinuxPlayer".
TEST(Root, ScalingStylesGiveTheScreenHeightInUiUnits) {
    engine::testing::World world;
    using S = ui::Root::Scaling;
    struct Case {
        S style;
        const char* platform;
        int screenHeight;
        int activeHeight;
    };
    // Manual height 640, heights clamped to 320 .. 768.
    const Case cases[] = {
        {S::PixelPerfect, "Android", 640, 640},
        {S::PixelPerfect, "Android", 1536, 768},
        {S::PixelPerfect, "Android", 240, 320},
        {S::FixedSize, "WindowsPlayer", 1536, 640},
        {S::FixedSize, "Android", 480, 640},
        {S::FixedSizeOnMobiles, "IPhonePlayer", 1536, 640},
        {S::FixedSizeOnMobiles, "LinuxPlayer", 1536, 768},
    };
    auto* root = Add<ui::Root>("UI Root");
    root->m_manualHeight = 640;
    root->m_minimumHeight = 320;
    root->m_maximumHeight = 768;
    for (const Case& c : cases) {
        root->m_scalingStyle = c.style;
        Input::SetPlatform(c.platform);
        // Multiplying before dividing matters in integers: 640 * 16 / 9 is 1137, while 16 / 9
        // taken first would be 1 and give a square screen.
        Screen::SetSize(c.screenHeight * 16 / 9, c.screenHeight);
        world.Step();
        EXPECT_EQ(root->ActiveHeight(), c.activeHeight) << c.platform << " " << c.screenHeight;
        // UI units per screen pixel: a 1536 pixel screen shown as 768 units gives 0.5, and a 240
        // pixel one shown as 320 gives about 1.33.
        EXPECT_FLOAT_EQ(root->PixelSizeAdjustment(), static_cast<float>(c.activeHeight) / c.screenHeight);
        // The whole active height spans two world units, so 640 units give a scale of 0.003125.
        EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().y, 2.0f / c.activeHeight);
    }
}

// The final alpha is the widget's own alpha times that of every enabled panel above it, so the
// tree is built with the icon two panels deep and the title one deep.
TEST(Panel, AlphaMultipliesThroughNestedPanelsToWidgets) {
    engine::testing::World world;
    auto* outer = Add<ui::Panel>("Outer");
    auto* inner = Add<ui::Panel>("Inner", &outer->GetObject());
    auto* icon = Add<ui::Sprite>("Icon", &inner->GetObject());
    auto* title = Add<ui::Label>("Title", &outer->GetObject());
    icon->Alpha(0.5f);
    outer->Alpha(0.5f);
    inner->Alpha(0.8f);
    // 0.5 of the icon times 0.8 of the inner panel times 0.5 of the outer one. The title below
    // skips the inner factor and keeps 1 times 0.5.
    EXPECT_FLOAT_EQ(TestDriver::AlphaOf(&icon->GetObject()), 0.2f);
    EXPECT_FLOAT_EQ(TestDriver::AlphaOf(&title->GetObject()), 0.5f);
    EXPECT_EQ(icon->GetPanel(), inner);

    // A hidden panel hides its widgets; so does an inactive object; a disabled panel passes its widgets on.
    outer->Alpha(0.0f);
    EXPECT_FALSE(TestDriver::IsVisible(&icon->GetObject()));
    outer->Alpha(1.0f);
    inner->GetObject().SetActive(false);
    EXPECT_FALSE(TestDriver::IsVisible(&icon->GetObject()));
    // The title hangs directly under the outer panel, so switching off the inner object leaves it
    // showing.
    EXPECT_TRUE(TestDriver::IsVisible(&title->GetObject()));
    inner->GetObject().SetActive(true);
    inner->Enabled(false);
    // With the inner panel disabled, the search for the icon's panel goes on up to the next
    // enabled one.
    EXPECT_EQ(icon->GetPanel(), outer);
    // The icon's own 0.5 times the outer 1.0. The disabled panel's 0.8 drops out; counting it
    // would give 0.4.
    EXPECT_FLOAT_EQ(icon->FinalAlpha(), 0.5f);

    // A clipping panel's corners are its clip region's, moved by the offset.
    outer->GetTransform().Position({100, 0, 0});
    outer->m_clipping = ui::Panel::Clipping::Clip;
    outer->m_clipSize = Vector2(200, 100);
    outer->m_clipOffset = Vector2(0, 30);
    // The region's centre is the position plus the offset, (100, 30). Half the size, (100, 50), to
    // either side gives (0, -20) to (200, 80). Corner 0 is the bottom left and corner 2 the top
    // right.
    EXPECT_EQ(outer->WorldCorners()[0], Vector3(0, -20, 0));
    EXPECT_EQ(outer->WorldCorners()[2], Vector3(200, 80, 0));
    // The point lies within the region's width, but its y of -40 is below the bottom edge at -20.
    EXPECT_FALSE(outer->IsVisible(Vector3(100, -40, 0)));
}

// The local rectangle is laid around the pivot, which stays at the origin with y pointing up. For
// 100 by 40, TopLeft therefore starts at y -40 and reaches up to 0, and Right starts at x -100.
TEST(Widget, PivotPlacesTheRectangleAndBoundsCoverTheWidgets) {
    engine::testing::World world;
    struct Case {
        ui::Pivot pivot;
        Rect rect;
    };
    const Case cases[] = {
        {ui::Pivot::Center, Rect(-50, -20, 100, 40)},
        {ui::Pivot::TopLeft, Rect(0, -40, 100, 40)},
        {ui::Pivot::Bottom, Rect(-50, 0, 100, 40)},
        {ui::Pivot::Right, Rect(-100, -20, 100, 40)},
    };
    auto* w = Add<ui::Widget>("W");
    w->Width(100);
    w->Height(40);
    for (const Case& c : cases) {
        w->m_pivot = c.pivot;
        EXPECT_EQ(w->LocalRect(), c.rect) << static_cast<int>(c.pivot);
    }
    w->m_pivot = ui::Pivot::BottomLeft;
    w->GetTransform().Position({10, 10, 0});
    auto* child = Add<ui::Widget>("Child", &w->GetObject());
    child->GetTransform().LocalPosition({200, 0, 0});
    child->GetTransform().LocalScale({2, 2, 1});
    // The parent covers (10, 10) to (110, 50). The child keeps its default size of 100 by 100
    // around its centre; doubled and centred at (210, 10) it covers (110, -90) to (310, 110). The
    // box is the union of both.
    const Bounds box = ui::Widget::AbsoluteBounds(w->GetObject());
    EXPECT_EQ(box.Min(), Vector3(10, -90, 0));
    EXPECT_EQ(box.Max(), Vector3(310, 110, 0));
    EXPECT_EQ(w->WorldCorners()[2], Vector3(110, 50, 0));
    // The same child measured in the parent's space: its centre is (200, 0) and its scaled half
    // size 100, so the parent's own offset of (10, 10) does not appear.
    const Bounds local = ui::Widget::RelativeBounds(w->GetTransform(), child->GetObject());
    EXPECT_EQ(local.Min(), Vector3(100, -100, 0));
}

// Six or eight hex digits in brackets, [-] and the b and u tags are removed. Anything else in
// brackets stays as text: five digits, a word such as [sale], or a tag without its closing
// bracket.
TEST(Label, ColourTagsAreStrippedFromTheShownText) {
    engine::testing::World world;
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"[ff7f00]x[-]", "x"},
        {"Gold: [FFCC00]1,200[-] and [00ff0080]half[-]", "Gold: 1,200 and half"},
        {"[b]bold[/b] [u]under[/u]", "bold under"},
        {"[12345]five digits[-]", "[12345]five digits"},
        {"[sale] a [ok]", "[sale] a [ok]"},
        {"unclosed [ff0000", "unclosed [ff0000"},
    };
    auto* label = Add<ui::Label>("Label");
    for (const Case& c : cases) {
        label->Text(c.text);
        EXPECT_EQ(label->ProcessedText(), c.shown) << c.text;
        EXPECT_EQ(ui::Label::StripSymbols(c.text), c.shown);
    }
    label->m_supportEncoding = false;
    EXPECT_EQ(label->ProcessedText(), "unclosed [ff0000");
    label->m_supportEncoding = true;
    label->m_fontSize = 20;
    label->Text("[00ff00]Ab[-]\n\xE9\x87\x91");  // two narrow letters, a line break and one wide character
    // Narrow letters take half the font size and wide ones all of it: 10 + 10 + 20. The line break
    // adds nothing and does not split the sum; the longest line alone would be 20.
    EXPECT_FLOAT_EQ(label->OneLineWidth(), 40.0f);
}

TEST(Toggle, OneOnPerGroupAndEveryChangeNotifiesWithTheCurrentToggle) {
    engine::testing::World world;
    std::vector<std::string> heard;
    std::vector<ui::Toggle*> tabs;
    for (const char* name : {"Far", "Default", "Close"}) {
        auto* o = SceneObject::Create(name);
        // The object stays inactive while the toggle is set up, so that group and starting choice
        // are in place before SetActive(true) brings it to life.
        o->SetActive(false);
        auto* t = o->AddComponent<ui::Toggle>();
        t->m_group = 3;
        t->m_startsActive = std::string(name) == "Default";
        t->m_activeSprite = Add<ui::Sprite>("Checkmark", o);
        // Current() names the notifying toggle only while its handlers run, so the handler reads
        // name and value there. Outside a notification it is null, as checked further down.
        t->onChange.Add([&heard] {
            ui::Toggle* c = ui::Toggle::Current();
            heard.push_back(c->GetObject().Name() + (c->Value() ? "+" : "-"));
        });
        o->SetActive(true);
        tabs.push_back(t);
    }
    // The starting choice already holds after activation, before any frame has run; only its
    // notification waits for the step.
    EXPECT_TRUE(tabs[1]->Value());
    EXPECT_TRUE(heard.empty()) << "the starting choice is told at Start";
    world.Step();
    // Toggles that start off stay silent, so one entry is heard for three toggles.
    EXPECT_EQ(heard, (std::vector<std::string>{"Default+"}));

    // By code: the one that goes off is told first, then the new one.
    heard.clear();
    tabs[2]->Value(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"Default-", "Close+"}));
    EXPECT_EQ(ui::Toggle::GetActiveToggle(3), tabs[2]);
    EXPECT_EQ(ui::Toggle::Current(), nullptr);
    // The check mark follows the value through its alpha: 0 for the option that went off, 1 for
    // the one that came on.
    EXPECT_FLOAT_EQ(tabs[1]->m_activeSprite->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(tabs[2]->m_activeSprite->Alpha(), 1.0f);

    // The same value again tells nothing; a radio option cannot be clicked off.
    heard.clear();
    tabs[2]->Value(true);
    tabs[2]->OnClick();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tabs[2]->Value());
}

TEST(ProgressBar, ValueSnapsToStepsFillsTheForegroundAndNotifies) {
    engine::testing::World world;
    auto* bar = Add<ui::ProgressBar>("HpBar");
    auto* fill = Add<ui::Sprite>("Fill", &bar->GetObject());
    auto* groove = Add<ui::Widget>("Groove", &bar->GetObject());
    groove->Width(200);
    bar->Foreground(fill);
    int told = 0;
    // A call with the wrong current bar adds 100 instead of 1, so the totals below check both how
    // often the handler ran and what it saw.
    bar->onChange.Add([&] { told += ui::ProgressBar::Current() == bar ? 1 : 100; });
    bar->Value(0.25f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    bar->Value(0.25f);
    EXPECT_EQ(told, 1);
    // Five steps are five positions, hence four intervals of 0.25. 0.3 is 1.2 intervals and rounds
    // to 0.25; 0.4 is 1.6 and rounds to 0.5.
    bar->m_numberOfSteps = 5;
    bar->Value(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f) << "snapped to a quarter: no change";
    bar->Value(0.4f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    bar->Foreground(groove);  // a plain widget shows the value as its length
    // Half of the width of 200 set above.
    EXPECT_EQ(groove->Width(), 100);
    // Two real changes, to 0.25 and to 0.5. The repeated value, the one snapped back to 0.25 and
    // the change of foreground told nothing.
    EXPECT_EQ(told, 2);
}

TEST(Tween, RunsOnRealTimeWithDelayWhilePausedAndReportsItsEnd) {
    engine::testing::World world;
    Clock::TimeScale(0.0f);  // the game is paused; the interface is not
    auto* cover = Add<ui::Sprite>("Cover");
    auto* receiver = SceneObject::Create("Manager")->AddComponent<FinishProbe>();
    auto* fade = cover->GetObject().AddComponent<ui::TweenAlpha>();
    fade->m_from = 0.0f;
    fade->m_to = 1.0f;
    fade->m_duration = 1.0f;
    fade->m_delay = 0.5f;
    fade->m_eventReceiver = &receiver->GetObject();
    fade->m_callWhenFinished = "OnFaded";
    int finished = 0;
    // As with the progress bar, a wrong current tween would show as 100 in the count.
    fade->onFinished.Add([&] { finished += ui::Tweener::Current() == fade ? 1 : 100; });

    // Frames add up from row to row: 0.4, 0.5, 1.0, 1.4 and 1.5 s. The sprite keeps its own alpha
    // of 1 during the delay, jumps to m_from when it ends at 0.5 s and then gains 0.1 a frame. At
    // the end the tween disables itself.
    struct Expect {
        int frames;  // of 0.1 s
        float alpha;
        bool playing;
    };
    const Expect steps[] = {
        {4, 1.0f, true}, {1, 0.0f, true}, {5, 0.5f, true}, {4, 0.9f, true}, {1, 1.0f, false}};
    for (const Expect& e : steps) {
        world.Step(0.1f, e.frames);
        EXPECT_NEAR(cover->Alpha(), e.alpha, 1e-4f) << "after " << Clock::UnscaledTime() << " s";
        EXPECT_EQ(fade->Enabled(), e.playing);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(receiver->m_heard, (std::vector<std::string>{"Cover"}));

    // Back again from the end: no delay this time, since the tween was not reset.
    fade->PlayReverse();
    // Ten frames cover exactly the 1 s duration. Had the 0.5 s delay been waited out again, the
    // alpha would still be near 0.5.
    world.Step(0.1f, 10);
    EXPECT_NEAR(cover->Alpha(), 0.0f, 1e-4f);
    // Arriving back at the start counts as an end too and notifies again.
    EXPECT_EQ(finished, 2);
}

// Past its end, Once holds 10. Loop starts over, so 1.25 s reads as 0.25 and gives 2.5. PingPong
// turns round, so 1.25 s reads as 0.75 and gives 7.5, and 2.5 s is halfway through the third run.
// The curve maps a quarter of the time to half the way.
TEST(Tween, StylesLoopAndBounceAndCurvesShapeTheValue) {
    engine::testing::World world;
    struct Case {
        ui::Tweener::Style style;
        bool curve;
        float after;  // seconds of a 1 s tween from 0 to 10
        float x;
    };
    const Case cases[] = {
        {ui::Tweener::Style::Once, false, 1.5f, 10.0f},     {ui::Tweener::Style::Loop, false, 1.25f, 2.5f},
        {ui::Tweener::Style::PingPong, false, 1.25f, 7.5f}, {ui::Tweener::Style::PingPong, false, 2.5f, 5.0f},
        {ui::Tweener::Style::Once, true, 0.25f, 5.0f},
    };
    for (const Case& c : cases) {
        auto* o = SceneObject::Create("Mover");
        auto* move = ui::TweenPosition::Begin(*o, 1.0f, {10, 0, 0});
        move->m_style = c.style;
        if (c.curve) move->m_curve.keys = {{0, 0}, {0.25f, 0.5f}, {1, 1}};
        // Adding 0.5 rounds to the nearest frame; a quotient a hair under 25 would otherwise be
        // cut to 24 and miss the expected position.
        world.Step(0.05f, static_cast<int>(c.after / 0.05f + 0.5f));
        EXPECT_NEAR(o->GetTransform().LocalPosition().x, c.x, 1e-3f)
            << static_cast<int>(c.style) << " " << c.after;
        DestroyImmediate(o);
    }
}

// Two removals in the middle of play: a finish handler destroys the object its own tween sits on,
// and a tween loses the sprite beside it.
TEST(Tween, GoneTargetsAndHandlersThatDestroyTheTweenAreSafe) {
    engine::testing::World world;
    auto* panel = Add<ui::Panel>("Popup");
    auto* fade = ui::TweenAlpha::Begin(panel->GetObject(), 0.2f, 0.0f);
    fade->onFinished.Add([fade] { DestroyImmediate(&fade->GetObject()); });
    auto* icon = Add<ui::Sprite>("Icon");
    auto* pulse = ui::TweenScale::Begin(icon->GetObject(), 0.5f, {2, 2, 2});
    pulse->m_style = ui::Tweener::Style::PingPong;
    world.Step(0.1f);
    // Passing the component removes only the sprite. Its object stays, which keeps the pulse
    // pointer usable below.
    DestroyImmediate(icon);  // the widget goes; the tween on its object plays on without it
    world.Step(0.1f, 5);
    EXPECT_EQ(SceneObject::Find("Popup"), nullptr);
    // After 0.6 s of a 0.5 s ping-pong the scale is on its way back, at about 1.8. At 1 s it would
    // be One again, so the number of frames matters here.
    EXPECT_NE(pulse->GetTransform().LocalScale(), Vector3::One());
}

TEST(PlayTween, ClickPlaysTheTargetsTweensOfItsGroupAndTellsWhenDone) {
    engine::testing::World world;
    auto* drawer = SceneObject::Create("Drawer");
    auto* slide = drawer->AddComponent<ui::TweenPosition>();
    slide->m_to = {0, 300, 0};
    slide->m_duration = 0.3f;
    // Both tweens start disabled so that nothing moves before the click.
    slide->Enabled(false);
    auto* other = drawer->AddComponent<ui::TweenScale>();
    // The button keeps its default group, which the slide shares; group 1 keeps this tween out of
    // the click.
    other->m_tweenGroup = 1;
    other->Enabled(false);
    auto* button = SceneObject::Create("Open")->AddComponent<ui::PlayTween>();
    button->m_tweenTarget = drawer;
    auto* sound = button->GetObject().AddComponent<ui::PlaySound>();
    sound->m_clip = "Sounds/UI/click";
    int done = 0;
    button->onFinished.Add([&] { ++done; });

    // One message reaches both components on the button's object: PlayTween starts the slide and
    // PlaySound records its clip.
    button->GetObject().SendMessage("OnClick");
    EXPECT_TRUE(slide->Enabled());
    EXPECT_FALSE(other->Enabled());
    // Four frames make 0.4 s, one more than the 0.3 s slide needs. The exact comparison below
    // relies on the tween stopping at its target instead of running past it.
    world.Step(0.1f, 4);
    EXPECT_EQ(drawer->GetTransform().LocalPosition(), Vector3(0, 300, 0));
    EXPECT_EQ(done, 1);
    // Stops the test here if nothing was played, since the next line reads the first entry.
    ASSERT_EQ(ui::PlaySound::Played().size(), 1u);
    EXPECT_EQ(ui::PlaySound::Played()[0].clip, "Sounds/UI/click");
}

TEST(Localization, TextsByKeyAndMissingKeysReadAsTheKey) {
    engine::testing::World world;
    world.RegisterResource("Localization.xml", R"(<Localization>
        <Text key="Gold" value="Gold"/><Text key="BuyHint" value="Buy missing resources to {0}"/></Localization>)");
    // No Load comes before this, so the first lookup reads the default "Localization" resource.
    // The {0} is returned as it stands; Get fills in nothing.
    EXPECT_EQ(ui::Localization::Get("BuyHint"), "Buy missing resources to {0}");
    EXPECT_EQ(ui::Localization::Get("NoSuchKey"), "NoSuchKey");
    world.RegisterResource("Lang/German.xml",
                           R"(<Localization><Text key="Gold" value="Gold DE"/></Localization>)");
    ASSERT_TRUE(ui::Localization::Load("Lang/German"));
    EXPECT_EQ(ui::Localization::Get("Gold"), "Gold DE");
    // Loading a language replaces the whole table. A key that only the earlier one had is gone,
    // with no fallback to it.
    EXPECT_FALSE(ui::Localization::Exists("BuyHint"));
    EXPECT_FALSE(ui::Localization::Load("Lang/Missing"));
}

TEST(Texture, ShowsACellOfTheRenderTextureItsCameraFills) {
    engine::testing::World world;
    world.RegisterResource("UI/HeroIcons.xml", R"(<RenderTexture width="512" height="512"/>)");
    world.RegisterResource("Templates/Icons.xml", R"(<Object name="Icons">
        <Object name="IconCamera"><Camera orthographic="true" orthographicSize="256" targetTexture="UI/HeroIcons"/></Object>
        <Object name="Hero"><Texture texture="UI/HeroIcons" uvRect="0 0.5 0.25 0.5" shader="Unlit/Transparent"/></Object>
      </Object>)");
    SceneObject* icons = Instantiate(*AssetDocument::LoadTemplate("Templates/Icons"));
    auto* camera = icons->GetTransform().Find("IconCamera")->GetObject().GetComponent<Camera>();
    auto* hero = icons->GetTransform().Find("Hero")->GetObject().GetComponent<ui::Texture>();
    // Camera and widget name the same resource path and must receive the same texture object,
    // otherwise the widget would not show what the camera draws.
    EXPECT_EQ(hero->MainTexture(), camera->m_targetTexture);
    // The camera's pixels are those of its target texture, not of the screen.
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 512, 512));
    EXPECT_TRUE(hero->m_shader);
    // The size becomes that of the shown cell in texels: 0.25 of 512 is 128 wide and 0.5 of 512 is
    // 256 high.
    hero->MakePixelPerfect();
    EXPECT_EQ(hero->Width(), 128);
    EXPECT_EQ(hero->Height(), 256);
}

TEST(Grid, PlacesChildrenInCellsRowByRowOrColumnByColumn) {
    engine::testing::World world;
    struct Case {
        ui::Grid::Arrangement arrangement;
        std::vector<Vector3> positions;  // of Item0 .. Item4 (Item3 inactive keeps its place)
    };
    // The inactive Item3 takes no cell, so Item4 moves up into the fourth one. With two per line,
    // Horizontal fills a row before going down and Vertical fills a column before going right;
    // Item1 and Item2 therefore swap places between the cases.
    const Case cases[] = {
        {ui::Grid::Arrangement::Horizontal, {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {7, 7, 0}, {100, -50, 0}}},
        {ui::Grid::Arrangement::Vertical, {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}, {7, 7, 0}, {100, -50, 0}}},
    };
    for (const Case& c : cases) {
        auto* grid = Add<ui::Grid>("Grid");
        grid->m_arrangement = c.arrangement;
        grid->m_cellWidth = 100;
        grid->m_cellHeight = 50;
        grid->m_maxPerLine = 2;
        // The children are created out of order, so the expected places come out only if the grid
        // sorts by name.
        grid->m_sorted = true;
        for (const char* name : {"Item4", "Item1", "Item3", "Item0", "Item2"})
            SceneObject::Create(name, &grid->GetObject())->GetTransform().LocalPosition({7, 7, 0});
        grid->GetTransform().Find("Item3")->GetObject().SetActive(false);
        grid->Reposition();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(grid->GetTransform().Find("Item" + std::to_string(i))->LocalPosition(), c.positions[i])
                << static_cast<int>(c.arrangement) << " Item" << i;
        // Removes the grid with its items, so that the next case starts with its own.
        DestroyImmediate(&grid->GetObject());
    }
}

// The padding goes on both sides of a cell: columns are 100 + 10 and 60 + 10 wide, the first row
// is 80 + 10 high. Widgets sit at the top left of their cell and are placed by their centre. The
// second is at x 110 + 5 + 30 = 145 and y -(5 + 40) = -45; the third, in the next row, at x 5 + 25
// = 30 and y -(90 + 5 + 25) = -120.
TEST(Table, CellsFitTheLargestWidgetOfTheirRowAndColumn) {
    engine::testing::World world;
    auto* table = Add<ui::Table>("Table");
    table->m_columns = 2;
    table->m_padding = Vector2(5, 5);
    const std::pair<int, int> sizes[] = {{100, 40}, {60, 80}, {50, 50}};
    for (const auto& [w, h] : sizes) {
        auto* cell = Add<ui::Sprite>("Cell", &table->GetObject());
        cell->Width(w);
        cell->Height(h);
    }
    world.Step();  // tables lay out when they start
    // In the order the cells were added; they share one name, so they are read by child index.
    const Vector3 expected[] = {{55, -25, 0}, {145, -45, 0}, {30, -120, 0}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->GetTransform().GetChild(i)->LocalPosition(), expected[i]) << i;
}
