/*
 * Checks that Settings keeps values across a restart and that neither a damaged file nor a stopped
 * write costs stored data. Each change is written at once: a finished settings.dat.tmp takes the
 * place of settings.dat. The tests change values, drop the copy in memory with Restart and read
 * again, which forces a load from disk. Values and folder are process-wide, so the fixture gives
 * each test a fresh folder and lets go of it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qel-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_file = m_folder / "settings.dat";
        Settings::SetFolder(m_folder.string());
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Settings::Reset();
        Settings::SetFolder("");
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    // What a restart of the game sees.
    static void Restart() { Settings::Reset(); }

    fs::path m_folder;
    fs::path m_file;
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
    // Keys and texts use characters that mean something in the file: the line break, the equals
    // sign, the percent sign of the escapes and the # of a comment.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"AccountEmail", "ann@example.org"},
        {"multi\nline key", "first line\nsecond = line\r\nthird"},
        {"a=b", "100% = %41 %%"},
        {"", "an empty key"},
        {"empty", ""},
        {"unicode", "\xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x8E\xAE"},
        {"# not a comment", "\t\x01\x7F"},
    };
    for (const auto& [key, value] : texts) Settings::SetString(key, value);
    // The smallest int, written as a difference because 2147483648 does not fit an int.
    Settings::SetInt("coins", -2147483647 - 1);
    Settings::SetFloat("volume", 0.1f);

    Restart();
    for (const auto& [key, value] : texts) EXPECT_EQ(Settings::GetString(key, "absent"), value) << key;
    EXPECT_EQ(Settings::GetInt("coins"), -2147483647 - 1);
    // An exact comparison: the file must hold enough digits for the same float to come back.
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);

    struct stat info {};
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(m_folder / "settings.dat.tmp"));
}

TEST_F(SettingsTest, KindsStayDistinct) {
    Settings::SetInt("level", 3);
    Settings::SetFloat("speed", 2.5f);
    Settings::SetString("name", "7");
    Restart();
    EXPECT_EQ(Settings::GetInt("level", -1), 3);
    // A getter of another kind gives its fallback and not a converted value, so the int 3 is not
    // read as 3.0.
    EXPECT_EQ(Settings::GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(Settings::GetString("level", "none"), "none");
    EXPECT_EQ(Settings::GetInt("speed", -1), -1);
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_TRUE(Settings::HasKey("name"));

    // Setting another kind replaces the kind.
    Settings::SetFloat("level", 3.5f);
    EXPECT_EQ(Settings::GetInt("level", -1), -1);
    EXPECT_EQ(Settings::GetFloat("level"), 3.5f);
}

TEST_F(SettingsTest, DeletionsPersist) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::DeleteKey("a");
    // There is no Save in between: the deletion itself has to reach the file.
    Restart();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_EQ(Settings::GetInt("b"), 2);

    Settings::DeleteAll();
    Restart();
    EXPECT_FALSE(Settings::HasKey("b"));
}

TEST_F(SettingsTest, AStoppedWriteLeavesThePreviousFileWhole) {
    Settings::SetInt("coins", 5);
    const std::string before = ReadBytes(m_file);

    std::string tempSeen;
    // Called with the path of the finished temporary file before it replaces settings.dat;
    // returning false stops the write there.
    Settings::SetBeforeReplaceHook([&](const std::string& temp) {
        tempSeen = ReadBytes(temp);
        return false;
    });
    Settings::SetInt("coins", 6);
    Settings::SetInt("gems", 1);
    EXPECT_NE(tempSeen.find("coins=6"), std::string::npos);  // the new file was complete
    EXPECT_EQ(ReadBytes(m_file), before);
    EXPECT_FALSE(fs::exists(m_folder / "settings.dat.tmp"));
    EXPECT_EQ(Settings::GetInt("coins"), 6);  // kept in memory for this run
    EXPECT_FALSE(Settings::Save());
    // Three writes were stopped by now: two sets and one Save.
    int warnings = 0;
    for (const Log::Line& line : Log::Captured())
        warnings += line.text.find("not saved") != std::string::npos;
    EXPECT_EQ(warnings, 1);  // one warning, not one per value

    Settings::SetBeforeReplaceHook(nullptr);
    EXPECT_TRUE(Settings::Save());
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 6);
    EXPECT_EQ(Settings::GetInt("gems"), 1);
}

TEST_F(SettingsTest, ATemporaryFileLeftByACrashIsIgnored) {
    Settings::SetInt("coins", 5);
    WriteBytes(m_folder / "settings.dat.tmp", "i coins=99\ni half");
    fs::permissions(m_folder / "settings.dat.tmp", fs::perms(0644));
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 5);

    // This write has to get past the leftover temporary file.
    Settings::SetInt("coins", 7);
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 7);
    EXPECT_FALSE(fs::exists(m_folder / "settings.dat.tmp"));
}

TEST_F(SettingsTest, DamagedLinesAreSkipped) {
    using namespace std::string_literals;
    // The s suffix keeps the full length; without it the string would end at the zero byte and
    // lose the speed line. The overflow number is above 2147483647, %0A is a line break, %G1 and
    // %4 are not complete escapes, and the last line counts even without a line break at its end.
    const std::string damaged =
        "# qel settings\n"
        "i coins=5\n"
        "x unknown=1\n"
        "i level=abc\n"
        "i overflow=99999999999\n"
        "s name=Ann%0ABell\n"
        "s badEscape=%G1\n"
        "s cut=%4\n"
        "s notUtf8=\xFF\xFE\n"
        "nothing here\n"
        "\x00\x01\x02\n"
        "f speed=1.5"s;
    WriteBytes(m_file, damaged);
    // Damaged lines are no failure: Load returns true and keeps what it could read.
    EXPECT_TRUE(Settings::Load());
    EXPECT_EQ(Settings::GetInt("coins"), 5);
    EXPECT_EQ(Settings::GetString("name"), "Ann\nBell");
    EXPECT_EQ(Settings::GetFloat("speed"), 1.5f);
    for (const char* key : {"unknown", "level", "overflow", "badEscape", "cut", "notUtf8"})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "damaged line"));
    // The unreadable lines are kept aside before the next write drops them.
    EXPECT_EQ(ReadBytes(m_folder / "settings.dat.damaged"), damaged);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    fs::create_directory(m_file);  // unreadable as a file even for root
    Settings::SetInt("coins", 5);
    EXPECT_EQ(Settings::GetInt("coins"), 5);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(fs::is_directory(m_file));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "cannot be read"));
}

TEST_F(SettingsTest, LinksAreNeverFollowedOnAWrite) {
    const fs::path victim = m_folder / "victim";
    WriteBytes(victim, "untouched");
    // A link in the file's place is refused, and a link left as the temporary file is removed, not
    // written through.
    for (const fs::path& link : {m_file, m_folder / "settings.dat.tmp"}) {
        SCOPED_TRACE(link.filename().string());
        // In the second pass this removes the first link and not its target, since fs::remove does
        // not follow links.
        fs::remove(m_file);
        fs::create_symlink(victim, link);
        Restart();
        Settings::SetInt("coins", 5);
        EXPECT_EQ(ReadBytes(victim), "untouched");
        // False for a link at settings.dat, which stays a link, and true for a link at the
        // temporary name, where a regular settings.dat is written.
        EXPECT_EQ(Settings::Save(), link != m_file);
        EXPECT_EQ(fs::is_symlink(m_file), link == m_file);
        fs::remove(m_folder / "settings.dat.tmp");
    }
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "is a symbolic link"));
}

TEST_F(SettingsTest, InvalidUtf8TextIsRefused) {
    Settings::SetString("name", "Ann");
    // The byte C3 opens a two-byte character, and the bracket cannot continue it. The refused call
    // leaves the earlier value in place.
    Settings::SetString("name", "\xC3(");
    Settings::SetString("\xFF", "x");
    Restart();
    EXPECT_EQ(Settings::GetString("name"), "Ann");
    EXPECT_FALSE(Settings::HasKey("\xFF"));
}

}  // namespace
