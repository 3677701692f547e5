// The world map, the levels of a world node, the level of the next battle and the encounter teams.
#include <memory>
#include <string>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/DataTestSupport.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"
#include "data/UserData.h"
#include "engine/core/Resources.h"

using engine::Log;
using qeltest::DataFixture;
using qeltest::Replaced;
using namespace VornQel;
using LevelMode = Defined::LevelMode;
using TT = TeamSpecialAttribute::TeamAttributeType;

namespace {

// The data holder reads the device id from the settings store: keep it in a private folder.
class GameLevelTest : public qeltest::DataFolderTest {
protected:
    // The base set-up has to run before the root is set, so that the asset root is put on top of a
    // finished base. With the root on the source tree's assets, the loads "FromDisk" read the
    // shipped documents.
    void SetUp() override {
        DataFolderTest::SetUp();
        engine::Resources::SetRoot(std::string(QEL_SOURCE_DIR) + "/assets");
    }
    // Undoes SetUp in reverse order: the resource state goes first, then what the base class
    // prepared.
    void TearDown() override {
        engine::Resources::Reset();
        DataFolderTest::TearDown();
    }

    // gtest builds a new fixture object for each test, so every test starts with a new table. The
    // user, state and save data are reached through static DataCenter calls and do not belong to
    // this member.
    DataConf conf;
};

}  // namespace

TEST_F(GameLevelTest, TheBuiltInWorldMapAndLevelDocumentsLoad) {
    conf.LoadGameLevelNodeDataFromDisk();
    auto nodes = conf.GetGameLevelNodeList();
    // ASSERT, not EXPECT: the lines below index nodes[0] and nodes[1], which would read out of
    // range in a shorter list.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->index, 0);
    EXPECT_EQ(nodes[0]->gameLevelID, "GameLevel_001");
    EXPECT_EQ(nodes[0]->texIcon, "map_stage_01");
    EXPECT_EQ(nodes[0]->iconName, "icon_stage_01");
    EXPECT_FLOAT_EQ(nodes[1]->mapNodePos.x, 180.0f);
    EXPECT_FLOAT_EQ(nodes[1]->mapNodePos.y, -60.0f);
    nodes.clear();  // a copy: the table keeps its nodes
    EXPECT_EQ(conf.GetGameLevelNodeList().size(), 2u);

    // Every node's levels load; the arena selects entry 18 of any mode, and each encounter level's
    // team exists.
    for (const auto& node : conf.GetGameLevelNodeList()) {
        // The lists returned below belong to the node loaded last, so the load has to come before
        // the loop over the modes.
        conf.LoadSelectGameLevelDataFromDisk(node->gameLevelID);
        for (LevelMode mode : {LevelMode::Normal, LevelMode::Hard, LevelMode::Hell}) {
            // The result can be null, as it is for a mode without a list, so it is checked before
            // the size is read.
            auto levels = conf.GetCurrentGameLevelList(mode);
            ASSERT_TRUE(levels) << node->gameLevelID;
            // Index 18 needs at least 19 entries; with exactly 18 the next line would read past
            // the end.
            ASSERT_GT(levels->size(), 18u);
            EXPECT_EQ((*levels)[18]->id, "PVPMAP");
            for (const auto& level : *levels) {
                // In the shipped documents a level's own mode agrees with the list it sits in. The
                // reader does not enforce this: the fixture of the next test has a Hell level in
                // the Normal list.
                EXPECT_EQ(level->mode, mode);
                if (!level->isEncounter()) continue;
                // The reference form of dynamic_cast throws std::bad_cast when the level has
                // another class, so a level that calls itself an encounter without being one fails
                // the test here.
                const auto& encounter = dynamic_cast<const DataConf::GameLevelEncounterModeData&>(*level);
                // A team that cannot be loaded leaves the old target in place. Without this reset,
                // the target of the previous encounter would satisfy the check two lines down.
                DataCenter::User().PVP_SelectTarget(nullptr);
                conf.LoadEncounterEnemyTeam(encounter.enenyTeamID);
                EXPECT_TRUE(DataCenter::User().PVP_SelectTarget()) << encounter.enenyTeamID;
            }
        }
    }
    EXPECT_FALSE(Log::Contains(Log::Level::Error, ""));
}

