#pragma once
// The widget toolkit's basic widgets: a sized, tinted rectangle with a pivot and a depth, a text label and
// an atlas sprite. The toolkit draws nothing in the headless build; screens, the event system and tests
// read these values.
//
// Sizes and positions are UI units in the widget's own space (a Root scales them to the screen). A
// widget's draw order is its panel's depth first, then its own depth; its final alpha is its colour's
// alpha times the alpha of its panel (and of the panels above that one).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class Panel;

// The widget's anchor point, numbered row by row from the top left.
enum class Pivot {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8
};

// (0, 0) is the bottom left of the rectangle, (1, 1) its top right.
Vector2 PivotOffset(Pivot pivot);

class Widget : public Component {
    ENGINE_COMPONENT(Widget)
public:
    int m_width = 100;
    int m_height = 100;
    int m_depth = 0;
    Color m_color = Color(1, 1, 1, 1);
    Pivot m_pivot = Pivot::Center;
    // Takes touches even when no component of the object handles them (a blocker).
    bool m_raycastTarget = false;

    float Alpha() const { return m_color.a; }
    void Alpha(float alpha) { m_color.a = alpha; }
    int Width() const { return m_width; }
    void Width(int width) { m_width = width < 0 ? 0 : width; }
    int Height() const { return m_height; }
    void Height(int height) { m_height = height < 0 ? 0 : height; }
    int Depth() const { return m_depth; }
    void Depth(int depth) { m_depth = depth; }

    // The rectangle in the object's own space (x, y its bottom left), placed by the pivot.
    Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // The nearest enabled panel on this object or above it; nullptr when there is none.
    Panel* GetPanel() const;
    int PanelDepth() const;
    // The colour's alpha times the panels' alpha; 0 while the object is inactive or the widget disabled.
    float FinalAlpha() const;
    // Active, enabled and not fully transparent.
    bool IsVisible() const;

    // Takes the natural size of what the widget shows; the plain widget has none.
    virtual void MakePixelPerfect() {}

    // The world box around the widgets of an object and its active descendants (enabled ones, whatever
    // their alpha); a box of zero size at the object when it has none.
    static Bounds AbsoluteBounds(const SceneObject& object);
    // The same box in the space of relativeTo.
    static Bounds RelativeBounds(const Transform& relativeTo, const SceneObject& content);

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("width", &Widget::m_width);
        d.Param("height", &Widget::m_height);
        d.Param("depth", &Widget::m_depth);
        d.Param("color", &Widget::m_color);
        d.Param("raycastTarget", &Widget::m_raycastTarget);
        d.Param("pivot", &Widget::m_pivot,
                {{"TopLeft", Pivot::TopLeft},
                 {"Top", Pivot::Top},
                 {"TopRight", Pivot::TopRight},
                 {"Left", Pivot::Left},
                 {"Center", Pivot::Center},
                 {"Right", Pivot::Right},
                 {"BottomLeft", Pivot::BottomLeft},
                 {"Bottom", Pivot::Bottom},
                 {"BottomRight", Pivot::BottomRight}});
    }
};

// Text with inline mark-up: "[rrggbb]" (or "[rrggbbaa]") starts a colour, "[-]" ends it, and [b] [i] [u]
// [s] with their closing tags set styles. Anything else in brackets is plain text.
class Label : public Widget {
    ENGINE_COMPONENT(Label)
public:
    std::string m_text;
    int m_fontSize = 20;
    int m_spacingX = 0;  // extra room between letters, in UI units
    // When off, mark-up is shown as typed.
    bool m_supportEncoding = true;

    const std::string& Text() const { return m_text; }
    void Text(std::string text) { m_text = std::move(text); }
    // The text as shown: mark-up removed while encoding is on.
    std::string ProcessedText() const;
    // The width of the shown text set on one line, in UI units: half the font size per narrow character
    // and the full font size per wide (East Asian) one; line breaks take no room.
    float OneLineWidth() const;

    // The text without its mark-up.
    static std::string StripSymbols(std::string_view text);

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        Widget::Describe(d);
        d.Param("text", &Label::m_text);
        d.Param("fontSize", &Label::m_fontSize);
        d.Param("spacingX", &Label::m_spacingX);
        d.Param("supportEncoding", &Label::m_supportEncoding);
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
    float m_fillAmount = 1.0f;  // 0..1, the shown share of a filled sprite

    const std::string& SpriteName() const { return m_spriteName; }
    void SpriteName(std::string name) { m_spriteName = std::move(name); }
    float FillAmount() const { return m_fillAmount; }
    void FillAmount(float amount);
    // Takes the sprite's own pixel size from its atlas; nothing when the atlas or sprite is unknown.
    void MakePixelPerfect() override;

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        Widget::Describe(d);
        d.Param("atlas", &Sprite::m_atlasPath);
        d.Param("spriteName", &Sprite::m_spriteName);
        d.Param("fillAmount", &Sprite::m_fillAmount);
    }
};

}  // namespace engine::ui
