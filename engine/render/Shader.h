#pragma once
// A shader as an opaque key. Nothing is drawn, so a shader is only a name the engine knows: the built-in
// ones, those the game registers at start-up and every shader named by a loaded material document.
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    Shader() = default;

    // The key of a known shader; an empty key (IsValid() false) for an unknown name.
    static Shader Find(std::string_view name);
    // Makes a name known to Find.
    static void Register(std::string_view name);
    // Back to the built-in names only.
    static void Reset();

    const std::string& Name() const { return m_name; }
    bool IsValid() const { return !m_name.empty(); }
    explicit operator bool() const { return IsValid(); }
    friend bool operator==(const Shader&, const Shader&) = default;

private:
    explicit Shader(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
};

}  // namespace engine
