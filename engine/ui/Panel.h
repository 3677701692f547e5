#pragma once
// A panel groups the widgets below it (down to the next panel): its depth orders them before their own
// depths, its alpha multiplies theirs (and that of panels nested in it), and with clipping on only the
// part of them inside its clip region is shown and takes touches.
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class Panel : public Component {
    ENGINE_COMPONENT(Panel)
public:
    enum class Clipping { None = 0, Clip = 1 };

    int m_depth = 0;
    float m_alpha = 1.0f;
    Clipping m_clipping = Clipping::None;
    // The clip region in the panel's own space: its centre and size, moved by the offset (a scrolling
    // view shifts the offset, not the region).
    Vector2 m_clipCenter;
    Vector2 m_clipSize = Vector2(300.0f, 200.0f);
    Vector2 m_clipOffset;

    int Depth() const { return m_depth; }
    void Depth(int depth) { m_depth = depth; }
    float Alpha() const { return m_alpha; }
    void Alpha(float alpha);

    // The nearest enabled panel above this one.
    Panel* ParentPanel() const;
    // Own alpha times that of the enclosing panels; 0 while inactive or disabled.
    float FinalAlpha() const;
    // The clip region in the panel's space (x, y its bottom left).
    Rect FinalClipRegion() const;
    // Bottom left, top left, top right, bottom right: of the clip region when clipping, else of the
    // screen as the panel's root lays it out.
    std::array<Vector3, 4> WorldCorners() const;
    // Inside the clip region (always true without clipping); z is ignored.
    bool IsVisible(const Vector3& worldPoint) const;

    // The nearest enabled panel on the object or above it.
    static Panel* Find(const SceneObject& object);

    static void Describe(TypeDescriber<Panel>& d) {
        d.Param("depth", &Panel::m_depth);
        d.Param("alpha", &Panel::m_alpha);
        d.Param("clipping", &Panel::m_clipping, {{"None", Clipping::None}, {"Clip", Clipping::Clip}});
        d.Param("clipCenter", &Panel::m_clipCenter);
        d.Param("clipSize", &Panel::m_clipSize);
        d.Param("clipOffset", &Panel::m_clipOffset);
    }
};

}  // namespace engine::ui
