// Scrolling widgets: a scroll view dragged through its items coasts in real time, springs back inside its
// view, resets and follows (and drives) its scroll bar; spring panels; drag and drop between slots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/testing/World.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/TestDriver.h"

using namespace engine;
using ui::TestDriver;

namespace {

// The list outlives each test, so SetUp empties it. Probes made by the scene loader or by cloning
// can write to it without knowing the fixture.
std::vector<std::string> g_drops;

// A game-side item: writes down its drag steps, may destroy itself mid-drag, keeps the base release.
class DragProbeItem : public ui::DragDropItem {
    ENGINE_COMPONENT(DragProbeItem)
public:
    bool m_destroyOnMove = false;

    static void Describe(TypeDescriber<DragProbeItem>& d) {
        // The base parameters have to be described as well: the scene sets cloneOnDrag on a
        // DragProbeItem, and that one isn't added here.
        DragDropItem::Describe(d);
        d.Param("destroyOnMove", &DragProbeItem::m_destroyOnMove);
    }

protected:
    // The name is read from the item that is really dragged, so a copy logs
    // "Palette(Clone).Start".
    void OnDragDropStart() override { g_drops.push_back(GetObject().Name() + ".Start"); }
    void OnDragDropMove(const Vector3& delta) override {
        if (m_destroyOnMove) {
            // This destroys the object that owns this component, so nothing may touch a member
            // afterwards. Going on to the base call would run it on a destroyed item.
            DestroyImmediate(&GetObject());
            return;
        }
        DragDropItem::OnDragDropMove(delta);
    }
    void OnDragDropRelease(SceneObject* surface) override {
        // Logged before the base release, which may move the item to another parent or destroy it,
        // as it does with a copy dropped on nothing. A null surface means nothing was hit and is
        // written as "none".
        g_drops.push_back(GetObject().Name() + ".Release(" + (surface ? surface->Name() : "none") + ")");
        DragDropItem::OnDragDropRelease(surface);
    }
};

// 1136 x 640 screen, one UI unit per pixel, the root's origin at the screen's centre. The strip shows
// 300 of its 1000 units: ten items of 100, the first one's left edge on the view's left edge.
constexpr const char* kScreen = R"(<Scene>
  <Object name="UIRoot">
    <Root scalingStyle="FixedSize" manualHeight="640"/>
    <Object name="Camera">
      <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
    </Object>
    <Object name="Strip">
      <Panel depth="1" clipping="Clip" clipSize="300 100"/>
      <ScrollView movement="Horizontal" horizontalScrollBar="@UIRoot/Bar"/>
      <Object name="Item0" position="-100 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item1" position="0 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item2" position="100 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item3" position="200 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item4" position="300 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item5" position="400 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item6" position="500 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item7" position="600 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item8" position="700 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
      <Object name="Item9" position="800 0 0"><Sprite width="100" height="100"/><HitArea/><DragScrollView/></Object>
    </Object>
    <Object name="Bar" position="0 -100 0">
      <Sprite width="300" height="20"/><HitArea/>
      <ScrollBar foreground="@UIRoot/Bar/Thumb"/>
      <Object name="Thumb"><Sprite width="300" height="20" pivot="Left"/></Object>
    </Object>
    <Object name="SlotA" position="-200 200 0">
      <Sprite width="100" height="100"/><HitArea/><DragDropContainer/>
      <Object name="Hero"><Sprite width="80" height="80" depth="1"/><HitArea/><DragProbeItem/></Object>
    </Object>
    <Object name="SlotB" position="200 200 0"><Sprite width="100" height="100"/><HitArea/><DragDropContainer/></Object>
    <Object name="Palette" position="400 -200 0">
      <Sprite width="80" height="80"/><HitArea/><DragProbeItem cloneOnDrag="true"/>
    </Object>
    <Object name="Bomb" position="-400 -200 0">
      <Sprite width="80" height="80"/><HitArea/><DragProbeItem destroyOnMove="true"/>
    </Object>
  </Object>
</Scene>)";

struct UiScrollTest : ::testing::Test {
    engine::testing::World world;
    TestDriver driver;

