// The enemy, hero, item and equipment tables.
#include <functional>
#include <memory>

#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/Player.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using engine::Log;
using qeltest::DataFixture;
using qeltest::Replaced;
using VornQel::DataConf;
using VornQel::Defined;
using VornQel::Enemy;
using VornQel::Player;
using VornQel::TableLoadError;
using EnemyType = Enemy::EnemyType;

namespace {

// Loads enemy, hero, item and equipment tables from XML text into a DataConf and looks their
// records up. A bad document makes the load throw TableLoadError, while a lookup that misses
// answers null and logs an Info line. Most bad documents are a good fixture with one piece
// replaced, which ties the failure to that piece. Rows are added as they are read, so a failed
// load can leave a partial table. Enemy loading also writes class-wide tuning values, which
// outlive the DataConf and are put back in TearDown.
class DataConfEnemyTest : public qeltest::TableTest {
protected:
    void TearDown() override {
        // The tuning values are class-wide; later tests expect the defaults.
        Defined::s_statics.ENEMY_ELITE_HP_Multiple = 5.0f;
        Defined::s_statics.ENEMY_Boss_HP_Multiple = 10.0f;
        DataConf::s_statics.enemySkillCdTime = {};
        DataConf::s_statics.enemyRandomSkillInterval = 0;
        DataConf::s_statics.enemyRandomSkillOdds = 0;
        TableTest::TearDown();
    }

    // Each test gets a new fixture object and with it an empty DataConf, so rows never pass from
    // one test to the next.
    DataConf conf;
};

}  // namespace

TEST_F(DataConfEnemyTest, EnemyTableReadsRowsSkillsAndTuningValues) {
    conf.LoadEnemyData(DataFixture("Enemies.xml"));
    EXPECT_FLOAT_EQ(Defined::s_statics.ENEMY_ELITE_HP_Multiple, 4.0f);
    EXPECT_FLOAT_EQ(Defined::s_statics.ENEMY_Boss_HP_Multiple, 12.0f);
    // A range is written as two numbers with a dash, such as "5-8", and is split into its left and
    // right end.
    EXPECT_FLOAT_EQ(DataConf::s_statics.enemySkillCdTime.left, 5.0f);
    EXPECT_FLOAT_EQ(DataConf::s_statics.enemySkillCdTime.right, 8.0f);
    EXPECT_EQ(DataConf::s_statics.enemyRandomSkillInterval, 3);
    EXPECT_FLOAT_EQ(DataConf::s_statics.enemyRandomSkillOdds, 25.5f);

    auto zombie = conf.GetEnemyDataByType(EnemyType::Zombie);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->modelFileName, "Zombie");
    EXPECT_FLOAT_EQ(zombie->damage.right, 12.0f);
    EXPECT_FLOAT_EQ(zombie->attackPrequence, 1.2f);
    EXPECT_EQ(zombie->dropData.eruptProbability, 10);
    EXPECT_FLOAT_EQ(zombie->dropData.increase, 0.1f);
    EXPECT_EQ(zombie->dropData.crystal, 0);
    // The list is optional, so its presence is asserted before its size and entries are read.
    ASSERT_TRUE(zombie->skillInfos);
    ASSERT_EQ(zombie->skillInfos->size(), 2u);
    EXPECT_EQ((*zombie->skillInfos)[1].type, VornQel::Character::SkillType::Grab);
    EXPECT_EQ((*zombie->skillInfos)[1].animProcess, "Gnaw");
    EXPECT_FLOAT_EQ((*zombie->skillInfos)[0].repelDis, 2.0f);

    // No Skills element: absent; an empty one: an empty list.
    EXPECT_FALSE(conf.GetEnemyDataByType(EnemyType::ZombieBomb)->skillInfos);
    auto eva = conf.GetEnemyDataByType(EnemyType::Eva);
    ASSERT_TRUE(eva && eva->skillInfos);
    EXPECT_TRUE(eva->skillInfos->empty());
}

