#include "data/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/services/Config.h"

namespace VornQel {
namespace {

namespace fs = std::filesystem;

std::optional<std::string>& SaveFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// Names and folders come from the game's own code; refuse anything that would leave the save folder.
bool IsConfined(std::string_view relative, bool leadingSlash) {
    if (leadingSlash) {
        if (relative.empty() || relative.front() != '/') return false;
        relative.remove_prefix(1);
    }
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

enum class ReadOutcome { Ok, Missing, Failed };

ReadOutcome ReadWhole(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return ec ? ReadOutcome::Failed : ReadOutcome::Missing;
    if (!fs::is_regular_file(path, ec)) return ReadOutcome::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadOutcome::Failed;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return ReadOutcome::Failed;
    text = ss.str();
    // An empty file is read as empty text; anything else must decode as UTF-8.
    if (!engine::IsValidUtf8(text)) return ReadOutcome::Failed;
    return ReadOutcome::Ok;
}

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file sits beside the target so that the rename stays on one file system.
bool ReplaceFile(const std::string& path, std::string_view content) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace

const std::string& FileUtil::SavePath() {
    auto& folder = SaveFolder();
    if (!folder) SetSavePath(engine::Config::DataFolder());
    return *folder;
}

void FileUtil::SetSavePath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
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
    std::string text;
    switch (ReadWhole(path, text)) {
        case ReadOutcome::Ok:
            return text;
        case ReadOutcome::Missing:
            engine::Log::Info("ReadSave error, file not exist, filename:" + std::string(name));
            return std::nullopt;
        case ReadOutcome::Failed:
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
    const std::string path = SavePath() + std::string(dir) + "/" + std::string(name);
    engine::Log::Info("------ReadSave : " + path);
    std::string text;
    switch (ReadWhole(path, text)) {
        case ReadOutcome::Ok:
            return text;
        case ReadOutcome::Missing:
            engine::Log::Info("ReadSave error, file not exist, filename:" + std::string(name) +
                              " path : " + std::string(dir));
            return std::nullopt;
        case ReadOutcome::Failed:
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
        ok = (fs::is_directory(folder, ec) || CreateDirectory(folder)) &&
             ReplaceFile(folder + "/" + std::string(name), content);
    }
    if (!ok) engine::Log::Info("WriteSave error, filename:" + std::string(name));
    return ok;
}

bool FileUtil::WriteSave(std::string_view dir, std::string_view name, std::string_view content) {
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

bool FileUtil::KeepDamaged(std::string_view name) {
    if (!IsConfined(name, false)) return false;
    const std::string path = SavePath() + "/" + std::string(name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    return fs::copy_file(path, path + ".damaged", fs::copy_options::overwrite_existing, ec) && !ec;
}

bool FileUtil::CreateDirectory(std::string_view path) {
    // Walk the path level by level with a running prefix, making each missing level in turn.
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        prefix.append(path.substr(start, end - start));
        std::error_code ec;
        if (!prefix.empty() && !fs::is_directory(prefix, ec)) {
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
