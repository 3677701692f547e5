// The comic scene as shipped: three pictures in and out one after the other, the third still shown when
// the home scene is asked for 13 s after the start.
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"
#include "fixtures/UiWorld.h"
#include "team/UtilUICaricature.h"

using namespace VornQel;

namespace {

struct CaricatureTest : qeltest::UiWorldTest {
    float Alpha(int picture) {
        engine::SceneObject* o = world.Find("Picture" + std::to_string(picture));
        return o ? o->GetComponent<engine::ui::Texture>()->Alpha() : -1.0f;
    }
    // Real seconds in frames of 0.05 s.
    void Run(float seconds) { world.Step(0.05f, static_cast<int>(seconds / 0.05f + 0.5f)); }
};

}  // namespace

TEST_F(CaricatureTest, ThreePicturesComeAndGoThenTheHomeSceneAfterThirteenSeconds) {
    // The test world's scenes and the shipped comic.
    std::string index = "<Scenes>";
    for (const char* name : {"UICheckUpdate", "Loading", "UIBase", "UICaricature"})
        index += std::string("<Scene name=\"") + name + "\"/>";
    world.RegisterResource("Scenes/index.xml", index + "</Scenes>");
    engine::SceneLoader::LoadIndex();
    engine::Log::StartCapture();
    engine::Log::ClearCaptured();
    ASSERT_TRUE(world.LoadScene("UICaricature"));
    world.Step();
    for (const engine::Log::Line& line : engine::Log::Captured())
        EXPECT_TRUE(line.level == engine::Log::Level::Info || line.text.rfind("Scene loaded", 0) == 0)
            << line.text;
    struct Check {
        float at;  // seconds since the start
        float alpha1, alpha2, alpha3;
    };
    // Mid-way through each fade, then at its end.
    const Check checks[] = {{1.5f, 0.5f, 0.0f, 0.0f}, {2.95f, 1.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 0.0f, 0.0f},
                            {5.0f, 0.0f, 0.0f, 0.0f}, {6.5f, 0.0f, 0.5f, 0.0f},  {7.95f, 0.0f, 1.0f, 0.0f},
                            {9.0f, 0.0f, 0.5f, 0.0f}, {10.0f, 0.0f, 0.0f, 0.0f}, {11.5f, 0.0f, 0.0f, 0.5f},
                            {12.9f, 0.0f, 0.0f, 1.0f}};
    float now = 0.0f;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        Run(c.at - now);
        now = c.at;
        EXPECT_NEAR(Alpha(1), c.alpha1, 0.1f);
        EXPECT_NEAR(Alpha(2), c.alpha2, 0.1f);
        EXPECT_NEAR(Alpha(3), c.alpha3, 0.1f);
        EXPECT_EQ(Scene(), "UICaricature");
    }
    EXPECT_FLOAT_EQ(Fade().Value(), 0.0f);  // no switch yet
    // At 13 s the switch starts with the third picture shown; the fade-out takes a second.
    Run(13.4f - now);
    EXPECT_NEAR(Alpha(3), 1.0f, 1e-4f);
    EXPECT_GT(Fade().Value(), 0.0f);
    Run(1.2f);
    EXPECT_EQ(Scene(), "UIBase");
}
