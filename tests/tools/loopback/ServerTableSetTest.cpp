// The server table fixture set is whole: every table loads, under the name the client knows it by.
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/testing/World.h"
#include "loopback/ServerTableSet.h"
#include "net/CheckUpdateScript.h"

namespace {

TEST(ServerTableSet, EveryTableLoadsUnderItsOwnName) {
    engine::testing::World world;
    std::string error;
    const auto tables = qeltest::ReadServerTableSet(QEL_FIXTURE_DIR, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(tables.size(), VornQel::DataConf::ServerTables().size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto type = VornQel::DataConf::GetConfigTypeByName(tables[i].first);
        EXPECT_EQ(static_cast<std::size_t>(type), i) << tables[i].first;
        EXPECT_NO_THROW(VornQel::CheckUpdateScript::LoadConfigData(type, tables[i].second))
            << tables[i].first;
    }
    EXPECT_NE(VornQel::DataCenter::Conf().GetHeroDataByIndex(1), nullptr);
}

}  // namespace
