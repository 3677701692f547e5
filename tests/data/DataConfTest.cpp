// The configuration core and the presentation tables.
#include <cmath>

#include "combat/Weapon.h"
#include "data/DataConf.h"
#include "data/DataTestSupport.h"
#include "data/TableReader.h"
#include "engine/core/Resources.h"

using engine::Log;
using VornQel::DataConf;
using VornQel::TableLoadError;
using VornQel::Weapon;
using ConfigType = DataConf::ConfigType;

namespace {

// The tests load fixture files, small documents built from the constants below, or the tables
// under assets, and then check records, log lines and what a failed load leaves behind.
class DataConfTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(); }
    // GoogleTest runs this even after a failed ASSERT, so a capture does not run on into the next
    // test.
    void TearDown() override { Log::StopCapture(); }

    std::string Fixture(const std::string& name) { return qeltest::ReadFixture("data/" + name); }
    // A one-weapon document whose Bullet, Feature and Phase attributes can be replaced.
    static std::string OneWeapon(const std::string& bullet, const std::string& feature,
                                 const std::string& phase) {
        // Passing an empty string for bullet or feature leaves that element out, which is how the
        // failure cases are made. Type 3 is the kind that the tests look up as Sniper_03.
        return "<Weapons levelPerPhase=\"10\"><Weapon type=\"3\" name=\"Sniper\" modelFileName=\"m\" "
               "iconFileName=\"i\">" +
               bullet + feature + "<UpgradePhase>" + phase + "</UpgradePhase></Weapon></Weapons>";
    }
    // The three constants are the good parts. A test swaps one of them for a broken part, so a
    // failure points to that part.
    static constexpr const char* kBullet =
        "<Bullet type=\"1\" speed=\"1\" range=\"1\" hitType=\"1\" repelDis=\"1-2\" repelTime=\"1\" "
        "effectHitType=\"1\" "
        "hitStrength=\"1\"/>";
    static constexpr const char* kFeature =
        "<Feature emitTimeInAnimation=\"0\" deviationStart=\"0\" deviationRecoverTime=\"0\" "
        "deviationDeltaAngle=\"0\" "
        "deviationMaxAngle=\"0\"/>";
    // Damage is a range whose right bound is 2, and 60 shots a minute become an interval of 1
    // second.
    static constexpr const char* kPhase =
        "<Phase damage=\"1-2\" damageIncr=\"1\" ammo=\"1\" reload=\"1\" fireFrequence=\"60\" rapid=\"1\" "
        "rapidInterval=\"0\"/>";

    DataConf conf;
};

}  // namespace

TEST_F(DataConfTest, TableNumbersMapToTheirServerNames) {
    EXPECT_EQ(DataConf::GetConfigNameByType(ConfigType::Enemy), "enemiesConfig");
    EXPECT_EQ(DataConf::GetConfigNameByType(ConfigType::RewardBox), "rewardBoxConfig");
    // Numbers without a table give an empty name and do not throw, so a caller has to check for
    // the empty string.
    for (int outside : {10, -1, 11})
        EXPECT_EQ(DataConf::GetConfigNameByType(static_cast<ConfigType>(outside)), "");
    EXPECT_EQ(DataConf::GetConfigTypeByName("enemiesConfig"), ConfigType::Enemy);
    // The search by name is case sensitive: one capital letter is enough to get None.
    EXPECT_EQ(DataConf::GetConfigTypeByName("EnemiesConfig"), ConfigType::None);
    EXPECT_EQ(DataConf::GetConfigTypeByName(""), ConfigType::None);
}

