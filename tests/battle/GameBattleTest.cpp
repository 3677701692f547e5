// The battle controller in its scene: the start sequence, the squad it builds and the handicap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/Player.h"
#include "battle/SquadController.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "data/UserData.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMesh.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using State = GameBattle::State;

namespace {
class GameBattleScene : public qeltest::BattleFixture {
protected:
    // A lone hero, with the stored squad choice as given.
    void ExpectManualControlKeeping(bool stored) {
        DataCenter::Save().squadMode = stored;
        LoadBattleScene(1);
        EXPECT_FALSE(Util::s_statics.squadMode);
        EXPECT_EQ(DataCenter::Save().squadMode, stored);
        ASSERT_NE(battle->GetPlayer(), nullptr);
        EXPECT_TRUE(battle->GetPlayer()->m_bCurrentController);
        EXPECT_EQ(battle->CameraFocus(), battle->GetPlayer());
        EXPECT_EQ(Player::s_statics.allySeat.seatCount, 1);
    }

    // The move stick steers the squad leader at the slowest hero's speed, and each of three heroes
    // keeps a formation point of its own.
    void ExpectTheSquadWalks(bool arena) {
        auto opponents = std::make_shared<PVP_Target>();
        opponents->team = std::make_shared<TeamData>();
        auto foe = std::make_shared<PlayerData>();
        foe->heroIndex = 1;
        opponents->team->teamSitesData[0].playerData = foe;
        DataCenter::User().PVP_SelectTarget(opponents);
        LoadBattleScene(3, arena);
        StepToGame();
        SquadController* leader = battle->GetSquadController();
        ASSERT_NE(leader, nullptr);
        ASSERT_TRUE(Util::s_statics.squadMode);
        const std::vector<Player*> squad = battle->GetAllTeammateOriginalList();
        ASSERT_EQ(squad.size(), 3u);
        float slowest = 9999.0f;
        for (std::size_t k = 0; k < squad.size(); ++k) {
            EXPECT_EQ(squad[k]->m_squadSite, static_cast<int>(k));
            slowest = std::min(slowest, squad[k]->originalMoveSpeed);
        }
        EXPECT_GT(leader->MoveSpeed(), 0.0f);
        EXPECT_FLOAT_EQ(leader->MoveSpeed(), slowest);
        const float leaderFrom = leader->GetTransform()->Position().z;
        // Two seconds with the stick held toward +z.
        for (int frame = 0; frame < 40; ++frame) {
            leader->UpdateInput(1.0f, engine::Math::kPi / 2.0f, 0.0f, 0.0f);
            world.Step(0.05f, 1);
        }
        EXPECT_GT(leader->GetTransform()->Position().z - leaderFrom, 2.0f);
    }
};
}  // namespace

TEST_F(GameBattleScene, AStartFindsItsWidgetsBuildsTheSquadAndGoesToGame) {
    LoadBattleScene(3);
    EXPECT_EQ(battle->GameState(), State::Ready);
    // The ground, the spawn point, the squad leader and the material the set-up loads are all there.
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "GameBattle:"));
    EXPECT_NE(engine::SceneObject::Find("Ground"), nullptr);
    // Its walkable top is the floor the scene stands on, so walkers and heroes meet at one height.
    engine::NavMeshHit floor;
    ASSERT_TRUE(engine::NavMesh::SamplePosition({0, 0, 0}, 2.0f, engine::NavMesh::kAllAreas, floor));
    EXPECT_LT(std::abs(floor.position.y), 0.2f);
    for (const auto* w : {&battle->m_UIScreenPause, &battle->m_UIScreenWin, &battle->m_UIScreenFailed,
                          &battle->m_UIButtonPause, &battle->m_UIDialog, &battle->m_UIScreenReady,
                          &battle->m_UIGamePanel, &battle->m_UITargetPanel})
        EXPECT_TRUE(*w);
    EXPECT_TRUE(battle->m_UIScreenReady->ActiveSelf());
    ASSERT_NE(battle->GetPlayer(), nullptr);
    EXPECT_EQ(battle->GetPlayer()->playerData->siteNum, 0);
    EXPECT_EQ(battle->GetTeammateList().size(), 2u);
    EXPECT_EQ(battle->GetAllTeammateOriginalList().size(), 3u);
    EXPECT_EQ(Player::s_statics.allySeat.seatCount, 3);
    EXPECT_TRUE(Util::s_statics.squadMode);
    EXPECT_EQ(battle->CameraFocus(), battle->GetSquadController());
    EXPECT_EQ(battle->m_cameraState, GameBattle::CameraState::AdjustWideAngle);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);

    StepToGame();
    EXPECT_TRUE(battle->m_UIGamePanel->ActiveSelf());
    world.Step(0.05f, 3);  // the in-game frame runs
    EXPECT_EQ(battle->GameState(), State::Game);
}

