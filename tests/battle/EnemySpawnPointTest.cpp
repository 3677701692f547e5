// Enemy spawning: the main point's trigger, waves and finish; event points; rooms and their spawn nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/ChestInfo.h"
#include "battle/EnemySpawnManager.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/NodeGroup.h"
#include "battle/Player.h"
#include "battle/RandomRewardManager.h"
#include "battle/TriggerEvent.h"
#include "battle/Tutorial.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/LevelDropData.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using State = GameBattle::State;
using Clique = QelActiveObject::Clique;
using Type = Enemy::EnemyType;

namespace {

class Spawning : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        DataCenter::Conf().LoadSelectGameLevelData(qeltest::ReadFixture("battle/Levels.xml"));
        DataCenter::Conf().SetCurrentGameLevel(Defined::LevelMode::Normal, 1);
        DataCenter::Save().selectLevelDropData(std::make_shared<LevelDropData>());
        GameBattle::s_statics.storyPoint = 0;
        GameBattle::s_statics.envetProcessingCount = 0;
        GameBattle::s_statics.enemyLimitCount = 0;
        GameBattle::s_statics.objectWaitToTeleport.clear();
        hero = MakeUnit<Player>(Clique::Player, 100);
        hero->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
        battle->AddObjToPlayerList(hero);
        DataCenter::Save().squadMode = true;
        battle->ChangeCurrentContorlPlayer(hero);
        BattleBufferManager::Instance()->CreateEnemyBufferByType(Type::Zombie, 12);
    }

    // A main point under the chain with the waves given as (count, marker?, waitSpawnTime).
    struct WaveSpec {
        int count;
        bool marker;
        float wait = 0.0f;
        Type type = Type::Zombie;
    };
    EnemySpawnPointMain* MainPoint(std::vector<WaveSpec> waves, float triggerDistance = -1.0f,
                                   engine::Vector3 at = {}) {
        engine::SceneObject* o = engine::SceneObject::Create("Main");
        o->GetTransform().Position(at);
        auto* point = o->AddComponent<EnemySpawnPointMain>();
        point->triggerDistance = triggerDistance;
        point->frequency = 0.05f;  // a tick every frame of 0.1 s
        for (const WaveSpec& w : waves) {
            SpawnEnemyWave wave(
                {SpawnEnemyWave::SpawnInfo{w.type, w.count, Enemy::EnemyEliteType::None, false, {}}});
            wave.waitSpawnTime = w.wait;
            if (w.marker) {
                engine::SceneObject* m = engine::SceneObject::Create("Marker");
                m->GetTransform().Position({5, 0, 5});
                wave.spawnPosition = m->AddComponent<EnemySpawnWavePoint>();
                wave.spawnPosition->triggerDistance = 0.0f;
            }
            point->spawnWaves.push_back(std::move(wave));
        }
        return point;
    }
    void Frame(int frames = 1) { world.Step(0.1f, frames); }

    Player* hero = nullptr;
};

}  // namespace

TEST_F(Spawning, AMainPointRunsItsChainOfWavesAndItsFinishWinsTheBattle) {
    engine::Ref<EnemySpawnPointMain> point = MainPoint({{2, true}, {1, false}});
    Frame();  // not in the fight yet: no trigger
    EXPECT_FALSE(point->isTriggered());
    battle->GameState(State::Game);
    Frame();  // the first Game frame triggers and ticks: wave 0 at its marker
    EXPECT_TRUE(point->isTriggered());
    EXPECT_EQ(GameBattle::s_statics.envetProcessingCount, 1);
    EXPECT_EQ(GameBattle::s_statics.enemyLimitCount, 30);
    EXPECT_TRUE(battle->bMainPointInProcess);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 1);
    EXPECT_EQ(battle->GetComputerObjCount(), 1);
    Frame();
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 2);
    // Kills between ticks retire the wave at the next tick, which serves wave 1 in the same pass.
    point->KillEnemy(0);
    point->KillEnemy(0);
    EXPECT_EQ(point->m_currentSpawnWaves, std::vector<int>{0});
    Frame();
    EXPECT_EQ(point->m_currentSpawnWaves, std::vector<int>{1});
    ASSERT_EQ(GameBattle::s_statics.enemyWaitToVisibleList.size(),
              1u);  // no marker: it waits for a spawn node
    EXPECT_EQ(GameBattle::s_statics.enemyWaitToVisibleList[0].spawnInfo.spawnPoint, point.Get());
    EXPECT_EQ(GameBattle::s_statics.enemyWaitToVisibleList[0].spawnInfo.spawnWave, 1);
    point->KillEnemy(1);
    Frame();
    EXPECT_FALSE(point);  // finished and gone
    EXPECT_EQ(GameBattle::s_statics.storyPoint, 1);
    EXPECT_EQ(GameBattle::s_statics.enemyLimitCount, 0);
    EXPECT_FALSE(battle->bMainPointInProcess);
    EXPECT_EQ(battle->GameState(), State::Win);
}