TEST_F(DataConfTest, WeaponTableLoadsEveryField) {
    conf.LoadWeaponData(Fixture("Weapons.xml"));
    // This value is static and so shared by all DataConf objects. It outlives the test's conf, and
    // the next weapon load overwrites it.
    EXPECT_EQ(DataConf::s_statics.weaponLevelPerPhase, 10);
    auto shotgun = conf.GetWeaponDataByType(Weapon::WeaponType::ShotGun_01);
    ASSERT_TRUE(shotgun);
    EXPECT_EQ(shotgun->name, "Shotgun");
    EXPECT_FLOAT_EQ(shotgun->repelDis.left, 0.5f);
    EXPECT_FLOAT_EQ(shotgun->repelDis.right, 1.5f);
    // A missing extra leaves 0 in its own slot and does not move the later ones: 7 and 9 stay in
    // the fourth and fifth places.
    EXPECT_EQ(shotgun->extra, (std::array<float, 5>{5.0f, 0.25f, 0.0f, 7.0f, 9.0f}));  // no extra3
    EXPECT_EQ(shotgun->deviationStart, 3);
    ASSERT_EQ(shotgun->upgradePhaseList.size(), 3u);
    // The table gives shots a minute and the record holds seconds between shots, 60 divided by the
    // number. 600 gives 0.1, and 0 gives infinity, which is a weapon that never becomes ready
    // again.
    EXPECT_FLOAT_EQ(shotgun->upgradePhaseList[0].fireFrequence, 1.0f);    // 60 shots a minute
    EXPECT_FLOAT_EQ(shotgun->upgradePhaseList[1].fireFrequence, 0.1f);    // 600
    EXPECT_TRUE(std::isinf(shotgun->upgradePhaseList[2].fireFrequence));  // 0
    // A range of three pieces reads the first two.
    auto grenade = conf.GetWeaponDataByType(Weapon::WeaponType::Grenade_Shepard);
    ASSERT_TRUE(grenade);
    EXPECT_FLOAT_EQ(grenade->repelDis.left, 1.0f);
    EXPECT_FLOAT_EQ(grenade->repelDis.right, 2.0f);

    EXPECT_FALSE(conf.GetWeaponDataByType(Weapon::WeaponType::Magnum));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "Have no this type weapon : Magnum"));
}