TEST_F(GameBattleScene, AButtonHeldAsTheLastBattleLeftDoesNotHoldTheNextOnesSticks) {
    // The last battle left on the press of its result panel's button, whose release never came.
    BattleUIEvent::s_statics.anyButtonDown = true;
    BUIHandleManager::s_statics.anyUIButtonDown = true;
    LoadBattleScene(1);
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
    EXPECT_FALSE(BUIHandleManager::s_statics.anyUIButtonDown);
}

TEST_F(GameBattleScene, AFullSquadStartsOnItsSitesInSquadModeWithSiteZeroControlled) {
    LoadBattleScene(5);
    EXPECT_EQ(battle->GameState(), State::Ready);
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "GameBattle:"));
    ASSERT_NE(battle->GetPlayer(), nullptr);
    EXPECT_EQ(battle->GetPlayer()->playerData->siteNum, 0);
    const std::vector<Player*> teammates = battle->GetTeammateList();
    ASSERT_EQ(teammates.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(teammates[static_cast<std::size_t>(i)]->playerData->siteNum, i + 1);
    // Each hero stands at its site's offset from the spawn point and keeps its squad seat.
    const std::vector<Player*>& squad = battle->GetAllTeammateOriginalList();
    ASSERT_EQ(squad.size(), 5u);
    for (std::size_t k = 0; k < squad.size(); ++k) {
        const engine::Vector3 at = squad[k]->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(Defined::TEAMMATE_POSTION_OFFSET[k][0])) << k;
        EXPECT_FLOAT_EQ(at.z, static_cast<float>(Defined::TEAMMATE_POSTION_OFFSET[k][1])) << k;
        EXPECT_EQ(squad[k]->m_squadSite, static_cast<int>(k));
        EXPECT_FALSE(squad[k]->m_bCurrentController) << k;  // the squad leader is steered, not a hero
    }
    EXPECT_TRUE(DataCenter::Save().squadMode);
    EXPECT_TRUE(Util::s_statics.squadMode);
    EXPECT_EQ(Player::s_statics.allySeat.seatCount, 5);
    // The leader's ring comes from the shipped template.
    ASSERT_NE(battle->GetSquadController(), nullptr);
    EXPECT_NE(battle->GetSquadController()->GetTransform()->Find("LeaderHaloSquad"), nullptr);

    StepToGame();
    EXPECT_EQ(DataCenter::State().battleStars(), 0);
    world.Step(0.05f, 3);
    EXPECT_EQ(battle->GameState(), State::Game);
    EXPECT_EQ(battle->GetPlayerObjCount(), 5);
}

TEST_F(GameBattleScene, TheDeveloperSwitchReadsTheSaveFileAndSkipsTheTutorial) {
    newUser = true;
    tutorialFinished = false;
    Util::s_statics.debug = true;
    LoadBattleScene(2);
    Util::s_statics.debug = false;
    // The save file was looked for at wake-up, and the developer's evolution given.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "ReadSave error, file not exist"));
    const int* evolution = DataCenter::Save().GetTeamData().evolves.Find(
        TeamSpecialAttribute::TeamAttributeEvolveType::MagneticField);
    ASSERT_NE(evolution, nullptr);
    EXPECT_EQ(*evolution, 1);
    // No tutorial team: the empty sites stay empty, and the battle starts as a finished tutorial's.
    EXPECT_FALSE(DataCenter::Save().GetTeamData().teamSitesData[2].playerData);
    EXPECT_TRUE(DataCenter::Save().BattleTutorialFinished);
    EXPECT_EQ(battle->GameState(), State::Ready);
    EXPECT_EQ(battle->GetAllTeammateOriginalList().size(), 2u);
}

