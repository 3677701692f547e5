#pragma once
// A scale zoom of one transform between 1 and 2 (x and y), driven by its scale tween.
#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"

namespace VornQel {

class ZoomInfoScript : public engine::Component {
    ENGINE_COMPONENT(ZoomInfoScript)
public:
    engine::Ref<engine::ui::TweenScale> tweenScale;
    engine::Ref<engine::SceneObject> targetCompent;  // its own object when not set
    // Editor switches: each frame a set flag is cleared and zooms over 1 s.
    bool bZoomIn = false;
    bool bZoomOut = false;

    void ZoomIn(float durationTime);
    void ZoomOut(float durationTime);

    static void Describe(engine::TypeDescriber<ZoomInfoScript>& d) {
        d.Param("targetCompent", &ZoomInfoScript::targetCompent);
        d.Param("bZoomIn", &ZoomInfoScript::bZoomIn);
        d.Param("bZoomOut", &ZoomInfoScript::bZoomOut);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Zoom(float durationTime, const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace VornQel
