/*
 * Loads texts and ini files into Config and checks which are accepted, how values are trimmed,
 * what the errors say, and how the default paths follow the environment. Config keeps its values
 * in process-wide state behind static calls, so the fixture empties it before and after each test.
 * LoadFromText and Load both report failure by their return value and explain it in the error
 * string handed in.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Config.h"
#include "fixtures/TestSupport.h"

namespace {

using engine::Config;

using qeltest::ScopedEnv;

constexpr const char* kRequired =
    "SaveFileKey = Ks9#pQ2!vL7@zR\n"
    "ConfigCacheKey = Cc4$wE8%tY1^uI\n"
    "VersionFileKey = Vf6&oP3*aS5(dF\n"
    "ResourceHost = 127.0.0.1\n";

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::Reset(); }
    void TearDown() override { Config::Reset(); }
};

TEST_F(ConfigTest, AcceptsAWellFormedFileOrNamesWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;  // empty: the text loads
    };
    const std::string required = kRequired;
    const std::vector<Case> cases = {
        {required, ""},
        {"# build values\r\n\r\n   \n" + required + "TransportKey =\n  # indented comment\n", ""},
        {"\xEF\xBB\xBF" + required, ""},
        {"ConfigCacheKey = a\nVersionFileKey = b\nResourceHost = h\n",
         "configuration value SaveFileKey is missing"},
        {"SaveFileKey = a\nConfigCacheKey = b\nVersionFileKey = c\nResourceHost =   \n",
         "configuration value ResourceHost is empty"},
        {"", "configuration value SaveFileKey is missing; configuration value ConfigCacheKey is missing"},
        {required + "\nStoreUrl\n", "configuration line 6: expected Name = value"},
        {"= orphan\n" + required, "configuration line 1: expected Name = value"},
        {required + "Colour = red\n", "configuration line 5: unknown name Colour"},
        {required + "saveFileKey = x\n", "configuration line 5: unknown name saveFileKey"},
        {required + "ResourceHost = 10.0.0.1\n", "configuration line 5: ResourceHost is set twice"},
        {required + "TransportKey = caf\xC3\xA9\n",
         "configuration line 5: the value of TransportKey is not printable ASCII"},
        {required + "ForumUrl = http://\xFF\n",
         "configuration line 5: the value of ForumUrl is not readable text"},
        // A trailing comment would become part of the value.
        {required + "TransportKey = Tk1!Tk2@Tk3#Tk # the transport\n",
         "configuration line 5: the value of TransportKey holds \" #\""},
        {required + "DataFolder =\t# unset\n", "configuration line 5: the value of DataFolder holds \" #\""},
        {required + "TransportKey = \"Tk1 #Tk2@Tk3#\"\n", ""},
        {required + "TransportKey = Tk1!Tk2@Tk3#Tk\n", ""},
    };
    // The same names are loaded again and again without a reset, so "set twice" has to mean twice
    // within one text.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Config::LoadFromText(c.text, error), c.error.empty()) << c.text;
        if (!c.error.empty()) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST_F(ConfigTest, ValueIsEverythingAfterTheFirstEqualsSignTrimmed) {
    std::string error;
    ASSERT_TRUE(Config::LoadFromText(std::string(kRequired) + "TransportKey =\t \"a=b # c=d\" \t\n"
                                                              "AdvertAppId=\n",
                                     error))
        << error;
    // The outer blanks go first and then the quotes. The second equals sign survives because the
    // name ends at the first one, and the # after a space is allowed inside quotes.
    EXPECT_EQ(Config::Get("TransportKey"), "a=b # c=d");
    EXPECT_EQ(Config::Get("SaveFileKey"), "Ks9#pQ2!vL7@zR");
    // Present but empty is still present: an empty TransportKey means plain bodies.
    EXPECT_TRUE(Config::Has("AdvertAppId"));
    // GetOr gives the fallback for an absent name, not for an empty value.
    EXPECT_EQ(Config::GetOr("AdvertAppId", "fallback"), "");
    EXPECT_FALSE(Config::Has("DeviceToken"));
    EXPECT_EQ(Config::GetOr("DeviceToken", "fallback"), "fallback");
}

TEST_F(ConfigTest, ErrorsNeverCarryAValue) {
    const std::string secret = "Zq8!Lm3@Rt6#Wx";
    // Each text puts the secret where a message might quote it. The first test expects an unknown
    // name such as Colour to be quoted, yet a key on the left of the equals sign must not be.
    const std::vector<std::string> texts = {
        std::string(kRequired) + "TransportKey = " + secret + "\nColour = red\n",
        std::string(kRequired) + "TransportKey = " + secret + "\nTransportKey = " + secret + "\n",
        std::string(kRequired) + secret + "\n",                 // a key pasted on its own line
        std::string(kRequired) + secret + " = TransportKey\n",  // or on the left of '='
        "SaveFileKey = " + secret + "\nConfigCacheKey = " + secret + "\n",
        "SaveFileKey = " + secret + "\xC3\xA9\n",
    };
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_FALSE(Config::LoadFromText(text, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find(secret), std::string::npos) << error;
        EXPECT_EQ(error.find("Ks9#pQ2!vL7@zR"), std::string::npos) << error;
    }
}

TEST_F(ConfigTest, AFailedLoadKeepsThePreviousValues) {
    std::string error;
    ASSERT_TRUE(Config::LoadFromText(kRequired, error));
    // This text parses, but other required names are missing. If values were stored while parsing,
    // SaveFileKey would already be "other" when the load fails.
    EXPECT_FALSE(Config::LoadFromText("SaveFileKey = other\n", error));
    EXPECT_EQ(Config::Get("SaveFileKey"), "Ks9#pQ2!vL7@zR");

    EXPECT_FALSE(Config::Load("/nonexistent/qel/qel.ini", error));
    EXPECT_NE(error.find("/nonexistent/qel/qel.ini"), std::string::npos);
    EXPECT_FALSE(Config::Load(QEL_FIXTURE_DIR, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos);
    EXPECT_EQ(Config::Get("ResourceHost"), "127.0.0.1");
}

TEST_F(ConfigTest, ShippedFilesLoadWithDistinctPrintableKeys) {
    const std::string root = QEL_SOURCE_DIR;
    for (const std::string& path : {root + "/config/dev.ini", std::string(QEL_FIXTURE_DIR) + "/test.ini"}) {
        std::string error;
        ASSERT_TRUE(Config::Load(path, error)) << error;
        std::vector<std::string> keys;
        const std::pair<const char*, std::size_t> lengths[] = {
            {"TransportKey", 14}, {"SaveFileKey", 14}, {"ConfigCacheKey", 14}, {"VersionFileKey", 16}};
        for (const auto& [name, length] : lengths) {
            // An absent key becomes an empty string and fails the length check, so the loop still
            // goes on to the remaining keys.
            const std::string key = Config::GetOr(name, "");
            EXPECT_EQ(key.size(), length) << path << " " << name;
            for (const std::string& other : keys) EXPECT_NE(key, other) << path;
            keys.push_back(key);
        }
        EXPECT_FALSE(Config::Has("DataFolder")) << path;
    }
}

TEST_F(ConfigTest, PathsFollowTheEnvironment) {
    struct Case {
        const char* qelConfig;
        const char* xdgConfig;
        const char* xdgData;
        std::string defaultPath;
        std::string dataFolder;
    };
    // QEL_CONFIG is a whole file path and is taken as it is, while the XDG folders get the qel
    // part appended. An empty variable gives the same paths as a null entry: both fall back to the
    // folders under HOME.
    const std::vector<Case> cases = {
        {"/etc/qel/custom.ini", "/xdg/config", "/xdg/data", "/etc/qel/custom.ini", "/xdg/data/qel"},
        {nullptr, "/xdg/config", "/xdg/data", "/xdg/config/qel/qel.ini", "/xdg/data/qel"},
        {"", "", "", "/home/tester/.config/qel/qel.ini", "/home/tester/.local/share/qel"},
        {nullptr, nullptr, nullptr, "/home/tester/.config/qel/qel.ini", "/home/tester/.local/share/qel"},
        // Relative XDG folders are ignored.
        {nullptr, "relative/config", "relative/data", "/home/tester/.config/qel/qel.ini",
         "/home/tester/.local/share/qel"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        ScopedEnv qel("QEL_CONFIG", c.qelConfig);
        ScopedEnv config("XDG_CONFIG_HOME", c.xdgConfig);
        ScopedEnv data("XDG_DATA_HOME", c.xdgData);
        EXPECT_EQ(Config::DefaultPath(), c.defaultPath);
        EXPECT_EQ(Config::DataFolder(), c.dataFolder);
    }

    // A configured DataFolder wins over the environment.
    ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
    // Set changes one value without loading a text, so the required names are not needed here.
    Config::Set("DataFolder", "/srv/qel");
    EXPECT_EQ(Config::DataFolder(), "/srv/qel");
}

}  // namespace
