// The two sticks: their geometry in UI units, the floating stick's jump and return, the grab by a
// sliding finger, the lessons that gate them and the tutorial's let-go.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/Tutorial.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "fixtures/StickHud.h"

using namespace VornQel;
using Phase = Tutorial::TutorialPhaseState;
using engine::TouchPhase;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Sticks : public qeltest::StickHudTest {};

// Null counts as inactive, so a part that is not found reads as hidden.
bool Active(engine::SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace

// The stick's centre sits 150 units in from the right edge and 150 up, so a 1136 wide screen has
// it at x 986. Strength is (distance - 10) / 70 with the distance capped at 80: 40 units give 30 /
// 70, 80 give 1, and a touch at the centre gives a negative value, which is not clamped to 0.
TEST_F(Sticks, TheFireStickMeasuresTheTouchInUIUnitsFromTheBottomRightCorner) {
    LoadHud();
    struct Case {
        const char* what;
        int width, height;
        engine::Vector2 pixel;
        float distance, angle, strength;
    };
    // Angles run counter-clockwise from the right in 0 to 2 pi, so straight down is 1.5 pi. In the
    // last row 120 pixels from the right edge become 119.84 units, 30.16 right of the centre,
    // while 150 pixels of height become 149.80, slightly below it; that is why the angle falls
    // just short of 2 pi instead of being 0.
    const Case cases[] = {
        {"at the centre", 1136, 640, {986, 150}, 0.0f, 0.0f, -10.0f / 70.0f},
        {"straight down", 1136, 640, {986, 110}, 40.0f, 1.5f * kPi, 30.0f / 70.0f},
        {"straight left", 1136, 640, {926, 150}, 60.0f, kPi, 50.0f / 70.0f},
        {"beyond the maximum", 1136, 640, {1076, 150}, 80.0f, 0.0f, 1.0f},
        {"768 pixels high: not scaled", 1366, 768, {1246, 150}, 30.0f, 0.0f, 20.0f / 70.0f},
        {"769 pixels high: scaled by 768 / 769", 1366, 769, {1246, 150}, 30.15668f, 6.276717f, 0.2879525f},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        world.Step();
        Frame({{4, TouchPhase::Began, c.pixel, {}}});
        ASSERT_TRUE(fire->IsPressed()) << c.what;
        EXPECT_NEAR(fire->m_Distance, c.distance, 1e-3) << c.what;
        EXPECT_NEAR(fire->m_Direction, c.angle, 1e-4) << c.what;
        EXPECT_NEAR(receiver->right_wparam, c.strength, 1e-4) << c.what;
        EXPECT_NEAR(receiver->right_lparam, c.angle, 1e-4) << c.what;
        // The pressed knob stops at the maximum distance.
        const engine::Vector3 knob = Part("BottomRight/FireStick/Pressed")->GetTransform().LocalPosition();
        // The touch 90 units to the right must leave the knob at 80, the same capped distance that
        // the strength uses.
        EXPECT_NEAR(knob.x, c.distance * std::cos(c.angle), 1e-3) << c.what;
        EXPECT_TRUE(Active(Part("BottomRight/FireStick/Pressed")) &&
                    !Active(Part("BottomRight/FireStick/Unpressed")));
        // The cases share one stick and one finger id, so each lifts its finger before the next
        // screen size.
        Frame({{4, TouchPhase::Ended, c.pixel, {}}});
        EXPECT_FALSE(fire->IsPressed()) << c.what;
        EXPECT_EQ(receiver->right_wparam, 0.0f);
        EXPECT_EQ(receiver->right_lparam, 0.0f);
    }
}

TEST_F(Sticks, TheMoveStickJumpsToATouchInTheLeftHalfAndGoesHomeOnRelease) {
    LoadHud();
    // The touch is about 291 units from the stick's home at 150, 150, far outside its reach of 80,
    // so only the jump can explain the press.
    Frame({{1, TouchPhase::Began, {400, 300}, {}}});
    ASSERT_TRUE(move->IsPressed());
    EXPECT_TRUE(move->m_bPressed);
    const engine::Vector3 jumped = move->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(jumped.x, 400.0f);
    EXPECT_FLOAT_EQ(jumped.y, 300.0f);
    EXPECT_FLOAT_EQ(receiver->left_wparam, -10.0f / 70.0f);  // Down at distance 0
    EXPECT_FLOAT_EQ(receiver->left_lparam, 0.0f);
    EXPECT_FALSE(Active(Part("BottomLeft/MoveStick/Background")));

    // Measured from the new centre, not from home: 60 units straight up give (60 - 10) / 70 and a
    // quarter turn.
    Frame({{1, TouchPhase::Moved, {400, 360}, {}}});
    EXPECT_FLOAT_EQ(receiver->left_wparam, 50.0f / 70.0f);
    EXPECT_FLOAT_EQ(receiver->left_lparam, kPi / 2.0f);

    Frame({{1, TouchPhase::Ended, {400, 360}, {}}});
    const engine::Vector3 home = move->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(home.x, 150.0f);
    EXPECT_FLOAT_EQ(home.y, 150.0f);
    EXPECT_TRUE(Active(Part("BottomLeft/MoveStick/Background")));
    EXPECT_FALSE(move->IsPressed());
    EXPECT_EQ(receiver->left_wparam, 0.0f);

    // The right half outside the fire stick belongs to neither.
    Frame({{2, TouchPhase::Began, {700, 500}, {}}});
    EXPECT_FALSE(move->IsPressed());
    EXPECT_FALSE(fire->IsPressed());
}

TEST_F(Sticks, AFingerThatBeganRightOfTheMiddleGrabsTheFreeFireStickBySlidingOntoIt) {
    LoadHud();
    // This finger starts about 323 units from the fire stick's centre and so presses nothing; it
    // stays unowned until a later Moved entry brings it within reach.
    Frame({{3, TouchPhase::Began, {700, 300}, {}}});
    EXPECT_FALSE(fire->IsPressed());
    Frame({{3, TouchPhase::Moved, {1026, 150}, {}}});
    ASSERT_TRUE(fire->IsPressed());
    // The stick takes over the id of the sliding finger, and the Ended of that same id lets it go
    // below.
    EXPECT_EQ(fire->m_iFingerId, 3);
    EXPECT_FLOAT_EQ(receiver->right_wparam, 30.0f / 70.0f);
    Frame({{3, TouchPhase::Ended, {1026, 150}, {}}});
    EXPECT_FALSE(fire->IsPressed());
}

TEST_F(Sticks, DuringALessonOnlyItsOwnStickTakesTouchesAndTouchingTheStickEndsIt) {
    LoadHud();
    DataCenter::Save().BattleTutorialFinished = false;
    Tutorial* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    struct Case {
        const char* lesson;
        // Setter and getter are overloads of one name; the pointer types of these two fields pick
        // the right one from the same expression in the table.
        void (Tutorial::*start)(Phase);
        Phase (Tutorial::*phase)() const;
        engine::Vector2 otherStick, ignored, stick;
    };
    // The ignored touch of the move lesson is one that would otherwise make the move stick jump,
    // so the lesson has to be begun on the stick itself, here 10 units from its centre.
    const Case cases[] = {
        {"move",
         &Tutorial::TutorialPahseMove,
         &Tutorial::TutorialPahseMove,
         {986, 150},
         {400, 300},
         {160, 150}},
        {"fire",
         &Tutorial::TutorialPahseFire,
         &Tutorial::TutorialPahseFire,
         {150, 150},
         {700, 300},
         {986, 150}},
    };
    for (const Case& c : cases) {
        (tutorial->*c.start)(Phase::InProgress);
        Frame({{1, TouchPhase::Began, c.otherStick, {}}});
        Frame({{2, TouchPhase::Began, c.ignored, {}}});
        EXPECT_FALSE(move->IsPressed() || fire->IsPressed()) << c.lesson;
        EXPECT_EQ((tutorial->*c.phase)(), Phase::InProgress) << c.lesson;
        // Both fingers are lifted first, so that the touch that ends the lesson is the only one
        // down.
        Frame({{1, TouchPhase::Ended, c.otherStick, {}}, {2, TouchPhase::Ended, c.ignored, {}}});
        Frame({{3, TouchPhase::Began, c.stick, {}}});
        EXPECT_EQ((tutorial->*c.phase)(), Phase::Done) << c.lesson;
        EXPECT_FALSE(tutorial->TutorialInProgress()) << c.lesson;
        Frame({{3, TouchPhase::Ended, c.stick, {}}});
    }
    // The save data is shared beyond this test, so the flag is put back.
    DataCenter::Save().BattleTutorialFinished = true;
}

TEST_F(Sticks, StartingALessonLetsGoOfTheSticksItNames) {
    LoadHud();
    DataCenter::Save().BattleTutorialFinished = false;
    Tutorial* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    using Lesson = void (*)(Tutorial&);
    struct Case {
        const char* lesson;
        Lesson start;
        bool moveReleased;
        bool fireReleased;
    };
    const Case cases[] = {
        {"fire", [](Tutorial& t) { t.TutorialPahseFire(Phase::InProgress); }, true, false},
        {"skill", [](Tutorial& t) { t.TutorialPahseSkill(Phase::InProgress); }, true, true},
        {"change mode", [](Tutorial& t) { t.TutorialPahseChangeMode(Phase::InProgress); }, true, true},
    };
    for (const Case& c : cases) {
        // The previous case leaves the tutorial in progress; this clears it, so that both sticks
        // accept the touches that follow.
        tutorial->TutorialInProgress(false);
        Frame({{1, TouchPhase::Began, {150, 170}, {}}, {2, TouchPhase::Began, {986, 170}, {}}});
        ASSERT_TRUE(move->IsPressed() && fire->IsPressed()) << c.lesson;
        c.start(*tutorial);
        // Compared in both directions: the fire lesson must free the move stick and also leave the
        // fire stick held, since that is the one it teaches.
        EXPECT_EQ(!move->IsPressed(), c.moveReleased) << c.lesson;
        EXPECT_EQ(!fire->IsPressed(), c.fireReleased) << c.lesson;
        // A held stick would report 10 / 70 at distance 20 or -10 / 70 at distance 0, so a zero
        // here comes from the release and not from the finger's position.
        EXPECT_EQ(receiver->left_wparam == 0.0f, c.moveReleased) << c.lesson;
        EXPECT_TRUE(tutorial->TutorialInProgress()) << c.lesson;
        // The fire stick is still held after the fire lesson, so an Ended is handed straight to
        // both sticks, past the touch snapshot, before the next case presses them.
        move->HandleInput(BUIInput{0, BUIInputType::Ended, {0.0f, 0.0f}});
        fire->HandleInput(BUIInput{0, BUIInputType::Ended, {0.0f, 0.0f}});
    }
    DataCenter::Save().BattleTutorialFinished = true;
}
