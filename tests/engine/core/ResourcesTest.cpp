// Finding the resource folder the client runs from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "fixtures/TestSupport.h"

using engine::Resources;

TEST(Resources, FindRootTakesTheConfiguredFolderElseTheFirstThatHoldsTheMarker) {
    qeltest::TempDir dir;
    const std::string empty = dir.Str() + "/empty", missing = dir.Str() + "/missing";
    const std::string first = dir.Str() + "/first", second = dir.Str() + "/second";
    std::filesystem::create_directories(empty);
    for (const std::string& folder : {first, second}) {
        std::filesystem::create_directories(folder + "/Scenes");
        std::ofstream(folder + "/Scenes/index.xml") << "<Scenes/>";
    }
    struct Case {
        std::optional<std::string> configured;
        std::vector<std::string> candidates;
        std::optional<std::string> found;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        // A folder without the marker and a missing one are passed over.
        {std::nullopt, {missing, empty, second, first}, second, {missing, empty, second}},
        {std::nullopt, {missing, empty}, std::nullopt, {missing, empty}},
        {std::nullopt, {}, std::nullopt, {}},
        // A configured folder wins, and when it is wrong no other folder stands in for it.
        {first, {second}, first, {first}},
        {empty, {first}, std::nullopt, {empty}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tried{"stale"};
        EXPECT_EQ(Resources::FindRoot(c.configured, c.candidates, "Scenes/index.xml", tried), c.found)
            << "case " << &c - cases;
        EXPECT_EQ(tried, c.tried) << "case " << &c - cases;
    }
}
