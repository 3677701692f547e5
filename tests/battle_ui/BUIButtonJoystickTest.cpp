// The touch sticks: following a finger, the tutorial's let-go, and the lessons that gate them.
#include <gtest/gtest.h>

#include <numbers>

#include "battle/Tutorial.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Phase = Tutorial::TutorialPhaseState;
using Type = BUIInput::InputType;

namespace {

class Sticks : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        DataCenter::Save().BattleTutorialFinished = false;
        engine::SceneObject* m = engine::SceneObject::Create("MoveStick");
        m->GetTransform().Position({100, 100, 0});
        move = m->AddComponent<BUIButtonJoystickEx>();
        move->radius = 50.0f;
        engine::SceneObject* f = engine::SceneObject::Create("FireStick");
        f->GetTransform().Position({500, 100, 0});
        fire = f->AddComponent<BUIButtonJoystick>();
        fire->radius = 50.0f;
        tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    }
    void TearDown() override { DataCenter::Save().BattleTutorialFinished = true; }

    static BUIInput Touch(int finger, Type type, float x, float y) { return BUIInput{finger, type, {x, y}}; }

    BUIButtonJoystickEx* move = nullptr;
    BUIButtonJoystick* fire = nullptr;
    Tutorial* tutorial = nullptr;
};

}  // namespace

TEST_F(Sticks, AStickFollowsItsFingerAndTheTutorialsLetGoPutsItAtRest) {
    EXPECT_EQ(BUIButtonJoystickEx::Instance(), move);
    EXPECT_EQ(BUIButtonJoystick::Instance(), fire);
    EXPECT_FALSE(move->HandleInput(Touch(3, Type::Began, 200, 100)));  // outside
    EXPECT_TRUE(move->HandleInput(Touch(3, Type::Began, 130, 100)));
    EXPECT_FLOAT_EQ(move->m_magnitude, 0.6f);
    EXPECT_FLOAT_EQ(move->m_angle, 0.0f);
    EXPECT_TRUE(BUIHandleManager::s_anyUIButtonDown);
    EXPECT_TRUE(move->HandleInput(Touch(3, Type::Moved, 100, 40)));  // beyond the rim, straight down
    EXPECT_FLOAT_EQ(move->m_magnitude, 1.0f);
    EXPECT_FLOAT_EQ(move->m_angle, 1.5f * std::numbers::pi_v<float>);
    EXPECT_FALSE(move->HandleInput(Touch(5, Type::Ended, 10, 10)));  // another finger
    EXPECT_TRUE(move->IsPressed());
    EXPECT_TRUE(move->HandleInput(Touch(0, Type::Ended, 0, 0)));
    EXPECT_FALSE(move->IsPressed());
    EXPECT_FLOAT_EQ(move->m_magnitude, 0.0f);
    EXPECT_FLOAT_EQ(move->m_angle, 0.0f);
    EXPECT_FALSE(BUIHandleManager::s_anyUIButtonDown);
}

TEST_F(Sticks, DuringALessonOnlyItsOwnStickTakesTouchesAndATouchOnItEndsTheLesson) {
    tutorial->TutorialPahseMove(Phase::InProgress);
    EXPECT_FALSE(fire->HandleInput(Touch(1, Type::Began, 500, 100)));  // not its lesson
    EXPECT_FALSE(move->HandleInput(Touch(1, Type::Began, 300, 300)));  // begins outside
    EXPECT_EQ(tutorial->TutorialPahseMove(), Phase::InProgress);
    EXPECT_TRUE(move->HandleInput(Touch(1, Type::Began, 110, 100)));
    EXPECT_EQ(tutorial->TutorialPahseMove(), Phase::Done);
    EXPECT_FALSE(tutorial->TutorialInProgress());
}

TEST_F(Sticks, StartingALessonLetsGoOfTheSticksItNames) {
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
        tutorial->TutorialInProgress(false);
        move->HandleInput(Touch(1, Type::Began, 100, 120));
        fire->HandleInput(Touch(2, Type::Began, 500, 120));
        ASSERT_TRUE(move->IsPressed() && fire->IsPressed()) << c.lesson;
        c.start(*tutorial);
        EXPECT_EQ(!move->IsPressed(), c.moveReleased) << c.lesson;
        EXPECT_EQ(!fire->IsPressed(), c.fireReleased) << c.lesson;
        EXPECT_TRUE(tutorial->TutorialInProgress()) << c.lesson;
        move->HandleInput(Touch(0, Type::Ended, 0, 0));
        fire->HandleInput(Touch(0, Type::Ended, 0, 0));
    }
}
