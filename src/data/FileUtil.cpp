/*
 * Turns a name, or a folder and a name, into a path below one save folder and reads or replaces
 * the whole file there. Names pass IsConfined before their path is opened; reads then go through
 * ReadBytes for the state of the file and, except in KeepDamaged, through ReadText for the UTF-8
 * check. The folder is one shared value, filled by SetSavePath or by the first SavePath call, and
 * later calls build on it. Failures come back as a status, an empty optional or false.
 */
#include "data/FileUtil.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Config.h"

namespace VornQel {
namespace {

namespace fs = std::filesystem;

// Empty means no folder has been chosen yet, which is how SavePath knows to fall back to the
// configured one.
std::optional<std::string>& SaveFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// Names and folders come from the game's own code; refuse anything that would leave the save folder.
bool IsConfined(std::string_view relative, bool leadingSlash) {
    // A folder must carry exactly one leading slash: "/C" is checked as "C", while "/" leaves
    // nothing and "//C" still starts with a slash, so both are refused.
    if (leadingSlash) {
        if (relative.empty() || relative.front() != '/') return false;
        relative.remove_prefix(1);
    }
    // A backslash separates folders on some platforms, and a zero byte would cut the path short in
    // C calls.
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is seen: "a/" gives "a", then an empty
    // part at position 2, and is refused.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The whole file as bytes; Unreadable covers a file that exists but cannot be read (no permission, a
// folder in its place, an I/O error), with the reason.
FileUtil::ReadStatus ReadBytes(const std::string& path, std::string& bytes, std::string& reason) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // Tested before ec, because a missing file may set ec as well and would then count as
    // Unreadable.
    if (st.type() == fs::file_type::not_found) return FileUtil::ReadStatus::Missing;
    if (ec) {
        reason = ec.message();
        return FileUtil::ReadStatus::Unreadable;
    }
    if (st.type() != fs::file_type::regular) {
        reason = "not a regular file";
        return FileUtil::ReadStatus::Unreadable;
    }
    // Cleared so that an older error is not reported as the reason; opening a stream need not set
    // errno, hence the fallback text.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = errno != 0 ? std::strerror(errno) : "cannot be opened for reading";
        return FileUtil::ReadStatus::Unreadable;
    }
    std::ostringstream ss;
    // With an empty file this sets the fail state on ss, not on in, so the result is still Read
    // with empty bytes.
    ss << in.rdbuf();
    if (in.bad()) {
        reason = "read error";
        return FileUtil::ReadStatus::Unreadable;
    }
    bytes = ss.str();
    return FileUtil::ReadStatus::Read;
}

FileUtil::ReadStatus ReadText(const std::string& path, std::string& text, std::string& reason) {
    // On NotText the raw bytes stay in text; ReadSaveFile clears them for its callers.
    const FileUtil::ReadStatus status = ReadBytes(path, text, reason);
    // An empty file is read as empty text; anything else must decode as UTF-8.
    if (status == FileUtil::ReadStatus::Read && !engine::IsValidUtf8(text)) {
        reason = "not UTF-8 text";
        return FileUtil::ReadStatus::NotText;
    }
    return status;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
    std::string error;
    if (engine::WriteFileAtomically(path, content, error)) return true;
    engine::Log::Warning("WriteSave: " + error);
    return false;
}

}  // namespace

const std::string& FileUtil::SavePath() {
    auto& folder = SaveFolder();
    // SetSavePath fills the optional before the dereference below. The returned reference is to
    // the shared string, so a later SetSavePath changes what it shows.
    if (!folder) SetSavePath(engine::Config::DataFolder());
    return *folder;
}

void FileUtil::SetSavePath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Stored first, since path is moved from and the check below needs the stored text. A failed
    // creation is not reported here; WriteSave checks the folder again.
    SaveFolder() = std::move(path);
    std::error_code ec;
    if (!fs::is_directory(*SaveFolder(), ec)) CreateDirectory(*SaveFolder());
}

std::optional<std::string> FileUtil::ReadSave(std::string_view name) {
    if (!IsConfined(name, false)) {
        engine::Log::Info("ReadSave error, filename:" + std::string(name));
        return std::nullopt;
    }
    const std::string path = SavePath() + "/" + std::string(name);
    // ReadSaveFile builds the same path itself; the one above serves only the log line for files
    // that exist but give no text.
    const SaveText read = ReadSaveFile(name);
    switch (read.status) {
        case ReadStatus::Read:
            return read.text;
        case ReadStatus::Missing:
            engine::Log::Info("ReadSave error, file not exist, filename:" + std::string(name));
            return std::nullopt;
        case ReadStatus::NotText:
        case ReadStatus::Unreadable:
            break;
    }
    engine::Log::Info("ReadSave error, filename:" + path);
    return std::nullopt;
}

