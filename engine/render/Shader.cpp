/*
 * Keeps one process-wide set of shader names: Find turns a known name into a key, Register adds
 * names and Reset restores the built-in set.
 */
#include "engine/render/Shader.h"

#include <set>

namespace engine {
namespace {

// The names every build knows, whatever the game registers.
const char* const kBuiltIn[] = {"Unlit/Texture", "Unlit/Transparent", "Unlit/Transparent Colored", "Diffuse",
                                "Particles/Additive"};

std::set<std::string, std::less<>>& Known() {
    static std::set<std::string, std::less<>> known(std::begin(kBuiltIn), std::end(kBuiltIn));
    return known;
}

}  // namespace

Shader Shader::Find(std::string_view name) {
    auto it = Known().find(name);
    return it == Known().end() ? Shader() : Shader(*it);
}

void Shader::Register(std::string_view name) {
    // An empty name would produce a key that reads as invalid; a name already known changes
    // nothing.
    if (!name.empty()) Known().emplace(name);
}

void Shader::Reset() {
    Known() = std::set<std::string, std::less<>>(std::begin(kBuiltIn), std::end(kBuiltIn));
}

}  // namespace engine