TEST_F(Spawning, AFinishedTutorialsChangeModeLessonStartsInASquadsBattleOnly) {
    DataSave& save = DataCenter::Save();
    const bool finished = save.BattleTutorialFinished, changeMode = save.tutorialChangeMode;
    save.BattleTutorialFinished = true;
    save.tutorialChangeMode = false;
    Tutorial* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    battle->GameState(State::Game);
    for (const bool squad : {false, true}) {
        SCOPED_TRACE(squad ? "squad" : "lone hero");
        tutorial->m_tutorialPahseChangeMode = Tutorial::TutorialPhaseState::None;
        Util::s_statics.squadMode = squad;
        engine::Ref<EnemySpawnPointMain> point = MainPoint({{1, true}});
        Frame();
        ASSERT_TRUE(point->isTriggered());
        EXPECT_EQ(tutorial->m_tutorialPahseChangeMode,
                  squad ? Tutorial::TutorialPhaseState::InProgress : Tutorial::TutorialPhaseState::None);
        engine::Destroy(&point->GetObject());
        Frame();
        GameBattle::s_statics.envetProcessingCount = 0;
    }
    save.BattleTutorialFinished = finished;
    save.tutorialChangeMode = changeMode;
}

TEST_F(Spawning, ThirtyLiveEnemiesAndALaterStoryStepHoldAPoint) {
    EnemySpawnPointMain* early = MainPoint({{1, true}});
    EnemySpawnPointMain* later = MainPoint({{1, true}});
    later->storyPoint = 1;
    battle->GameState(State::Game);
    GameBattle::s_statics.enemyCount = 30;
    Frame(3);
    EXPECT_FALSE(early->isTriggered());
    GameBattle::s_statics.enemyCount = 29;
    Frame();
    EXPECT_TRUE(early->isTriggered());
    const float total = early->m_totalTime;
    GameBattle::s_statics.enemyCount = 30;
    Frame(3);
    EXPECT_FLOAT_EQ(early->m_totalTime, total);  // frozen timers
    EXPECT_FALSE(later->isTriggered());
}

TEST_F(Spawning, APointTriggersWithinItsDistance) {
    struct Case {
        float heroAt;
        bool triggers;
    };
    for (Case c : {Case{3.0f, true}, Case{3.01f, false}}) {
        EnemySpawnPointMain* point = MainPoint({{1, true}}, 3.0f, {0, 0, 0});
        hero->GetTransform()->Position({0, 0, c.heroAt});
        battle->GameState(State::Game);
        Frame();
        EXPECT_EQ(point->isTriggered(), c.triggers) << c.heroAt;
        engine::Destroy(&point->GetObject());
        Frame();
    }
}

TEST_F(Spawning, ATimedWaveComesByTimeOrThroughTheChainAndIsRetiredOnce) {
    engine::Ref<EnemySpawnPointMain> point = MainPoint({{1, true}, {1, true, 0.55f}});
    battle->GameState(State::Game);
    Frame();
    EXPECT_EQ(point->m_timeToSpawnWaves, std::vector<int>{1});
    point->KillEnemy(0);
    Frame();  // wave 1 comes through the chain before its time
    EXPECT_EQ(point->m_currentSpawnWaves, std::vector<int>{1});
    point->KillEnemy(1);
    Frame(2);  // ended, but its time is still to come: the point waits
    EXPECT_TRUE(point->m_currentSpawnWaves.empty());
    EXPECT_FALSE(point->isFinished());
    Frame(3);             // its time: added once more, retired at once without spawning
    EXPECT_FALSE(point);  // finished and gone
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 2);
}

