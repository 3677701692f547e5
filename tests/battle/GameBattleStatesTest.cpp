// The battle states: entry effects, stars, the result request, the loss and the squad-mode switch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Clock.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"
#include "net/HttpRequestHandle.h"
#include "net/Protocol.h"

using namespace VornQel;
using State = GameBattle::State;
using Clique = QelActiveObject::Clique;

namespace {

// Stands in for a result message: records each send instead of building a body.
class RecordingProtocol : public Protocol {
public:
    // Both recorders get the same vector by reference, so `sent` keeps the order of requests
    // across the two types.
    RecordingProtocol(HttpRequestHandle::RequestType type, std::vector<HttpRequestHandle::RequestType>& sent)
        : m_type(type), m_sent(sent) {}
    std::string GetRequest() override {
        // The type is recorded when the body is asked for, so an entry in `sent` means that a
        // request was really being built.
        m_sent.push_back(m_type);
        return "{}";
    }

private:
    HttpRequestHandle::RequestType m_type;
    std::vector<HttpRequestHandle::RequestType>& m_sent;
};

class BattleStates : public qeltest::BattleFixture {
protected:
    // The order matters: the battle exists before the hero joins it, and the level data is loaded
    // before a level is chosen from it.
    void SetUp() override {
        StartBattle();
        requests = engine::SceneObject::Create("Dispatcher")->AddComponent<HttpRequestHandle>();
        // Both end-of-battle types are recorded, so a story battle that sent the arena's message
        // would show up in `sent` as a wrong entry.
        for (auto type :
             {HttpRequestHandle::RequestType::BattleResult, HttpRequestHandle::RequestType::PVP_BATTLE_END})
            requests->m_requestMap[type] = std::make_unique<RecordingProtocol>(type, sent);
        // With the tutorial finished, a win reports its result and earns its stars by the rules;
        // the tutorial test turns this off again.
        DataCenter::Save().BattleTutorialFinished = true;
        // 100 is full health here, which makes an hp of 50 in the star table exactly half.
        hero = MakeUnit<Player>(Clique::Player, 100);
        hero->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
        battle->AddObjToPlayerList(hero);
        DataCenter::Save().squadMode = true;
        battle->ChangeCurrentContorlPlayer(hero);
        DataCenter::Conf().LoadSelectGameLevelData(qeltest::ReadFixture("battle/Levels.xml"));
        // Level 1 goes from the fight straight to Win. The dialogue test picks level 0 because
        // that one stops in DialogEnd first.
        DataCenter::Conf().SetCurrentGameLevel(Defined::LevelMode::Normal, 1);
    }

    // A fight from Ready to Win lasting `seconds` of real time.
    int Fight(float seconds, int hp, bool heroDied) {
        // Going through Ready again lets one test run several fights: a star mark left by an
        // earlier death must not reach the next one.
        battle->GameState(State::Ready);
        // Until the win, battleTime holds the moment the fight began; entering Win turns it into
        // the elapsed time. A stale value here would give a wrong duration and so wrong stars.
        DataCenter::State().battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()));
        battle->GameState(State::Game);
        // A count of 1 during the fight is the mark of a fallen hero. It is set after Game is
        // entered, as a death in play would be.
        if (heroDied) DataCenter::State().battleStars(1);
        hero->Hp(hp);
        // One frame covers the whole fight, so 269.9 seconds takes a single step and adds no
        // rounding from many small ones.
        world.Step(seconds, 1);
        battle->GameState(State::Win);
        return DataCenter::State().battleStars();
    }

    HttpRequestHandle* requests = nullptr;
    std::vector<HttpRequestHandle::RequestType> sent;
    Player* hero = nullptr;
};

}  // namespace

// The stars build on each other. A win gives one, more than half health with no death gives the
// second, and only then can a time under the limit give the third. That is why the first two rows
// stay at 1 although 100 seconds is well under 270.
TEST_F(BattleStates, StarsByHpDeathsAndTimeAgainstTheModesLimit) {
    struct Case {
        Defined::LevelMode mode;
        float seconds;
        int hp;
        bool died;
        int stars;
    };
    // Each mode is tried at its limit and a tenth of a second below it: 270 seconds for Normal,
    // 330 for Hard and 390 for Hell. The limit itself already counts as too slow.
    const Case cases[] = {
        {Defined::LevelMode::Normal, 100.0f, 50, false, 1},   // exactly half is not above half
        {Defined::LevelMode::Normal, 100.0f, 100, true, 1},   // a hero died
        {Defined::LevelMode::Normal, 270.0f, 100, false, 2},  // not under the limit
        {Defined::LevelMode::Normal, 269.9f, 100, false, 3},
        {Defined::LevelMode::Hard, 330.0f, 100, false, 2},
        {Defined::LevelMode::Hard, 329.9f, 100, false, 3},
        {Defined::LevelMode::Hell, 390.0f, 100, false, 2},
        {Defined::LevelMode::Hell, 389.9f, 100, false, 3},
    };
    for (const Case& c : cases) {
        // The time limit follows this selected mode; the current level stays the Normal one chosen
        // in SetUp.
        DataCenter::State().selectLevelMode(c.mode);
        EXPECT_EQ(Fight(c.seconds, c.hp, c.died), c.stars) << static_cast<int>(c.mode) << " " << c.seconds;
        EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Win);
    }
}

