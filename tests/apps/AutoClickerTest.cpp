// The headless client's auto-clicker: a listed object is clicked once each time it is shown, and a click
// that something covers is tried again once the cover is gone.
#include <gtest/gtest.h>

#include <fstream>

#include "GameComponents.h"
#include "data/UIConstant.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"
#include "qel/AutoClicker.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace {

TEST(AutoClicker, ClicksWhatIsShownOncePerShowingAndWaitsForACoverToGo) {
    engine::testing::World world;
    VornQel::RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Dialogs", R"(<Scene><Object name="Boot">
        <UIPersistentObjects templates="UI/FadeAnchor UI/UIDialog UI/EffectDialog"/></Object></Scene>)"));
    world.Step();
    qeltest::TempDir dir;
    const std::string file = dir.Str() + "/clicks";
    std::ofstream(file) << "# the review dialog's close button\n\nUI Dialog/Review/Close\nNo/Such/Object\n";
    qelapp::AutoClicker clicker;
    std::string error;
    ASSERT_TRUE(clicker.Load(file, error)) << error;
    VornQel::UIDialogManager& dialog = *VornQel::UIDialogManager::Instance();
    engine::SceneObject& review = dialog.reviewDialogScript->GetObject();

    // Nothing shown: nothing clicked.
    VornQel::UIConstant::s_statics.bNeedLoseConnect = false;
    clicker.Tick();
    EXPECT_FALSE(VornQel::UIConstant::s_statics.bNeedLoseConnect);

    // Shown twice: clicked twice.
    for (int showing = 0; showing < 2; ++showing) {
        VornQel::UIConstant::s_statics.bNeedLoseConnect = false;
        VornQel::UIUtil::ShowReviewMessageBox();
        clicker.Tick();
        EXPECT_TRUE(VornQel::UIConstant::s_statics.bNeedLoseConnect) << showing;
        EXPECT_FALSE(review.ActiveSelf()) << showing;
        clicker.Tick();
    }

    // A popup over it: no click until the popup is gone.
    VornQel::UIConstant::s_statics.bNeedLoseConnect = false;
    VornQel::UIUtil::ShowReviewMessageBox();
    dialog.ShowPopupA("covering", engine::ui::Pivot::Center, false, nullptr);
    clicker.Tick();
    EXPECT_TRUE(review.ActiveSelf());
    dialog.HidePopupA();
    clicker.Tick();
    EXPECT_FALSE(review.ActiveSelf());
    EXPECT_TRUE(VornQel::UIConstant::s_statics.bNeedLoseConnect);
}

TEST(AutoClicker, AFileWithoutPathsIsAnError) {
    qeltest::TempDir dir;
    const std::string file = dir.Str() + "/clicks";
    std::ofstream(file) << "# nothing\n\n";
    qelapp::AutoClicker clicker;
    std::string error;
    EXPECT_FALSE(clicker.Load(file, error));
    EXPECT_NE(error.find("lists no object"), std::string::npos);
    EXPECT_FALSE(clicker.Load(dir.Str() + "/missing", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