TEST_F(Spawning, PointsThatCouldNeverEndFinishOrDropWhatTheyCannotSpawn) {
    battle->GameState(State::Game);
    // No waves: finished at the first tick.
    engine::Ref<EnemySpawnPointMain> empty = MainPoint({});
    Frame();
    EXPECT_FALSE(empty);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "has no waves"));
    EXPECT_EQ(GameBattle::s_statics.storyPoint, 1);
    EXPECT_EQ(battle->GameState(), State::Win);  // it was the level's only point
    battle->GameState(State::Game);
    // A kind without a pool leaves its wave, which then ends on the kills of the rest.
    engine::Ref<EnemySpawnPointMain> point = MainPoint({{1, true}});
    point->storyPoint = 1;
    point->spawnWaves[0].m_spawnInfos.push_back(
        SpawnEnemyWave::SpawnInfo{Type::Butcher, 3, Enemy::EnemyEliteType::None, false, {}});
    engine::Random::Script({1});  // the Butcher entry first
    Frame();
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "no enemy pool for"));
    EXPECT_EQ(point->spawnWaves[0].m_spawnCountTotal, 1);
    Frame();
    point->KillEnemy(0);
    Frame();
    EXPECT_FALSE(point);  // finished and gone
    int noPoolLines = 0;
    for (const engine::Log::Line& line : engine::Log::Captured())
        if (line.text.find("no enemy pool for") != std::string::npos) noPoolLines += 1;
    EXPECT_EQ(noPoolLines, 1);  // dropped with its first draw, never drawn again
}

TEST_F(Spawning, AWaveWaitsForAFreePooledEnemyAndCountsNothingMeanwhile) {
    battle->GameState(State::Game);
    EnemySpawnPointMain* point = MainPoint({{13, true}});  // one more than the pool holds
    Frame(15);
    SpawnEnemyWave& wave = point->spawnWaves[0];
    EXPECT_EQ(wave.m_hasSpawnCount, 12);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 12);
    EXPECT_FALSE(BattleBufferManager::Instance()->HasFreeEnemy(Type::Zombie));
    // One goes back to the pool: the next tick takes it.
    battle->GetComputerList().front()->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(BattleBufferManager::Instance()->HasFreeEnemy(Type::Zombie));
    Frame();
    EXPECT_EQ(wave.m_hasSpawnCount, 13);
}

TEST_F(Spawning, ARandomAttributeIsDrawnAtStartAndItsEffectsPrepared) {
    using Attr = SpecialAttribute::AttributeType;
    EnemySpawnPointMain* point = MainPoint({{1, true}});
    point->spawnWaves[0].m_spawnInfos[0].specialAttribute = {Attr::Random, Attr::Reinforcement};
    ASSERT_FALSE(BattleBufferManager::Instance()->HasSpecialEffectBuffer());
    engine::Random::Script({26});
    Frame();  // the point starts
    EXPECT_EQ(point->spawnWaves[0].m_spawnInfos[0].specialAttribute,
              (std::vector<Attr>{Attr::Tornado, Attr::Reinforcement}));
    EXPECT_TRUE(BattleBufferManager::Instance()->HasSpecialEffectBuffer());  // the drawn kind's effects
}

