/*
 * Keeps typed key-value settings in memory and mirrors them to one text file. The first access
 * after start, Reset or SetFolder loads the file; each later change marks the state dirty and
 * saves at once through the atomic writer. Getters copy values out of the map. Public methods take
 * the mutex, and the helpers LoadLocked, SaveLocked and EnsureLoaded expect it to be held. When
 * the folder is missing or the file cannot be read or written, values live on in memory only.
 */
#include "engine/services/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Config.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct SettingsState {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    std::string folder;  // empty: Config::DataFolder()
    std::string path;    // resolved at load
    bool loaded = false;
    bool dirty = false;
    // The file exists but could not be read: writing would throw its values away.
    bool readFailed = false;
    bool lastSaveFailed = false;
    std::function<bool(const std::string&)> beforeReplace;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// File form: a comment header, then one "<kind> <key>=<value>" line per entry, kind i, f or s. Key and
// value are percent-escaped ('%', '=', control bytes) so that any text, newlines included, stays on its line.
constexpr std::string_view kHeader = "# qel settings: <kind> <key>=<value>, kind i/f/s, %XX escapes\n";

// For example "a=b%" becomes "a%3Db%25". With '=' escaped in keys, the first '=' of a line is the
// separator. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable in the file.
void Escape(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == '=' || u < 0x20 || u == 0x7F) {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        } else {
            out += c;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape needs two more characters: "%4" at the end is refused, while "%3D" gives 3 *
        // 16 + 13 = 61, which is '='.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked after decoding, since escapes can spell bytes that are not valid UTF-8 together.
    if (!IsValidUtf8(out)) return std::nullopt;
    return out;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        char buffer[64];
        std::string_view text;
        char kind = 's';
        if (const int* i = std::get_if<int>(&value)) {
            kind = 'i';
            text = std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, *i).ptr - buffer);
        } else if (const float* f = std::get_if<float>(&value)) {
            kind = 'f';
            // to_chars ignores the locale and writes the shortest text that reads back as the same
            // float, so 0.1f is saved as "0.1" and does not drift over repeated saves and loads.
            text = std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, *f).ptr - buffer);
        } else {
            text = std::get<std::string>(value);
        }
        out += kind;
        out += ' ';
        Escape(key, out);
        out += '=';
        Escape(text, out);
        out += '\n';
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12x" is refused, and so is "3000000000" as an int,
    // which is out of range.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

std::optional<std::pair<std::string, Value>> ParseLine(std::string_view line) {
    if (line.size() < 3 || line[1] != ' ') return std::nullopt;
    // In "i level=7" the search starts after the blank and finds '=' at index 7; the key is the 5
    // characters from index 2, the value the rest.
    const std::size_t equals = line.find('=', 2);
    if (equals == std::string_view::npos) return std::nullopt;
    std::optional<std::string> key = Unescape(line.substr(2, equals - 2));
    std::optional<std::string> text = Unescape(line.substr(equals + 1));
    if (!key || !text) return std::nullopt;
    switch (line[0]) {
        case 'i':
            if (auto n = ParseNumber<int>(*text)) return std::pair{std::move(*key), Value(*n)};
            return std::nullopt;
        case 'f':
            if (auto n = ParseNumber<float>(*text)) return std::pair{std::move(*key), Value(*n)};
            return std::nullopt;
        case 's':
            return std::pair{std::move(*key), Value(std::move(*text))};
        default:
            return std::nullopt;
    }
}

std::string ErrnoText(int error) { return std::strerror(error); }

