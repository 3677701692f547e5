#pragma once
// The widget toolkit's basic widgets: a sized, tinted rectangle with a depth, a text label and an atlas
// sprite. The toolkit draws nothing in the headless build; screens and tests read these values.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class Widget : public Component {
    ENGINE_COMPONENT(Widget)
public:
    int m_width = 100;
    int m_height = 100;
    int m_depth = 0;
    Color m_color = Color(1, 1, 1, 1);

    float Alpha() const { return m_color.a; }
    void Alpha(float alpha) { m_color.a = alpha; }

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("width", &Widget::m_width);
        d.Param("height", &Widget::m_height);
        d.Param("depth", &Widget::m_depth);
        d.Param("color", &Widget::m_color);
    }
};

class Label : public Widget {
    ENGINE_COMPONENT(Label)
public:
    std::string m_text;
    int m_fontSize = 20;

    const std::string& Text() const { return m_text; }
    void Text(std::string text) { m_text = std::move(text); }

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        Widget::Describe(d);
        d.Param("text", &Label::m_text);
        d.Param("fontSize", &Label::m_fontSize);
    }
};

// Sprite sizes by name: <Atlas><Sprite name="icon_coin" width="32" height="32"/></Atlas>.
class Atlas {
public:
    std::string m_name;
    std::map<std::string, std::pair<int, int>, std::less<>> m_sprites;

    const std::pair<int, int>* Find(std::string_view sprite) const;
    static std::shared_ptr<const Atlas> Load(std::string_view path);
    static void ResetCache();
};

class Sprite : public Widget {
    ENGINE_COMPONENT(Sprite)
public:
    std::string m_atlasPath;
    std::string m_spriteName;
    float m_fillAmount = 1.0f;

    const std::string& SpriteName() const { return m_spriteName; }
    void SpriteName(std::string name) { m_spriteName = std::move(name); }
    // Takes the sprite's own pixel size from its atlas; nothing when the atlas or sprite is unknown.
    void MakePixelPerfect();

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        Widget::Describe(d);
        d.Param("atlas", &Sprite::m_atlasPath);
        d.Param("spriteName", &Sprite::m_spriteName);
        d.Param("fillAmount", &Sprite::m_fillAmount);
    }
};

}  // namespace engine::ui
