// The log written to a file: each line is there as soon as it is written, a new run empties the file,
// and a file that cannot be opened leaves the lines where they went.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "fixtures/TestSupport.h"

namespace {

using engine::Log;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::string error;
        Log::WriteToFile("", error);
        Log::StopCapture();
    }
};

TEST_F(LogFileTest, LinesGoToTheFileAsTheyComeAndANewFileStartsEmpty) {
    qeltest::TempDir dir;
    const std::filesystem::path path = dir.Path() / "qel.log";
    {
        std::ofstream old(path);
        old << "a line of an earlier run\n";
    }
    std::string error;
    ASSERT_TRUE(Log::WriteToFile(path.string(), error)) << error;
    Log::Info("first line");
    Log::Warning("second line");
    // Read while the log still holds the file open: nothing waits in a buffer.
    EXPECT_EQ(ReadAll(path), "[info] first line\n[warning] second line\n");
    Log::Error("third line");
    EXPECT_EQ(ReadAll(path), "[info] first line\n[warning] second line\n[error] third line\n");

    ASSERT_TRUE(Log::WriteToFile("", error));
    Log::Info("to standard error again");
    EXPECT_EQ(ReadAll(path).find("standard error"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsRefusedWithItsReasonAndTheLogGoesOn) {
    qeltest::TempDir dir;
    const std::filesystem::path first = dir.Path() / "first.log";
    std::string error;
    ASSERT_TRUE(Log::WriteToFile(first.string(), error)) << error;
    // A folder stands where the file would be.
    std::filesystem::create_directory(dir.Path() / "taken");
    EXPECT_FALSE(Log::WriteToFile((dir.Path() / "taken").string(), error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    Log::StartCapture();
    Log::Info("still written");
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "still written"));
    EXPECT_EQ(ReadAll(first), "[info] still written\n") << "the earlier file keeps the lines";
}

}  // namespace
