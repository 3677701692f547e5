// The save file "GameData.dat" and the configuration version list "C/SConfs.dat".
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/DataSave.h"
#include "data/DataTestSupport.h"
#include "data/Util.h"
#include "engine/core/Base64.h"
#include "sound/BAudioManager.h"

using engine::Log;
using VornQel::DataSave;
using VornQel::Defined;
using VornQel::FileUtil;
using VornQel::Util;

namespace {

// Tests compare this text byte for byte. The tabs, the CRLF line ends, the attribute order, the
// utf-16 label and the missing line end after the last tag are all part of the format.
const std::string kDefaultDocument =
    "<?xml version=\"1.0\" encoding=\"utf-16\" standalone=\"no\"?>\r\n"
    "<GameData Version=\"1.0\" UUID=\"\">\r\n"
    "\t<Options Music=\"50\" Sound=\"50\" Joystick=\"50\" />\r\n"
    "\t<CameraView View=\"1\" />\r\n"
    "\t<Tutorail BattleTutorial=\"0\" tutorialChangeMode=\"0\" />\r\n"
    "\t<LastLoginTime time=\"0\" />\r\n"
    "</GameData>";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string and gives no error, so a missing file shows up as a failed comparison.
std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test works on a save file in the folder given by the base fixture. Store packs a document
// the way the game does, and StoredDocument undoes it to see what was written.
class SaveFile : public qeltest::DataFolderTest {
protected:
    std::string SavePath() const { return PathOf("GameData.dat"); }
    std::string StoredDocument() const { return Util::UnpackText(ReadRaw(SavePath()), SaveKey()); }
    void Store(const std::string& document) {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with whatever file is there.
        ASSERT_TRUE(FileUtil::WriteSave("GameData.dat", Util::PackText(document, SaveKey())));
    }
};

}  // namespace

TEST_F(SaveFile, WritesTheDefaultDocumentAsOneLineOfPackedText) {
    DataSave save;
    ASSERT_TRUE(save.SaveGameData());
    const std::string raw = ReadRaw(SavePath());
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string::npos);
    // A new DataSave already holds the defaults, so saving it untouched writes the default
    // document.
    EXPECT_EQ(StoredDocument(), kDefaultDocument);
}

TEST_F(SaveFile, MissingSaveIsWrittenWithTheDefaults) {
    DataSave save;
    // False means that no save was read, although the call has written a new file by the time it
    // returns.
    EXPECT_FALSE(save.LoadGameData());
    EXPECT_TRUE(Log::Contains("ReadSave error, file not exist, filename:GameData.dat"));
    EXPECT_EQ(StoredDocument(), kDefaultDocument);
}

TEST_F(SaveFile, MusicSevenLoadsAsOnAndIsSavedBackAsFifty) {
    Store(
        "<?xml version=\"1.0\" encoding=\"utf-16\" standalone=\"no\"?>\r\n"
        "<GameData Version=\"1.3\" UUID=\"someone\">\r\n"
        "\t<Options Music=\"7\" Sound=\"0\" Joystick=\"30\" />\r\n"
        "\t<CameraView View=\"2\" />\r\n"
        "\t<Tutorail BattleTutorial=\"1\" tutorialChangeMode=\"1\" />\r\n"
        "\t<LastLoginTime time=\"12.5\" />\r\n"
        "</GameData>");
    DataSave save;
    ASSERT_TRUE(save.LoadGameData());
    EXPECT_TRUE(save.PlayMusic());
    // Music is just on or off. Any loaded value that means on is held as 50, so the 7 is lost,
    // while the joystick keeps its 30.
    EXPECT_EQ(save.m_optionMusic, 50);
    EXPECT_FALSE(save.PlaySound());
    EXPECT_EQ(save.m_optionJoystick, 30);
    EXPECT_EQ(save.CameraView(), Defined::CameraView::Close);
    EXPECT_TRUE(save.BattleTutorialFinished);
    EXPECT_TRUE(save.tutorialChangeMode);
    EXPECT_FLOAT_EQ(save.lastLoginTime, 12.5f);
    EXPECT_EQ(save.m_sGameVersion, "1.3");
    // Loading also passes the music and sound switches on to the shared audio manager. The test
    // uses one of each, so a mix-up of the two would show.
    EXPECT_TRUE(VornQel::BAudioManager::instance()->m_isMusicOn);
    EXPECT_FALSE(VornQel::BAudioManager::instance()->m_isSoundOn);

    ASSERT_TRUE(save.SaveGameData());
    EXPECT_NE(StoredDocument().find("<Options Music=\"50\" Sound=\"0\" Joystick=\"30\" />"),
              std::string::npos);
    EXPECT_NE(StoredDocument().find("<LastLoginTime time=\"12.5\" />"), std::string::npos);
}

