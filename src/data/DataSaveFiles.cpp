// The player model's local files: the save file "GameData.dat" and the configuration version list
// "C/SConfs.dat", each one line of packed text.
#include <charconv>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>
#include <tuple>

#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/FileUtil.h"
#include "data/FloatText.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "data/XmlWriter.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

// Why a local file could not be read back; the caller decides what follows.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The range is checked before the narrowing cast, so a stored 3000000000 ends in DamagedFile
// instead of turning into some other int. The exception names both the element and the attribute,
// and that text reaches the log through the caller's catch block.
int IntAttribute(const pugi::xml_node& node, const char* name) {
    auto v = TableReader::ParseInteger(node.attribute(name).value());
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        throw DamagedFile(std::string("<") + node.name() + "> \"" + name + "\" is not a whole number");
    return static_cast<int>(*v);
}

// The returned node is only a handle into doc, so the caller must keep doc alive for as long as it
// reads nodes. The text itself may be a temporary, because load_buffer parses a copy of it.
pugi::xml_node ParseRoot(pugi::xml_document& doc, const std::string& text, const char* rootName) {
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw DamagedFile(std::string("not an XML document (") + result.description() + ")");
    pugi::xml_node root = doc.document_element();
    // The view makes this a comparison of characters; two plain char pointers would be compared by
    // address.
    if (std::string_view(root.name()) != rootName)
        throw DamagedFile(std::string("the root element is not <") + rootName + ">");
    return root;
}

// Turns an absent element into DamagedFile, so callers can read from the result without testing
// it. Elements a file may lack are fetched with TableReader::FirstElement directly.
pugi::xml_node RequiredElement(const pugi::xml_node& root, const char* name) {
    pugi::xml_node node = TableReader::FirstElement(root, name);
    if (!node) throw DamagedFile(std::string("the element <") + name + "> is missing");
    return node;
}

}  // namespace

// Element and attribute names, their spelling included, must match what LoadGameData looks up.
// Returns false without touching the file when saving is blocked or packing gives no text;
// otherwise the result is that of the write.
bool DataSave::SaveGameData() {
    // Set on the load path when the existing file could be neither read nor copied. While it
    // holds, every save is refused, so that file is not lost.
    if (m_keepSaveFile) {
        engine::Log::Warning(
            "SaveGameData: the save file could not be read at start and is not written over");
        return false;
    }
    XmlElement root("GameData");
    root.Attribute("Version", m_sGameVersion).Attribute("UUID", uuid());
    root.Child("Options")
        .Attribute("Music", std::to_string(m_optionMusic))
        .Attribute("Sound", std::to_string(m_optionSound))
        .Attribute("Joystick", std::to_string(m_optionJoystick));
    // Stored as the number of the enum value; LoadGameData accepts 0 to 2, so a further view needs
    // that check widened too.
    root.Child("CameraView").Attribute("View", std::to_string(static_cast<int>(cameraView)));
    root.Child("Tutorail")
        .Attribute("BattleTutorial", BattleTutorialFinished ? "1" : "0")
        .Attribute("tutorialChangeMode", tutorialChangeMode ? "1" : "0");
    root.Child("LastLoginTime").Attribute("time", FloatText(lastLoginTime));

    // LoadGameData must unpack with this same key, or the file it reads back counts as damaged.
    const std::string packed = Util::PackText(root.WriteDocument(), Util::ENCRYPT_KEY1());
    // An empty text would replace a good save file with nothing.
    if (packed.empty()) {
        engine::Log::Error("SaveGameData: the save file could not be packed; the previous file is kept");
        return false;
    }
    return FileUtil::WriteSave(kSaveFileName, packed);
}

// Returns true only when values from the file were applied. On false the members keep what they
// held before, and the file has been newly written, copied aside and replaced, or left alone,
// depending on what went wrong.
bool DataSave::LoadGameData() {
    if (Util::s_statics.debug) CreateTempTeamMate();
    const FileUtil::SaveText stored = FileUtil::ReadSaveFile(kSaveFileName);
    switch (stored.status) {
        // With no file there is nothing to lose, so one is written from the current values; the
        // result is still false because nothing was loaded.
        case FileUtil::ReadStatus::Missing:
            engine::Log::Info("ReadSave error, file not exist, filename:" + std::string(kSaveFileName));
            SaveGameData();
            return false;
        case FileUtil::ReadStatus::Unreadable:
            // Whatever it holds may be the player's only copy: it is neither copied nor written over.
            m_keepSaveFile = true;
            engine::Log::Error("LoadGameData: the save file " + FileUtil::SavePath() + "/" +
                               std::string(kSaveFileName) + " cannot be read (" + stored.reason +
                               "); it is left as it is and this run keeps its values in memory only");
            return false;
        case FileUtil::ReadStatus::NotText:
            KeepDamagedSave(stored.reason);
            return false;
        case FileUtil::ReadStatus::Read:
            break;
    }
    // A file of no length still arrives with the status Read, so it has to be caught here before
    // unpacking.
    if (stored.text.empty()) {
        KeepDamagedSave("the file is empty");
        return false;
    }
    // Catching std::exception rather than DamagedFile alone sends standard exceptions from
    // unpacking or parsing down the same path as a failed check.
    try {
        pugi::xml_document doc;
        const pugi::xml_node root =
            ParseRoot(doc, Util::UnpackText(stored.text, Util::ENCRYPT_KEY1()), "GameData");
        // Everything is read before anything is applied, so a damaged file changes no value.
        const std::string version = root.attribute("Version").value();
        const pugi::xml_node options = RequiredElement(root, "Options");
        const int music = IntAttribute(options, "Music");
        const int sound = IntAttribute(options, "Sound");
        const int joystick = IntAttribute(options, "Joystick");
        // The range check has to come before the cast to CameraView further down, since a cast
        // would accept a number such as 7 without complaint.
        const int view = IntAttribute(RequiredElement(root, "CameraView"), "View");
        if (view < 0 || view > 2)
            throw DamagedFile("the camera view " + std::to_string(view) + " is no view");
        // The element may be absent, and then both flags stay as they are. If it is present, both
        // attributes must be whole numbers, and any number but 1 means false.
        std::optional<std::pair<bool, bool>> tutorial;
        if (pugi::xml_node t = TableReader::FirstElement(root, "Tutorail"))
            tutorial.emplace(IntAttribute(t, "BattleTutorial") == 1,
                             IntAttribute(t, "tutorialChangeMode") == 1);
        // Absent is accepted here as well, but a time that is present and does not parse makes the
        // whole file count as damaged.
        std::optional<float> playTime;
        if (pugi::xml_node t = TableReader::FirstElement(root, "LastLoginTime")) {
            playTime = TableReader::ParseFloat(t.attribute("time").value());
            if (!playTime) throw DamagedFile("<LastLoginTime> \"time\" is not a number");
        }

        m_sGameVersion = version;
        // Any number other than 0 switches music or sound on.
        PlayMusic(music != 0);
        PlaySound(sound != 0);
        m_optionJoystick = joystick;
        cameraView = static_cast<Defined::CameraView>(view);
        // The pair is assigned in order: its first value goes to BattleTutorialFinished, its
        // second to tutorialChangeMode.
        if (tutorial) std::tie(BattleTutorialFinished, tutorialChangeMode) = *tutorial;
        if (playTime) lastLoginTime = *playTime;
        return true;
    } catch (const std::exception& e) {
        KeepDamagedSave(e.what());
        return false;
    }
}