    void SetUp() override {
        g_drops.clear();
        // Must come before the load, since the document uses the DragProbeItem tag and this type
        // is defined only in the test.
        ComponentRegistry::Of<DragProbeItem>();
        ASSERT_TRUE(world.LoadSceneDocument("Screen", kScreen));
        world.Step();
    }
    // Takes nested paths such as "Bar/Thumb" below UIRoot. Null for a missing object is also how
    // the tests check that something was destroyed.
    SceneObject* Get(const char* path) const {
        Transform* t = world.Find("UIRoot")->GetTransform().Find(path);
        return t ? &t->GetObject() : nullptr;
    }
    ui::ScrollView& View() const { return *Get("Strip")->GetComponent<ui::ScrollView>(); }
    // The view scrolls by moving its own object. The position is 0 with the first item at the left
    // edge and -700 at the right end, from 1000 units of content less the 300 shown.
    float StripX() const { return Get("Strip")->GetTransform().LocalPosition().x; }
};

}  // namespace

TEST_F(UiScrollTest, ADragMovesTheContentAndMomentumCarriesItOnInRealTime) {
    struct Case {
        float timeScale;
    };
    float settledAtNormalSpeed = 0.0f;
    // The order matters: the run at normal speed stores the resting place that the paused run is
    // compared with.
    for (const Case c : {Case{1.0f}, Case{0.0f}}) {
        SCOPED_TRACE(c.timeScale);
        // Both runs must start from the same place, or their resting places could not be compared.
        View().ResetPosition();
        Clock::TimeScale(c.timeScale);
        int finished = 0;
        View().onDragFinished.Add([&] { ++finished; });

        ASSERT_TRUE(driver.Drag(Get("Strip/Item1"), Vector2(-100, 0))) << driver.Error();
        EXPECT_EQ(finished, 1);
        EXPECT_LT(StripX(), -100.0f);  // the finger's path, and the first frame of the coast
        EXPECT_LT(View().m_currentMomentum.x, 0.0f);
        // The clip region stays on screen: the offset makes up for the move.
        EXPECT_FLOAT_EQ(View().GetPanel()->m_clipOffset.x, -StripX());

        const float released = StripX();
        // Sixty steps of 1/30 are two seconds, enough for the coast to end: the momentum must then
        // be exactly zero, not just small.
        world.Step(1.0f / 30.0f, 60);
        EXPECT_LT(StripX(), released - 10.0f);
        EXPECT_EQ(View().m_currentMomentum, Vector3::Zero());
        if (c.timeScale == 1.0f)
            settledAtNormalSpeed = StripX();
        else
            EXPECT_FLOAT_EQ(StripX(), settledAtNormalSpeed);  // a paused game scrolls the same
        // The handler holds a reference to this round's counter. Left in place, it would be called
        // in the next round after that counter is gone.
        View().onDragFinished = {};
    }
}