TEST_F(Spawning, TwoPointsFinishingInTurnStillWin) {
    auto* minimapRoot = engine::SceneObject::Create("EnemySpawnPoint");
    auto* chain = engine::SceneObject::Create("SpawnPointChain", minimapRoot);
    EnemySpawnPointMain* a = MainPoint({{1, true}});
    EnemySpawnPointMain* b = MainPoint({{1, true}});
    a->GetTransform().SetParent(&chain->GetTransform(), true);
    b->GetTransform().SetParent(&chain->GetTransform(), true);
    engine::SceneObject* door = engine::SceneObject::Create("DoorTrigger");
    door->AddComponent<TriggerEvent>()->enable = false;
    a->openDoor = door;
    auto* minimap = engine::SceneObject::Create("Minimap")->AddComponent<MinimapPane>();
    engine::SceneObject::Create("spawnPoint", &minimap->GetObject())->AddComponent<engine::ui::Sprite>();
    battle->GameState(State::Game);
    Frame();
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 2);
    EXPECT_EQ(minimap->m_spawnPointTex.at(b->GetObject().InstanceId())->SpriteName(),
              "pic_decal006");  // the in-battle look
    a->KillEnemy(0);
    Frame();  // a finishes while b runs: its own mark goes and its door opens, the story waits for b
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 1);
    EXPECT_TRUE(door->GetComponent<TriggerEvent>()->Enable());
    EXPECT_EQ(GameBattle::s_statics.storyPoint, 0);
    EXPECT_EQ(battle->GameState(), State::Game);
    b->KillEnemy(0);
    Frame();
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 0);
    EXPECT_EQ(GameBattle::s_statics.storyPoint, 1);
    EXPECT_EQ(battle->GameState(), State::Win);
}

TEST_F(Spawning, AnEventPointSpawnsItsCountByTicksAroundItself) {
    engine::SceneObject* o = engine::SceneObject::Create("Event");
    o->GetTransform().Position({10, 0, 10});
    auto* point = o->AddComponent<EnemySpawnPointEvent>();
    point->count = 10;
    point->spawnOneTime = 3;
    point->frequency = 0.05f;
    Frame(2);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);  // off until "Enter"
    o->SendMessage("ExecuteEvent", std::string("Enter"));
    Frame(6);
    EXPECT_EQ(point->m_hasSpawned, 12);  // the count is tested before a tick only
    for (QelActiveObject* e : battle->GetComputerList()) {
        const engine::Vector3 p = e->GetTransform()->Position();
        EXPECT_TRUE(p.x == 9.0f || p.x == 10.0f) << p.x;
        EXPECT_TRUE(p.z == 9.0f || p.z == 10.0f) << p.z;
    }
    o->SendMessage("ExecuteEvent", std::string("Exit"));
    o->SendMessage("ExecuteEvent", std::string("Enter"));  // exhausted: re-armed
    EXPECT_EQ(point->m_hasSpawned, 0);
}

TEST_F(Spawning, RoomsAreBuiltFromTheirTaggedAreasAndMarkers) {
    auto room = [](const char* name, engine::Vector3 at, int markers, bool open) {
        engine::SceneObject* r = engine::SceneObject::Create(name);
        engine::SceneObject* area = engine::SceneObject::Create("Area", r);
        area->Tag("NodeGroup");
        area->GetTransform().Position(at);
        area->AddComponent<engine::Renderer>();
        engine::SceneObject* nodes = engine::SceneObject::Create("SpawnPointInNodeGroup", r);
        for (int i = 0; i < markers; ++i) {
            engine::SceneObject* m = engine::SceneObject::Create("Marker", nodes);
            m->GetTransform().Position({at.x, 0, at.z + 12.0f + static_cast<float>(i)});
            m->AddComponent<EnemySpawnPointGeneral>();
            if (i == 1) m->SetActive(false);  // inactive markers count too
        }
        nodes->SetActive(open);
        return r;
    };
    engine::SceneObject* open = room("Open", {0, 0, 0}, 2, true);
    engine::SceneObject* closed = room("Closed", {0, 0, 34.9f}, 1, false);
    // A second tagged area under the same room.
    engine::SceneObject* twin = engine::SceneObject::Create("Area", open);
    twin->Tag("NodeGroup");
    battle->CreateNodeGroup();
    EXPECT_TRUE(engine::Log::Contains(
        engine::Log::Level::Warning,
        "WARNING!! --- The group ID is not assigned. ID : " + std::to_string(open->InstanceId())));
    ASSERT_EQ(battle->m_nodeGroupMap.size(), 2u);
    NodeGroup& first = *battle->m_nodeGroupMap.at(open->InstanceId());
    EXPECT_EQ(first.GetSpawnPointNodeList().size(), 2u);
    EXPECT_TRUE(first.Enable());
    EXPECT_FALSE(battle->m_nodeGroupMap.at(closed->InstanceId())->Enable());
    world.Step(0.1f, 1);
    EXPECT_EQ(open->GetTransform().Find("SpawnPointInNodeGroup"), nullptr);  // the markers are gone

    // The nearest enabled room within 35 units is the current room.
    battle->SetNodeGroupEnable(closed->InstanceId(), true);
    hero->GetTransform()->Position({0, 0, 34.9f});
    battle->UpdateNodeGroup();
    EXPECT_EQ(battle->GetNearestNodeGroup(), battle->m_nodeGroupMap.at(closed->InstanceId()).get());
    hero->GetTransform()->Position({0, 0, -35.0f});
    battle->m_nearestNodeGroup = nullptr;
    battle->UpdateNodeGroup();
    EXPECT_EQ(battle->GetNearestNodeGroup(), nullptr);
}