TEST_F(DataConfEnemyTest, PurpleKindsAnswerTheirBaseRows) {
    conf.LoadEnemyData(DataFixture("Enemies.xml"));
    // The same pointer is expected, not just an equal record: the purple kind has no row of its
    // own and shares the one of its base kind.
    EXPECT_EQ(conf.GetEnemyDataByType(EnemyType::Zombie_Purple), conf.GetEnemyDataByType(EnemyType::Zombie));
    EXPECT_EQ(conf.GetEnemyDataByType(EnemyType::ZombieBomb_Purple),
              conf.GetEnemyDataByType(EnemyType::ZombieBomb));
    EXPECT_EQ(conf.GetEnemyDataByType(EnemyType::Eva)->index, 30);  // 29 to 31 are themselves

    struct Case {
        EnemyType asked;
        const char* logged;  // the base kind the miss names
    };
    // None of these base kinds has a row in the loaded table, so each lookup misses and the log
    // line reveals the mapping. The last two kinds are not purple and must be looked up as
    // themselves.
    const Case misses[] = {
        {EnemyType::ZombieNurse_Purple, "ZombieNurse"},
        {EnemyType::Haoke_Purple, "Haoke"},
        {EnemyType::FatCook_Purple, "FatCook"},
        {EnemyType::Pestilence_Purple, "Pestilence"},
        {EnemyType::Cowboy_Purple, "Cowboy"},
        {EnemyType::DeadLight_Purple, "DeadLight"},
        {EnemyType::Spore_Purple, "Spore"},
        {EnemyType::Butcher_Purple, "Butcher"},
        {EnemyType::Blaze_Purple, "Blaze"},
        {EnemyType::PestilenceJar_Purple, "PestilenceJar"},
        {EnemyType::GoldenGoblin, "GoldenGoblin"},
        {EnemyType::Shepard, "Shepard"},
    };
    for (const Case& c : misses) {
        // Lines of the case before are dropped, so that each name found belongs to this lookup.
        Log::ClearCaptured();
        EXPECT_FALSE(conf.GetEnemyDataByType(c.asked));
        EXPECT_TRUE(Log::Contains(Log::Level::Info, std::string("Have no this enemy : ") + c.logged))
            << c.logged;
        // The kind is mapped to its base before the miss is logged, so the purple name must not
        // appear.
        EXPECT_FALSE(Log::Contains("_Purple")) << c.logged;
    }
}

TEST_F(DataConfEnemyTest, BadEnemyDocumentsFailToTheCaller) {
    const std::string good = DataFixture("Enemies.xml");
    const std::string drops = "<Drops probability=\"20\" eruptProbability=\"0\" money=\"8\" increase=\"0\"/>";
    struct Case {
        const char* what;
        std::string doc;
        bool zombieKept;  // the first row was added before the failure
    };
    // Whether the zombie is kept depends on where the damage sits. The bad skill belongs to the
    // zombie's own row, which is then never added; the other changes make a later row fail. 70000
    // is too large because 16 bits end at 65535 even without a sign.
    const Case cases[] = {
        {"no Drops", Replaced(good, drops, ""), true},
        {"probability above 16 bits", Replaced(good, "probability=\"20\"", "probability=\"70000\""), true},
        {"bad skill number", Replaced(good, "type=\"3\"", "type=\"grab\""), false},
        {"duplicate index", Replaced(good, "index=\"30\"", "index=\"0\""), true},
    };
    for (const Case& c : cases) {
        // A full table is loaded before each bad one. Eva's absence afterwards shows that the
        // failed load had already dropped the old rows and did not bring them back.
        conf.LoadEnemyData(good);
        EXPECT_THROW(conf.LoadEnemyData(c.doc), TableLoadError) << c.what;
        EXPECT_EQ(static_cast<bool>(conf.GetEnemyDataByType(EnemyType::Zombie)), c.zombieKept) << c.what;
        EXPECT_FALSE(conf.GetEnemyDataByType(EnemyType::Eva)) << c.what;
    }

    // A bad tuning value changes none of them and leaves the previous table.
    conf.LoadEnemyData(good);
    // The elite value is changed to 7 along with the empty odds. If values were stored while being
    // read, 7 could stay behind; finding 4 shows that none is stored until all have been read.
    const std::string badOdds = Replaced(Replaced(good, "EliteHpMultiple=\"4\"", "EliteHpMultiple=\"7\""),
                                         "randomSkillOdds=\"25.5\"", "randomSkillOdds=\"\"");
    EXPECT_THROW(conf.LoadEnemyData(badOdds), TableLoadError);
    EXPECT_FLOAT_EQ(Defined::s_statics.ENEMY_ELITE_HP_Multiple, 4.0f);
    // Eva is still present, unlike after the row failures above, so the old rows are dropped only
    // after the tuning values have been read.
    EXPECT_TRUE(conf.GetEnemyDataByType(EnemyType::Eva));
}

