#pragma once
// Built-in resources by path without extension, under the resource root ("assets/" by default).
// A test may point the root elsewhere or register texts in memory, which take precedence. This is the
// lowest layer of resource loading: textures, materials, clips and asset documents read their texts
// here (templates are built by AssetDocument::LoadTemplate).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Paths are confined to the root: no "..", no absolute paths, no backslashes, no empty segments.
    static bool IsSafePath(std::string_view path);

    // The text at path + ".xml", then path + ".txt", then path as given; empty when missing or refused.
    static std::optional<std::string> LoadText(std::string_view path);

    // The resource folder an application runs from: `configured` when it is set (and then only that
    // folder), else the first of `candidates`; a folder counts when it holds the file `marker`. nullopt
    // when none does; `tried` receives every folder looked at, in order, for the error message.
    static std::optional<std::string> FindRoot(const std::optional<std::string>& configured,
                                               const std::vector<std::string>& candidates,
                                               std::string_view marker, std::vector<std::string>& tried);

    static void SetRoot(std::string root);
    static const std::string& Root();
    static void Register(std::string path, std::string text);
    static void Unregister(std::string_view path);
    // Forgets registered texts, cached resources, and sets the root back to the default.
    static void Reset();
};

}  // namespace engine