TEST_F(Spawning, SpawnNodesReleaseAt12To25UnitsAndBringTeammatesAt5To10) {
    struct Case {
        float distance;
        bool releases;
        bool teleports;
    };
    for (Case c : {Case{4.9f, false, false}, Case{5.0f, false, true}, Case{10.0f, false, true},
                   Case{10.1f, false, false}, Case{11.9f, false, false}, Case{12.0f, true, false},
                   Case{25.0f, true, false}, Case{25.1f, false, false}}) {
        GameBattle::s_statics.enemyWaitToVisibleList.clear();
        EnemySpawnPointMain::EnemyWaitSpawnInfo record;
        record.type = Type::Zombie;
        GameBattle::s_statics.enemyWaitToVisibleList.push_back(record);
        Enemy* straggler = MakeUnit(Clique::Player);
        GameBattle::s_statics.objectWaitToTeleport = {straggler};
        GameBattle::s_statics.enemyLimitCount = 30;
        const int before = GameBattle::s_statics.enemyCount;
        EnemySpawnNode node({0, 0, c.distance});
        hero->GetTransform()->Position({});
        node.Update(0.6f);
        node.Update(0.6f);
        EXPECT_EQ(GameBattle::s_statics.enemyCount - before, c.releases ? 1 : 0) << c.distance;
        EXPECT_EQ(GameBattle::s_statics.objectWaitToTeleport.empty(), c.teleports) << c.distance;
        if (c.teleports) {
            EXPECT_FLOAT_EQ(straggler->GetTransform()->Position().z, c.distance);
        }
    }
    // Outside a main point's run the limit is 0: nothing is released.
    GameBattle::s_statics.enemyLimitCount = 0;
    EnemySpawnNode node({0, 0, 20});
    node.Update(2.0f);
    node.Update(2.0f);
    EXPECT_EQ(GameBattle::s_statics.enemyWaitToVisibleList.size(), 1u);
}

TEST_F(Spawning, AWaitingKindWithoutAPoolIsDroppedSoThoseBehindItStillCome) {
    GameBattle::s_statics.enemyWaitToVisibleList.clear();
    for (Type type : {Type::Zombie_Purple, Type::ZombieBomb, Type::Zombie}) {
        EnemySpawnPointMain::EnemyWaitSpawnInfo record;
        record.type = type;
        GameBattle::s_statics.enemyWaitToVisibleList.push_back(record);
    }
    GameBattle::s_statics.enemyLimitCount = 30;
    const int before = GameBattle::s_statics.enemyCount;
    EnemySpawnNode node({0, 0, 20});
    hero->GetTransform()->Position({});
    node.Update(0.6f);
    node.Update(0.6f);
    // Only zombies are pooled here: the purple walker and the bomber go, the zombie comes.
    EXPECT_EQ(GameBattle::s_statics.enemyCount - before, 1);
    EXPECT_TRUE(GameBattle::s_statics.enemyWaitToVisibleList.empty());
}