TEST_F(GameBattleScene, ALoneHeroStartsInManualControlWithTheStoredSquadChoiceOn) {
    ExpectManualControlKeeping(true);
}

TEST_F(GameBattleScene, ALoneHeroStartsInManualControlWithTheStoredSquadChoiceOff) {
    ExpectManualControlKeeping(false);
}

TEST_F(GameBattleScene, AFirstPlayWithAStartDialogueOpensIt) {
    LoadBattleScene(2, false, 0);
    EXPECT_EQ(battle->GameState(), State::DialogStart);
    EXPECT_TRUE(battle->m_UIDialog->ActiveSelf());
    EXPECT_FALSE(battle->m_UIScreenReady->ActiveSelf());
}

TEST_F(GameBattleScene, TheHandicapFollowsTheSquadsCombatAgainstTheRecommendation) {
    struct Case {
        float share;
        float handicap;
    };
    recommendCombat = 1000;
    LoadBattleScene(1);
    std::shared_ptr<PlayerData> hero = battle->GetPlayer()->playerData;
    for (Case c : {Case{0.49f, 0.75f}, Case{0.5f, 0.5f}, Case{0.75f, 0.25f}, Case{1.0f, 0.0f}}) {
        hero->combat = static_cast<int>(c.share * 1000.0f);
        battle->Initialze();
        EXPECT_FLOAT_EQ(battle->combatAffectPercentDamage, c.handicap) << c.share;
    }
}

TEST_F(GameBattleScene, AnArenaBattleBuildsTheOpponentsOnTheComputerSide) {
    auto opponents = std::make_shared<PVP_Target>();
    opponents->team = std::make_shared<TeamData>();
    for (int site = 0; site < 2; ++site) {
        auto hero = std::make_shared<PlayerData>();
        hero->heroIndex = 1;
        opponents->team->teamSitesData[static_cast<std::size_t>(site)].playerData = hero;
    }
    DataCenter::User().PVP_SelectTarget(opponents);
    LoadBattleScene(1, true);
    EXPECT_EQ(battle->GetComputerObjCount(), 2);
    EXPECT_EQ(battle->GetComputerObjByIndex(0)->Layer(), 11);
    // Nobody steers an opponent: it fights in its arena guard and returns to it after a reaction.
    for (int i = 0; i < 2; ++i) {
        const QelActiveObject* opponent = battle->GetComputerObjByIndex(i);
        ASSERT_TRUE(opponent->GetDefaultAIState()) << i;
        EXPECT_EQ(opponent->GetDefaultAIState()->name, "GuardPVP") << i;
        EXPECT_EQ(opponent->GetCurrentAIState(), opponent->GetDefaultAIState()) << i;
    }
    EXPECT_EQ(battle->GetAllTeammateOriginalList().size(), 1u);  // opponents are nobody's teammates
    EXPECT_TRUE(battle->m_UIScreenWin);                          // the arena's own win screen
    DataCenter::State().isPVPMode(false);
}

TEST_F(GameBattleScene, TheSquadWalksUnderTheMoveStickInAStoryBattle) { ExpectTheSquadWalks(false); }

TEST_F(GameBattleScene, TheSquadWalksUnderTheMoveStickInAnArenaBattle) {
    ExpectTheSquadWalks(true);
    DataCenter::State().isPVPMode(false);
}

TEST_F(GameBattleScene, AnEncounterIsFoughtAsAnArenaBattleAgainstTheLevelsTeam) {
    DataCenter::User().PVP_SelectTarget(nullptr);
    LoadBattleScene(1, false, 2);
    EXPECT_TRUE(DataCenter::State().isEncounterLevel());
    EXPECT_TRUE(DataCenter::State().isPVPMode());
    ASSERT_TRUE(DataCenter::User().PVP_SelectTarget());
    EXPECT_GE(battle->GetComputerObjCount(), 1);
    EXPECT_EQ(battle->GetAllTeammateOriginalList().size(), 1u);
    DataCenter::State().isPVPMode(false);
}

TEST_F(GameBattleScene, TheBreakOffWritesItsSixLines) {
    LoadBattleScene(1);
    battle->OnBreakOff();
    for (int step = 1; step <= 6; ++step)
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                          "OnBreakOff ============== " + std::to_string(step)));
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
}
