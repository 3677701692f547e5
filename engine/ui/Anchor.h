#pragma once
// Keeps its object at a corner, the middle of an edge or the centre of the screen, in the space of the
// Root above it, so that screen-edge controls stay at their edge whatever the screen's size. It places
// the object when it wakes, when it is enabled and each frame; Apply places it at once for code that
// reads the position earlier in a frame.
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Anchor : public Component {
    ENGINE_COMPONENT(Anchor)
public:
    Pivot m_side = Pivot::Center;

    // Nothing without a Root above the object.
    void Apply();

    static void Describe(TypeDescriber<Anchor>& d) {
        d.Param("side", &Anchor::m_side,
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

protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine::ui