std::optional<std::string> FileUtil::ReadSave(std::string_view dir, std::string_view name) {
    if (!IsConfined(dir, true) || !IsConfined(name, false)) {
        engine::Log::Info("ReadSave error, filename:" + std::string(name));
        return std::nullopt;
    }
    // No slash is added before dir because it brings its own: "/C" and "a" give the save folder
    // followed by "/C/a".
    const std::string path = SavePath() + std::string(dir) + "/" + std::string(name);
    engine::Log::Info("------ReadSave : " + path);
    std::string text, reason;
    switch (ReadText(path, text, reason)) {
        case ReadStatus::Read:
            return text;
        case ReadStatus::Missing:
            engine::Log::Info("ReadSave error, file not exist, filename:" + std::string(name) +
                              " path : " + std::string(dir));
            return std::nullopt;
        case ReadStatus::NotText:
        case ReadStatus::Unreadable:
            break;
    }
    engine::Log::Info("ReadSave error, filename:" + std::string(name));
    return std::nullopt;
}

bool FileUtil::WriteSave(std::string_view name, std::string_view content) {
    bool ok = IsConfined(name, false);
    if (ok) {
        const std::string& folder = SavePath();
        std::error_code ec;
        // The folder is checked on each write, as it may have vanished since start-up, and the
        // write is skipped when it cannot be made. Folders inside name are not created here; the
        // overload with dir creates those of dir.
        ok = (fs::is_directory(folder, ec) || CreateDirectory(folder)) &&
             ReplaceFile(folder + "/" + std::string(name), content);
    }
    if (!ok) engine::Log::Info("WriteSave error, filename:" + std::string(name));
    return ok;
}

bool FileUtil::WriteSave(std::string_view dir, std::string_view name, std::string_view content) {
    // Kept apart from the path, which is built even for a refused name because the failure line
    // prints it.
    const bool confined = IsConfined(dir, true) && IsConfined(name, false);
    const std::string folder = SavePath() + std::string(dir);
    const std::string path = folder + "/" + std::string(name);
    bool ok = confined;
    if (ok) {
        std::error_code ec;
        ok = (fs::is_directory(folder, ec) || CreateDirectory(folder)) && ReplaceFile(path, content);
    }
    if (!ok) engine::Log::Info("WriteSave error, filename:" + path);
    return ok;
}

FileUtil::SaveText FileUtil::ReadSaveFile(std::string_view name) {
    SaveText read;
    if (!IsConfined(name, false)) {
        // A refused name is not reported as Missing, so a caller cannot mistake it for a save that
        // does not exist yet.
        read.status = ReadStatus::Unreadable;
        read.reason = "the name leaves the save folder";
        return read;
    }
    read.status = ReadText(SavePath() + "/" + std::string(name), read.text, read.reason);
    if (read.status != ReadStatus::Read) read.text.clear();
    return read;
}

bool FileUtil::KeepDamaged(std::string_view name) {
    if (!IsConfined(name, false)) return false;
    const std::string path = SavePath() + "/" + std::string(name);
    std::string bytes, reason;
    // Reads bytes rather than text, since a damaged file may well fail the UTF-8 check and must
    // still be copied unchanged.
    if (ReadBytes(path, bytes, reason) != ReadStatus::Read) return false;
    std::string error;
    if (engine::WriteFileAtomically(path + ".damaged", bytes, error)) return true;
    engine::Log::Warning("KeepDamaged: " + error);
    return false;
}

bool FileUtil::CreateDirectory(std::string_view path) {
    // Walk the path level by level with a running prefix, making each missing level in turn.
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size()) {
        // For "/data/C" the first part is empty and is skipped, then prefix becomes "/data" and
        // "/data/C" in turn.
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        prefix.append(path.substr(start, end - start));
        std::error_code ec;
        if (!prefix.empty() && !fs::is_directory(prefix, ec)) {
            // create_directory also returns false when the folder already exists, for instance
            // when another process made it after the first check, so the second check decides.
            if (!fs::create_directory(prefix, ec) && !fs::is_directory(prefix, ec)) return false;
        }
        prefix += '/';
        start = end + 1;
    }
    return true;
}

std::optional<std::string> FileUtil::LoadResourcesFile(std::string_view path) {
    return engine::Resources::LoadText(path);
}

}  // namespace VornQel
