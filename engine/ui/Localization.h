#pragma once
// Texts by key for the current language, from a key/value document:
// <Localization><Text key="Gold" value="Gold"/>...</Localization>. A key that has no text reads as the
// key itself, so a missing entry shows up on screen instead of an empty label.
#include <string>
#include <string_view>

namespace engine::ui {

class Localization {
public:
    // The resource loaded by Get when nothing was loaded before.
    static constexpr std::string_view kDefaultPath = "Localization";

    // Replaces the table with the document's entries; false (table untouched) when it is missing or
    // malformed.
    static bool Load(std::string_view path);
    static void Set(std::string key, std::string value);
    static bool Exists(std::string_view key);
    static std::string Get(std::string_view key);
    // Forgets the table; the next Get loads the default document again.
    static void Reset();
};

}  // namespace engine::ui
