// The save file and the configuration version list from arbitrary bytes. The first byte picks what the
// rest is: 0 a save document and 1 a version list, each packed as the game packs it; 2 and 3 the raw
// bytes of those two files. A read either takes the file or reports it damaged, never crashes; and
// whatever was read is written back and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "data/DataSave.h"
#include "data/FileUtil.h"
#include "data/Util.h"

namespace {

using VornQel::DataSave;
using VornQel::FileUtil;
using VornQel::Util;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void SaveDocument(std::string_view content, bool packed) {
    const std::string stored = packed ? Util::PackText(content, Util::ENCRYPT_KEY1()) : std::string(content);
    FileUtil::WriteSave(DataSave::kSaveFileName, stored);
    DataSave save;
    if (!save.LoadGameData()) return;
    // What was read goes out again and must come back unchanged.
    qelfuzz::Require(save.SaveGameData(), "a save that was read can be written");
    DataSave again;
    qelfuzz::Require(again.LoadGameData(), "a written save reads back");
    qelfuzz::Require(again.m_sGameVersion == save.m_sGameVersion, "the save version reads back");
    qelfuzz::Require(again.PlayMusic() == save.PlayMusic() && again.PlaySound() == save.PlaySound() &&
                         again.m_optionJoystick == save.m_optionJoystick,
                     "the options read back");
    qelfuzz::Require(again.CameraView() == save.CameraView(), "the camera view reads back");
    qelfuzz::Require(again.BattleTutorialFinished == save.BattleTutorialFinished &&
                         again.tutorialChangeMode == save.tutorialChangeMode,
                     "the tutorial flags read back");
    qelfuzz::Require(SameBits(again.lastLoginTime, save.lastLoginTime), "the play time reads back");
}

using Entries = std::vector<std::pair<std::string, std::string>>;

void VersionList(std::string_view content, bool packed) {
    const std::string stored = packed ? Util::PackText(content, Util::ENCRYPT_KEY2()) : std::string(content);
    FileUtil::WriteSave(DataSave::kConfigFolder, DataSave::kConfigListFileName, stored);
    DataSave save;
    if (!save.LoadServerConfigData()) return;
    qelfuzz::Require(save.SaveServerConfigData(), "a version list that was read can be written");
    DataSave again;
    qelfuzz::Require(again.LoadServerConfigData(), "a written version list reads back");
    qelfuzz::Require(again.m_sGameVersion == save.m_sGameVersion, "the list's version reads back");
    qelfuzz::Require(Entries(again.configVersion->begin(), again.configVersion->end()) ==
                         Entries(save.configVersion->begin(), save.configVersion->end()),
                     "the names and versions read back in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfuzz::Prepare();
    if (size == 0) return 0;
    const std::string_view content = qelfuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            SaveDocument(content, true);
            break;
        case 1:
            VersionList(content, true);
            break;
        case 2:
            SaveDocument(content, false);
            break;
        default:
            VersionList(content, false);
            break;
    }
    return 0;
}
