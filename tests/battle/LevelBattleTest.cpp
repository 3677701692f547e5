// A whole battle on the shipped first level, headless: five heroes start it, the waves come in, the
// door opens, a chest drops, the battle is won and its result sent; a weak team loses; two runs with one
// seed agree frame by frame, also in a fresh process; battle after battle leaves nothing behind. The
// squad also wins the second level, against spitters, gunmen, gas-bomb throwers and cowboys, and the three
// boss levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "battle/ChestInfo.h"
#include "battle/Enemy.h"
#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "battle/SquadController.h"
#include "battle/TriggerEvent.h"
#include "battle/Tutorial.h"
#include "battle_ui/BattleUIEvent.h"
#include "combat/Bullet.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "loopback/LoopbackServer.h"
#include "net/HttpRequestHandle.h"

using namespace VornQel;
using State = GameBattle::State;

namespace {

constexpr std::uint32_t kSeed = 20261229u;
// The fight of a run compared digest by digest: the whole battle, or its first half minute under the
// sanitizers.
constexpr int kComparedFrames = qeltest::kSanitized ? 30 * 30 : 30 * 360;

constexpr const char* kDigestFileVariable = "QEL_LEVEL_DIGEST_FILE";

// A boss in the air of its leap skill.
bool Leaping(const QelActiveObject* obj) {
    const auto* enemy = dynamic_cast<const Enemy*>(obj);
    const SkillRecord* skill = enemy ? enemy->CurrentSkill() : nullptr;
    return skill && skill->type == Character::SkillType::Jump;
}

class LevelBattleTest : public ::testing::Test {
protected:
    LevelBattleTest() { engine::Log::StartCapture(); }
    ~LevelBattleTest() override { engine::Log::StopCapture(); }

    bool Visible(BattleUIEvent::UIControlID id) const {
        engine::SceneObject* w = engine::SceneObject::Find(Name(id));
        return w && w->ActiveSelf();
    }
    static const char* Name(BattleUIEvent::UIControlID id) {
        switch (id) {
            case BattleUIEvent::UIControlID::Panel_GameWin:
                return "Panel_GameWin";
            case BattleUIEvent::UIControlID::Panel_GameFailed:
                return "Panel_GameFailed";
            case BattleUIEvent::UIControlID::Panel_Resurgence:
                return "Panel_Resurgence";
            default:
                return "";
        }
    }
    // The digests of one run with the seed, every 30 frames of its compared fight and at its end.
    std::vector<std::string> DigestRun() {
        std::vector<std::string> digests;
        if (!level.Start({}, kSeed)) return {"did not start"};
        level.PlayToEnd(&digests, kComparedFrames);
        digests.push_back(level.Digest());
        level.Leave();
        return digests;
    }

    engine::testing::World world;
    qeltest::LevelBattle level{world};
};

}  // namespace