TEST_F(BattleStates, TheResultIsSentOnceAndTheTutorialSendsNone) {
    Fight(10.0f, 100, false);
    // Taken after the first win, when battleTime is already a duration. Were the second Win to
    // convert it again, it would subtract about 10 from the clock and report a false time.
    const float duration = DataCenter::State().battleTime();
    battle->GameState(State::Win);  // a second opponent's death in the same frame
    EXPECT_EQ(sent, std::vector{HttpRequestHandle::RequestType::BattleResult});
    EXPECT_FLOAT_EQ(DataCenter::State().battleTime(), duration);

    DataCenter::Save().BattleTutorialFinished = false;
    // Cleared first, so that finding it true below proves the tutorial's win set it without any
    // request being sent.
    battle->bGetBattleResultData = false;
    // By the normal rules 500 seconds, 10 hp and a death would earn one star; the tutorial gives
    // three regardless.
    EXPECT_EQ(Fight(500.0f, 10, true), 3);
    EXPECT_TRUE(battle->bGetBattleResultData);
    // The one entry is still that of the first fight.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BattleStates, AHeroDeathBeforeAPauseStillCostsTheStar) {
    battle->GameState(State::Ready);
    battle->GameState(State::Game);
    DataCenter::State().battleStars(1);  // a hero fell
    battle->GameState(State::Pause);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.0f);
    // Saving again here would store the paused scale of 0, and the return to Game would leave the
    // battle frozen.
    battle->GameState(State::Pause);  // pausing twice keeps the first saved scale
    battle->GameState(State::Game);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
    // Game is entered twice in this test. Coming back from a pause must not clear the death mark
    // as a new fight does.
    EXPECT_EQ(DataCenter::State().battleStars(), 1);
}

TEST_F(BattleStates, AnEndDialogueComesFirstAndKeepsTheFirstDuration) {
    DataCenter::Conf().SetCurrentGameLevel(Defined::LevelMode::Normal, 0);
    battle->GameState(State::Ready);
    DataCenter::State().battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()));
    battle->GameState(State::Game);
    world.Step(0.3f, 1);
    // The first Win request is diverted to DialogEnd, but the duration is already fixed at this
    // point.
    battle->GameState(State::Win);
    EXPECT_EQ(battle->GameState(), State::DialogEnd);
    const float duration = DataCenter::State().battleTime();
    // The start time was rounded to float before the subtraction, hence a tolerance instead of an
    // exact match.
    EXPECT_NEAR(duration, 0.3f, 1e-4f);
    // The dialogue lasts another 1.5 seconds. Measuring again at its end would give about 1.8
    // instead of 0.3.
    world.Step(0.3f, 5);
    battle->GameState(State::Win);  // the dialogue's end
    EXPECT_EQ(battle->GameState(), State::Win);
    EXPECT_FLOAT_EQ(DataCenter::State().battleTime(), duration);
}

TEST_F(BattleStates, TheLossSendsItsResultAndTheRetryPutsTheHeroBack) {
    engine::SceneObject* spawn = engine::SceneObject::Create("Spawn");
    spawn->GetTransform().Position({4, 0, 4});
    // Restart takes the hero's position from this static, so it has to be set before the retry.
    Character::s_statics.spawnTransform = spawn;
    // The hero starts away from the spawn point, so the position check can only pass if Restart
    // moves it.
    hero->GetTransform()->Position({9, 0, 9});
    battle->GameState(State::Failed);
    battle->DoFaid();
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Failed);
    // A single entry shows that entering Failed and running DoFaid together send the result once,
    // not once each.
    EXPECT_EQ(sent, std::vector{HttpRequestHandle::RequestType::BattleResult});
    battle->GameState(State::Game);
    battle->Restart();
    qeltest::ExpectNear(hero->GetTransform()->Position(), {4, 0, 4});
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Idle");
}

TEST_F(BattleStates, TheSquadModeSwitchesHeroesAndTheCameraFocus) {
    battle->mainCamera = engine::SceneObject::Create("Main Camera");
    // Either of the two rings counts as shown, and a ring that does not exist counts as hidden.
    auto ringShown = [&] {
        for (engine::SceneObject* ring : {hero->haloSceneObjectAlly.Get(), hero->haloSceneObjectLeader.Get()})
            if (ring && ring->ActiveSelf()) return true;
        return false;
    };
    // Leaving squad mode hands control to the single hero: its ring appears, changing members is
    // allowed and the camera moves over to it.
    battle->SetSquadMode(false);
    EXPECT_TRUE(ringShown());
    EXPECT_TRUE(DataCenter::Save().m_bCanChangeTeamMember);
    EXPECT_EQ(battle->CameraFocus(), hero);
    EXPECT_EQ(battle->m_cameraState, GameBattle::CameraState::Move);
    // The way back must undo the ring, the hero's control and the permission to change members, or
    // the hero would stay marked as steered while the squad is led as one.
    battle->SetSquadMode(true);
    EXPECT_FALSE(ringShown());
    EXPECT_FALSE(hero->m_bCurrentController);
    EXPECT_FALSE(DataCenter::Save().m_bCanChangeTeamMember);
}
