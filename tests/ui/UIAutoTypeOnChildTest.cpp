// The snap of a scroll view to its nearest child: after a drag ends between two children the nearer one
// is centred by the spring and reported once; a second snap to it says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollView.h"
#include "ui/UIAutoTypeOnChild.h"

using namespace VornQel;

namespace {

// Outside the test body because the scene loader creates the probe, which leaves no place to hand
// it a list. The test clears it before loading.
std::vector<std::string> g_current;

class CurrentProbe : public engine::Component {
    ENGINE_COMPONENT(CurrentProbe)
public:
    // A null object is noted as "none" instead of being dropped, so an unexpected report without a
    // child would show up in the comparison.
    void OnCurrent(engine::SceneObject* go) { g_current.push_back(go ? go->Name() : "none"); }
    // Makes the method reachable by name, which the scene needs for functionName="OnCurrent".
    static void Describe(engine::TypeDescriber<CurrentProbe>& d) {
        d.Message("OnCurrent", &CurrentProbe::OnCurrent);
    }
};

}  // namespace

TEST(SnapToChild, ADragEndingBetweenTwoChildrenCentresTheNearerAndReportsItOnce) {
    engine::testing::World world;
    RegisterGameComponents();
    // The probe is not one of the game's own components, so it is registered here, before the
    // scene that names it is loaded.
    engine::ComponentRegistry::Of<CurrentProbe>();
    g_current.clear();
    ASSERT_TRUE(world.LoadSceneDocument("Carousel", R"(<Scene>
        <Object name="Receiver"><CurrentProbe/></Object>
        <Object name="View"><Panel clipping="Clip" clipSize="100 100"/><ScrollView movement="Horizontal"/>
          <Object name="Strip"><UIAutoTypeOnChild target="@Receiver" functionName="OnCurrent"/>
            <Object name="Item0" position="0 0 0"><Sprite width="100" height="100"/></Object>
            <Object name="Item1" position="100 0 0"><Sprite width="100" height="100"/></Object>
            <Object name="Item2" position="200 0 0"><Sprite width="100" height="100"/></Object>
            <Object name="Item3" position="300 0 0"><Sprite width="100" height="100"/></Object>
          </Object></Object></Scene>)"));
    EXPECT_EQ(g_current, std::vector<std::string>{"Item0"}) << "enabling snaps";

    auto* view = world.Find("View")->GetComponent<engine::ui::ScrollView>();
    // The children are 100 apart, so a shift of -160 puts no child in the centre and makes the
    // choice depend on distance.
    view->MoveRelative({-160, 0, 0});  // Item1 at -60, Item2 at 40: the drag ended nearer Item2
    // Moving the view from code is not a drag, so the end of the drag is raised by hand.
    view->onDragFinished.Invoke();
    // Two seconds of frames let the spring carry Item2 from 40 to the centre.
    world.Step(1.0f / 30, 60);
    EXPECT_NEAR(world.Find("Item2")->GetTransform().Position().x, 0.0f, 0.05f);
    EXPECT_EQ(world.Find("Strip")->GetComponent<UIAutoTypeOnChild>()->centeredObject(), world.Find("Item2"));

    // Item2 is now at -10 and Item3 at 90, so Item2 is again the nearest. It is already the
    // centred child, and no third entry is added.
    view->MoveRelative({-10, 0, 0});
    view->onDragFinished.Invoke();
    EXPECT_EQ(g_current, (std::vector<std::string>{"Item0", "Item2"}));
}

// Without a scroll view there is nothing to snap, so the component warns and disables itself as
// the scene loads.
TEST(SnapToChild, WithoutAScrollViewAboveItWarnsAndSwitchesOff) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument(
        "Loose", R"(<Scene><Object name="Strip"><UIAutoTypeOnChild/></Object></Scene>)"));
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning,
                              "UIAutoTypeOnChild requires ScrollView on a parent object in order to work"));
    EXPECT_FALSE(world.Find("Strip")->GetComponent<UIAutoTypeOnChild>()->Enabled());
}