TEST_F(LevelBattleTest, FiveHeroesWinTheFirstLevelWithItsWavesDoorChestAndResult) {
    // The result goes to the game server.
    qeltest::LoopbackServer game(qeltest::LoopbackServer::Role::GameServer, qeltest::kTestKey);
    game.On("userHandler.battleWorldArea", [](const nlohmann::json&) {
        return nlohmann::json{{"code", "0"}};
    });
    auto* requests = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    requests->Init(game.Url(), game.Url(), game.Url(), qeltest::kTestKey);

    ASSERT_TRUE(level.Start({}, kSeed));
    EXPECT_EQ(level.LevelId(), "Level_1_01");
    GameBattle* battle = level.Battle();
    // Five heroes in squad mode: one leads, four follow.
    ASSERT_NE(battle->GetPlayer(), nullptr);
    EXPECT_EQ(battle->GetAllTeammateList().size(), 5u);
    EXPECT_TRUE(DataCenter::Save().squadMode);
    // A first play of a level with a start dialogue opens with it.
    EXPECT_EQ(battle->GameState(), State::DialogStart);

    // The waves of both main points come in; count what the level brings.
    std::set<Enemy::EnemyType> types;
    int mostAlive = 0;
    bool sawBoss = false;
    std::vector<std::string> digests;
    level.ToGame();
    // The squad walks to the first main point, which wakes within 8 units.
    EXPECT_TRUE(level.WalkTo({4, 0, 5}, 1.0f, 30 * 10));
    for (int frame = 0; frame < 30 * 180 && battle->GameState() == State::Game; ++frame) {
        for (QelActiveObject* obj : battle->GetComputerList())
            if (auto* e = dynamic_cast<Enemy*>(obj); e && e->Alive()) {
                types.insert(e->enemyType);
                sawBoss = sawBoss || e->isBoss;
            }
        mostAlive = std::max(mostAlive, GameBattle::s_statics.enemyCount);
        level.HitEnemies(100000.0f);
        level.Frame();
    }
    EXPECT_EQ(types, (std::set<Enemy::EnemyType>{Enemy::EnemyType::Zombie, Enemy::EnemyType::ZombieBomb,
                                                 Enemy::EnemyType::Haoke, Enemy::EnemyType::Butcher}));
    EXPECT_TRUE(sawBoss);
    EXPECT_GE(mostAlive, 5);
    EXPECT_EQ(battle->KillEnemiesCount(), 38);
    // The last main point enabled the door trigger, which opens the door.
    auto* doorTrigger = engine::SceneObject::Find("DoorTrigger")->GetComponent<TriggerEvent>();
    EXPECT_TRUE(doorTrigger->Enable());
    auto* door = engine::SceneObject::Find("Door")->GetComponent<SliderDoor>();
    EXPECT_NE(door->m_phase, SliderDoor::Phase::Closed);
    // Its room closed well inside the minute: a chest behind the leading hero.
    std::vector<ChestInfo*> chests = engine::SceneObject::FindObjectsOfType<ChestInfo>();
    ASSERT_EQ(chests.size(), 1u);

    // The end dialogue, then the win the dialogue's last line gives.
    ASSERT_EQ(battle->GameState(), State::DialogEnd);
    battle->GameState(State::Win);
    EXPECT_EQ(battle->GameState(), State::Win);
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Win);
    EXPECT_EQ(DataCenter::State().battleStars(), 3);  // no hero lost, well inside 4.5 minutes
    EXPECT_TRUE(Visible(BattleUIEvent::UIControlID::Panel_GameWin));
    ASSERT_TRUE(qeltest::PollUntil([&] {
        level.Frame();
        return game.RequestCount() >= 1;
    }));
    const nlohmann::json body = game.Requests().front().json;
    EXPECT_EQ(game.Requests().front().action, "userHandler.battleWorldArea");
    EXPECT_EQ(body.value("battleResult", -1), 0);
    EXPECT_EQ(body.value("stars", -1), 3);
    EXPECT_EQ(body.value("kills", -1), 38);
    EXPECT_EQ(body.value("battleMode", ""), "squad");

    // A hero that walks onto the chest opens it and takes its reward.
    level.PlaceSquad(chests.front()->GetTransform().Position());
    level.Frame(30);
    EXPECT_TRUE(chests.front()->bOpened);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "#### Reward Type is "));
}

