/*
 * Lookups read one process-wide table, which is filled from the default document on first use
 * unless another was loaded before.
 */
#include "engine/ui/Localization.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::ui {
namespace {

struct State {
    // The transparent comparator lets find and contains take a string_view without building a
    // string for each lookup.
    std::map<std::string, std::string, std::less<>> texts;
    bool loaded = false;  // a document was loaded (or the default tried)
};

State& S() {
    static State s;
    return s;
}

void EnsureLoaded() {
    if (S().loaded) return;
    // Marked before the attempt, so a missing default document is tried once and not again on
    // every lookup.
    S().loaded = true;
    Localization::Load(Localization::kDefaultPath);
}

}  // namespace

bool Localization::Load(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return false;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_buffer(text->data(), text->size()) || !(root = doc.child("Localization"))) {
        Log::Error("Localization " + std::string(path) + " is not a localisation document");
        return false;
    }
    // Filled aside and moved in only at the end, so a failed load keeps the old texts. When a key
    // occurs twice, the later entry wins.
    std::map<std::string, std::string, std::less<>> texts;
    for (auto t : root.children("Text")) texts[t.attribute("key").value()] = t.attribute("value").value();
    S().texts = std::move(texts);
    S().loaded = true;
    return true;
}

void Localization::Set(std::string key, std::string value) {
    // The default document must be in first: loaded later, it would replace the whole table and
    // lose this entry.
    EnsureLoaded();
    S().texts[std::move(key)] = std::move(value);
}

bool Localization::Exists(std::string_view key) {
    EnsureLoaded();
    return S().texts.contains(key);
}

std::string Localization::Get(std::string_view key) {
    EnsureLoaded();
    auto it = S().texts.find(key);
    return it == S().texts.end() ? std::string(key) : it->second;
}

void Localization::Reset() { S() = State{}; }

}  // namespace engine::ui
