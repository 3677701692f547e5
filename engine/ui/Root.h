#pragma once
// The top of a widget tree: it decides how many UI units the screen's height spans and scales its object
// by 2 / that height, so that an orthographic camera of size 1 at the root sees exactly the screen.
//
// Scaling styles:
// - PixelPerfect: one unit per pixel, with the screen height clamped to the minimum and maximum heights
//   (a very small or very tall screen is scaled up or down to them);
// - FixedSize: the screen height always spans the manual height;
// - FixedSizeOnMobiles: FixedSize on Android and iPhone, PixelPerfect elsewhere.
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine::ui {

class Root final : public Component {
    ENGINE_COMPONENT(Root)
public:
    enum class Scaling { PixelPerfect = 0, FixedSize = 1, FixedSizeOnMobiles = 2 };

    Scaling m_scalingStyle = Scaling::PixelPerfect;
    int m_manualHeight = 720;
    int m_minimumHeight = 320;
    int m_maximumHeight = 1536;

    // UI units spanned by the screen height (at least 1).
    int ActiveHeight() const;
    // UI units per screen pixel: ActiveHeight / screen height.
    float PixelSizeAdjustment() const;
    // Applies the scale for the current screen size (the event system does so every frame).
    void UpdateScale();

    // The adjustment of the root above the object; 1 when it has none.
    static float GetPixelSizeAdjustment(const SceneObject& object);
    // Every awake root, in creation order.
    static std::vector<Root*> List();
    static void UpdateAll();
    static void Reset();

    static void Describe(TypeDescriber<Root>& d) {
        d.Param("scalingStyle", &Root::m_scalingStyle,
                {{"PixelPerfect", Scaling::PixelPerfect},
                 {"FixedSize", Scaling::FixedSize},
                 {"FixedSizeOnMobiles", Scaling::FixedSizeOnMobiles}});
        d.Param("manualHeight", &Root::m_manualHeight);
        d.Param("minimumHeight", &Root::m_minimumHeight);
        d.Param("maximumHeight", &Root::m_maximumHeight);
    }

protected:
    void Awake() override;
    void Update() override { UpdateScale(); }
};

}  // namespace engine::ui
