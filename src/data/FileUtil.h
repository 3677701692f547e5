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

    // The text of save folder + "/" + name; empty when missing, unreadable or not UTF-8.
    static std::optional<std::string> ReadSave(std::string_view name);
    // The text of save folder + dir + "/" + name, dir beginning with "/" (for example "/C").
    static std::optional<std::string> ReadSave(std::string_view dir, std::string_view name);
    // Replaces save folder + "/" + name with the content. The new text goes to a temporary file that is
    // then renamed over the old one, so a failed write leaves the previous file whole. False on failure.
    static bool WriteSave(std::string_view name, std::string_view content);
    static bool WriteSave(std::string_view dir, std::string_view name, std::string_view content);

    // Copies save folder + "/" + name to the same name + ".damaged", so that a file about to be replaced
    // after it could not be read stays for inspection. False when there is no such file or it fails.
    static bool KeepDamaged(std::string_view name);

    // Creates every missing level of the path, outermost first. False when a level could not be made.
    static bool CreateDirectory(std::string_view path);

    // The built-in text resource at the path (no extension, for example "Configs/Animation").
    static std::optional<std::string> LoadResourcesFile(std::string_view path);
};

}  // namespace VornQel