TEST_F(Spawning, RoomsAreWalkedInTheOrderOfTheirIdsNotByDistance) {
    // The farther room has the lower id: its node takes the one waiting enemy.
    auto add = [&](std::int64_t id, float roomZ, float nodeZ) {
        auto group = std::make_unique<NodeGroup>(engine::Vector3{0, 0, roomZ}, engine::Bounds());
        group->AddNode(EnemySpawnNode({0, 0, nodeZ}));
        battle->m_nodeGroupMap.emplace(id, std::move(group));
    };
    add(2, 10.0f, 20.0f);
    add(1, -30.0f, -20.0f);
    EnemySpawnPointMain::EnemyWaitSpawnInfo record;
    record.type = Type::Zombie;
    GameBattle::s_statics.enemyWaitToVisibleList = {record};
    GameBattle::s_statics.enemyLimitCount = 30;
    hero->GetTransform()->Position({});
    world.Step(0.3f, 1);
    for (int i = 0; i < 4; ++i) battle->UpdateNodeGroup();  // more than a second gathered at both nodes
    EXPECT_EQ(battle->GetNearestNodeGroup(), battle->m_nodeGroupMap.at(2).get());
    ASSERT_EQ(battle->GetComputerList().size(), 1u);
    EXPECT_FLOAT_EQ(battle->GetComputerList().front()->GetTransform()->Position().z, -20.0f);
}

TEST_F(Spawning, ARoomWithoutNodesAnswersItsOwnPosition) {
    NodeGroup room({3, 0, 4}, engine::Bounds());
    const engine::Vector3 p = room.GetRandomSpawnPointPosition();
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.z, 4.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "11111111111"));
}

namespace {

// The room bookkeeping of a level: its manager, a chest maker and a door trigger that a main point
// enables when it is done.
class Rooms : public Spawning {
protected:
    void SetUp() override {
        Spawning::SetUp();
        manager = engine::SceneObject::Create("EnemySpawnManager")->AddComponent<EnemySpawnManager>();
        // The shipped chest: its opening clip, its trigger and three spots for the pieces.
        engine::SceneObject::Create("RandomRewardManager")
            ->AddComponent<RandomRewardManager>()
            ->chestTemplate = engine::AssetDocument::LoadTemplate("Models/Items/Chest");
        door = engine::SceneObject::Create("DoorTrigger");
        door->AddComponent<TriggerEvent>()->enable = false;
        battle->GameState(State::Game);
    }
    // A main point with one wave of one zombie that closes the room behind its door.
    EnemySpawnPointMain* DoorPoint(bool marker = true) {
        EnemySpawnPointMain* point = MainPoint({{1, marker}}, -1.0f, {7, 0, -3});
        point->openDoor = door;
        return point;
    }
    static std::vector<Enemy*> Live(Type type) {
        std::vector<Enemy*> out;
        for (QelActiveObject* o : GameBattle::Instance()->GetComputerList())
            if (auto* e = dynamic_cast<Enemy*>(o); e && e->enemyType == type) out.push_back(e);
        return out;
    }
    static int Chests() {
        return static_cast<int>(engine::SceneObject::FindObjectsOfType<ChestInfo>().size());
    }

    EnemySpawnManager* manager = nullptr;
    engine::SceneObject* door = nullptr;
};

}  // namespace