TEST_F(LevelBattleTest, TheSquadFightsTheLevelOutOnItsOwn) {
    ASSERT_TRUE(level.Start({}, kSeed));
    GameBattle* battle = level.Battle();
    // Every hero carries its gun.
    std::vector<Player*> heroes = battle->GetAllTeammateList();
    for (Player* hero : heroes) {
        ASSERT_NE(hero->m_weapon, nullptr);
        EXPECT_NE(hero->m_weapon->GetTransform(), nullptr) << "no weapon model";
    }
    engine::Log::ClearCaptured();
    level.ToGame();
    ASSERT_TRUE(level.WalkTo({4, 0, 5}, 1.0f, 30 * 10));
    // No help from outside: the heroes' automatic fire and skills against the waves, within six minutes.
    std::set<Player*> fired;
    std::set<Player*> usedSkill;
    float highest =
        0.0f;  // everyone walks on the floor (but a leaping boss): heroes and enemies meet at one height
    int frames = 0;
    for (; frames < 30 * 360 && battle->GameState() == State::Game; ++frames) {
        level.Frame();
        for (Player* hero : heroes)
            if (hero->m_weapon && hero->m_weapon->bulletCount < hero->m_weapon->attribute.clip)
                fired.insert(hero);
        for (Player* hero : heroes)
            if (hero->GetSkillCDTime() > 0.0f) usedSkill.insert(hero);
        for (const std::vector<QelActiveObject*>& side : {battle->GetPlayerList(), battle->GetComputerList()})
            for (QelActiveObject* obj : side)
                if (obj && obj->Alive() && obj->GetTransform() && !Leaping(obj))
                    highest = std::max(highest, std::abs(obj->GetTransform()->Position().y));
    }
    EXPECT_LT(highest, 0.3f);
    ASSERT_EQ(battle->GameState(), State::DialogEnd) << frames << " frames";
    EXPECT_EQ(fired.size(), heroes.size()) << "heroes that fired their guns";
    // The pack that breaks out before the squad is the crowd the heroes' automatic test waits for.
    EXPECT_EQ(usedSkill.size(), heroes.size()) << "heroes that used their skill";
    // The walk and the fire found every clip they asked for.
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Warning, "animData is null"));
    EXPECT_GE(battle->KillEnemiesCount(), 38);
    EXPECT_EQ(GameBattle::s_statics.enemyWaitToVisibleList.size(), 0u);
    battle->GameState(State::Win);
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Win);
    EXPECT_GE(DataCenter::State().battleStars(), 1);
}

TEST_F(LevelBattleTest, TheSquadWinsTheSecondLevelAgainstTheRangedEnemiesOnItsOwn) {
    ASSERT_TRUE(level.Start({}, kSeed, 1));
    EXPECT_EQ(level.LevelId(), "Level_1_02");
    GameBattle* battle = level.Battle();
    engine::Log::ClearCaptured();
    level.ToGame();
    ASSERT_TRUE(level.WalkTo({4, 0, 5}, 1.0f, 30 * 10));
    // No help from outside: the heroes' automatic fire and skills, within six minutes.
    std::set<Enemy::EnemyType> types;
    int shotAt = 0;  // looks that saw enemy bullets in flight
    int frames = 0;
    for (; frames < 30 * 360 && battle->GameState() == State::Game; ++frames) {
        level.Frame();
        for (QelActiveObject* obj : battle->GetComputerList())
            if (auto* e = dynamic_cast<Enemy*>(obj); e && e->Alive()) types.insert(e->enemyType);
        if (frames % 10 == 0)
            for (const QelObjectStub* stub : engine::SceneObject::FindObjectsOfType<QelObjectStub>())
                if (auto* b = dynamic_cast<const Bullet*>(stub->m_object);
                    b && b->GetSceneObject()->ActiveSelf() && b->Layer() == GameLayer::BulletCollideEnemy) {
                    shotAt += 1;
                    break;
                }
    }
    ASSERT_EQ(battle->GameState(), State::Win) << frames << " frames";
    using T = Enemy::EnemyType;
    EXPECT_EQ(types, (std::set<T>{T::Zombie, T::ZombieNurse, T::PolicemanPistol, T::PolicemanShotgun,
                                  T::ZombieNurse_Purple, T::Pestilence, T::Pestilence_Purple, T::Cowboy,
                                  T::Cowboy_Purple}));
    EXPECT_GT(shotAt, 0) << "the ranged enemies fired";
    EXPECT_EQ(battle->KillEnemiesCount(), 19);
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Win);
    EXPECT_GE(DataCenter::State().battleStars(), 1);
    // Every enemy kind found the clips it asked for.
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Info, "GetEnemyAnim"));
}