TEST_F(DataConfTest, DamageAmmoAndFireIntervalFollowLevelAndStars) {
    conf.LoadWeaponData(Fixture("Weapons.xml"));
    // The handle is not kept, so this reference is good just until the next weapon load. All uses
    // of w come before that.
    const auto& w = *conf.GetWeaponDataByType(Weapon::WeaponType::ShotGun_01);
    struct Case {
        int level, stars, levelMax;
        bool next;
        float damage;
    };
    // Phase right bounds 20, 40, 60 with increments 1, 2, 3; 10 levels per phase.
    const Case cases[] = {
        {15, 2, 20, false, 40 + 2 * 4},  // 4 levels above the phase's first
        {15, 2, 20, true, 40 + 2 * 5},
        {20, 2, 20, true, 60 + 3 * 9},  // at the cap the next step is the next phase
        {5, 0, 10, false, 20 + 1 * 4},  // no stars reads phase 0
        {1, 1, 10, false, 20},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(w.GetDamage(c.level, c.stars, c.levelMax, c.next), c.damage) << c.level;
    // Four stars ask for a fourth phase and the weapon has three; the call throws and does not
    // fall back to the last phase.
    EXPECT_THROW(w.GetDamage(30, 4, 30, false), std::out_of_range);

    // Ammo and fire interval take their phase from the level alone, level / 10. Level 9 is in
    // phase 0 and level 10 already in phase 1.
    EXPECT_EQ(w.Ammo(9), 6);
    EXPECT_EQ(w.Ammo(10), 8);
    EXPECT_FLOAT_EQ(w.FireFrequence(10), 0.1f);
    // Level 30 gives phase 3, one past the last, and level -10 gives phase -1. Both are refused.
    EXPECT_THROW(w.Ammo(30), std::out_of_range);
    EXPECT_THROW(w.Ammo(-10), std::out_of_range);

    conf.LoadWeaponData(OneWeapon(kBullet, kFeature, kPhase));
    ASSERT_EQ(DataConf::s_statics.weaponLevelPerPhase, 10);
    const std::string zeroPerPhase = "<Weapons levelPerPhase=\"0\"/>";
    // Keeping the handle keeps the record alive when the next load replaces the table, unlike the
    // reference w above.
    auto sniper = conf.GetWeaponDataByType(Weapon::WeaponType::Sniper_03);
    // This document has no weapons but sets the shared levelPerPhase to 0, which also changes how
    // records from older tables answer. The sniper has one phase, so with 10 levels per phase
    // level 57 would ask for phase 5.
    conf.LoadWeaponData(zeroPerPhase);
    EXPECT_EQ(sniper->Ammo(57), 1);  // every level reads phase 0; records handed out stay valid
    EXPECT_FALSE(conf.GetWeaponDataByType(Weapon::WeaponType::Sniper_03));
}

TEST_F(DataConfTest, MalformedWeaponDocumentsFailToTheCaller) {
    conf.LoadWeaponData(Fixture("Weapons.xml"));
    // Not a document: the previous table stays.
    EXPECT_THROW(conf.LoadWeaponData("<Weapons"), TableLoadError);
    EXPECT_TRUE(conf.GetWeaponDataByType(Weapon::WeaponType::ShotGun_01));

    // The damage has one piece where a range needs two, so there is no right bound to read.
    const std::string onePieceRange =
        "<Phase damage=\"7\" damageIncr=\"1\" ammo=\"1\" reload=\"1\" fireFrequence=\"60\" rapid=\"1\" "
        "rapidInterval=\"0\"/>";
    // The attribute is there but blank, and a blank is not taken as 0.
    const std::string emptyAmmo =
        "<Phase damage=\"1-2\" damageIncr=\"1\" ammo=\"\" reload=\"1\" fireFrequence=\"60\" rapid=\"1\" "
        "rapidInterval=\"0\"/>";
    const std::string bad[] = {
        OneWeapon(kBullet, "", kPhase),   // no Feature
        OneWeapon("", kFeature, kPhase),  // no Bullet
        OneWeapon(kBullet, kFeature, onePieceRange),
        OneWeapon(kBullet, kFeature, emptyAmmo),
        "<Weapons levelPerPhase=\"x\"/>",
    };
    for (const std::string& doc : bad) EXPECT_THROW(conf.LoadWeaponData(doc), TableLoadError) << doc;

    // A duplicate type fails after the first record was added.
    const std::string twice = OneWeapon(kBullet, kFeature, kPhase);
    // The blank after "<Weapon" matters: without it the search would stop at the root element
    // "<Weapons".
    const std::string weapon =
        twice.substr(twice.find("<Weapon "), twice.find("</Weapons>") - twice.find("<Weapon "));
    EXPECT_THROW(conf.LoadWeaponData("<Weapons levelPerPhase=\"5\">" + weapon + weapon + "</Weapons>"),
                 TableLoadError);
    EXPECT_TRUE(conf.GetWeaponDataByType(Weapon::WeaponType::Sniper_03));
    // A document that parses replaces the old table even if one of its rows then fails, so the
    // Shotgun from the first load is gone.
    EXPECT_FALSE(conf.GetWeaponDataByType(Weapon::WeaponType::ShotGun_01));
    // The root attribute is read before the rows and is not put back when a row fails.
    EXPECT_EQ(DataConf::s_statics.weaponLevelPerPhase, 5);
}

TEST_F(DataConfTest, AnimationDocumentFailsAfterRebuildingTheEarlierSections) {
    engine::Resources::SetRoot(std::string(QEL_SOURCE_DIR) + "/assets");
    conf.LoadAnimationDataFromDisk();
    // The root folder is shared state. The rest of the test passes its text in directly and no
    // longer needs it.
    engine::Resources::Reset();
    ASSERT_TRUE(conf.GetEnemyAnim("Zombie", "Hurt"));
    // This record is held so that the check after the failed load can tell a new Idle record from
    // the old one.
    const auto before = conf.GetCharacterAnim("Idle");

    EXPECT_THROW(conf.LoadAnimationData(Fixture("AnimationNoEnemy.xml")), TableLoadError);
    // Shared and hero maps were rebuilt from the new document, the enemy map emptied.
    EXPECT_EQ(conf.GetCharacterAnim("Idle")->name, "Idle_New");
    EXPECT_NE(conf.GetCharacterAnim("Idle"), before);
    auto show = conf.GetNewCharacterAnim("Lili", "Show");
    ASSERT_TRUE(show);
    EXPECT_EQ(show->count, 2);
    EXPECT_FALSE(conf.GetEnemyAnim("Zombie", "Hurt"));

    EXPECT_TRUE(Log::Contains(Log::Level::Info, "WARNING!! ---GetEnemyAnim : Zombie  Hurt"));
    EXPECT_FALSE(conf.GetNewCharacterAnim("Nobody", "Show"));
    // A hero missing from the table and a missing shared animation each get their own text; these
    // two lines are matched without a level.
    EXPECT_TRUE(Log::Contains("WARNING!! ---GetNewCharacterAnim : Nobody  Show"));
    EXPECT_FALSE(conf.GetCharacterAnim("Dance"));
    EXPECT_TRUE(Log::Contains("ERROR!! ---GetCharacterAnim : Dance"));
}

TEST_F(DataConfTest, ListTablesAreLookedUpByPosition) {
    conf.LoadEffectData(Fixture("EffectsOutOfOrder.xml"));
    // The position in the document counts, not the index attribute: position 1 holds the row whose
    // index is 5.
    auto second = conf.GetEffectDataByIndex(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->fileName, "Second");
    EXPECT_EQ(second->index, 5);
    EXPECT_EQ(second->animType, VornQel::Defined::EffectAnimType::Combie);
    EXPECT_FLOAT_EQ(second->playTime, -1.0f);
    // With two rows, position 2 is the first one past the end. The lookup gives nothing and logs
    // the position and the count.
    EXPECT_FALSE(conf.GetEffectDataByIndex(2));
    EXPECT_TRUE(Log::Contains(
        Log::Level::Info, "------------Error GetEffectDataByIndex------- index  2, m_effectData.Count 2"));

    conf.LoadBulletData(Fixture("Bullets.xml"));
    EXPECT_TRUE(conf.GetBulletDataByIndex(0)->isModel);
    EXPECT_TRUE(conf.GetBulletDataByIndex(1)->isModel);
    EXPECT_FALSE(conf.GetBulletDataByIndex(2)->isModel);
    EXPECT_EQ(conf.GetBulletDataByIndex(2)->fileNmae, "Bullet_Zero");
    // The effect lookup above left a line in the log, which would spoil the check for silence
    // below.
    Log::ClearCaptured();
    EXPECT_FALSE(conf.GetBulletDataByIndex(-1));
    EXPECT_FALSE(conf.GetBulletDataByIndex(3));
    // No special effects were loaded, so even position 0 is outside the list. Bullet and special
    // effect lookups say nothing about a bad position, while the effect lookup logs it.
    EXPECT_FALSE(conf.GetSpecialEffectDataByIndex(0));
    EXPECT_TRUE(Log::Captured().empty());

    // A bad row ends the load with the rows before it in the new list.
    EXPECT_THROW(
        conf.LoadBulletData("<B><Bullet index=\"0\" hitType=\"1\"/><Bullet index=\"x\" hitType=\"1\"/></B>"),
        TableLoadError);
    // There were three bullets before. The old list is not brought back, and the one good row
    // ahead of the bad index remains.
    EXPECT_EQ(conf.GetBulletsData().size(), 1u);
}

TEST_F(DataConfTest, BuiltInPresentationTablesLoad) {
    engine::Resources::SetRoot(std::string(QEL_SOURCE_DIR) + "/assets");
    conf.LoadAnimationDataFromDisk();
    conf.LoadEffectDataFromDisk();
    conf.LoadBulletDataFromDisk();
    conf.LoadSpecailEffectDataFromDisk();
    // One effect record per effect kind, in kind order; one special effect per attribute effect kind.
    ASSERT_EQ(conf.GetEffectsData().size(), static_cast<std::size_t>(VornQel::Defined::EFFECT_TYPE::COUNT));
    // Lookups go by position while callers cast an effect kind to a number, so a row out of place
    // would give the wrong effect without any error.
    for (std::size_t i = 0; i < conf.GetEffectsData().size(); ++i)
        EXPECT_EQ(conf.GetEffectsData()[i]->index, static_cast<int>(i));
    EXPECT_EQ(conf.GetEffectDataByIndex(static_cast<int>(VornQel::Defined::EFFECT_TYPE::crystal))->fileName,
              "crystal");
    EXPECT_EQ(conf.GetSpecialEffectsData().size(), 29u);
    EXPECT_FALSE(conf.GetBulletsData().empty());
    EXPECT_TRUE(conf.GetNewCharacterAnim("Lili", "Idle"));
    engine::Resources::Reset();

    // This root has no documents in it, so the load has to fail when it opens the file.
    engine::Resources::SetRoot(qeltest::FixturePath("data/none"));
    EXPECT_THROW(conf.LoadEffectDataFromDisk(), TableLoadError);  // a missing document fails its loader
    engine::Resources::Reset();
}