TEST_F(DataConfEnemyTest, HeroTableAnswersByIndexAndByKind) {
    conf.LoadHeroData(DataFixture("Heroes.xml"));
    auto mike = conf.GetHeroDataByIndex(1);
    ASSERT_TRUE(mike);
    EXPECT_EQ(mike->characterType, Player::CharacterType::Mike);
    EXPECT_FLOAT_EQ(mike->equipAdditionPercent, 1.5f);
    EXPECT_EQ(mike->hp, 500);
    EXPECT_EQ(mike->proCritical, 12);
    EXPECT_EQ(mike->dodge, 5);
    EXPECT_EQ(mike->description, "Leads from the front.");

    // A kind used twice is no error; the first in table order answers.
    EXPECT_EQ(conf.GetHeroDataByCharacterType(Player::CharacterType::Eva)->index, 7);
    // A miss by kind and a miss by index log different texts, the first with the name of the kind
    // and the second with the number.
    EXPECT_FALSE(conf.GetHeroDataByCharacterType(Player::CharacterType::Zombie_Shepard));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "Have no this characterType hero : Zombie_Shepard"));
    EXPECT_FALSE(conf.GetHeroDataByIndex(2));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "Have no this hero : 2"));

    const std::string good = DataFixture("Heroes.xml");
    // The four changes remove the description, misspell the property element, make a chance
    // negative and use index 7 twice. Each hits a record after hero 1, which is why that hero is
    // still found below.
    const std::string bad[] = {
        Replaced(good, "<Description content=\"Spreads the virus.\"/>", ""),
        Replaced(good, "<Property hp=\"380\"", "<Properties hp=\"380\""),
        Replaced(good, "proCritical=\"8\"", "proCritical=\"-8\""),
        Replaced(good, "index=\"9\"", "index=\"7\""),
    };
    for (const std::string& doc : bad) {
        EXPECT_THROW(conf.LoadHeroData(doc), TableLoadError);
        EXPECT_TRUE(conf.GetHeroDataByIndex(1));  // added before the failure
        // The good table held hero 9, so its absence shows that the old rows were replaced and
        // that reading did not go on past the failure.
        EXPECT_FALSE(conf.GetHeroDataByIndex(9));
    }
}