TEST_F(LevelBattleTest, AStrongSquadBeatsTheBossesOfEachBossLevel) {
    using T = Enemy::EnemyType;
    struct Case {
        int levelIndex;
        const char* id;
        std::set<T> bosses;
    };
    const Case cases[] = {
        {2, "Level_1_03", {T::Hook, T::Haoke_Purple, T::Butcher_Purple, T::GuterTrennung}},
        {3, "Level_1_04", {T::Blaze, T::Blaze_Purple, T::PestilenceJar, T::PestilenceJar_Purple}},
        {4, "Level_1_05", {T::Spore_Purple, T::Spore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(level.Start({}, kSeed, c.levelIndex));
        EXPECT_EQ(level.LevelId(), c.id);
        GameBattle* battle = level.Battle();
        engine::Log::ClearCaptured();
        level.ToGame();
        ASSERT_TRUE(level.WalkTo({4, 0, 5}, 1.0f, 30 * 10));
        // The squad's fire, made strong: every living enemy takes a heavy hit each second, so that a boss
        // lasts a few seconds and plays its skills before it falls.
        std::set<T> bosses;
        std::set<Enemy*> seen;
        int skillFrames = 0;
        int frames = 0;
        for (; frames < 30 * 120 && battle->GameState() == State::Game; ++frames) {
            for (QelActiveObject* obj : battle->GetComputerList())
                if (auto* e = dynamic_cast<Enemy*>(obj); e && e->Alive() && e->isBoss) {
                    bosses.insert(e->enemyType);
                    seen.insert(e);
                    if (e->CurrentSkill()) ++skillFrames;
                }
            if (frames % 30 == 0) level.HitEnemies(2500.0f);
            level.Frame();
        }
        ASSERT_EQ(battle->GameState(), State::Win) << frames << " frames";
        EXPECT_EQ(bosses, c.bosses);
        EXPECT_GT(skillFrames, 0) << "the bosses played their skills";
        for (Enemy* boss : seen) EXPECT_FALSE(boss->Alive()) << Enemy::Name(boss->enemyType);
        EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Win);
        // Every boss found the clips it asked for.
        EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Info, "GetEnemyAnim"));
        level.Leave();
        // The shields, spikes, marks and pools of the bosses go with their battle.
        EXPECT_EQ(qeltest::LevelBattle::Leftovers(), std::vector<std::string>{});
    }
}

TEST_F(LevelBattleTest, AWeakTeamFallsAndTheBattleIsLost) {
    qeltest::LoopbackServer game(qeltest::LoopbackServer::Role::GameServer, qeltest::kTestKey);
    game.On("userHandler.battleWorldArea", [](const nlohmann::json&) {
        return nlohmann::json{{"code", "0"}};
    });
    auto* requests = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    requests->Init(game.Url(), game.Url(), game.Url(), qeltest::kTestKey);

    // One first-level hero, fighting on its own (the developer panel's automatic control, as nobody
    // holds the sticks here), at the first point.
    Util::s_statics.autoControl = true;
    ASSERT_TRUE(level.Start({1, 1}, kSeed));
    GameBattle* battle = level.Battle();
    ASSERT_EQ(battle->GetAllTeammateList().size(), 1u);
    EXPECT_FALSE(Util::s_statics.squadMode);  // one hero plays no squad
    Player* hero = battle->GetPlayer();
    level.ToGame();
    level.PlaceSquad({4, 0, 8});
    // The walkers close in and their claws wear the hero down.
    int frames = 0;
    for (; frames < 30 * 60 && hero->Alive(); ++frames) level.Frame();
    Util::s_statics.autoControl = false;
    ASSERT_FALSE(hero->Alive()) << "still standing after a minute with " << hero->Hp() << " hp";
    EXPECT_EQ(hero->Hp(), 0);
    EXPECT_GT(battle->KillEnemiesCount(), 0) << "it fought back";
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Warning, "animData is null"));
    level.Frame(30 * 3);
    // The fallen hero's state ends the fight.
    ASSERT_EQ(battle->GameState(), State::Failed);
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);  // a lost battle leaves the sticks locked
    EXPECT_TRUE(Visible(BattleUIEvent::UIControlID::Panel_Resurgence));
    EXPECT_FALSE(Visible(BattleUIEvent::UIControlID::Panel_GameFailed));
    // The revive is refused: the fail panel and the result.
    battle->DoFaid();
    EXPECT_EQ(battle->GameState(), State::Failed);
    EXPECT_TRUE(Visible(BattleUIEvent::UIControlID::Panel_GameFailed));
    EXPECT_FALSE(Visible(BattleUIEvent::UIControlID::Panel_Resurgence));
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Failed);
    ASSERT_TRUE(qeltest::PollUntil([&] {
        level.Frame();
        return game.RequestCount() >= 1;
    }));
    EXPECT_EQ(game.Requests().front().json.value("battleResult", -1), 1);
}

