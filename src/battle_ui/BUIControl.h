#pragma once
// The base of the HUD's touch controls: a touch rectangle of `size` centred on the control, and the post
// of the control's events to a named handler of a named component on a configured object, which takes
// (int eventType, float wparam, float lparam, Object* data).
#include <string>

#include "battle_ui/BUIHandleManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace VornQel {

class BUIControl : public engine::Component, public BUIInputHandle {
    ENGINE_COMPONENT(BUIControl)
public:
    engine::Ref<engine::SceneObject> invokeObject;
    std::string componentName;
    std::string invokeFunctionName;
    engine::Vector2 size;  // the touch rectangle, in the object's local units

    bool HandleInput(const BUIInput& input) override {
        (void)input;
        return false;
    }
    // The point (x, y in the UI camera's world space) lies in the control's rectangle as its transform
    // places it; a point on the rectangle's lower or left side counts as inside.
    virtual bool PtInControl(const engine::Vector2& point) const;
    // Calls the configured handler; what cannot be resolved is logged as warnings and the post dropped.
    virtual void PostEvent(BUIControl* control, int eventType, float wparam, float lparam,
                           engine::Object* data);

    // A pixel position in UI units: scaled by 768 / screen height on screens taller than 768 pixels.
    static engine::Vector2 ToUIUnits(engine::Vector2 pixels);
    // The UI camera's world point of a pixel position (at its near clip distance): the camera under the
    // control's root; the pixel position itself when there is none.
    engine::Vector2 ToUIWorld(engine::Vector2 pixels) const;

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("invokeObject", &BUIControl::invokeObject);
        d.Param("componentName", &BUIControl::componentName);
        d.Param("invokeFunctionName", &BUIControl::invokeFunctionName);
        d.Param("size", &BUIControl::size);
    }

protected:
    // Offers this control the touches of the dispatcher on its root; nothing when the root has none.
    void RegisterWithRoot();
};

}  // namespace VornQel