TEST_F(UiScrollTest, ContentPulledPastAnEdgeSpringsBackInside) {
    // Pulled right past the left edge: the content follows at half speed once outside.
    ASSERT_TRUE(driver.Drag(Get("Strip/Item1"), Vector2(100, 0))) << driver.Error();
    // The strip starts at its left limit, so the whole pull is outside: it moves, but by less than
    // the finger's 100 units.
    EXPECT_GT(StripX(), 0.0f);
    EXPECT_LT(StripX(), 100.0f);
    world.Step(1.0f / 30.0f, 45);
    // The spring may stop anywhere within its arrival distance, so that distance is the tolerance.
    EXPECT_NEAR(StripX(), 0.0f, ui::SpringPanel::kArrival);

    // Past the right end, then back in at once.
    View().MoveRelative(Vector3(-900, 0, 0));
    // At -900 the content's right edge lies at 850 - 900 = -50, while the view ends at 150. The
    // correction of 200 gives -700. The result tells whether anything had to be corrected, so the
    // second call returns false.
    EXPECT_TRUE(View().RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(StripX(), -700.0f);
    EXPECT_FALSE(View().RestrictWithinBounds(true));

    View().ResetPosition();
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FLOAT_EQ(View().GetPanel()->m_clipOffset.x, 0.0f);
}

TEST_F(UiScrollTest, TheScrollBarFollowsTheViewAndMovesIt) {
    auto& bar = *Get("Bar")->GetComponent<ui::ScrollBar>();
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.3f);  // 300 of 1000 units shown
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);

    View().SetDragAmount(0.5f, 0.0f, true);
    // Half of the 700 hidden units.
    EXPECT_FLOAT_EQ(StripX(), -350.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    // The thumb, 90 of the bar's 300 units, sits halfway along the free 210.
    EXPECT_EQ(Get("Bar/Thumb")->GetComponent<ui::Sprite>()->Width(), 90);
    // The thumb's pivot is its left edge and the bar is centred on its origin, so the thumb starts
    // at -150. Half of the free 210 adds 105, which gives -45.
    EXPECT_FLOAT_EQ(Get("Bar/Thumb")->GetTransform().LocalPosition().x, -150.0f + 105.0f);

    // The other direction: setting the bar moves the view, here to its far end.
    bar.Value(1.0f);
    EXPECT_FLOAT_EQ(StripX(), -700.0f);

    // With the strip at -700, Item8 at 700 sits in the middle of the view, where the pointer can
    // reach it.
    ASSERT_TRUE(driver.Drag(Get("Strip/Item8"), Vector2(200, 0))) << driver.Error();
    world.Step(1.0f / 30.0f, 60);
    EXPECT_NEAR(bar.Value(), -StripX() / 700.0f, 1e-4f);
    // Shows that the drag really left the right end; the formula above would also hold if nothing
    // had moved.
    EXPECT_LT(bar.Value(), 1.0f);
}

TEST_F(UiScrollTest, EmptyContentAndNonFiniteInputAreHarmless) {
    SceneObject* empty = SceneObject::Create("Empty", world.Find("UIRoot"));
    auto* panel = empty->AddComponent<ui::Panel>();
    panel->m_clipping = ui::Panel::Clipping::Clip;
    // With no widgets and a clip size of zero, both the content and the view have no extent, a
    // case in which dividing one by the other has no usable result.
    panel->m_clipSize = Vector2(0, 0);
    auto* view = empty->AddComponent<ui::ScrollView>();
    view->m_disableDragIfFits = true;
    view->Press(true);
    view->Drag(Vector2(50, 0));
    view->Press(false);
    // Content without extent fits the view, so with m_disableDragIfFits set there is nothing to
    // move.
    EXPECT_FALSE(view->ShouldMove());
    EXPECT_EQ(empty->GetTransform().LocalPosition(), Vector3::Zero());

    const float nan = std::nanf("");
    // NaN spreads through every sum it enters, so a single one stored in the position, the
    // momentum or the clip offset would stay there for good.
    View().MoveRelative(Vector3(nan, 0, 0));
    View().SetDragAmount(nan, 0.0f, true);
    View().Press(true);
    View().Drag(Vector2(nan, nan));
    View().Press(false);
    // A target that is not finite starts no spring and gives null, so a caller may chain onto the
    // result only when the target is known to be finite.
    EXPECT_EQ(ui::SpringPanel::Begin(*Get("Strip"), Vector3(nan, 0, 0), 8.0f), nullptr);
    world.Step(1.0f / 30.0f, 10);
    // NaN compares equal to nothing, so this fails both for a strip that moved and for one whose
    // position is no longer a number.
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FLOAT_EQ(Get("Bar")->GetComponent<ui::ScrollBar>()->Value(), 0.0f);
}