TEST_F(GameLevelTest, LevelDocumentRules) {
    conf.LoadSelectGameLevelData(DataFixture("GameLevels.xml"));
    auto normal = conf.GetCurrentGameLevelList(LevelMode::Normal);
    ASSERT_TRUE(normal);
    ASSERT_EQ(normal->size(), 3u);
    // These references name the records behind the list's pointers, not the list's elements. They
    // therefore survive normal->clear() below, because the table still holds the same records.
    const DataConf::GameLevelData& first = *(*normal)[0];
    const DataConf::GameLevelData& boss = *(*normal)[1];
    const DataConf::GameLevelData& ambush = *(*normal)[2];

    // The conditions are evaluated while the array is built, not in the loop. An entry that reads
    // through an optional pointer, such as dialogStart, must test it first and rely on && to stop.
    struct Case {
        const char* what;
        bool holds;
    };
    // The third level shows two sources side by side: it sits in the Normal list and takes that
    // mode's music, BGM_Normal, while its own mode field reads Hell.
    const Case cases[] = {
        {"no depth reads -1", first.depth == -1},
        {"an empty depth reads -1", boss.depth == -1},
        {"a depth is read", ambush.depth == 4},
        {"the mode's bgm, not the level's", first.sBGM == "BGM_Normal" && ambush.sBGM == "BGM_Normal"},
        {"the level's own mode", ambush.mode == LevelMode::Hell},
        {"the map key is the enclosing mode", conf.GetCurrentGameLevelList(LevelMode::Hard)->size() == 1},
        {"fields",
         first.id == "Level_A1" && first.level == 3 && first.title == "First" && first.mapNodePos.y == 20.5f},
        {"a dialogue in order", first.dialogStart && first.dialogStart->size() == 2 &&
                                    (*first.dialogStart)[0].playerID == 2 &&
                                    (*first.dialogStart)[1].dialog == "Radio noise."},
        {"no DialogEnd: no list", !first.dialogEnd},
        {"an empty DialogEnd: an empty list", boss.dialogEnd && boss.dialogEnd->empty()},
        {"boss level", boss.isBossLevel() && !boss.isEncounter()},
        {"encounter level", ambush.isEncounter() && !ambush.isBossLevel()},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.what;
    // The pointer form yields null for another class, which lets the ASSERT stop the test before
    // the team id is read.
    const auto* encounter = dynamic_cast<const DataConf::GameLevelEncounterModeData*>(&ambush);
    ASSERT_TRUE(encounter);
    EXPECT_EQ(encounter->enenyTeamID, "Team_A");

    // The list is a copy of the stored records.
    normal->clear();
    EXPECT_EQ(conf.GetCurrentGameLevelList(LevelMode::Normal)->size(), 3u);
    // Equal addresses show that the copy is shallow: clearing the returned list does not touch the
    // table, but a caller that could change a record would change the table's own.
    EXPECT_EQ((*conf.GetCurrentGameLevelList(LevelMode::Normal))[0].get(), &first);

    // The level whose own mode is Hell creates no Hell list. An absent mode gives null plus an
    // error line, not an empty list.
    EXPECT_FALSE(conf.GetCurrentGameLevelList(LevelMode::Hell));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "GetCurrentGameLevelList!! -- levelMode : Hell"));

    // A repeated mode fails where its list would be added; the levels of the first one stay.
    const std::string doc = DataFixture("GameLevels.xml");
    EXPECT_THROW(conf.LoadSelectGameLevelData(Replaced(doc, "mode=\"1\" bgm", "mode=\"0\" bgm")),
                 TableLoadError);
    // The Normal list keeps its 3 levels; merging the renamed mode, which holds 1, would have made
    // 4.
    EXPECT_EQ(conf.GetCurrentGameLevelList(LevelMode::Normal)->size(), 3u);
    // An empty depth reads as -1, but an empty level number is refused: only the depth has a
    // default for empty text.
    EXPECT_THROW(conf.LoadSelectGameLevelData(Replaced(doc, "level=\"13\"", "level=\"\"")), TableLoadError);
    EXPECT_THROW(conf.LoadSelectGameLevelData(Replaced(doc, "depth=\"4\"", "depth=\"deep\"")),
                 TableLoadError);
}

