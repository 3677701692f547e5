#include "engine/ui/Widget.h"

#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine::ui {
namespace {

std::map<std::string, std::shared_ptr<const Atlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> cache;
    return cache;
}

}  // namespace

const std::pair<int, int>* Atlas::Find(std::string_view sprite) const {
    auto it = m_sprites.find(sprite);
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_buffer(text->data(), text->size()) || !(root = doc.child("Atlas"))) {
        Log::Error("Atlas " + std::string(path) + " is not an atlas document");
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>();
    atlas->m_name = std::string(path);
    for (auto s : root.children("Sprite"))
        atlas->m_sprites[s.attribute("name").value()] = {s.attribute("width").as_int(), s.attribute("height").as_int()};
    Cache()[std::string(path)] = atlas;
    return atlas;
}

void Atlas::ResetCache() { Cache().clear(); }

void Sprite::MakePixelPerfect() {
    auto atlas = m_atlasPath.empty() ? nullptr : Atlas::Load(m_atlasPath);
    const std::pair<int, int>* size = atlas ? atlas->Find(m_spriteName) : nullptr;
    if (!size) return;
    m_width = size->first;
    m_height = size->second;
}

}  // namespace engine::ui
