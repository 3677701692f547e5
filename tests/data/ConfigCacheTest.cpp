// The configuration cache files "C/C" + table number + ".dat" that the boot scene reads when it wakes.
#include <fstream>

#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataTestSupport.h"
#include "data/Util.h"
#include "net/CheckUpdateScript.h"

using namespace VornQel;
using engine::Log;

namespace {
// Writes table caches with CheckUpdateScript, reads them back through ReadLocalConfigs and follows
// the version kept for each table. A table that loads keeps its version, and one that fails drops
// to "0". The fixture supplies the folder in which the test damages the cache file.
class ConfigCache : public qeltest::DataFolderTest {};
}  // namespace

TEST_F(ConfigCache, CachedTablesLoadAndFailedOnesAreAskedForAgain) {
    const std::string weapons = qeltest::ReadFixture("data/Weapons.xml");
    ASSERT_TRUE(CheckUpdateScript::SaveConfigData(DataConf::ConfigType::Weapon, weapons));
    // The file holds packed text, so it is unpacked with the same key before the comparison.
    EXPECT_EQ(Util::UnpackText(*FileUtil::ReadSave("C/C3.dat"), CacheKey()), weapons);
    // None stands for no table, so the save is refused although the text itself is good.
    EXPECT_FALSE(CheckUpdateScript::SaveConfigData(DataConf::ConfigType::None, weapons));

    DataSave& save = DataCenter::Save();
    // Saving must create the missing version record, because the next lines write through it.
    save.configVersion.reset();
    ASSERT_TRUE(save.SaveServerConfigData());
    save.configVersion->Set("weaponsConfig", "12");
    // Only the weapon table has a cache file, so a single read shows both outcomes.
    save.configVersion->Set("enemiesConfig", "4");
    ASSERT_TRUE(save.SaveServerConfigData());

    CheckUpdateScript::ReadLocalConfigs();
    EXPECT_TRUE(DataCenter::Conf().GetWeaponDataByType(Weapon::WeaponType::ShotGun_01));
    EXPECT_EQ(save.configVersion->At("weaponsConfig"), "12");
    EXPECT_EQ(save.configVersion->At("enemiesConfig"), "0");  // no cache file
    EXPECT_TRUE(Log::Contains("Read file erro!! C/C0.dat"));

    // A damaged cache and a table its loader rejects both send the table's version back to "0".
    for (const std::string& stored :
         {std::string("damaged"), Util::PackText("<Weapons levelPerPhase=\"?\"/>", CacheKey())}) {
        // The first text was never packed. The second unpacks properly and fails only in the
        // loader, at the "?".
        std::ofstream(PathOf("C/C3.dat"), std::ios::binary | std::ios::trunc) << stored;
        // The first round leaves "0" behind, which would let the second check pass without a new
        // failure.
        save.configVersion->Set("weaponsConfig", "12");
        Log::ClearCaptured();
        CheckUpdateScript::ReadLocalConfigs();
        EXPECT_EQ(save.configVersion->At("weaponsConfig"), "0");
        EXPECT_TRUE(Log::Contains("Read file erro!! C/C3.dat"));
        ASSERT_TRUE(save.SaveServerConfigData());
    }
    EXPECT_TRUE(qeltest::NoLineContains(CacheKey()));
}