TEST_F(DataConfEnemyTest, ItemTableHoldsThreeKindsInOneIndexSpace) {
    conf.LoadStuffData(DataFixture("Stuffs.xml"));
    EXPECT_EQ(conf.radarIndex, 5);  // the later of two radar items

    // The lookup answers the common StuffData type. The cast gives null for a record of another
    // kind, so the assertion after it also proves that this index is a box.
    auto gold = std::dynamic_pointer_cast<const DataConf::BoxData>(conf.GetStuffDataByIndex(10));
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->Useable());
    EXPECT_EQ(gold->boxRank, Defined::BOX_RANK::Gold);
    EXPECT_EQ(gold->needKey, 2);
    ASSERT_EQ(gold->boxItemInfo.size(), 2u);
    EXPECT_EQ(gold->boxItemInfo[0].index, (std::vector<int>{4, 7}));
    // The first item's range is 0-49 and this one continues with 50-99, so together they cover 0
    // to 99 without a gap or an overlap.
    EXPECT_EQ(gold->boxItemInfo[1].probability.left, 50);
    EXPECT_EQ(gold->boxItemInfo[1].probability.right, 99);
    ASSERT_TRUE(gold->systemEncourage);
    EXPECT_EQ(gold->systemEncourage->count, 2);
    auto copper = std::dynamic_pointer_cast<const DataConf::BoxData>(conf.GetStuffDataByIndex(11));
    ASSERT_TRUE(copper);
    // A box without a guaranteed reward holds null here, so callers have to check before reading
    // it.
    EXPECT_FALSE(copper->systemEncourage);

    auto tome = std::dynamic_pointer_cast<const DataConf::ExpTomeData>(conf.GetStuffDataByIndex(20));
    ASSERT_TRUE(tome);
    EXPECT_FALSE(tome->Useable());
    EXPECT_EQ(tome->calType, Defined::CalType::Percentage);
    EXPECT_EQ(tome->description, "Ten percent wiser.");
    // Index 4 is a candidate in the gold box but has no row of its own. The table loads all the
    // same, so a candidate index is no promise that the item exists.
    EXPECT_FALSE(conf.GetStuffDataByIndex(4));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "Have no this stuff : 4"));

    const std::string good = DataFixture("Stuffs.xml");
    struct Case {
        const char* what;
        std::string doc;
        bool copperKept;
    };
    // Plain items are read first, then boxes, then tomes, and they share one set of indexes. A
    // fault in the gold box stops the load before the copper box is added. A fault in the tome
    // comes later, so copper is kept.
    const Case cases[] = {
        // Fails at the box, after every plain item was added.
        {"box reuses an item index", Replaced(good, "<Box index=\"10\"", "<Box index=\"3\""), false},
        {"empty candidate list", Replaced(good, "index=\"4,7\"", "index=\"\""), false},
        {"one-piece probability", Replaced(good, "probability=\"0-49\"", "probability=\"49\""), false},
        {"tome reuses a box index", Replaced(good, "<ExpTome index=\"20\"", "<ExpTome index=\"11\""), true},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(conf.LoadStuffData(c.doc), TableLoadError) << c.what;
        // Item 5 is a plain item and is added before any box or tome, so it is found after every
        // one of these failures.
        EXPECT_TRUE(conf.GetStuffDataByIndex(5)) << c.what;
        EXPECT_EQ(static_cast<bool>(conf.GetStuffDataByIndex(11)), c.copperKept) << c.what;
    }

    // A table without a radar item keeps the previous radar index.
    conf.LoadStuffData("<Stuffs><Stuff index=\"1\" stuffType=\"0\" rank=\"0\" cost=\"1\"/></Stuffs>");
    EXPECT_EQ(conf.radarIndex, 5);
}

TEST_F(DataConfEnemyTest, OnlyPlainItemsNameTheRadar) {
    // This item and the box and tome below all carry stuffType 4, the radar kind, so only the
    // element they are written as tells them apart.
    const std::string stuff1 = "<Stuff index=\"1\" stuffType=\"4\" rank=\"0\" cost=\"1\"/>";
    const std::string box7 =
        "<Box index=\"7\" stuffType=\"4\" boxRank=\"0\" needKey=\"-1\" rank=\"0\" cost=\"1\"/>";
    const std::string tome9 =
        "<ExpTome index=\"9\" stuffType=\"4\" rank=\"0\" cost=\"1\" value=\"1\" calType=\"0\"/>";
    struct Case {
        const char* what;
        std::string items;
        int radarIndex;
        bool loads;
    };
    const Case cases[] = {
        {"boxes and tomes of the radar kind are ignored", stuff1 + box7 + tome9, 1, true},
        {"a radar box alone names none", box7 + tome9, -1, true},
        // The radar index is taken before the add, so a radar item that fails as a duplicate still counts.
        {"a duplicate radar item",
         "<Stuff index=\"2\" stuffType=\"0\" rank=\"0\" cost=\"1\"/>"
         "<Stuff index=\"2\" stuffType=\"4\" rank=\"0\" cost=\"1\"/>",
         2, false},
    };
    for (const Case& c : cases) {
        // A new object is needed for each case, because a load without a radar item keeps the
        // earlier index. The -1 of the second case is the value from before any load.
        DataConf fresh;
        const std::string doc = "<Stuffs>" + c.items + "</Stuffs>";
        if (c.loads)
            EXPECT_NO_THROW(fresh.LoadStuffData(doc)) << c.what;
        else
            EXPECT_THROW(fresh.LoadStuffData(doc), TableLoadError) << c.what;
        EXPECT_EQ(fresh.radarIndex, c.radarIndex) << c.what;
    }
}