TEST_F(Rooms, TheGoldenGoblinComesOnceAtWaveZerosMarkerOrAtThePointItself) {
    DataCenter::Save().selectLevelDropData()->bDropGoldenMonster = true;
    struct Case {
        bool marker;
        engine::Vector3 at;
    };
    for (Case c : {Case{true, {5, 0, 5}}, Case{false, {7, 0, -3}}}) {
        manager->bAlreadySpawn = false;
        const std::size_t before = Live(Type::GoldenGoblin).size();
        DoorPoint(c.marker);
        MainPoint({{1, false}});  // a second point triggering in the same frame brings no second goblin
        Frame();
        const std::vector<Enemy*> goblins = Live(Type::GoldenGoblin);
        ASSERT_EQ(goblins.size(), before + 1) << c.marker;
        const engine::Vector3 p = goblins.back()->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.marker;
        EXPECT_FLOAT_EQ(p.z, c.at.z) << c.marker;
        EXPECT_TRUE(goblins.back()->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(goblins.back()->isBoss);
    }
}

TEST_F(Rooms, TheRoomWindowRunsOnTheScaledBattleClock) {
    DoorPoint();
    Frame();  // trigger: the window opens now (wave 0 waits 0 s)
    EXPECT_EQ(manager->iMaxRound, 1);
    EXPECT_FLOAT_EQ(manager->CountDownAboutDropRewardBox(), 60.0f);
    Frame(10);
    EXPECT_NEAR(manager->CountDownAboutDropRewardBox(), 59.0f, 1e-4);
    engine::Clock::TimeScale(0.0f);  // paused: the window stands still
    Frame(50);
    EXPECT_NEAR(manager->CountDownAboutDropRewardBox(), 59.0f, 1e-4);
    engine::Clock::TimeScale(0.5f);  // slow motion: half as fast
    Frame(20);
    EXPECT_NEAR(manager->CountDownAboutDropRewardBox(), 58.0f, 1e-4);
    engine::Clock::TimeScale(1.0f);
}

TEST_F(Rooms, AKillThatClosesTheRoomInTimeDropsAChestBehindTheHero) {
    struct Case {
        float waitBeforeKill;  // seconds of battle clock
        bool chest;
    };
    for (Case c : {Case{61.0f, false}, Case{10.0f, true}}) {
        manager->startThisRoundTime = -1.0f;
        manager->enterRoundTimes = 0;
        manager->iMaxRound = 0;
        GameBattle::s_statics.storyPoint = 0;
        battle->GameState(State::Game);  // the first room's finish won the battle
        const int chestsBefore = Chests();
        engine::Ref<EnemySpawnPointMain> point = DoorPoint();
        Frame();  // trigger and the first tick: the zombie at the marker
        std::vector<Enemy*> zombies = Live(Type::Zombie);
        ASSERT_FALSE(zombies.empty());
        Enemy* zombie = zombies.back();
        ASSERT_EQ(zombie->spawnInfo.spawnPoint, point.Get());
        Frame(static_cast<int>(c.waitBeforeKill * 10.0f));
        zombie->OnDeathOver();
        engine::Random::Script({2.0, 1.0, -1.0});  // 2 back, 1 to the side, 1 behind
        Frame();  // the next tick sees the kill: the point finishes and closes its room
        EXPECT_FALSE(point);
        EXPECT_TRUE(door->GetComponent<TriggerEvent>()->Enable());
        door->GetComponent<TriggerEvent>()->enable = false;
        EXPECT_EQ(manager->startThisRoundTime, -1.0f);
        ASSERT_EQ(Chests() - chestsBefore, c.chest ? 1 : 0) << c.waitBeforeKill;
        if (!c.chest) continue;
        // The hero stands at the origin facing +z: 2 back and 1 behind is z = -3, 1 to the right x = 1.
        ChestInfo* chest = engine::SceneObject::FindObjectsOfType<ChestInfo>().back();
        const engine::Vector3 p = chest->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, -3.0f);
        // The hero touches it: it plays its opening clip.
        chest->OnTriggerEnter(*hero->GetSceneObject()->GetComponent<engine::Collider>());
        EXPECT_TRUE(chest->bOpened);
        EXPECT_TRUE(chest->animation->IsPlaying("Open01"));
        EXPECT_EQ(chest->currencyPos.size(), 3u);
    }
}

namespace {

// The battle scene of the fixtures with its door trigger, room bookkeeper, chest maker and drop-box
// count-down, and one main point from spawn information: one zombie at a marker, closing the room behind
// the scene's first trigger.
class SceneRoom : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        LoadBattleScene(1);
        BattleBufferManager::Instance()->CreateEnemyBufferByType(Type::Zombie, 2);
        DataCenter::Conf().LoadEnemySpawnInfo(R"(<SpawnInfos>
  <SpawnPoint PosX="0" PosY="0" PosZ="5" triggerDistance="-1" frequency="0.05" spawnOneTime="1" storyPoint="0"
              openDoor="0">
    <SpawnWave waitSpawnTime="0">
      <SpawnInfo enemyType="0" count="1" eliteType="0" isBoss="0"/>
      <SpawnPosition PosX="0" PosY="0" PosZ="8" triggerDistance="0"/>
    </SpawnWave>
  </SpawnPoint>
</SpawnInfos>)");
        StepToGame();
    }
    static bool Shown(const char* name) {
        engine::SceneObject* o = engine::SceneObject::Find(name);
        return o && o->ActiveSelf();
    }
};

}  // namespace

