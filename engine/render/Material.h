#pragma once
// A material as data: a shader key, a main colour and named colour, float and texture properties. Nothing
// is drawn in the headless build; renderers, effects and animation curves read and change these values.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    std::string m_name;
    std::string m_shader;

    // The shader key of m_shader.
    Shader GetShader() const { return Shader::Find(m_shader); }
    Color m_color = Color(1, 1, 1, 1);
    std::map<std::string, Color, std::less<>> m_colors;  // named colours other than the main one
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::string, std::less<>> m_textures;  // property name to texture path

    // The main colour answers to "_Color"; a missing property reads as the fallback.
    Color GetColor(std::string_view property, Color fallback = Color(1, 1, 1, 1)) const;
    void SetColor(std::string_view property, const Color& value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetFloat(std::string_view property, float value) { m_floats[std::string(property)] = value; }
    bool HasProperty(std::string_view property) const;
    // An independent copy, so that one object's change does not reach the others sharing the original.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    // A material document by path: <Material shader="..." color="r g b a"><Color name value/>
    // <Float name value/><Texture name path/></Material>. Loaded once and shared; nullptr when missing or
    // malformed. Its shader name becomes known to Shader::Find.
    static std::shared_ptr<const Material> Load(std::string_view path);
    static void ResetCache();
};

}  // namespace engine
