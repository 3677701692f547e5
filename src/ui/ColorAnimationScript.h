#pragma once
// The colour flash of a battle object's model: a short flash when hit, and a slower change to a colour
// and back while a status lasts. So far it keeps the flash and change states that the battle objects
// drive; the clips that animate the material come with the colour flash itself.
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace VornQel {

class ColorAnimationScript : public engine::Component {
    ENGINE_COMPONENT(ColorAnimationScript)
public:
    // Starts a flash lasting m_splashTime, whatever the argument; nothing during a colour change.
    void PlayColorAnimation(float time);
    // Stops the flash.
    void ResetColorAnimation();
    void ChangeColor(const engine::Color& color);
    void ResetColor();

    float m_splashTime = 0.4f;  // seconds a flash runs
    float m_timer = 0.0f;       // flash time left
    bool m_bSplash = false;     // a flash runs
    bool m_bChange = false;     // a colour change is in force: flashes are refused
    engine::Color m_changeColor;

protected:
    void Update() override;
};

}  // namespace VornQel