TEST_F(LevelBattleTest, ANewPlayersTutorialBattleTeachesMoveFireAndSkillAndIsWon) {
    using Phase = Tutorial::TutorialPhaseState;
    engine::Log::ClearCaptured();
    ASSERT_TRUE(level.StartTutorial(kSeed));
    // Nothing of the scene is missing (the fixture's stand-in leader lacks some animations).
    for (const engine::Log::Line& line : engine::Log::Captured()) {
        if (line.text.find("animData is null") != std::string::npos) continue;
        EXPECT_EQ(line.level, engine::Log::Level::Info) << line.text;
    }
    GameBattle* battle = level.Battle();
    // The tutorial team of the heroes the served table holds (1, 7, and 9 for the missing leader 0).
    ASSERT_NE(battle->GetPlayer(), nullptr);
    EXPECT_EQ(battle->GetPlayer()->heroIndex, 9);
    EXPECT_EQ(battle->GetAllTeammateList().size(), 3u);
    EXPECT_TRUE(DataCenter::Save().squadMode);
    Tutorial* tutorial = Tutorial::Instance();
    ASSERT_TRUE(tutorial->IsInScene());
    EXPECT_EQ(tutorial->TutorialPahseMove(), Phase::InProgress);
    EXPECT_EQ(battle->GameState(), State::Ready);

    level.ToGame();
    tutorial->TutorialPahseMove(Phase::Done);  // a touch on the move stick
    // The first point, in the middle of the room, wakes as the squad comes near: the fire lesson holds
    // the battle.
    for (int frame = 0; frame < 30 * 20 && tutorial->TutorialPahseFire() == Phase::None; ++frame)
        level.Steer({0.0f, 0.0f, 14.0f});
    ASSERT_EQ(tutorial->TutorialPahseFire(), Phase::InProgress);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    tutorial->TutorialPahseFire(Phase::Done);  // a touch on the fire stick
    EXPECT_GT(engine::Clock::TimeScale(), 0.0f);
    // Not before five seconds, and while the walkers still come, one in front of the leader starts the
    // skill lesson.
    int frames = 0;
    for (; frames < 30 * 60 && tutorial->TutorialPahseSkill() == Phase::None; ++frames) level.Frame();
    ASSERT_EQ(tutorial->TutorialPahseSkill(), Phase::InProgress);
    EXPECT_GE(frames, 30 * 5 - 1);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    tutorial->TutorialPahseSkill(Phase::Done);  // the skill button

    // The squad fights both points out: a win with three stars.
    level.FightOut(30 * 360);
    EXPECT_EQ(battle->GameState(), State::Win);
    EXPECT_EQ(DataCenter::State().battleStars(), 3);
    EXPECT_GE(battle->KillEnemiesCount(), 40);
    // A new player has no world progress to ask about the win.
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "GetLevelStars"));
    level.Leave();
    EXPECT_EQ(qeltest::LevelBattle::Leftovers(), std::vector<std::string>{});
}

TEST_F(LevelBattleTest, TheSquadStaysInsideTheTutorialRoomWhileTheStickPushesIntoItsNorthWall) {
    using Phase = Tutorial::TutorialPhaseState;
    ASSERT_TRUE(level.StartTutorial(kSeed));
    level.ToGame();
    Tutorial* tutorial = Tutorial::Instance();
    tutorial->TutorialPahseMove(Phase::Done);
    GameBattle* battle = level.Battle();
    ASSERT_NE(battle->GetSquadController(), nullptr);
    // The room's walls have their inner faces at x = +-20, z = -6 and z = 34.
    auto inside = [](const QelActiveObject* o) {
        const engine::Vector3 p = o->GetTransform()->Position();
        return std::abs(p.x) < 20.0f && p.z > -6.0f && p.z < 34.0f;
    };
    float leaderZ = 0.0f;
    for (int frame = 0; frame < 30 * 25; ++frame) {
        // The lessons are passed at once, so the stick stays held the whole time.
        if (tutorial->TutorialPahseFire() == Phase::InProgress) tutorial->TutorialPahseFire(Phase::Done);
        if (tutorial->TutorialPahseSkill() == Phase::InProgress) tutorial->TutorialPahseSkill(Phase::Done);
        level.Steer({0.0f, 0.0f, 100.0f});
        SquadController* leader = battle->GetSquadController();
        ASSERT_TRUE(inside(leader)) << "frame " << frame << " at " << leader->GetTransform()->Position().z;
        leaderZ = std::max(leaderZ, leader->GetTransform()->Position().z);
        for (QelActiveObject* hero : battle->GetPlayerAliveList())
            ASSERT_TRUE(inside(hero)) << hero->GetSceneObject()->Name() << " frame " << frame;
    }
    // It did walk up to the wall.
    EXPECT_GT(leaderZ, 30.0f);
    level.Leave();
}