TEST_F(DataConfEnemyTest, EquipmentTableReadsBonusesPerLevel) {
    conf.LoadEquipData(DataFixture("Equips.xml"));
    auto helmet = conf.GetEquipDataByIndex(100);
    ASSERT_TRUE(helmet);
    EXPECT_EQ(helmet->equipType, Defined::EQUIP_TYPE::Head);
    // The list has one bonus for each level, in order, so its length is the number of levels
    // described.
    EXPECT_EQ(helmet->hp, (std::vector<int>{10, 20, 35}));
    EXPECT_EQ(helmet->proStab, 5);
    EXPECT_FLOAT_EQ(helmet->atkRange, 0.5f);
    // Bonuses may be negative: -0.05 is read as a penalty and not rejected.
    EXPECT_FLOAT_EQ(conf.GetEquipDataByIndex(200)->moveSpeedPercent, -0.05f);
    EXPECT_FALSE(conf.GetEquipDataByIndex(300));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "Have no this equip : 300"));

    const std::string good = DataFixture("Equips.xml");
    // A trailing comma leaves an empty last entry, which is an error and not ignored. The other
    // two changes repeat an index and put a word where a number belongs. All three strike after
    // item 100 was added, so it is still found.
    const std::string bad[] = {
        Replaced(good, "hp=\"50\"", "hp=\"50,\""),
        Replaced(good, "index=\"200\"", "index=\"100\""),
        Replaced(good, "def=\"5\"", "def=\"five\""),
    };
    for (const std::string& doc : bad) {
        EXPECT_THROW(conf.LoadEquipData(doc), TableLoadError);
        EXPECT_TRUE(conf.GetEquipDataByIndex(100));
        EXPECT_FALSE(conf.GetEquipDataByIndex(200));
    }
}

TEST_F(DataConfEnemyTest, PartsAnywhereBelowARecordAreFoundAndFailInReadingOrder) {
    // A box's contents at any depth, read before its first guaranteed reward wherever that stands.
    const std::string box =
        "<Stuffs><Box index=\"1\" stuffType=\"2\" boxRank=\"0\" needKey=\"-1\" rank=\"0\" cost=\"0\">"
        "<SystemEncourage type=\"stuff\" index=\"3\" count=\"2\" probability=\"0-99\"/>"
        "<Contents><BoxItem type=\"money\" index=\"0\" count=\"5\" probability=\"0-49\"/>"
        "<BoxItem type=\"stuff\" index=\"4,7\" count=\"1\" probability=\"50-99\"/></Contents>"
        "<SystemEncourage type=\"stuff\" index=\"9\" count=\"9\" probability=\"0-99\"/></Box></Stuffs>";
    conf.LoadStuffData(box);
    auto read = std::dynamic_pointer_cast<const DataConf::BoxData>(conf.GetStuffDataByIndex(1));
    ASSERT_TRUE(read && read->systemEncourage);
    // Both items lie inside a Contents element, so a search among the direct children of the box
    // would find none.
    ASSERT_EQ(read->boxItemInfo.size(), 2u);
    EXPECT_EQ(read->boxItemInfo[1].index, (std::vector<int>{4, 7}));
    EXPECT_EQ(read->boxItemInfo[1].probability.left, 50);
    // The count of 2 belongs to the first SystemEncourage; the second one, with a count of 9, is
    // ignored without an error.
    EXPECT_EQ(read->systemEncourage->count, 2);

    // An enemy's drop and skills at any depth; the drop is required before any skill reads.
    const std::string enemy =
        "<Enemies EliteHpMultiple=\"4\" BossHpMultiple=\"12\" skillcdTime=\"5-8\" randomSkillInterval=\"3\" "
        "randomSkillOdds=\"25.5\"><Enemy index=\"0\" name=\"Zombie\" modelName=\"Zombie\" iconFileName=\"z\" "
        "hp=\"120\" eliteScale=\"1.3\" bossScale=\"1.8\" moveSpeed=\"2.5\" level=\"1\" rank=\"0\" "
        "damage=\"8-12\" proCritical=\"5\" critDamage=\"0.5\" attackFrequence=\"1.2\" "
        "proFirstAttackLose=\"30\" "
        "repelTime=\"0.2\" repelDis=\"0.5-1\" proStun=\"10\" proResurge=\"0\"><Skills><Group>"
        "<Skill name=\"Dash\" type=\"0\" attackRange=\"6\" speed=\"12\" time=\"0.5\" damage=\"20\" "
        "percentDamage=\"0.1\" repelDis=\"2\" repelTime=\"0.3\" animReady=\"\" animProcess=\"Dash\" "
        "animEnd=\"\"/></Group></Skills><Loot><Drops probability=\"40\" eruptProbability=\"10\" money=\"5\" "
        "increase=\"0.1\"/></Loot></Enemy></Enemies>";
    conf.LoadEnemyData(enemy);
    auto zombie = conf.GetEnemyDataByType(EnemyType::Zombie);
    ASSERT_TRUE(zombie && zombie->skillInfos);
    // Drops lies inside Loot, and the skill below lies inside a Group, so both have to be searched
    // for through these wrappers.
    EXPECT_EQ(zombie->dropData.money, 5);
    ASSERT_EQ(zombie->skillInfos->size(), 1u);
    EXPECT_EQ((*zombie->skillInfos)[0].animProcess, "Dash");

    struct Case {
        const char* what;
        // The load is kept as a callable, so that the loop can run it through ErrorOf and compare
        // the message it fails with.
        std::function<void()> load;
        std::string error;
    };
    const Case cases[] = {
        {"a bad content before a bad reward that stands first",
         [&] {
             // Two faults are planted, "two" in the reward and "x" in a box item. Only the first
             // one reached gets into the message, so the wording shows which part was read first.
             conf.LoadStuffData(
                 Replaced(Replaced(box, "count=\"2\"", "count=\"two\""), "count=\"5\"", "count=\"x\""));
         },
         "<BoxItem> attribute \"count\": \"x\" is not a whole number"},
        {"a bad reward once the contents read",
         [&] { conf.LoadStuffData(Replaced(box, "count=\"2\"", "count=\"two\"")); },
         "<SystemEncourage> attribute \"count\": \"two\" is not a whole number"},
        {"no drop, and a bad skill before where it stood",
         [&] {
             // Drops closes itself, so renaming its start keeps the XML well formed and leaves
             // only the element missing. The bad skill type stands earlier in the text, yet the
             // missing drop must be the fault that is reported.
             conf.LoadEnemyData(Replaced(Replaced(enemy, "type=\"0\"", "type=\"dash\""), "<Drops", "<Drop"));
         },
         "the required element <Drops> is missing"},
    };
    // The callables hold references to conf and to both documents, so they have to run while these
    // still exist.
    for (const Case& c : cases) EXPECT_EQ(qeltest::ErrorOf(c.load), c.error) << c.what;
}

