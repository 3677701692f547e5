// Every level the level documents name ships its scene: each loads and starts without a warning, a boss
// level brings its bosses, an encounter level its built-in team as the arena target and no spawn plan,
// and the levels between them bring in every enemy kind (the golden goblin comes with the level's drop).
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/EnemySpawnPoint.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/GameProgressData.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fixtures/LevelBattle.h"

using namespace VornQel;
using Kind = Enemy::EnemyType;

namespace {

constexpr std::uint32_t kSeed = 20261230u;

struct Level {
    int node, index;
    std::string id;
    Defined::BattleMode mode;
};

// The levels of both nodes in Normal mode as the documents list them, the arena's record left out.
std::vector<Level> DocumentedLevels() {
    std::vector<Level> levels;
    DataConf& conf = DataCenter::Conf();
    const auto nodes = conf.m_gameLevelNodes;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        conf.LoadSelectGameLevelDataFromDisk(nodes[n]->gameLevelID);
        const auto list = conf.GetCurrentGameLevelList(Defined::LevelMode::Normal);
        if (!list) continue;
        for (const auto& level : *list)
            if (level->id != "PVPMAP")
                levels.push_back({static_cast<int>(n), level->index, level->id, level->battleMode});
    }
    return levels;
}

// The main points of the running battle's chain, as the spawn information left them.
std::vector<EnemySpawnPointMain*> MainPoints() {
    engine::SceneObject* root = engine::SceneObject::Find("EnemySpawnPoint");
    return root ? root->GetComponentsInChildren<EnemySpawnPointMain>() : std::vector<EnemySpawnPointMain*>{};
}

class LevelScenes : public ::testing::Test {
protected:
    LevelScenes() { engine::Log::StartCapture(); }
    ~LevelScenes() override { engine::Log::StopCapture(); }

    // Loads each level of the node and checks it; adds the kinds its spawn plans bring in to met.
    void CheckLevels(int node, std::set<Kind>& met) {
        const std::vector<Level> levels = DocumentedLevels();
        // A player who has reached both nodes: the battle asks for the level's stars.
        std::vector<std::shared_ptr<GameProgressData>> progress;
        for (int n = 0; n < 2; ++n) {
            auto entry = std::make_shared<GameProgressData>();
            entry->levelProgress = {18, 0, 0};
            entry->levelStars.Set(Defined::LevelMode::Normal, std::vector<std::uint16_t>(18, 0));
            progress.push_back(entry);
        }
        DataCenter::Save().SetWorldNodeProgress(std::move(progress));
        int checked = 0;
        for (const Level& level : levels) {
            if (level.node != node) continue;
            SCOPED_TRACE(level.id);
            ++checked;
            engine::Log::ClearCaptured();
            ASSERT_TRUE(battle.Start({}, kSeed, level.index, node));
            EXPECT_EQ(battle.LevelId(), level.id);
            for (const engine::Log::Line& line : engine::Log::Captured())
                EXPECT_EQ(line.level, engine::Log::Level::Info) << line.text;
            const auto points = MainPoints();
            if (level.mode == Defined::BattleMode::Encounter) {
                // Fought as an arena battle against the level's team, and nothing else comes in.
                EXPECT_TRUE(DataCenter::State().isEncounterLevel());
                EXPECT_TRUE(DataCenter::State().isPVPMode());
                const auto& target = DataCenter::User().PVP_SelectTarget();
                ASSERT_TRUE(target && target->team);
                EXPECT_TRUE(target->team->teamSitesData[0].playerData) << "the team has a leader";
                EXPECT_TRUE(points.empty());
            } else {
                EXPECT_FALSE(DataCenter::State().isPVPMode());
                ASSERT_FALSE(points.empty()) << "the spawn plan replaced the chain";
                int bosses = 0, enemies = 0;
                bool door = false;
                for (const EnemySpawnPointMain* point : points) {
                    door = door || point->openDoor.Get() != nullptr;
                    for (const SpawnEnemyWave& wave : point->spawnWaves)
                        for (const auto& info : wave.m_spawnInfos) {
                            EXPECT_GT(info.count, 0);
                            met.insert(info.type);
                            enemies += info.count;
                            if (info.isBoss) ++bosses;
                        }
                }
                EXPECT_TRUE(door) << "a story step opens the door";
                EXPECT_GT(enemies, 4);
                EXPECT_LT(enemies, 40) << "moderate counts";
                if (level.mode == Defined::BattleMode::Boss) {
                    EXPECT_GE(bosses, 1);
                }
            }
            battle.Leave();
        }
        EXPECT_EQ(checked, 18);
    }

    engine::testing::World world;
    qeltest::LevelBattle battle{world};
};

}  // namespace

// Each node's levels: its 18 scenes (the arena's record is the arena's), the boss levels every sixth.
TEST_F(LevelScenes, EveryLevelOfDowntownLoadsWithItsSpawnPlan) {
    std::set<Kind> met;
    CheckLevels(0, met);
    EXPECT_GE(met.size(), 20u);
}

TEST_F(LevelScenes, EveryLevelOfHarbourLoadsWithItsSpawnPlan) {
    std::set<Kind> met;
    CheckLevels(1, met);
    EXPECT_GE(met.size(), 20u);
}

TEST_F(LevelScenes, TheDocumentsNameEncounterAndBossLevelsAndTheirSpawnPlansEveryEnemyKind) {
    const std::vector<Level> levels = DocumentedLevels();
    ASSERT_EQ(levels.size(), 36u);
    std::map<Defined::BattleMode, int> modes;
    for (const Level& level : levels) ++modes[level.mode];
    EXPECT_EQ(modes[Defined::BattleMode::Encounter], 2);
    EXPECT_EQ(modes[Defined::BattleMode::Boss], 6);
    // The kinds of every spawn plan, read as text (the scenes need not load for this).
    std::set<Kind> met{Kind::GoldenGoblin};  // it comes with a level's drop, not with a plan
    for (const Level& level : levels) {
        if (level.mode == Defined::BattleMode::Encounter) continue;
        SCOPED_TRACE(level.id);
        const auto text = engine::Resources::LoadText("Configs/SpwanInfos/" + level.id + "_si.xml");
        pugi::xml_document doc;
        ASSERT_TRUE(text && doc.load_string(text->c_str()));
        for (const pugi::xpath_node info : doc.select_nodes("//SpawnInfo"))
            met.insert(static_cast<Kind>(info.node().attribute("enemyType").as_int(-1)));
    }
    EXPECT_EQ(met.size(), 32u);
    EXPECT_EQ(*met.rbegin(), Kind::Shepard);
}
