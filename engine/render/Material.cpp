/*
 * Looks up and changes material properties, and loads material documents into a shared cache. Load
 * returns the cached material for a known path; otherwise it parses the document into a new one,
 * registers its shader name and caches it. The result is const because its holders share it, so a
 * changeable version comes from Copy. The main colour lives in its own field, and the colour
 * accessors route its property name there.
 */
#include "engine/render/Material.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

constexpr std::string_view kMainColor = "_Color";

std::map<std::string, std::shared_ptr<const Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Material>, std::less<>> cache;
    return cache;
}

}  // namespace

Color Material::GetColor(std::string_view property, Color fallback) const {
    if (property == kMainColor) return m_color;
    auto it = m_colors.find(property);
    return it == m_colors.end() ? fallback : it->second;
}

// Keeps the main colour out of m_colors, where GetColor would never look for it.
void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kMainColor)
        m_color = value;
    else
        m_colors[std::string(property)] = value;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kMainColor || m_colors.contains(property) || m_floats.contains(property) ||
           m_textures.contains(property);
}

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
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    m->m_name = std::string(path.substr(path.rfind('/') + 1));
    m->m_shader = root.attribute("shader").value();
    if (auto c = root.attribute("color"); c && !ParseValue(c.value(), m->m_color)) {
        Log::Error("Material " + std::string(path) + ": malformed color");
        return nullptr;
    }
    for (auto col : root.children("Color")) {
        Color v;
        if (!ParseValue(col.attribute("value").value(), v)) {
            Log::Error("Material " + std::string(path) + ": malformed Color " +
                       col.attribute("name").value());
            return nullptr;
        }
        // Goes through SetColor so that an entry named _Color sets the main colour, overriding the
        // root's color attribute.
        m->SetColor(col.attribute("name").value(), v);
    }
    for (auto f : root.children("Float")) {
        float v = 0;
        if (!ParseValue(f.attribute("value").value(), v)) {
            Log::Error("Material " + std::string(path) + ": malformed Float " + f.attribute("name").value());
            return nullptr;
        }
        m->m_floats[f.attribute("name").value()] = v;
    }
    for (auto t : root.children("Texture"))
        m->m_textures[t.attribute("name").value()] = t.attribute("path").value();
    // Reached only when the whole document parsed, so a malformed one is neither registered nor
    // cached and is read again on the next Load.
    Shader::Register(m->m_shader);
    Cache()[std::string(path)] = m;
    return m;
}

void Material::ResetCache() { Cache().clear(); }

}  // namespace engine