TEST_F(SaveFile, WithoutTutorialAndPlayTimeTheCurrentValuesStay) {
    // The elements for the tutorial and the login time are left out; both are optional, and the
    // load still succeeds.
    Store(
        "<GameData Version=\"1.0\" UUID=\"\"><Options Music=\"0\" Sound=\"50\" Joystick=\"50\" />"
        "<CameraView View=\"0\" /></GameData>");
    DataSave save;
    // These values differ from the defaults on purpose, so the checks can tell a value that was
    // kept from one that was reset.
    save.BattleTutorialFinished = true;
    save.lastLoginTime = 42.0f;
    ASSERT_TRUE(save.LoadGameData());
    EXPECT_FALSE(save.PlayMusic());
    EXPECT_EQ(save.CameraView(), Defined::CameraView::Far);
    EXPECT_TRUE(save.BattleTutorialFinished);
    EXPECT_FALSE(save.tutorialChangeMode);
    EXPECT_FLOAT_EQ(save.lastLoginTime, 42.0f);
}

TEST_F(SaveFile, DamagedSaveLoadsAsMissingAndIsKeptBeside) {
    const std::string key = SaveKey();
    struct Case {
        std::string what;
        std::string stored;
    };
    // The cases fail at one step after another: Base64, cipher, zlib, XML, then the values. The
    // zlib case is encrypted with the right key, so decryption works and unpacking is what fails.
    // The view case has a good Music="0" ahead of the bad view 9, so music still being on shows
    // that the values are checked before any is applied. The last two cases are raw bytes that are
    // not UTF-8 and a file that exists but is empty.
    const Case cases[] = {
        {"bad Base64", "%%% not packed text %%%"},
        {"bad cipher length", engine::Base64Encode(std::string("six by"))},
        {"broken zlib stream", Util::EncryptData(engine::Base64Encode(std::string("no zlib here")), key)},
        {"not XML", Util::PackText("just some words", key)},
        {"bad number", Util::PackText("<GameData><Options Music=\"loud\" Sound=\"50\" Joystick=\"50\" />"
                                      "<CameraView View=\"2\" /></GameData>",
                                      key)},
        {"no such view", Util::PackText("<GameData><Options Music=\"0\" Sound=\"0\" Joystick=\"0\" />"
                                        "<CameraView View=\"9\" /></GameData>",
                                        key)},
        {"unreadable: not UTF-8", "\xC0\xAF"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // This writes the bytes directly, since Store would pack them into a good file. The
        // temporary stream is closed at the end of the statement, so the text is on disk before
        // the load.
        std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << c.stored;
        Log::ClearCaptured();
        DataSave save;
        EXPECT_FALSE(save.LoadGameData()) << c.what;
        // Nothing of a damaged file is applied; the defaults go back to disk, the old text beside it.
        EXPECT_TRUE(save.PlayMusic()) << c.what;
        EXPECT_EQ(save.CameraView(), Defined::CameraView::Default) << c.what;
        EXPECT_EQ(StoredDocument(), kDefaultDocument) << c.what;
        // The kept copy must match this turn's bytes, so a copy left by an earlier case has to be
        // replaced.
        EXPECT_EQ(ReadRaw(PathOf("GameData.dat.damaged")), c.stored) << c.what;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "kept as GameData.dat.damaged")) << c.what;
        // Decryption failures are logged, and the key must not turn up in those lines.
        EXPECT_TRUE(qeltest::NoLineContains(key)) << c.what;
    }
}

TEST_F(SaveFile, DeeplyNestedSaveLoadsUpToTheDepthLimit) {
    struct Case {
        int depth;  // of the deepest element, the root element being level 1
        bool loads;
    };
    // The limit is tested on both sides, 256 and 257. The very deep case checks that the load ends
    // with a plain failure and does not use up the stack.
    const Case cases[] = {{256, true}, {257, false}, {100000, false}};
    for (const Case& c : cases) {
        // The searches for the options pass through the nesting first.
        Store("<GameData Version=\"2.0\">" + qeltest::Nested("Deep", c.depth - 1) +
              "<Options Music=\"0\" Sound=\"50\" Joystick=\"7\" /><CameraView View=\"2\" /></GameData>");
        DataSave save;
        EXPECT_EQ(save.LoadGameData(), c.loads) << c.depth;
        // The stored document turns music off and the default is on, so PlayMusic gives the
        // opposite of loads.
        EXPECT_EQ(save.PlayMusic(), !c.loads) << c.depth;
        EXPECT_EQ(save.CameraView(), c.loads ? Defined::CameraView::Close : Defined::CameraView::Default)
            << c.depth;
    }
}

