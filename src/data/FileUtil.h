#pragma once
// Whole-file reads and writes under the save folder, folder creation and built-in text resources.
// The save folder is the user data folder, fixed when the class is first used.
#include <optional>
#include <string>
#include <string_view>

namespace VornQel {

class FileUtil {
public:
    FileUtil() = delete;

    // The save folder; created on first use when it does not exist.
    static const std::string& SavePath();
    // Re-points the save folder (tests, and a data folder chosen after start-up); created when missing.
    static void SetSavePath(std::string path);

    // How a read of a save file went: a file that exists but could not be read at all (no permission, a
    // folder in its place) is told apart from one that is missing or holds bytes that are not text.
    enum class ReadStatus { Read, Missing, Unreadable, NotText };
    struct SaveText {
        ReadStatus status = ReadStatus::Missing;
        std::string text;    // when Read
        std::string reason;  // when Unreadable or NotText
    };
    // Reads save folder + "/" + name without logging; the caller decides what follows.
    static SaveText ReadSaveFile(std::string_view name);

    // The text of save folder + "/" + name; empty when missing, unreadable or not UTF-8.
    static std::optional<std::string> ReadSave(std::string_view name);
    // The text of save folder + dir + "/" + name, dir beginning with "/" (for example "/C").
    static std::optional<std::string> ReadSave(std::string_view dir, std::string_view name);
    // Replaces save folder + "/" + name with the content through the atomic writer, so a failed write
    // leaves the previous file whole and a link in the file's place is refused. False on failure.
    static bool WriteSave(std::string_view name, std::string_view content);
    static bool WriteSave(std::string_view dir, std::string_view name, std::string_view content);

    // Copies save folder + "/" + name to the same name + ".damaged", so that a damaged file about to be
    // replaced stays for inspection. False when the file cannot be read or the copy fails.
    static bool KeepDamaged(std::string_view name);

    // Creates every missing level of the path, outermost first. False when a level could not be made.
    static bool CreateDirectory(std::string_view path);

    // The built-in text resource at the path (no extension, for example "Configs/Animation").
    static std::optional<std::string> LoadResourcesFile(std::string_view path);
};

}  // namespace VornQel