TEST_F(GameLevelTest, SelectingTheTutorialAndOtherLevels) {
    // The tutorial level needs no level document.
    conf.SetCurrentGameLevel(LevelMode::Normal, -1);
    // An accepted selection writes this line as Info. A refused one writes the same wording as
    // Error, so only the log level tells the two apart.
    EXPECT_TRUE(Log::Contains(Log::Level::Info,
                              "----SetCurrentSelectGameLevel!! selectIndex : -1  levelMode : Normal"));
    EXPECT_EQ(DataCenter::State().selectAreaNode(), -1);
    const auto tutorial = conf.GetCurrentGameLevelData();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->level, 1);
    EXPECT_EQ(tutorial->depth, -1);
    EXPECT_EQ(tutorial->name, "");
    EXPECT_EQ(tutorial->sBGM, "BGM_Channel");
    EXPECT_EQ(tutorial->battleMode, Defined::BattleMode::Normal);
    // Selecting a level also fills the drop data of the save object, so the rewards are in place
    // before any battle code asks for them.
    const auto drop = DataCenter::Save().selectLevelDropData();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->money, 1000);
    EXPECT_EQ(drop->exp, 0);
    EXPECT_EQ(drop->extraCrystal, 50);

    conf.LoadSelectGameLevelData(DataFixture("GameLevels.xml"));
    conf.SetCurrentGameLevel(LevelMode::Normal, 2);
    // Compares the pointers: the current level is the stored record itself, not a copy of it.
    EXPECT_EQ(conf.GetCurrentGameLevelData(), (*conf.GetCurrentGameLevelList(LevelMode::Normal))[2]);
    EXPECT_EQ(DataCenter::State().selectAreaNode(), 2);
    const auto selected = conf.GetCurrentGameLevelData();

    // An index that selects nothing: an error line, the state takes mode and index, the level stays.
    struct Case {
        LevelMode mode;
        int index;
        const char* line;
    };
    // Three different ways to miss. Normal has 3 levels, so 3 is one past the end; -2 is negative
    // but not the tutorial's -1; Hell has no list, so even 0 finds nothing.
    const Case cases[] = {
        {LevelMode::Normal, 3, "----SetCurrentSelectGameLevel!! selectIndex : 3  levelMode : Normal"},
        {LevelMode::Hard, -2, "----SetCurrentSelectGameLevel!! selectIndex : -2  levelMode : Hard"},
        {LevelMode::Hell, 0, "----SetCurrentSelectGameLevel!! selectIndex : 0  levelMode : Hell"},
    };
    for (const Case& c : cases) {
        conf.SetCurrentGameLevel(c.mode, c.index);
        EXPECT_TRUE(Log::Contains(Log::Level::Error, c.line)) << c.line;
        // State and level can disagree after a refused selection. After the last case the state
        // says Hell and 0, while the current level is still entry 2 of the Normal list.
        EXPECT_EQ(DataCenter::State().selectLevelMode(), c.mode);
        EXPECT_EQ(DataCenter::State().selectAreaNode(), c.index);
        EXPECT_EQ(conf.GetCurrentGameLevelData(), selected);
    }
}

