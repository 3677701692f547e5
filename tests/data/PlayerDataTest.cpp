// One hero's derived stats from the hero, weapon and equipment tables, and the small team and server
// records.
#include <memory>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataTestSupport.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "data/UserData.h"

using engine::Log;
using namespace VornQel;
using Slot = Defined::EQUIP_TYPE;

namespace {

// Hero 3: hp 100, equipment share 0.5, the shotgun; helmet 10 (15 hp at level 0, +10 %), vest 11 (5 and
// 8 hp at levels 0 and 1, +20 %).
class PlayerDataTest : public qeltest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        DataConf& conf = DataCenter::Conf();
        conf.LoadWeaponData(qeltest::ReadFixture("data/Weapons.xml"));
        conf.LoadHeroData(qeltest::ReadFixture("data/StatHeroes.xml"));
        conf.LoadEquipData(qeltest::ReadFixture("data/StatEquips.xml"));
    }

    // A shotgun of 2 stars at level 15 of cap 20: phase 1's right bound 40 plus 4 increments of 2.
    static PlayerData Hero(int heroIndex) {
        PlayerData hero;
        hero.heroIndex = heroIndex;
        hero.weaponStar = 2;
        hero.weaponMaxLevel = 20;
        hero.weaponLevel = 15;
        return hero;
    }
};

}  // namespace

TEST_F(PlayerDataTest, HitPointsRoundTheEquipmentShareUpBeforeTheHeroIsAdded) {
    struct Case {
        const char* what;
        PlayerData::EquipPairs pairs;
        int hp;
    };
    const Case cases[] = {
        {"no equipment", {}, 100},
        // ceil(1.1 * (100 + ceil(7.5))) = ceil(1.1 * 108)
        {"the helmet at level 0", {{10, 0}}, 119},
        {"a level past the hit-point list", {{10, 1}}, 100},
        {"a negative level", {{11, -1}}, 100},
        // ceil(1.3 * (100 + ceil(11.5))) = ceil(145.6)
        {"helmet and vest", {{10, 0}, {11, 1}}, 146},
        {"an equipment index not in the table", {{99, 0}}, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerData::CalacHp(3, c.pairs), c.hp) << c.what;
}

TEST_F(PlayerDataTest, HeroWithoutEquipmentHasItsOwnValuesAndItsWeaponsDamage) {
    const PlayerData hero = Hero(3);
    EXPECT_EQ(hero.Hp(), 100);
    EXPECT_EQ(hero.Defense(), 0.0f);
    EXPECT_EQ(hero.Damage(), 48.0f);
    EXPECT_EQ(hero.Hit(), 80);
    EXPECT_EQ(hero.CritRate(), 10);
    EXPECT_EQ(hero.Dodge(), 5);
    EXPECT_EQ(hero.Speed(), 4.0f);
}

TEST_F(PlayerDataTest, WornEquipmentAddsItsBonusesAndOnlyHitPointsDependOnTheLevel) {
    PlayerData hero = Hero(3);
    hero.equips.Set(Slot::Head, {10, 1});  // past the helmet's hit-point list
    hero.equips.Set(Slot::Body, {11, 1});
    hero.equips.Set(Slot::Acc, {});  // nothing worn
    EXPECT_EQ(PlayerData::EquipDataDictToList(hero.equips), (PlayerData::EquipPairs{{10, 1}, {11, 1}}));

    // ceil(1.2 * (100 + ceil(4)))
    EXPECT_EQ(hero.Hp(), 125);
    EXPECT_FLOAT_EQ(hero.Defense(), 4.0f);
    EXPECT_FLOAT_EQ(hero.Damage(), 48.0f * 1.3f);
    EXPECT_EQ(hero.Hit(), 84);
    EXPECT_EQ(hero.CritRate(), 12);
    EXPECT_EQ(hero.Dodge(), 10);
    EXPECT_FLOAT_EQ(hero.Speed(), 4.8f);
    // The previews take the same numbers without a hero.
    EXPECT_EQ(PlayerData::CalacHp(3, hero.equips), hero.Hp());
    EXPECT_EQ(PlayerData::CalacDamage(3, 15, 2, 20, PlayerData::EquipPairs{{10, 0}, {11, 1}}), hero.Damage());
}

TEST_F(PlayerDataTest, MissingRecordsContributeNothing) {
    // Hero 4's weapon is in no table; hero 42 is in no table at all.
    EXPECT_EQ(Hero(4).Damage(), 0.0f);
    EXPECT_TRUE(Log::Contains("Have no this type weapon : "));
    PlayerData stranger = Hero(42);
    stranger.equips.Set(Slot::Head, {10, 0});
    EXPECT_EQ(stranger.Hp(), 0);
    EXPECT_EQ(stranger.Damage(), 0.0f);
    EXPECT_EQ(stranger.Hit(), 3);
    EXPECT_TRUE(Log::Contains("Have no this hero : 42"));
    // Stars beyond the weapon's three phases.
    EXPECT_EQ(PlayerData::CalacDamage(3, 1, 9, 10, PlayerData::EquipPairs{}), 0.0f);
}

TEST(TeamRecords, TeamCombatSumsTheHeroesOnTheSites) {
    TeamData team;
    for (int site : {0, 3}) {
        team.teamSitesData[static_cast<std::size_t>(site)].playerData = std::make_shared<PlayerData>();
        team.teamSitesData[static_cast<std::size_t>(site)].playerData->Combat(100 + site);
    }
    EXPECT_EQ(team.GetTeamCombat(), 203);
    EXPECT_EQ(TeamData().GetTeamCombat(), 0);
}

TEST(ServerRecords, SenderAndUnlockKindsComeFromTheirExactTexts) {
    EXPECT_EQ(ChatData::GetUserType("gm"), ChatData::EUSERTYPE::E_GM);
    EXPECT_EQ(ChatData::GetUserType("system"), ChatData::EUSERTYPE::E_SystemInfo);
    EXPECT_EQ(ChatData::GetUserType("GM"), ChatData::EUSERTYPE::E_NormalUser);
    using Unlock = NewUnlockData::E_NewUnlockType;
    EXPECT_EQ(NewUnlockData::GetTypeByString("unlockHero"), Unlock::E_Hero);
    EXPECT_EQ(NewUnlockData::GetTypeByString("unlockEquipment"), Unlock::E_Equipment);
    EXPECT_EQ(NewUnlockData::GetTypeByString("unlockGeniusButton"), Unlock::E_Genius);
    EXPECT_EQ(NewUnlockData::GetTypeByString("unlockEvolutionButton"), Unlock::E_Evolution);
    EXPECT_EQ(NewUnlockData::GetTypeByString("unlockhero"), Unlock::E_None);
}
