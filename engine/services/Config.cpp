/*
 * Reads the configuration as Name = value lines and keeps it in one map behind a mutex. Load
 * checks the file and reads it, LoadFromText has Parse check the whole text, and only a text that
 * passes replaces the stored values. Get copies a value out under the lock, and the other readers
 * go through it. Error messages give names and line numbers but never a value, since values may be
 * keys.
 */
#include "engine/services/Config.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Utf8.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

// Parse refuses any name not listed here, so a new setting has to be added, and the array's size
// raised with it.
constexpr std::array<std::string_view, 15> kNames = {
    "TransportKey", "SaveFileKey",     "ConfigCacheKey", "VersionFileKey", "ResourceHost",
    "StoreUrl",     "ForumUrl",        "SupportUrl",     "PromotionUrl",   "AdvertAppId",
    "DeviceToken",  "GameCenterToken", "PackageId",      "DataFolder",     "AssetsFolder"};
// Each of these must be present and not empty; the others may be left out.
constexpr std::array<std::string_view, 4> kRequired = {"SaveFileKey", "ConfigCacheKey", "VersionFileKey",
                                                       "ResourceHost"};
constexpr std::array<std::string_view, 4> kCipherKeys = {"TransportKey", "SaveFileKey", "ConfigCacheKey",
                                                         "VersionFileKey"};

// Far bigger than any configuration; stops a wrong path (a disc image, a log) from being read whole.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

struct ConfigState {
    std::mutex mutex;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

ConfigState& State() {
    static ConfigState state;
    return state;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A line's and a value's blanks: spaces, tabs and the CR of a CR LF line end.
constexpr std::string_view kBlanks = " \t\r";

// Tabs pass, and so do bytes from 0x80 up, which belong to UTF-8 sequences. The cast matters where
// char is signed, as those bytes would otherwise be negative and count as control characters.
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
}

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// An unknown name is shown only when it looks like a name; anything else on the left of '=' might be a
// key pasted into the wrong place.
bool LooksLikeName(std::string_view text) {
    if (text.empty() || text.size() > 40) return false;
    if (!std::isalpha(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string LineError(int line, std::string_view what) {
    return "configuration line " + std::to_string(line) + ": " + std::string(what);
}

// Stops at the first bad line, which can leave values half filled; LoadFromText therefore hands in
// a map of its own.
bool Parse(std::string_view text, std::map<std::string, std::string, std::less<>>& values,
           std::string& error) {
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    // With <= the last line is read even without a line end. For a text of 5 bytes without one,
    // end becomes 5 and start 6, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start), kBlanks);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        // The first '=' splits the line, so a value may hold more of them: ForumUrl = a=b gives
        // "a=b".
        const std::size_t equals = line.find('=');
        const std::string_view name =
            equals == std::string_view::npos ? "" : Trim(line.substr(0, equals), kBlanks);
        if (name.empty()) {
            error = LineError(lineNumber, "expected Name = value");
            return false;
        }
        std::string_view value = Trim(line.substr(equals + 1), kBlanks);
        if (!Contains(kNames, name)) {
            error = LineError(lineNumber, LooksLikeName(name) ? "unknown name " + std::string(name)
                                                              : std::string("unknown name"));
            return false;
        }
        const std::string shown(name);
        if (values.count(name) != 0) {
            error = LineError(lineNumber, shown + " is set twice");
            return false;
        }
        // Comments are whole lines: a " #" inside a value would silently become part of a key. A value in
        // double quotes is taken as it stands between them.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        } else if (const std::string_view raw = line.substr(equals + 1);
                   raw.find(" #") != std::string_view::npos || raw.find("\t#") != std::string_view::npos) {
            error = LineError(lineNumber, "the value of " + shown +
                                              " holds \" #\"; comments go on lines of their own (quote the "
                                              "value to keep it)");
            return false;
        }
        if (!IsValidUtf8(value) || HasControlCharacter(value)) {
            error = LineError(lineNumber, "the value of " + shown + " is not readable text");
            return false;
        }
        if (Contains(kCipherKeys, name) && !IsPrintableAscii(value)) {
            error = LineError(lineNumber, "the value of " + shown + " is not printable ASCII");
            return false;
        }
        values.emplace(shown, std::string(value));
    }
    // Gathers all gaps into one message, so a new configuration can be completed in one go instead
    // of one error at a time.
    std::string missing;
    for (std::string_view name : kRequired) {
        const auto found = values.find(name);
        if (found != values.end() && !found->second.empty()) continue;
        if (!missing.empty()) missing += "; ";
        missing += "configuration value " + std::string(name) +
                   (found == values.end() ? " is missing" : " is empty");
    }
    if (!missing.empty()) {
        error = missing;
        return false;
    }
    return true;
}

// XDG base folders must be absolute; a relative one is ignored as the XDG rules say.
std::string XdgFolder(const char* variable, std::string_view homeRelative) {
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/qel";
    std::string home;
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
        home = env;
    } else if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        home = entry->pw_dir;
    }
    if (home.empty()) return {};
    return home + "/" + std::string(homeRelative);
}

}  // namespace