TEST_F(GameLevelTest, LoadingANodeKeepsOrClearsTheSelection) {
    // Both ids carry the same text, so any difference seen below comes from the id alone and not
    // from the content.
    engine::Resources::Register("Configs/GameLevel/Level_A1", DataFixture("GameLevels.xml"));
    engine::Resources::Register("Configs/GameLevel/Other", DataFixture("GameLevels.xml"));
    conf.LoadSelectGameLevelDataFromDisk("Level_A1");
    conf.SetCurrentGameLevel(LevelMode::Hard, 0);
    const auto selected = conf.GetCurrentGameLevelData();
    // Copies the list itself, so the old records stay alive through a reload. A new record can
    // then never take an old one's address, which keeps the pointer comparisons below meaningful.
    const auto levels = *conf.GetCurrentGameLevelList(LevelMode::Normal);

    // The selected level's own id: nothing is loaded.
    conf.LoadSelectGameLevelDataFromDisk("Level_A1");
    EXPECT_EQ(conf.GetCurrentGameLevelData(), selected);
    EXPECT_EQ((*conf.GetCurrentGameLevelList(LevelMode::Normal))[0], levels[0]);

    // A document that is missing (or a path that is refused) changes nothing.
    for (const char* id : {"GameLevel_404", "../Secrets"}) {
        // Without this, the error line of the first id would also satisfy the check for the
        // second.
        Log::ClearCaptured();
        conf.LoadSelectGameLevelDataFromDisk(id);
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "is missing")) << id;
        EXPECT_EQ(conf.GetCurrentGameLevelData(), selected);
        EXPECT_EQ((*conf.GetCurrentGameLevelList(LevelMode::Normal))[0], levels[0]);
    }

    // Any other id reloads and clears the selection, even for the same levels.
    conf.LoadSelectGameLevelDataFromDisk("Other");
    // After a load under another id the current level is null until SetCurrentGameLevel is called
    // again.
    EXPECT_FALSE(conf.GetCurrentGameLevelData());
    EXPECT_NE((*conf.GetCurrentGameLevelList(LevelMode::Normal))[0], levels[0]);

    // A missing world map leaves the nodes.
    conf.LoadGameLevelNodeDataFromDisk();
    // The root is moved only after a good load, so there are two nodes that the failing load could
    // lose.
    engine::Resources::SetRoot(qeltest::FixturePath("data/none"));
    conf.LoadGameLevelNodeDataFromDisk();
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Configs/GameLevel/SelectGameLevel is missing"));
    EXPECT_EQ(conf.GetGameLevelNodeList().size(), 2u);
}

