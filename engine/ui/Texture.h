#pragma once
// A widget that shows a whole texture or a rectangle of it (a render texture's cell, for instance).
#include <memory>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Texture : public Widget {
    ENGINE_COMPONENT(Texture)
public:
    std::shared_ptr<const engine::Texture> m_mainTexture;
    Rect m_uvRect = Rect(0, 0, 1, 1);  // normalised texture coordinates, origin bottom left
    Shader m_shader;                   // empty: the toolkit's default

    const std::shared_ptr<const engine::Texture>& MainTexture() const { return m_mainTexture; }
    void MainTexture(std::shared_ptr<const engine::Texture> texture) { m_mainTexture = std::move(texture); }
    const Rect& UvRect() const { return m_uvRect; }
    void UvRect(const Rect& rect) { m_uvRect = rect; }

    // The size of the shown part of the texture in pixels; nothing without a texture.
    void MakePixelPerfect() override;

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        Widget::Describe(d);
        // A texture document by path (a 2D texture or a render texture).
        d.Custom(
            "texture",
            [](D& t, std::string_view text, ValueContext&) -> std::string {
                t.m_mainTexture = text.empty() ? nullptr : engine::Texture::Load(text);
                return text.empty() || t.m_mainTexture ? std::string() : "no texture " + std::string(text);
            },
            [](const D& src, D& dst, const CloneMap&) { dst.m_mainTexture = src.m_mainTexture; });
        d.Custom(
            "uvRect",
            [](D& t, std::string_view text, ValueContext&) -> std::string {
                float v[4];
                if (!ParseFloats(text, v, 4)) return "expected \"x y width height\"";
                t.m_uvRect = Rect(v[0], v[1], v[2], v[3]);
                return {};
            },
            [](const D& src, D& dst, const CloneMap&) { dst.m_uvRect = src.m_uvRect; });
        d.Custom(
            "shader",
            [](D& t, std::string_view text, ValueContext&) -> std::string {
                t.m_shader = Shader::Find(text);
                return text.empty() || t.m_shader ? std::string() : "unknown shader " + std::string(text);
            },
            [](const D& src, D& dst, const CloneMap&) { dst.m_shader = src.m_shader; });
    }
};

}  // namespace engine::ui