bool Config::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) {
        error = "configuration file " + path + " cannot be read: " + ec.message();
        return false;
    }
    // Checked before opening, because a folder or a pipe has no useful size and reading a pipe
    // could block.
    if (!std::filesystem::is_regular_file(status)) {
        error = "configuration file " + path + " is not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Exactly 1048576 bytes still pass; one more is refused.
    if (ec || size > kMaxFileSize) {
        error = "configuration file " + path + (ec ? " cannot be read: " + ec.message() : " is too large");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Reading fewer bytes than the size found above counts as a failure, so a file that shrank
    // meanwhile isn't parsed in part.
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        error = "configuration file " + path + " cannot be read: " + std::strerror(errno);
        return false;
    }
    if (!LoadFromText(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Parsing happens outside the lock and into a local map, so a failed load keeps the earlier
// values. A successful one replaces them all, including those put there by Set.
bool Config::LoadFromText(std::string_view text, std::string& error) {
    std::map<std::string, std::string, std::less<>> values;
    if (!Parse(text, values, error)) return false;
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
    return true;
}

std::string Config::DefaultPath() {
    if (const char* path = std::getenv("QEL_CONFIG"); path != nullptr && path[0] != '\0') return path;
    const std::string folder = XdgFolder("XDG_CONFIG_HOME", ".config/qel");
    // Without any home folder the name is relative, so the file is looked for in the working
    // directory.
    return folder.empty() ? "qel.ini" : folder + "/qel.ini";
}

std::optional<std::string> Config::Get(std::string_view name) {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    const auto found = s.values.find(name);
    if (found == s.values.end()) return std::nullopt;
    // Returns a copy, since another thread may change the map once the lock is released.
    return found->second;
}

// The fallback serves only an absent name; a name set to nothing gives an empty string.
std::string Config::GetOr(std::string_view name, std::string_view fallback) {
    std::optional<std::string> value = Get(name);
    return value ? *value : std::string(fallback);
}

bool Config::Has(std::string_view name) { return Get(name).has_value(); }

std::string Config::DataFolder() {
    // Unlike GetOr, treats an empty setting as absent. The result can itself be empty when no home
    // folder is found, so callers must allow for that.
    if (std::optional<std::string> folder = Get("DataFolder"); folder && !folder->empty()) return *folder;
    return XdgFolder("XDG_DATA_HOME", ".local/share/qel");
}

// Bypasses Parse: any name and any value are taken, and an existing value is overwritten.
void Config::Set(std::string name, std::string value) {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    s.values[std::move(name)] = std::move(value);
}

// Also empties the required names, which then read as absent until the next load or Set.
void Config::Reset() {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

}  // namespace engine
