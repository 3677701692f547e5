// The advert samples: the first button asks the facade for an interstitial, the second for a rewarded
// advert whose reward is logged; the other sample makes itself the instance.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "engine/testing/World.h"
#include "net/Moravel3to1Sample.h"
#include "net/MoravelEasy.h"

using namespace VornQel;

TEST(Moravel3to1SampleTest, TheButtonsReachTheAdvertFacade) {
    engine::testing::World world;
    MoravelEasy* facade = engine::SceneObject::Create("MoravelEasy")->AddComponent<MoravelEasy>();
    facade->auto_connect = false;
    engine::SceneObject* root = engine::SceneObject::Create("Sample");
    auto* sample = root->AddComponent<Moravel3to1Sample>();
    sample->interstitialButton =
        engine::SceneObject::Create("Interstitial")->AddComponent<engine::ui::Button>();
    sample->rewardedButton = engine::SceneObject::Create("Rewarded")->AddComponent<engine::ui::Button>();
    auto* ui = engine::SceneObject::Create("SampleUI")->AddComponent<Moravel3to1SampleUI>();
    world.Step();
    EXPECT_EQ(Moravel3to1SampleUI::s_statics.instance.Get(), ui);

    ASSERT_EQ(MoravelEasy::instance(), facade);
    EXPECT_FALSE(facade->IsWaitingToShow());
    sample->interstitialButton->onClick.Invoke();
    EXPECT_TRUE(facade->IsWaitingToShow());  // none is ready yet: shown once one is

    engine::Log::StartCapture();
    engine::App::SetInternetReachable(false);
    sample->rewardedButton->onClick.Invoke();
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "视频奖励 False"));
    engine::App::SetInternetReachable(true);
    engine::Log::StopCapture();
}
