#pragma once
// The game's own key/value store (key -> int, float or text), kept in one file in the user data folder.
// Every change is written at once, atomically: a game expects a value to survive a crash, and a write
// that fails half-way must leave the previous file whole.
//
// Kinds stay distinct: a getter returns the fallback unless the key holds a value of its own kind (no
// int/float/text conversion), and a setter of another kind replaces the value and its kind.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.dat";

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    // Text must be valid UTF-8 (keys too); anything else is refused with a warning.
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes unsaved changes; true when the file holds every value. Without a folder the store lives in
    // memory only and Save returns false.
    static bool Save();
    // Re-reads the file, dropping what is in memory. Called lazily on first use. Damaged lines are skipped
    // with a warning (the damaged file is kept beside as settings.dat.damaged); a file that exists but
    // cannot be read is never written over during the run.
    static bool Load();

    // The folder holding the file; empty means Config::DataFolder(). Forgets the in-memory state.
    static void SetFolder(std::string folder);
    static std::string FilePath();
    // Forgets the in-memory state, as a restart would; the folder stays.
    static void Reset();

    // For tests: runs once the new file is written and synced, just before it replaces the old one.
    // Returning false fails the write at that point.
    static void SetBeforeReplaceHook(std::function<bool(const std::string& tempPath)> hook);
};

}  // namespace engine
