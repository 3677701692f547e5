/*
 * Checks how FileUtil makes folders and writes and reads whole files below the save folder. The
 * base fixture points the save path at a temporary folder, so PathOf gives the real location of a
 * name passed to FileUtil. Tests prepare or inspect the disk through std::filesystem and streams,
 * then compare the result and the logged message. Reads answer an optional, empty on failure.
 */
#include <filesystem>
#include <fstream>

#include "data/DataTestSupport.h"
#include "data/FileUtil.h"

using engine::Log;
using VornQel::FileUtil;
namespace fs = std::filesystem;

namespace {
class FileUtilTest : public qeltest::DataFolderTest {};
}  // namespace

TEST_F(FileUtilTest, CreateDirectoryMakesEveryMissingLevelInOrder) {
    const std::string path = PathOf("one") + "/two/three";
    fs::create_directory(PathOf("one"));
    EXPECT_TRUE(FileUtil::CreateDirectory(path));
    EXPECT_TRUE(fs::is_directory(PathOf("one/two")));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(FileUtil::CreateDirectory(path + "/"));  // already there: nothing to do

    // A plain file cannot hold a folder, so the call fails.
    std::ofstream(PathOf("file")) << "x";
    EXPECT_FALSE(FileUtil::CreateDirectory(PathOf("file") + "/below"));
}

TEST_F(FileUtilTest, WritesAndReadsWholeFilesWithTheirMessages) {
    // Nothing made folder C beforehand; the write creates it.
    EXPECT_TRUE(FileUtil::WriteSave("/C", "C3.dat", "packed"));
    EXPECT_EQ(FileUtil::ReadSave("/C", "C3.dat"), "packed");
    EXPECT_TRUE(Log::Contains("------ReadSave : " + PathOf("C/C3.dat")));
    EXPECT_EQ(FileUtil::ReadSave("C/C3.dat"), "packed");

    EXPECT_FALSE(FileUtil::ReadSave("nothing.dat"));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "ReadSave error, file not exist, filename:nothing.dat"));
    EXPECT_FALSE(FileUtil::ReadSave("/C", "C9.dat"));
    EXPECT_TRUE(Log::Contains("ReadSave error, file not exist, filename:C9.dat path : /C"));

    // This file exists, but byte C0 cannot occur in UTF-8, so its content is refused with a
    // different message.
    std::ofstream(PathOf("broken.dat"), std::ios::binary) << "\xC0\xAF";
    EXPECT_FALSE(FileUtil::ReadSave("broken.dat"));
    EXPECT_TRUE(Log::Contains("ReadSave error, filename:" + PathOf("broken.dat")));
}

TEST_F(FileUtilTest, NamesCannotLeaveTheSaveFolder) {
    for (const std::string& name : {std::string("../outside.dat"), std::string("/etc/passwd"),
                                    std::string("a/../../b"), std::string("a\\b")}) {
        EXPECT_FALSE(FileUtil::WriteSave(name, "x")) << name;
        EXPECT_FALSE(FileUtil::ReadSave(name)) << name;
    }
    // The folder argument is checked as well as the name.
    EXPECT_FALSE(FileUtil::WriteSave("/../..", "x.dat", "x"));
    EXPECT_FALSE(fs::exists(m_dir.Path().parent_path() / "outside.dat"));
}

TEST_F(FileUtilTest, AWriteNeverFollowsALinkInTheFilesPlace) {
    std::ofstream(PathOf("elsewhere.txt")) << "untouched";
    fs::create_symlink(PathOf("elsewhere.txt"), PathOf("GameData.dat"));
    EXPECT_FALSE(FileUtil::WriteSave("GameData.dat", "packed"));
    // The refused write leaves the link in place and its target unchanged.
    EXPECT_TRUE(fs::is_symlink(PathOf("GameData.dat")));
    std::ifstream in(PathOf("elsewhere.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
    EXPECT_TRUE(Log::Contains("is a symbolic link"));
}