TEST_F(SceneRoom, ADoorPointThatClosesItsRoomInTimeArmsTheDoorAndDropsAChest) {
    auto* doorTrigger = engine::SceneObject::Find("DoorTrigger")->GetComponent<TriggerEvent>();
    auto* door = engine::SceneObject::Find("Door")->GetComponent<SliderDoor>();
    EXPECT_FALSE(doorTrigger->Enable());
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<UtilUIBattleDropboxManager>().size(), 0u);  // hidden
    world.Step(0.1f, 2);  // the point wakes and triggers; the room's window opens and its count-down shows
    EXPECT_EQ(EnemySpawnManager::Instance()->iMaxRound, 1);
    ASSERT_NE(UtilUIBattleDropboxManager::Instance(), nullptr);
    EXPECT_TRUE(UtilUIBattleDropboxManager::Instance()->GetObject().ActiveSelf());
    world.Step(0.1f, 1);
    EXPECT_EQ(UtilUIBattleDropboxManager::Instance()->m_text, "01:00");
    ASSERT_EQ(battle->GetComputerList().size(), 1u);
    auto* zombie = dynamic_cast<Enemy*>(battle->GetComputerList().front());
    ASSERT_NE(zombie, nullptr);
    EXPECT_NEAR(zombie->GetTransform()->Position().z, 8.0f, 1.0f);  // at its marker, setting off
    world.Step(0.1f, 50);
    zombie->OnDeathOver();
    world.Step(0.1f, 1);  // the kill is seen: the point finishes inside the minute
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<ChestInfo>().size(), 1u);
    EXPECT_FALSE(UtilUIBattleDropboxManager::Instance()->GetObject().ActiveSelf());
    EXPECT_TRUE(doorTrigger->Enable());
    EXPECT_EQ(door->m_phase, SliderDoor::Phase::Opening);
    EXPECT_NE(battle->GameState(), State::Game);  // the level's only point: the battle is won
    EXPECT_FALSE(Shown("LockedDoor"));
    EXPECT_TRUE(Shown("UnlockedDoor"));
}

TEST_F(Rooms, AChestDropsWithExactlyNoTimeLeftButNotAfter) {
    struct Case {
        float secondsLeft;
        bool chest;
    };
    world.Step(0.25f, 240);  // a minute into the battle, so that a window can have opened
    for (Case c : {Case{0.0f, true}, Case{-0.5f, false}}) {
        const int before = Chests();
        const auto now = static_cast<float>(engine::Clock::Time());
        manager->startThisRoundTime = now - (60.0f - c.secondsLeft);
        ASSERT_EQ(manager->CountDownAboutDropRewardBox(), c.secondsLeft);
        engine::Random::Script({2.0, 0.0, 0.0});
        manager->CheckDropRewardBox();
        EXPECT_EQ(Chests() - before, c.chest ? 1 : 0) << c.secondsLeft;
    }
}

TEST_F(Rooms, TwoDoorPointsInOneWindowDropOneChest) {
    // Both trigger in the same frame: the second finds the first's window running and opens none.
    EnemySpawnPointMain* first = DoorPoint();
    engine::SceneObject* secondDoor = engine::SceneObject::Create("SecondDoor");
    secondDoor->AddComponent<TriggerEvent>()->enable = false;
    EnemySpawnPointMain* second = MainPoint({{1, true}});
    second->openDoor = secondDoor;
    Frame();
    ASSERT_EQ(manager->iMaxRound, 2);
    first->KillEnemy(0);
    Frame();  // in time: the window's chest
    EXPECT_EQ(Chests(), 1);
    second->KillEnemy(0);
    Frame();  // no window of its own, however young the battle
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(manager->enterRoundTimes, 2);
    EXPECT_TRUE(secondDoor->GetComponent<TriggerEvent>()->Enable());
}