TEST_F(SaveFile, AnUnreadableSaveIsKeptWholeAndTheRunStaysInMemory) {
    // A folder in its place is unreadable for everyone; a file without read permission only when the
    // tests do not run as root, who reads it all the same.
    for (bool folder : {true, false}) {
        // Root can read a file whatever its permissions are, so this turn would load the save and
        // the checks would not fit.
        if (!folder && ::geteuid() == 0) continue;
        SCOPED_TRACE(folder ? "a folder in its place" : "no read permission");
        if (folder) {
            std::filesystem::create_directories(SavePath());
            // The file inside shows whether the folder was moved, emptied or replaced.
            std::ofstream(PathOf("GameData.dat/inside")) << "player data";
        } else {
            Store(kDefaultDocument);
            std::filesystem::permissions(SavePath(), std::filesystem::perms::none);
        }
        Log::ClearCaptured();
        DataSave save;
        EXPECT_FALSE(save.LoadGameData());
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "cannot be read"));
        EXPECT_TRUE(save.PlayMusic());  // the defaults, in memory
        // The change makes a wrong write visible. After a load that could not read the file,
        // saving is refused, since it would replace data that may still be good.
        save.PlayMusic(false);
        EXPECT_FALSE(save.SaveGameData());
        // An unreadable save is treated differently from a damaged one: it stays where it is, and
        // no copy is set beside it.
        EXPECT_FALSE(std::filesystem::exists(PathOf("GameData.dat.damaged")));
        if (folder) {
            EXPECT_EQ(ReadRaw(PathOf("GameData.dat/inside")), "player data");
            // The folder has to go, because the next turn stores a plain file under the same name.
            std::filesystem::remove_all(SavePath());
        } else {
            // Read permission comes back first, as the check needs to open the file. The content
            // must still be the default text and not one with music off.
            std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_read);
            EXPECT_EQ(StoredDocument(), kDefaultDocument);
            std::filesystem::remove(SavePath());
        }
    }
}

TEST_F(SaveFile, FailedWriteLeavesThePreviousFileWhole) {
    DataSave save;
    ASSERT_TRUE(save.SaveGameData());
    // The temporary file cannot be made: a non-empty folder holds its name.
    std::filesystem::create_directories(PathOf("GameData.dat.tmp/blocker"));
    // With music off, a save that got through would no longer match the default document.
    save.PlayMusic(false);
    EXPECT_FALSE(save.SaveGameData());
    EXPECT_TRUE(Log::Contains("WriteSave error, filename:GameData.dat"));
    EXPECT_EQ(StoredDocument(), kDefaultDocument);

    // Without a key nothing is written over the good file either.
    std::filesystem::remove_all(PathOf("GameData.dat.tmp"));
    engine::Config::Set("SaveFileKey", "");
    EXPECT_FALSE(save.SaveGameData());
    // The configuration is shared, so the key goes back before the file is unpacked again and
    // before other tests run.
    engine::Config::Set("SaveFileKey", "TestSaveFileK1");
    EXPECT_EQ(StoredDocument(), kDefaultDocument);
}

// ---- Configuration version list ----

namespace {

// The version list is packed like the save file but with the cache key, and it lives in the folder
// C.
class ConfigList : public qeltest::DataFolderTest {
protected:
    std::string StoredList() const { return Util::UnpackText(ReadRaw(PathOf("C/SConfs.dat")), CacheKey()); }
};

}  // namespace

TEST_F(ConfigList, MissingListIsWrittenAtOnceWithTheTenNames) {
    DataSave save;
    // As with the save file, false says that there was nothing to read, even though a list has now
    // been written.
    EXPECT_FALSE(save.LoadServerConfigData());
    // The order counts, because the stored text is compared whole and the list keeps the order in
    // which names were added.
    const char* names[] = {
        "enemiesConfig", "heroesConfig",    "stuffsConfig",           "weaponsConfig",
        "equipsConfig",  "heroSkillConfig", "specialAttributeConfig", "teamSpecialAttributeConfig",
        "loadingTips",   "rewardBoxConfig"};
    std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-16\" standalone=\"no\"?>\r\n"
        "<ServerConfigData localVersion=\"1.0\">\r\n"
        "\t<ConfigData>\r\n";
    for (const char* name : names)
        expected += std::string("\t\t<ConfigVersion name=\"") + name + "\" version=\"0\" />\r\n";
    expected += "\t</ConfigData>\r\n</ServerConfigData>";
    EXPECT_EQ(StoredList(), expected);
    // The version list is optional and stays unset until it is loaded or filled, so it is checked
    // before use.
    ASSERT_TRUE(save.configVersion);
    ASSERT_EQ(save.configVersion->Size(), 10u);
    EXPECT_EQ(save.configVersion->begin()->first, "enemiesConfig");
}

