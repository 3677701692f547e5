// What the client reports about its configuration at start-up.
#include <gtest/gtest.h>

#include "engine/services/Config.h"
#include "fixtures/TestSupport.h"
#include "qel/StartupChecks.h"

namespace {

using engine::Config;

TEST(StartupChecks, AKeyOfAnotherLengthIsReportedByNameNeverByValue) {
    struct Case {
        const char* name;
        std::string value;
        bool reported;
    };
    const Case cases[] = {
        {"TransportKey", std::string(14, 't'), false},
        {"TransportKey", std::string(16, 't'), true},
        {"TransportKey", "", false},
        {"SaveFileKey", std::string(13, 's'), true},
        {"ConfigCacheKey", std::string(15, 'c'), true},
        {"VersionFileKey", std::string(16, 'v'), false},
        {"VersionFileKey", std::string(14, 'v'), true},
    };
    for (const Case& c : cases) {
        Config::Reset();
        Config::Set("TransportKey", std::string(14, 'T'));
        Config::Set("SaveFileKey", std::string(14, 'S'));
        Config::Set("ConfigCacheKey", std::string(14, 'C'));
        Config::Set("VersionFileKey", std::string(16, 'V'));
        Config::Set(c.name, c.value);
        const std::vector<std::string> lines = qelapp::KeyLengthWarnings();
        ASSERT_EQ(lines.size(), c.reported ? 1u : 0u) << c.name << " " << c.value.size();
        if (c.reported) {
            EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(std::to_string(c.value.size())), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find(c.value), std::string::npos) << "the key itself is never shown";
        }
    }
    Config::Reset();
}

TEST(StartupChecks, TheShippedConfigurationsHaveKeysOfTheirLengths) {
    for (const std::string& path :
         {std::string(QEL_SOURCE_DIR) + "/config/dev.ini", qeltest::FixturePath("test.ini")}) {
        std::string error;
        ASSERT_TRUE(Config::Load(path, error)) << error;
        EXPECT_TRUE(qelapp::KeyLengthWarnings().empty()) << path;
    }
    Config::Reset();
}

}  // namespace
