/*
 * Loads texture documents by path and shares the result through a process-wide cache.
 * Texture::Load picks the concrete type from the root element, reads the sizes and caches the
 * texture once everything has passed. The typed Load functions call it and cast the result, so
 * both kinds share one cache.
 */
#include "engine/render/Texture.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Both members hold the same textures and must be filled together: byPath serves lookups, inOrder
// keeps the order of loading for Loaded().
struct Cache {
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byPath;
    std::vector<std::shared_ptr<Texture>> inOrder;
};

Cache& C() {
    static Cache cache;
    return cache;
}

// An absent attribute leaves out at its default and succeeds; a negative number fails.
bool ReadSize(const pugi::xml_node& root, const char* name, int& out) {
    auto a = root.attribute(name);
    if (!a) return true;
    out = a.as_int(-1);
    return out >= 0;
}

}  // namespace

Texture2D::Texture2D(std::string name, int width, int height) {
    m_name = std::move(name);
    m_width = width;
    m_height = height;
}

RenderTexture::RenderTexture(int width, int height, int depth) {
    m_width = width;
    m_height = height;
    m_depth = depth;
}

bool RenderTexture::Create() {
    m_created = m_width > 0 && m_height > 0;
    return m_created;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    if (auto it = C().byPath.find(path); it != C().byPath.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return nullptr;
    pugi::xml_node root = doc.document_element();
    std::shared_ptr<Texture> texture;
    if (std::string_view(root.name()) == "Texture2D") {
        texture = std::make_shared<Texture2D>();
    } else if (std::string_view(root.name()) == "RenderTexture") {
        auto rt = std::make_shared<RenderTexture>();
        if (!ReadSize(root, "depth", rt->m_depth)) {
            Log::Error("Texture " + std::string(path) + ": malformed depth");
            return nullptr;
        }
        texture = rt;
    } else {
        return nullptr;  // another kind of document: not a texture
    }
    if (!ReadSize(root, "width", texture->m_width) || !ReadSize(root, "height", texture->m_height)) {
        Log::Error("Texture " + std::string(path) + ": malformed size");
        return nullptr;
    }
    texture->m_name = std::string(path.substr(path.rfind('/') + 1));
    C().byPath[std::string(path)] = texture;
    C().inOrder.push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::Loaded() { return C().inOrder; }

// Textures still held elsewhere stay alive, but a later Load of their path creates a new object.
void Texture::ResetCache() { C() = Cache{}; }

// Null when the path holds a RenderTexture, which still stays in the cache.
std::shared_ptr<Texture2D> Texture2D::Load(std::string_view path) {
    return std::dynamic_pointer_cast<Texture2D>(Texture::Load(path));
}

std::shared_ptr<RenderTexture> RenderTexture::Load(std::string_view path) {
    return std::dynamic_pointer_cast<RenderTexture>(Texture::Load(path));
}

}  // namespace engine