TEST_F(ConfigList, ReadsBackNamesInTheirFirstOrder) {
    DataSave writer;
    writer.m_sGameVersion = "2.0";
    // SaveServerConfigData writes what is in the list, and Set needs a list to work on, so an
    // empty one is made first.
    writer.configVersion.emplace();
    writer.configVersion->Set("weaponsConfig", "17");
    writer.configVersion->Set("enemiesConfig", "3");
    // Setting a name again changes its value but not its place: weaponsConfig stays first and now
    // has 18.
    writer.configVersion->Set("weaponsConfig", "18");
    // Quotes, angle brackets and the ampersand must be escaped to survive in an attribute. So must
    // the tab, which an XML reader would otherwise turn into a blank.
    writer.configVersion->Set("odd \"<name>\" & \tmore", "1");  // names come from the server
    ASSERT_TRUE(writer.SaveServerConfigData());

    DataSave reader;
    ASSERT_TRUE(reader.LoadServerConfigData());
    EXPECT_EQ(reader.m_sGameVersion, "2.0");
    std::vector<std::pair<std::string, std::string>> entries(reader.configVersion->begin(),
                                                             reader.configVersion->end());
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(entries,
              (Entries{{"weaponsConfig", "18"}, {"enemiesConfig", "3"}, {"odd \"<name>\" & \tmore", "1"}}));

    writer.configVersion->Clear();
    ASSERT_TRUE(writer.SaveServerConfigData());
    // An empty list is written as one self-closing element and not as an open and a close tag.
    EXPECT_NE(StoredList().find("\t<ConfigData />\r\n</ServerConfigData>"), std::string::npos);
}

TEST_F(ConfigList, DeeplyNestedListLoadsUpToTheDepthLimit) {
    struct Case {
        int depth;
        bool loads;
    };
    const Case cases[] = {{256, true}, {257, false}, {100000, false}};
    for (const Case& c : cases) {
        // The root and ConfigData take up two levels, so the nested part gets depth - 2. It stands
        // ahead of the entry, so the reader meets the nesting first.
        const std::string list =
            "<ServerConfigData localVersion=\"1.0\"><ConfigData>" + qeltest::Nested("Deep", c.depth - 2) +
            "<ConfigVersion name=\"heroesConfig\" version=\"4\" /></ConfigData></ServerConfigData>";
        ASSERT_TRUE(FileUtil::WriteSave("/C", "SConfs.dat", Util::PackText(list, CacheKey())));
        Log::ClearCaptured();
        DataSave save;
        EXPECT_EQ(save.LoadServerConfigData(), c.loads) << c.depth;
        // A failed load still leaves a list in place, here an empty one, so callers find it set
        // either way.
        ASSERT_TRUE(save.configVersion);
        EXPECT_EQ(save.configVersion->Size(), c.loads ? 1u : 0u) << c.depth;
        EXPECT_EQ(Log::Contains(Log::Level::Error, "deeper than 256 levels"), !c.loads) << c.depth;
    }
}

TEST_F(ConfigList, DamagedListFailsSoftlyKeepingEntriesReadBeforeTheFault) {
    // The second heroesConfig is the fault. Unlike Set, which overwrites, the loader refuses a
    // name it has already read.
    const std::string duplicate =
        "<ServerConfigData localVersion=\"1.0\"><ConfigData>"
        "<ConfigVersion name=\"heroesConfig\" version=\"4\" /><ConfigVersion name=\"heroesConfig\" "
        "version=\"5\" />"
        "</ConfigData></ServerConfigData>";
    ASSERT_TRUE(FileUtil::WriteSave("/C", "SConfs.dat", Util::PackText(duplicate, CacheKey())));
    DataSave save;
    EXPECT_FALSE(save.LoadServerConfigData());
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "LoadServerConfigData: "));
    ASSERT_TRUE(save.configVersion);
    EXPECT_EQ(save.configVersion->Size(), 1u);
    // The first entry keeps its 4, and the 5 of the duplicate is not taken.
    EXPECT_EQ(save.configVersion->At("heroesConfig"), "4");

    // This text was never packed, so the load fails in unpacking, before there is any XML to read.
    ASSERT_TRUE(FileUtil::WriteSave("/C", "SConfs.dat", "garbage"));
    Log::ClearCaptured();
    EXPECT_FALSE(DataSave().LoadServerConfigData());
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "LoadServerConfigData: "));
    EXPECT_EQ(ReadRaw(PathOf("C/SConfs.dat")), "garbage");  // a damaged list is not overwritten here
}
