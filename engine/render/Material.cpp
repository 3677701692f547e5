#include "engine/render/Material.h"

#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Material>, std::less<>> cache;
    return cache;
}

}  // namespace

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = m_floats.find(property);
    return it == m_floats.end() ? fallback : it->second;
}

std::shared_ptr<const Material> Material::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_buffer(text->data(), text->size()) || !(root = doc.child("Material"))) {
        Log::Error("Material " + std::string(path) + " is not a material document");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->m_name = std::string(path.substr(path.rfind('/') + 1));
    m->m_shader = root.attribute("shader").value();
    if (auto c = root.attribute("color"); c && !ParseValue(c.value(), m->m_color)) {
        Log::Error("Material " + std::string(path) + ": malformed color");
        return nullptr;
    }
    for (auto f : root.children("Float")) {
        float v = 0;
        if (!ParseValue(f.attribute("value").value(), v)) {
            Log::Error("Material " + std::string(path) + ": malformed Float " + f.attribute("name").value());
            return nullptr;
        }
        m->m_floats[f.attribute("name").value()] = v;
    }
    for (auto t : root.children("Texture")) m->m_textures[t.attribute("name").value()] = t.attribute("path").value();
    Cache()[std::string(path)] = m;
    return m;
}

void Material::ResetCache() { Cache().clear(); }

}  // namespace engine