TEST_F(GameLevelTest, AnEncounterTeamBecomesAFreshArenaTarget) {
    // The opponent picked last, an entry of the arena list, keeps its own team.
    auto previous = std::make_shared<PVP_Target>();
    // The old team gets content the encounter document does not have, a player on site 4 and the
    // Stun talent, so anything carried over into the new team would show.
    previous->team = std::make_shared<TeamData>();
    previous->team->teamSitesData[4].playerData = std::make_shared<PlayerData>();
    previous->team->talents.Set(TT::Stun, 9);
    DataCenter::User().PVP_TargetList.push_back(previous);
    DataCenter::User().PVP_SelectTarget(previous);

    conf.LoadEncounterEnemyTeam("EncounterTeam_001");
    const auto target = DataCenter::User().PVP_SelectTarget();
    ASSERT_TRUE(target);
    // A new target object is required: writing into the selected one would overwrite the opponent
    // that the arena list still shares.
    ASSERT_NE(target, previous);
    ASSERT_TRUE(target->team);
    const TeamData& team = *target->team;
    EXPECT_EQ(team.teamLevel, 5);
    ASSERT_EQ(team.talents.Size(), 2u);
    EXPECT_EQ(team.talents.At(TT::Reinforcement), 1);
    EXPECT_EQ(team.talents.At(TT::Mania), 2);
    EXPECT_FALSE(team.talents.Contains(TT::Stun));
    EXPECT_EQ(team.evolves.At(TeamSpecialAttribute::TeamAttributeEvolveType::Weak), 1);
    // Three heroes fill sites 0 to 2.
    const auto& leader = team.teamSitesData[0].playerData;
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->heroIndex, 1);
    EXPECT_EQ(leader->weaponLevel, 5);
    EXPECT_EQ(leader->skillLevel, 2);
    EXPECT_EQ(leader->siteNum, 0);
    EXPECT_EQ(leader->equips.At(Defined::EQUIP_TYPE::Head).currEquipIndex, 100);
    EXPECT_EQ(leader->equips.At(Defined::EQUIP_TYPE::Body).currEquipLevel, 1);
    EXPECT_EQ(leader->equips.At(Defined::EQUIP_TYPE::Acc).currEquipIndex, -1);
    EXPECT_EQ(team.teamSitesData[2].playerData->heroIndex, 9);
    // The table has five sites and this team three heroes, so the last two players stay null. Code
    // that walks the sites has to test playerData.
    EXPECT_FALSE(team.teamSitesData[3].playerData);
    EXPECT_FALSE(team.teamSitesData[4].playerData);
    EXPECT_EQ(previous->team->talents.At(TT::Stun), 9);
    EXPECT_TRUE(previous->team->teamSitesData[4].playerData);

    // Optional parts may be absent; heroes beyond the fifth site are left out with an error.
    const std::string hero =
        "<Hero heroIndex=\"3\" weaponLevel=\"1\" skillLevel=\"1\" siteNum=\"0\" equipHelmetIndex=\"-1\" "
        "equipHelmetLevel=\"0\" equipArmorIndex=\"-1\" equipArmorLevel=\"0\" equipOrnamentIndex=\"-1\" "
        "equipOrnamentLevel=\"0\"/>";
    std::string six;
    for (int i = 0; i < 6; ++i) six += hero;
    // This document has neither talents nor evolves, which is accepted and leaves the talents
    // empty.
    engine::Resources::Register("Configs/GameLevel/EncounterEnemyTeam/Six",
                                "<Team teamLevel=\"2\"><Heroes>" + six + "</Heroes></Team>");
    conf.LoadEncounterEnemyTeam("Six");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "6 heroes for 5 sites"));
    const auto sixTarget = DataCenter::User().PVP_SelectTarget();
    // All six heroes say siteNum 0, yet all five sites are filled: heroes are placed by their
    // order in the document, not by that attribute. The sixth is dropped, without an exception.
    for (const TeamSiteData& site : sixTarget->team->teamSitesData) EXPECT_TRUE(site.playerData);
    EXPECT_TRUE(sixTarget->team->talents.Empty());

    // A missing document, a bad number or a repeated talent leave the target as it was.
    const std::string doc =
        engine::Resources::LoadText("Configs/GameLevel/EncounterEnemyTeam/EncounterTeam_001").value_or("");
    engine::Resources::Register("Configs/GameLevel/EncounterEnemyTeam/BadLevel",
                                Replaced(doc, "weaponLevel=\"4\"", "weaponLevel=\"four\""));
    // The changed index gives two talents the same kind, which the load refuses instead of letting
    // the later one win.
    engine::Resources::Register("Configs/GameLevel/EncounterEnemyTeam/Twice",
                                Replaced(doc, "index=\"7\"", "index=\"0\""));
    // Failures take two routes: a missing document is logged and the call returns, while a
    // document with bad content throws to the caller.
    conf.LoadEncounterEnemyTeam("Missing");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "EncounterEnemyTeam/Missing is missing"));
    EXPECT_THROW(conf.LoadEncounterEnemyTeam("BadLevel"), TableLoadError);
    EXPECT_THROW(conf.LoadEncounterEnemyTeam("Twice"), TableLoadError);
    // The target is still the one from "Six" after all three failures, so a new target is selected
    // only once its document has been read completely.
    EXPECT_EQ(DataCenter::User().PVP_SelectTarget(), sixTarget);
}
