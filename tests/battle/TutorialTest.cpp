// The battle tutorial: lesson entry and end, the gaps between lessons, the saved flags and the requests.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle/Tutorial.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/ui/Panel.h"
#include "fixtures/BattleFixture.h"
#include "net/HttpRequestHandle.h"
#include "net/Protocol.h"

using namespace VornQel;
using Phase = Tutorial::TutorialPhaseState;
using Clique = QelActiveObject::Clique;

namespace {

// Counts how often a request body is built. The counter belongs to the test and is held by
// reference, so it must outlive this object.
class CountingProtocol : public Protocol {
public:
    explicit CountingProtocol(int& sent) : m_sent(sent) {}
    std::string GetRequest() override {
        m_sent += 1;
        return "{}";
    }

private:
    int& m_sent;
};

// Sets up a running battle with a tutorial that has a cover, an indicator and a fire panel, but
// none for the other lessons. Lesson requests are counted instead of being built by the real
// protocol.
class Lessons : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        // The save is shared by all tests, so both flags are given a known value before each one.
        DataCenter::Save().BattleTutorialFinished = false;
        DataCenter::Save().tutorialChangeMode = false;
        engine::SceneObject* root = engine::SceneObject::Create("Tutorial");
        auto panel = [&](const char* name, bool explain) {
            engine::SceneObject* p = engine::SceneObject::Create(name);
            p->AddComponent<engine::ui::Panel>()->Depth(5);
            if (explain) engine::SceneObject::Create("tutorialExplain", p);
            return p;
        };
        cover = panel("Cover", false);
        // The cover lies above the other panels, which are at 5, so a lesson has to lift its own
        // panel past 10 to be seen.
        cover->GetComponent<engine::ui::Panel>()->Depth(10);
        fire = panel("Fire", true);
        tutorial = root->AddComponent<Tutorial>();
        tutorial->covePanel = cover;
        tutorial->indicatePanel = panel("Indicator", false);
        tutorial->firePanel = fire;
        tutorial->Awake();  // the panels were set after its first wake-up
        requests = engine::SceneObject::Create("Dispatcher")->AddComponent<HttpRequestHandle>();
        requests->m_requestMap[HttpRequestHandle::RequestType::Lesson] =
            std::make_unique<CountingProtocol>(lessons);
        battle->m_gameState = GameBattle::State::Game;
    }
    // Leaves the lessons marked as finished, so that they do not come up in battles of later
    // tests.
    void TearDown() override { DataCenter::Save().BattleTutorialFinished = true; }

    Tutorial* tutorial = nullptr;
    engine::SceneObject* cover = nullptr;
    engine::SceneObject* fire = nullptr;
    HttpRequestHandle* requests = nullptr;
    int lessons = 0;
};

}  // namespace

TEST_F(Lessons, TheFireLessonPausesLiftsItsPanelAndLeavesFiveSecondsBeforeTheNext) {
    EXPECT_FALSE(tutorial->GetObject().ActiveSelf());
    tutorial->TutorialPahseFire(Phase::InProgress);
    EXPECT_TRUE(tutorial->GetObject().ActiveSelf());
    EXPECT_TRUE(tutorial->TutorialInProgress());
    EXPECT_TRUE(battle->IsPause());
    // One above the cover at 10. When the lesson is done the panel goes one below it, to 9, and
    // not back to its first depth of 5.
    EXPECT_EQ(fire->GetComponent<engine::ui::Panel>()->Depth(), 11);
    EXPECT_TRUE(fire->GetTransform().Find("tutorialExplain")->GetObject().ActiveSelf());
    tutorial->TutorialPahseFire(Phase::Done);
    EXPECT_FALSE(battle->IsPause());
    EXPECT_FALSE(tutorial->TutorialInProgress());
    EXPECT_EQ(fire->GetComponent<engine::ui::Panel>()->Depth(), 9);
    EXPECT_FALSE(tutorial->NextStep());
    // 19 steps of 0.25 s make 4.75 s and the twentieth makes exactly 5. A quarter is exact in
    // floating point, so no rounding error blurs the limit.
    world.Step(0.25f, 19);
    EXPECT_FALSE(tutorial->NextStep());
    world.Step(0.25f, 1);
    EXPECT_TRUE(tutorial->NextStep());
}