TEST_F(LevelBattleTest, TwoRunsWithOneSeedAgreeEveryThirtyFrames) {
    const std::vector<std::string> first = DigestRun();
    const std::vector<std::string> second = DigestRun();
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "digest " << i;
    // The digest sees the randomness: another seed takes another course.
    ASSERT_TRUE(level.Start({}, kSeed + 1));
    std::vector<std::string> other;
    level.PlayToEnd(&other, kComparedFrames);
    level.Leave();
    EXPECT_NE(other, first);
}

// Run by the next test in a fresh process: writes the digests of one run to the file the variable
// names.
TEST_F(LevelBattleTest, WritesTheDigestsOfOneRun) {
    const char* path = std::getenv(kDigestFileVariable);
    if (!path) GTEST_SKIP() << "run by AFreshProcessAgreesWithThisOne";
    std::ofstream out(path);
    for (const std::string& d : DigestRun()) out << d << "\n";
}

TEST_F(LevelBattleTest, AFreshProcessAgreesWithThisOne) {
    if (std::getenv(kDigestFileVariable)) GTEST_SKIP();
    const std::vector<std::string> here = DigestRun();
    const std::filesystem::path file = world.DataFolder() / "digests.txt";
    const std::string command = std::string(kDigestFileVariable) + "='" + file.string() + "' " +
                                qeltest::OneTestOfThisProgram("LevelBattleTest.WritesTheDigestsOfOneRun") +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(file);
    std::vector<std::string> there;
    for (std::string line; std::getline(in, line);) there.push_back(line);
    ASSERT_EQ(here.size(), there.size());
    for (std::size_t i = 0; i < here.size(); ++i) ASSERT_EQ(here[i], there[i]) << "digest " << i;
}

TEST_F(LevelBattleTest, BattleAfterBattleLeavesNothingBehind) {
    level.Leave();
    ASSERT_EQ(qeltest::LevelBattle::Leftovers(), std::vector<std::string>{});
    long afterFirst = 0;
    // Ten in an optimised build; three (a few seconds in Debug) elsewhere.
    const int battles = qeltest::kFullRuns ? 10 : 3;
    for (int battle = 1; battle <= battles; ++battle) {
        ASSERT_TRUE(level.Start({}, kSeed + static_cast<std::uint32_t>(battle)));
        level.PlayToEnd();
        ASSERT_NE(level.Battle()->GameState(), State::Game) << "battle " << battle;
        level.Leave();
        EXPECT_EQ(qeltest::LevelBattle::Leftovers(), std::vector<std::string>{}) << "battle " << battle;
        if (battle == 1) afterFirst = qeltest::LevelBattle::PeakRssKb();
    }
    if (qeltest::kRssMeaningful) {
        EXPECT_LE(qeltest::LevelBattle::PeakRssKb(), afterFirst + afterFirst / 10);
    }
}

TEST_F(LevelBattleTest, LeavingInMidFightLeavesNothingBehind) {
    ASSERT_TRUE(level.Start({}, kSeed));
    level.ToGame();
    level.PlaceSquad({4, 0, 5});
    level.Frame(30 * 12);  // the first wave is in, the elite at its marker, more wait for the nodes
    ASSERT_GT(GameBattle::s_statics.enemyCount, 0);
    level.Leave();
    EXPECT_EQ(qeltest::LevelBattle::Leftovers(), std::vector<std::string>{});
    // The next battle starts as fresh as the first.
    ASSERT_TRUE(level.Start({}, kSeed));
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
    level.PlayToEnd();
    EXPECT_EQ(level.Battle()->GameState(), State::DialogEnd);
    EXPECT_GE(level.Battle()->KillEnemiesCount(), 30);
}
