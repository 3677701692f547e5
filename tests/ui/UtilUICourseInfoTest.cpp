// The tutorial cursor: the depths of the target and the panels under it while a cursor is in progress,
// the panel added to a target without one, the overlay and explanation, and re-registered ids.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "ui/UtilUICourseInfo.h"

using namespace VornQel;
using State = UtilUICourseInfo::CoursePhaseState;

namespace {

// Takes cursors through their phases on a small scene and compares panel depths, parents and
// active flags before, during and after. AddCursor only registers a target and records its state;
// setting InProgress applies the changes and setting Done undoes them, so the order of these calls
// matters. The overlay starts inactive, which is why objects are looked up by a helper of the
// fixture that walks all live objects. Cover and cursor panels have depths 20 and 40, the limits
// between which a highlighted target has to lie.
struct TutorialCursor : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        ASSERT_TRUE(world.LoadSceneDocument("Home", R"(<Scene>
            <Object name="Screen">
              <Object name="TeamButton"><Panel depth="5"/>
                <Object name="Badge"><Panel depth="3"/></Object>
                <Object name="ExplainGO" active="false"/>
                <Object name="CoureseTrans" position="4 5 0"/>
              </Object>
              <Object name="BattleButton"/>
            </Object>
            <Object name="Overlay" active="false">
              <UtilUICourseInfo m_panelCursor="@Overlay/Cursor" m_panelCover="@Overlay/Cover"
                                tweenPos="@Overlay/Cursor"/>
              <Object name="Cover"><Panel depth="20"/></Object>
              <Object name="Cursor"><Panel depth="40"/><TweenTransform enabled="false"/></Object>
              <Object name="From" position="0 0 0"/><Object name="To" position="10 0 0"/>
            </Object></Scene>)"));
        overlay = Object("Overlay")->GetComponent<UtilUICourseInfo>();
    }
    // Finds inactive objects too.
    static engine::SceneObject* Object(const std::string& path) {
        // The first part of a path is a root object's name and the rest is looked up below it. A
        // root whose name merely begins the same way fails that lookup, and the loop goes on.
        for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects())
            if (!o->Parent() && path.starts_with(o->Name())) {
                if (path == o->Name()) return o;
                // The path is longer than the name at this point, so skipping one more character,
                // the slash, stays within the string.
                engine::Transform* t = o->GetTransform().Find(path.substr(o->Name().size() + 1));
                if (t) return &t->GetObject();
            }
        return nullptr;
    }
    // The object must exist and carry a panel, as neither result is checked.
    static int Depth(const std::string& path) {
        return Object(path)->GetComponent<engine::ui::Panel>()->Depth();
    }
    engine::testing::World world;
    // Points into the loaded scene and is not owned by the fixture.
    UtilUICourseInfo* overlay = nullptr;
};

}  // namespace

TEST_F(TutorialCursor, LiftsTheTargetAndItsPanelsAboveTheCoverAndPutsThemBack) {
    engine::SceneObject* target = Object("Screen/TeamButton");
    UtilUICourseInfo::CourseInfo* course =
        overlay->AddCursor(UtilUICourseInfo::HomeTeamButton, target, engine::Vector3(1, 2, 0));
    EXPECT_EQ(course->targetOriginalPanelDepth, 5);
    EXPECT_EQ(course->explainGO.Get(), Object("Screen/TeamButton/ExplainGO"));
    // Makes the cursor a child of this transform while in progress, in place of the position (1,
    // 2, 0) passed above.
    course->SetMoveToUnderTargetTrans(Object("Screen/TeamButton/CoureseTrans"));
    engine::SceneObject* cursor = Object("Overlay/Cursor");

    course->STATE(State::InProgress);
    // 30 and 24 both lie between the cover at 20 and the cursor at 40. The badge also stays below
    // its button, as 3 was below 5.
    EXPECT_EQ(Depth("Screen/TeamButton"), 30);
    EXPECT_EQ(Depth("Screen/TeamButton/Badge"), 24);
    EXPECT_TRUE(overlay->TutorialInProgress());
    EXPECT_TRUE(Object("Overlay")->ActiveSelf());
    EXPECT_TRUE(Object("Screen/TeamButton/ExplainGO")->ActiveSelf());
    EXPECT_EQ(cursor->Parent(), Object("Screen/TeamButton/CoureseTrans"));
    EXPECT_EQ(cursor->GetTransform().LocalPosition(), engine::Vector3::Zero());

    course->STATE(State::Done);
    EXPECT_EQ(Depth("Screen/TeamButton"), 5);
    EXPECT_EQ(Depth("Screen/TeamButton/Badge"), 3);
    EXPECT_FALSE(overlay->TutorialInProgress());
    EXPECT_FALSE(Object("Overlay")->ActiveSelf());
    EXPECT_FALSE(Object("Screen/TeamButton/ExplainGO")->ActiveSelf());
    // The cursor has to return to the overlay: left under the button, it would not be hidden along
    // with the overlay.
    EXPECT_EQ(cursor->Parent(), Object("Overlay"));
    // The line names the target object and not the course id. It ends in a frame count that
    // varies, so only the text before that is compared.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                      "Done TeamButton : (0.0, 0.0, 0.0) - frame count: "));
}

TEST_F(TutorialCursor, ATargetWithoutAPanelGetsOneOnlyForTheCursor) {
    engine::SceneObject* target = Object("Screen/BattleButton");
    UtilUICourseInfo::CourseInfo* course = overlay->AddCursor(UtilUICourseInfo::ConfirmBattleButton, target,
                                                              Object("Overlay/From"), Object("Overlay/To"));
    // -999 records that the target had no panel of its own, as opposed to a depth to restore.
    EXPECT_EQ(course->targetOriginalPanelDepth, -999);
    auto* added = target->GetComponent<engine::ui::Panel>();
    ASSERT_NE(added, nullptr);
    // The panel is added at registration but stays disabled, so the target looks unchanged until
    // its cursor starts.
    EXPECT_FALSE(added->Enabled());

    course->STATE(State::InProgress);
    EXPECT_TRUE(added->Enabled());
    EXPECT_EQ(added->Depth(), 30);
    // Passing two objects instead of a position makes the cursor move between them through its
    // tween, which the scene leaves disabled.
    auto* tween = Object("Overlay/Cursor")->GetComponent<engine::ui::TweenTransform>();
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(tween->m_to.Get(), Object("Overlay/To"));

    course->STATE(State::Done);
    // No frame is stepped after Done, so the added panel must be gone at once and not at the end
    // of a frame.
    EXPECT_EQ(target->GetComponent<engine::ui::Panel>(), nullptr);
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(TutorialCursor, ARegisteredIdIsReplacedAndAMissingOneWarns) {
    overlay->AddCursor(11, Object("Screen/TeamButton"), engine::Vector3());
    // Registering id 11 again logs a message and replaces the entry: one course remains, and it
    // belongs to BattleButton.
    UtilUICourseInfo::CourseInfo* second =
        overlay->AddCursor(11, Object("Screen/BattleButton"), engine::Vector3());
    EXPECT_TRUE(engine::Log::Contains("Already have the id 11 's cursor"));
    EXPECT_EQ(overlay->dictCourseInfo.size(), 1u);
    EXPECT_EQ(overlay->GetCourse(11), second);
    // An id that was never registered gives null and a warning, so callers have to check the
    // result.
    EXPECT_EQ(overlay->GetCourse(1064), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Don't have the id 1064 's cursor"));
}