TEST_F(Lessons, LessonsWithoutTheirPanelsStillRunAndNoneOnlyStores) {
    tutorial->TutorialPahseSkill(Phase::InProgress);  // no skill panel in this scene
    EXPECT_TRUE(tutorial->TutorialInProgress());
    tutorial->TutorialPahseSkill(Phase::Done);
    // Start and end of the lesson together send a single report.
    EXPECT_EQ(lessons, 1);  // the skill lesson reports once
    tutorial->TutorialPahseMove(Phase::None);
    EXPECT_EQ(tutorial->m_tutorialPahseMove, Phase::None);
    EXPECT_FALSE(tutorial->TutorialInProgress());
}

TEST_F(Lessons, TheSavedFlagsAnswerDone) {
    struct Case {
        bool battleFinished;
        bool changeMode;
        Phase move, changePlayer;
    };
    // Each flag answers for two lessons: the first for move and skill, the second for changing the
    // hero and changing the mode. Setting one at a time shows that they do not mix.
    for (Case c :
         {Case{true, false, Phase::Done, Phase::None}, Case{false, true, Phase::None, Phase::Done}}) {
        DataCenter::Save().BattleTutorialFinished = c.battleFinished;
        DataCenter::Save().tutorialChangeMode = c.changeMode;
        EXPECT_EQ(tutorial->TutorialPahseMove(), c.move);
        EXPECT_EQ(tutorial->TutorialPahseSkill(), c.move);
        EXPECT_EQ(tutorial->TutorialPahseChangePlayer(), c.changePlayer);
        EXPECT_EQ(tutorial->TutorialPahseChangeMode(), c.changePlayer);
    }
    // TearDown resets only the other flag, so this one is put back here.
    DataCenter::Save().tutorialChangeMode = false;
}

TEST_F(Lessons, TheChangeHeroLessonComesFiveSecondsAfterManualControlAndSavesItsFlag) {
    DataCenter::Save().BattleTutorialFinished = true;
    DataCenter::Save().squadMode = false;
    // Running this lesson through to its end starts the five seconds after which the next may
    // begin.
    tutorial->TutorialPahseChangeMode(Phase::InProgress);
    tutorial->TutorialPahseChangeMode(Phase::Done);
    battle->UpdateScene(0.1f);
    EXPECT_EQ(tutorial->TutorialPahseChangePlayer(), Phase::None);  // not yet 5 s
    world.Step(0.25f, 20);
    // The time is up now, but the lesson must still wait for the input. The flag is static, so it
    // has to be released again before the test ends.
    GameBattle::s_statics.bInputLocked = true;  // a camera move holds the input
    battle->UpdateScene(0.1f);
    EXPECT_EQ(tutorial->TutorialPahseChangePlayer(), Phase::None);
    GameBattle::s_statics.bInputLocked = false;
    battle->UpdateScene(0.1f);
    // UpdateScene itself opens the lesson, in the first call that finds both the time passed and
    // the input free.
    EXPECT_EQ(tutorial->TutorialPahseChangePlayer(), Phase::InProgress);
    tutorial->TutorialPahseChangePlayer(Phase::Done);
    EXPECT_TRUE(DataCenter::Save().tutorialChangeMode);
    DataCenter::Save().tutorialChangeMode = false;
}

TEST_F(Lessons, ASceneWithoutATutorialAnswersFromTheSavedFlags) {
    // Ended at once, so that the lookup on the next line no longer finds it in the scene.
    engine::DestroyImmediate(&tutorial->GetObject());
    // Instance still returns a usable object, so callers need no null check; IsInScene tells the
    // difference.
    Tutorial* empty = Tutorial::Instance();
    EXPECT_FALSE(empty->IsInScene());
    empty->TutorialPahseFire(Phase::InProgress);
    EXPECT_FALSE(empty->TutorialInProgress());
    // Starting a lesson is ignored without a tutorial in the scene. Otherwise the battle would be
    // paused with no panel to end the pause.
    EXPECT_FALSE(battle->IsPause());
}
