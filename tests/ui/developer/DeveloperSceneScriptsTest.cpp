// The developer scene scripts: the map camera's pan, the self-destroying objects on game time, the
// ambient light, the tablet camera, the texture list and the frame-rate read-out.
#include <gtest/gtest.h>

#include <cmath>

#include "GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"
#include "ui/developer/DeveloperSceneScripts.h"

using namespace VornQel;

// A round trip: the pan is given a screen point and a ground point, and projecting that ground
// point back through the camera must land on the same pixel, within 0.05.
TEST(CameraHomeMove1, KeepsTheTouchedGroundPointUnderTheFinger) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::SceneObject* object = engine::SceneObject::Create("MapCamera");
    object->AddComponent<engine::Camera>();
    CameraHome* home = object->AddComponent<CameraHome>();
    // No step has run yet, so the instance has to be set by the time AddComponent returns.
    EXPECT_EQ(CameraHome::s_statics.instance.Get(), home);
    // 16 * 640 / 1136 is about 9.01; divided by the sine of 60 degrees (1.0471976 rad) it gives
    // about 10.41.
    EXPECT_NEAR(home->m_viewSize.y, 16.0f * 640 / 1136 / std::sin(1.0471976f), 1e-4);
    struct Case {
        float rotation;
        engine::Vector2 finger;
        engine::Vector3 ground;
    } cases[] = {
        {0.0f, {100, 500}, {3, 0, -2}}, {0.5f, {900, 120}, {-4, 0, 7}}, {-1.2f, {568, 320}, {1, 0, 1}}};
    for (const Case& c : cases) {
        // One camera serves all three cases, so each pan starts where the last one ended and must
        // not depend on that position.
        home->m_viewRotation = c.rotation;
        home->Move1(c.finger, c.ground);
        const engine::Vector3 seen = object->GetComponent<engine::Camera>()->WorldToScreenPoint(c.ground);
        EXPECT_NEAR(seen.x, c.finger.x, 0.05f) << c.rotation;
        EXPECT_NEAR(seen.y, c.finger.y, 0.05f) << c.rotation;
    }
}

TEST(SelfDestroyers, GoOnGameTimeAtTheirTimes) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Fx", R"(<Scene>
        <Object name="Spark"><AutoDestroy/></Object>
        <Object name="Smoke"><TemplateDestroyer overTime="0.5"/></Object></Scene>)"));
    // Ten steps of 0.1 s would outlast both lifetimes, so Spark survives only if scaled time is
    // what counts.
    engine::Clock::TimeScale(0.0f);
    world.Step(0.1f, 10);
    engine::Clock::TimeScale(1.0f);
    EXPECT_NE(world.Find("Spark"), nullptr) << "paused";
    world.Step(0.1f);
    EXPECT_NE(world.Find("Spark"), nullptr);
    world.Step(0.1f);
    EXPECT_EQ(world.Find("Spark"), nullptr) << "0.2 s";
    // Game time is at 0.2 s here; two more steps bring it to 0.4 s, just short of Smoke's overTime
    // of 0.5.
    world.Step(0.1f, 2);
    EXPECT_NE(world.Find("Smoke"), nullptr) << "0.4 s";
    world.Step(0.1f);
    EXPECT_EQ(world.Find("Smoke"), nullptr) << "0.5 s";
}

TEST(DeveloperScenes, SetTheLightFitTheTabletCameraAndListTextures) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::Screen::SetSize(2048, 1536);
    // The texture has to be registered before it can be loaded, and the count of 1 below holds
    // only while no other texture is listed.
    world.RegisterResource("Tex/Pic.xml", R"(<Texture2D width="256" height="128"/>)");
    ASSERT_NE(engine::Texture::Load("Tex/Pic"), nullptr);
    ASSERT_TRUE(world.LoadSceneDocument("Dev", R"(<Scene>
        <Object name="Light"><SceneSetting ambientLight="0.5 0.25 1 1"/></Object>
        <Object name="View"><Camera/><Quorin_CameraAdjustForiPad/></Object>
        <Object name="Rate"><ShowFPS/></Object></Scene>)"));
    world.Step();
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), engine::Color(0.5f, 0.25f, 1, 1));
    // A 960 x 640 view centred on the 2048 x 1536 screen: (2048 - 960) / 2 = 544 and (1536 - 640)
    // / 2 = 448.
    EXPECT_EQ(world.Find("View")->GetComponent<engine::Camera>()->PixelRect(),
              engine::Rect(544, 448, 960, 640));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Screen Size : 2048 1536"));
    EXPECT_FALSE(world.Find("Rate")->GetComponent<ShowFPS>()->Enabled()) << "it waits to be switched on";

    ShowTexture::DoShowTexture();
    EXPECT_TRUE(engine::Log::Contains("ShowTexture, count:1"));
    // The listed name is the last part of the resource path, without its folder.
    EXPECT_TRUE(engine::Log::Contains("ShowTexture, name:Pic width:256 height:128"));
}