// Runs for a file whose content was reached but cannot be used. The copy has to succeed before
// SaveGameData runs, because that call replaces the only other instance of the text.
void DataSave::KeepDamagedSave(const std::string& reason) {
    // The damaged text is copied beside before the defaults replace it; without a copy it stays.
    const std::string copy = std::string(kSaveFileName) + ".damaged";
    if (!FileUtil::KeepDamaged(kSaveFileName)) {
        // Blocks the saves that follow as well, not just the one skipped here.
        m_keepSaveFile = true;
        engine::Log::Error("LoadGameData: the save file is damaged: " + reason +
                           "; no copy could be made as " + copy +
                           ", so it is left as it is and this run keeps its values in memory only");
        return;
    }
    engine::Log::Error("LoadGameData: the save file is damaged: " + reason + "; it is kept as " + copy +
                       " and the defaults are written");
    SaveGameData();
}

// Writes the list held in memory, one ConfigVersion element per name, in the form
// LoadServerConfigData reads.
bool DataSave::SaveServerConfigData() {
    // Without a list, one is built with version "0" for each type. The loop relies on ConfigType
    // running without gaps from 0 and on None coming last; a type placed after None would get no
    // entry.
    if (!configVersion) {
        configVersion.emplace();
        for (int type = 0; type < static_cast<int>(DataConf::ConfigType::None); ++type)
            configVersion->Set(DataConf::GetConfigNameByType(static_cast<DataConf::ConfigType>(type)), "0");
    }
    XmlElement root("ServerConfigData");
    // The save file carries the same value, and both loaders assign m_sGameVersion, so the one
    // that runs last decides it.
    root.Attribute("localVersion", m_sGameVersion);
    XmlElement& list = root.Child("ConfigData");
    for (const auto& [name, version] : *configVersion)
        list.Child("ConfigVersion").Attribute("name", name).Attribute("version", version);

    const std::string packed = Util::PackText(root.WriteDocument(), Util::ENCRYPT_KEY2());
    if (packed.empty()) {
        engine::Log::Error(
            "SaveServerConfigData: the version list could not be packed; the previous file is kept");
        return false;
    }
    return FileUtil::WriteSave(kConfigFolder, kConfigListFileName, packed);
}

// A list that cannot be fetched and an empty one are treated alike: a list is written from memory
// and false is returned.
bool DataSave::LoadServerConfigData() {
    const std::optional<std::string> stored = FileUtil::ReadSave(kConfigFolder, kConfigListFileName);
    if (!stored || stored->empty()) {
        SaveServerConfigData();
        return false;
    }
    try {
        pugi::xml_document doc;
        const pugi::xml_node root =
            ParseRoot(doc, Util::UnpackText(*stored, Util::ENCRYPT_KEY2()), "ServerConfigData");
        m_sGameVersion = root.attribute("localVersion").value();
        // Names from the file replace those in memory; they are not merged with them.
        if (configVersion)
            configVersion->Clear();
        else
            configVersion.emplace();
        const pugi::xml_node list = RequiredElement(root, "ConfigData");
        for (const pugi::xml_node& entry : TableReader::AllElements(list, "ConfigVersion")) {
            // A refused Add is taken as a repeated name. Entries without a name all read as the
            // empty name, so two of them collide as well.
            if (!configVersion->Add(entry.attribute("name").value(), entry.attribute("version").value()))
                throw DamagedFile("a configuration name occurs twice");
        }
        return true;
    } catch (const std::exception& e) {
        // Unlike a damaged save file, the list is neither copied aside nor rewritten here.
        engine::Log::Error(std::string("LoadServerConfigData: ") + e.what());
        return false;
    }
}

}  // namespace VornQel