TEST_F(DataConfEnemyTest, RecordsHandedOutOutliveTheirTable) {
    std::shared_ptr<const DataConf::StuffData> box;
    std::shared_ptr<const DataConf::EnemyData> zombie;
    std::shared_ptr<const DataConf::EquipData> helmet;
    {
        // This DataConf ends with the block. After that, the records can stay alive only through
        // the three shared pointers declared outside it.
        DataConf loaded;
        loaded.LoadStuffData(DataFixture("Stuffs.xml"));
        loaded.LoadEnemyData(DataFixture("Enemies.xml"));
        loaded.LoadEquipData(DataFixture("Equips.xml"));
        box = loaded.GetStuffDataByIndex(10);
        zombie = loaded.GetEnemyDataByType(EnemyType::Zombie);
        helmet = loaded.GetEquipDataByIndex(100);
        // A later load replaces the tables the records came from.
        loaded.LoadStuffData("<Stuffs><Stuff index=\"10\" stuffType=\"0\" rank=\"0\" cost=\"1\"/></Stuffs>");
        // The new row has the same index but must be a different record. The old one is still held
        // by box, so its address cannot have been used again for the new one.
        EXPECT_NE(loaded.GetStuffDataByIndex(10), box);
    }
    // From here on the DataConf is gone. Texts and lists inside the records, nested ones included,
    // must therefore belong to the records and not refer to the table or its document.
    auto gold = std::dynamic_pointer_cast<const DataConf::BoxData>(box);
    ASSERT_TRUE(gold && zombie && helmet);
    EXPECT_EQ(gold->description, "Shiny.");
    EXPECT_EQ(gold->boxItemInfo[0].index, (std::vector<int>{4, 7}));
    EXPECT_EQ((*zombie->skillInfos)[1].animProcess, "Gnaw");
    EXPECT_EQ(helmet->hp, (std::vector<int>{10, 20, 35}));
}
