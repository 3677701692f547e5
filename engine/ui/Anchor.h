#pragma once
// Keeps its object at a corner, the middle of an edge or the centre of the screen, in the space of the
// Root above it, so that screen-edge controls stay at their edge whatever the screen's size. It places
// the object when it wakes, when it is enabled and each frame; Apply places it at once for code that
// reads the position earlier in a frame.
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Root;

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

private:
    // What the last placement wrote and the frame it wrote into: the same target over an unmoved object
    // under an unmoved parent would settle to the same local position, so it is not written again.
    struct Placement {
        const Transform* parent = nullptr;
        Vector3 target;
        Vector3 local;
        Vector3 parentPosition;
        Quaternion parentRotation;
        Vector3 parentScale;
    };
    // What the corner's world point was made of, for a root at the top of its hierarchy that does not
    // depend on the platform: with all of it unchanged, the root's scale is already the one it would be
    // given and the point is the one kept.
    struct Corner {
        const Root* root = nullptr;
        int screenWidth = 0;
        int screenHeight = 0;
        Pivot side = Pivot::Center;
        int scaling = 0;
        int manualHeight = 0;
        int minimumHeight = 0;
        int maximumHeight = 0;
        Vector3 rootPosition;
        Quaternion rootRotation;
        Vector3 rootScale;
    };
    static bool Same(const Placement& a, const Placement& b);
    static bool Same(const Corner& a, const Corner& b);
    // The corner's world point, the root's scale updated first.
    Vector3 CornerInWorld(Root& root);
    bool m_placed = false;
    Placement m_last;
    bool m_cornerKept = false;
    Corner m_corner;
    Vector3 m_cornerWorld;
};

}  // namespace engine::ui