TEST_F(UiScrollTest, ASpringPanelReachesItsTargetInRealTimeAndCallsBack) {
    // With game time stopped, any movement below must come from real time.
    Clock::TimeScale(0.0f);
    SceneObject* slot = Get("SlotB");
    int calls = 0;
    // Begin returns the spring it started, and the callback is set before the first step can run.
    // SlotB sets off from (200, 200, 0).
    ui::SpringPanel::Begin(*slot, Vector3(0, 0, 0), 8.0f)->onFinished = [&] { ++calls; };
    world.Step(1.0f / 30.0f, 5);
    const float x = slot->GetTransform().LocalPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 200.0f);
    EXPECT_EQ(calls, 0);
    world.Step(1.0f / 30.0f, 60);
    // An exact comparison: on arrival the spring puts the object on the target itself, not merely
    // near it.
    EXPECT_EQ(slot->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(calls, 1);
    // The finished spring stays on the object but is switched off, so the further steps don't call
    // back again.
    EXPECT_FALSE(slot->GetComponent<ui::SpringPanel>()->Enabled());

    // On a scroll view's panel the spring scrolls the view.
    ui::SpringPanel::Begin(*Get("Strip"), Vector3(-350, 0, 0), 20.0f);
    world.Step(1.0f / 30.0f, 60);
    EXPECT_FLOAT_EQ(StripX(), -350.0f);
    // The clip offset and the bar must go along with the strip: 350 of the 700 hidden units is a
    // bar value of 0.5.
    EXPECT_FLOAT_EQ(View().GetPanel()->m_clipOffset.x, 350.0f);
    EXPECT_FLOAT_EQ(Get("Bar")->GetComponent<ui::ScrollBar>()->Value(), 0.5f);
}

TEST_F(UiScrollTest, AnItemDragsFromSlotToSlotAndBackHomeWhenDroppedOnNothing) {
    SceneObject* hero = Get("SlotA/Hero");
    // SlotA lies at x -200, so 400 to the right ends on the centre of SlotB.
    ASSERT_TRUE(driver.Drag(hero, Vector2(400, 0))) << driver.Error();
    EXPECT_EQ(g_drops, (std::vector<std::string>{"Hero.Start", "Hero.Release(SlotB)"}));
    EXPECT_EQ(hero->Parent(), Get("SlotB"));
    // The hit area has to be on after the drop, or the next drag could not pick Hero up.
    EXPECT_TRUE(hero->GetComponent<ui::HitArea>()->Enabled());

    // Onto empty screen: back into SlotB where it lay.
    g_drops.clear();
    // Taken after the first drop, so it is relative to SlotB, the new home, and no longer to
    // SlotA.
    const Vector3 before = hero->GetTransform().LocalPosition();
    // From y 200 this ends at 80, between SlotB, whose lower edge is at 150, and the strip, whose
    // upper edge is at 50.
    ASSERT_TRUE(driver.Drag(hero, Vector2(0, -120))) << driver.Error();
    EXPECT_EQ(g_drops, (std::vector<std::string>{"Hero.Start", "Hero.Release(none)"}));
    EXPECT_EQ(hero->Parent(), Get("SlotB"));
    EXPECT_EQ(hero->GetTransform().LocalPosition(), before);
    EXPECT_TRUE(driver.Click(hero)) << driver.Error();  // touchable again
}

TEST_F(UiScrollTest, ACloneOnDragLeavesTheOriginalAndAnItemMayDieMidDrag) {
    // The palette's copy lands in SlotB, the palette stays.
    SceneObject* palette = Get("Palette");
    ASSERT_TRUE(driver.Drag(palette, Vector2(-200, 400))) << driver.Error();
    // Only the copy logs its steps; the palette itself is never the item being dragged.
    EXPECT_EQ(g_drops, (std::vector<std::string>{"Palette(Clone).Start", "Palette(Clone).Release(SlotB)"}));
    EXPECT_NE(Get("SlotB/Palette(Clone)"), nullptr);
    EXPECT_EQ(palette->Parent(), world.Find("UIRoot"));
    EXPECT_EQ(palette->GetTransform().LocalPosition(), Vector3(400, -200, 0));

    // A copy dropped on nothing is destroyed.
    g_drops.clear();
    // This ends at (300, -100), to the right of the bar, which reaches only to x 150, so no
    // surface is hit.
    ASSERT_TRUE(driver.Drag(palette, Vector2(-100, 100))) << driver.Error();
    world.Step();
    EXPECT_EQ(g_drops.back(), "Palette(Clone).Release(none)");
    EXPECT_EQ(Get("Palette(Clone)"), nullptr);

    // The bomb destroys itself at its first drag step; the rest of the drag passes quietly.
    ASSERT_TRUE(driver.Drag(Get("Bomb"), Vector2(100, 0))) << driver.Error();
    world.Step();
    // The drag above still reports success although its object was gone after the first step.
    EXPECT_EQ(Get("Bomb"), nullptr);
}
