#pragma once
// The receiver of the two sticks on the battle HUD: it keeps the last strength and angle of the move
// stick (left) and of the fire stick (right), and each frame passes all four to the squad leader in squad
// mode, else to the controlled hero, unless input is locked or a HUD button is held. A released stick
// reads (0, 0).
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelUIBattle : public engine::Component {
    ENGINE_COMPONENT(QelUIBattle)
public:
    float left_wparam = 0.0f;
    float left_lparam = 0.0f;
    float right_wparam = 0.0f;
    float right_lparam = 0.0f;

    void HandleEventJoystickLeft(int eventType, float wparam, float lparam, engine::Object* data);
    void HandleEventJoystickRight(int eventType, float wparam, float lparam, engine::Object* data);
    void HandleEventMove(int eventType, float wparam, float lparam, engine::Object* data);

    static void Describe(engine::TypeDescriber<QelUIBattle>& d) {
        d.Message("HandleEventJoystickLeft", &QelUIBattle::HandleEventJoystickLeft);
        d.Message("HandleEventJoystickRight", &QelUIBattle::HandleEventJoystickRight);
        d.Message("HandleEventMove", &QelUIBattle::HandleEventMove);
    }

protected:
    void Update() override;
};

}  // namespace VornQel
