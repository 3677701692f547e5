/*
 * Looks up resource texts by relative path, first among those registered in memory and then on
 * disk under the root. LoadText refuses a path that IsSafePath rejects before either lookup. The
 * root and the registered texts share one state, which Reset replaces as a whole.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ResourceState {
    std::string root = "assets";
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> registered;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure by returning false instead of throwing; directories
    // are turned away here as well.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, the size, and
    // finds an empty segment, so the path is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path " + std::string(path));
        return std::nullopt;
    }
    ResourceState& s = S();
    // Every extension is tried in memory before the disk, so a text registered under the bare path
    // wins over an .xml file.
    for (const char* ext : {".xml", ".txt", ""}) {
        std::string key = std::string(path) + ext;
        if (auto it = s.registered.find(key); it != s.registered.end()) return it->second;
    }
    for (const char* ext : {".xml", ".txt", ""}) {
        if (auto text = ReadFile(s.root + "/" + std::string(path) + ext)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::FindRoot(const std::optional<std::string>& configured,
                                               const std::vector<std::string>& candidates,
                                               std::string_view marker, std::vector<std::string>& tried) {
    tried.clear();
    auto holdsMarker = [&](const std::string& folder) {
        tried.push_back(folder);
        std::error_code ec;
        return std::filesystem::is_regular_file(std::filesystem::path(folder) / marker, ec);
    };
    // A configured folder that does not hold the resources is a mistake to report, not to paper over
    // with another folder.
    if (configured) return holdsMarker(*configured) ? configured : std::nullopt;
    // Stops at the first match, so tried ends with the chosen folder and later candidates are not
    // listed.
    for (const std::string& folder : candidates)
        if (holdsMarker(folder)) return folder;
    return std::nullopt;
}

void Resources::SetRoot(std::string root) { S().root = std::move(root); }
// Refers to the live state, so a later SetRoot or Reset changes what the caller sees.
const std::string& Resources::Root() { return S().root; }
void Resources::Register(std::string path, std::string text) {
    // The key is stored as given: a text registered as "a.xml" is found by LoadText("a"), but
    // Unregister needs the full "a.xml".
    S().registered[std::move(path)] = std::move(text);
}
void Resources::Unregister(std::string_view path) {
    auto& r = S().registered;
    if (auto it = r.find(path); it != r.end()) r.erase(it);
}
void Resources::Reset() { S() = ResourceState{}; }

}  // namespace engine