// The folder is made private when it is first created; the file itself goes through the atomic writer.
bool WriteAtomically(const std::string& path, std::string_view bytes, const BeforeReplace& beforeReplace,
                     std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // create_directories returns true only when it made the folder, so the permissions of an
    // existing one are left as they are. A failure of either step ends up in ec.
    if (std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    if (ec) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return WriteFileAtomically(path, bytes, error, beforeReplace);
}

enum class ReadResult { Read, Absent, Failed };

ReadResult ReadFile(const std::string& path, std::string& bytes, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return errno == ENOENT ? ReadResult::Absent : ReadResult::Failed;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved before close, which may change errno.
            error = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool LoadLocked(SettingsState& s) {
    // Set even when loading fails below, so that a missing folder or an unreadable file is met and
    // warned about once, not at each access.
    s.loaded = true;
    s.dirty = false;
    s.readFailed = false;
    s.lastSaveFailed = false;
    s.values.clear();
    const std::string folder = s.folder.empty() ? Config::DataFolder() : s.folder;
    s.path = folder.empty() ? std::string() : folder + "/" + std::string(Settings::kFileName);
    if (s.path.empty()) {
        Log::Warning("settings: no user data folder; values are kept in memory for this run");
        return false;
    }

    std::string bytes;
    int error = 0;
    switch (ReadFile(s.path, bytes, error)) {
        case ReadResult::Absent:
            return true;
        case ReadResult::Failed:
            s.readFailed = true;
            Log::Warning("settings file " + s.path + " cannot be read (" + ErrnoText(error) +
                         "); changes are kept in memory for this run");
            return false;
        case ReadResult::Read:
            break;
    }

    int damaged = 0;
    int firstDamaged = 0;
    // Counts empty and comment lines too, so the number matches what an editor shows.
    int lineNumber = 0;
    std::string_view text = bytes;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (auto entry = ParseLine(line)) {
            // When a key occurs twice, the later line wins.
            s.values.insert_or_assign(std::move(entry->first), std::move(entry->second));
        } else if (damaged++ == 0) {
            firstDamaged = lineNumber;
        }
    }
    if (damaged > 0) {
        Log::Warning("settings file " + s.path + ": " + std::to_string(damaged) +
                     " damaged line(s) skipped, the first at line " + std::to_string(firstDamaged) +
                     "; the file is kept as " + std::string(Settings::kFileName) + ".damaged");
        // The copy matters because the next save writes only the entries that could be read. The
        // dirty flag stays false, so the original is untouched until a value changes. The hook is
        // left out here and applies to the settings file alone.
        std::string copyError;
        if (!WriteAtomically(s.path + ".damaged", bytes, nullptr, copyError))
            Log::Warning("settings: " + copyError);
    }
    return true;
}

void EnsureLoaded(SettingsState& s) {
    if (!s.loaded) LoadLocked(s);
}

// On failure the dirty flag stays true, so the next change or Save writes the whole map again,
// including what was missed.
bool SaveLocked(SettingsState& s) {
    if (!s.dirty) return true;
    if (s.path.empty()) return false;
    if (s.readFailed) return false;  // warned at load
    std::string error;
    if (!WriteAtomically(s.path, Serialize(s.values), s.beforeReplace, error)) {
        // One warning per run of failures, not one per changed value.
        if (!s.lastSaveFailed) Log::Warning("settings not saved: " + error);
        s.lastSaveFailed = true;
        return false;
    }
    s.lastSaveFailed = false;
    s.dirty = false;
    return true;
}

void Put(std::string_view key, Value value) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto found = s.values.find(key);
    // Variants are equal only with the same type and value: int 1 over int 1 writes nothing, while
    // float 1 over int 1 replaces the entry.
    if (found != s.values.end() && found->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
    SaveLocked(s);
}

template <typename T>
std::optional<T> GetAs(std::string_view key) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto found = s.values.find(key);
    if (found == s.values.end()) return std::nullopt;
    // There is no conversion between kinds: asking for an int where a float is stored gives the
    // fallback, as a missing key does.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) { return GetAs<int>(key).value_or(fallback); }

void Settings::SetInt(std::string_view key, int value) { Put(key, value); }

float Settings::GetFloat(std::string_view key, float fallback) {
    return GetAs<float>(key).value_or(fallback);
}

void Settings::SetFloat(std::string_view key, float value) { Put(key, value); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    std::optional<std::string> value = GetAs<std::string>(key);
    return value ? std::move(*value) : std::string(fallback);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    // Unescape refuses such text, so it would come back as a damaged line at the next load.
    if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
        Log::Warning("settings: a text that is not valid UTF-8 was not stored");
        return;
    }
    Put(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void Settings::DeleteKey(std::string_view key) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto found = s.values.find(key);
    if (found == s.values.end()) return;
    s.values.erase(found);
    s.dirty = true;
    SaveLocked(s);
}

void Settings::DeleteAll() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
    // Set even when the map was already empty; the file is rewritten with just its header.
    s.dirty = true;
    SaveLocked(s);
}

bool Settings::Save() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    // Every change has already tried to save, so there is something to write here only after a
    // failed save.
    return SaveLocked(s);
}

bool Settings::Load() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    // Reads the file even when already loaded; values that never reached it are dropped.
    return LoadLocked(s);
}

void Settings::SetFolder(std::string folder) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.folder = std::move(folder);
    // The next access resolves the path and loads from the new folder; an empty folder means
    // Config::DataFolder() again.
    s.loaded = false;
    s.values.clear();
}

std::string Settings::FilePath() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    // The path is worked out during loading, so asking for it can read the file. It is empty when
    // there is no data folder.
    EnsureLoaded(s);
    return s.path;
}

void Settings::Reset() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    // Forgets memory only: the file and the folder set by SetFolder stay, and the next access
    // loads again.
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
    s.beforeReplace = nullptr;
}

void Settings::SetBeforeReplaceHook(std::function<bool(const std::string&)> hook) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    // The hook is handed to the writer with the mutex held, so it must not call Settings methods
    // that lock it again.
    s.beforeReplace = std::move(hook);
}

}  // namespace engine
