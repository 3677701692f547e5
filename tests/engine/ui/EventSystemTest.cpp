// The pointer record of the event system's notifications: the pointer, where it is, the drag movement
// and the object notified.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TestDriver.h"

using namespace engine;

namespace {

std::vector<ui::PointerEventData> g_heard;

class PointerProbe : public Component {
    ENGINE_COMPONENT(PointerProbe)
public:
    void OnPress(bool) { g_heard.push_back(ui::EventSystem::CurrentPointerEvent(&GetObject())); }
    void OnDrag(Vector2 delta) {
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
    ui::TestDriver driver(1.0f / 30.0f, 3);
    SceneObject* pad = world.Find("Pad");
    ASSERT_TRUE(driver.Drag(pad, Vector2(40, 0), 2));
    ASSERT_GE(g_heard.size(), 3u);
    const ui::PointerEventData& down = g_heard.front();
    EXPECT_EQ(down.pointerId, 3);
    EXPECT_EQ(down.position, Vector2(668, 320)) << "the pad's centre on the 1136 x 640 screen";
    EXPECT_EQ(down.delta, Vector2());
    EXPECT_EQ(down.target, pad);
    Vector2 dragged;
    for (const auto& e : g_heard) dragged += e.delta;
    EXPECT_EQ(dragged, Vector2(40, 0));
}
