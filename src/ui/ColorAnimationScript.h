#pragma once
// The colour flash of a battle object's model, on one renderer: a short flash towards m_EndColor when
// the object is hit, and a slower change to a given colour and back (while a status lasts). The colour
// moves on one colour property of the renderer's material through three clips the component builds
// itself: "ColorAnimation" (the flash cycle), "ChangeColorAnimation" and "ResetColorAnimation".
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {
class Animation;
class Material;
class Renderer;
}  // namespace engine

namespace VornQel {

class ColorAnimationScript : public engine::Component {
    ENGINE_COMPONENT(ColorAnimationScript)
public:
    float m_AnimPeriod = 1.0f;   // seconds of one flash cycle
    engine::Color m_StartColor;  // the material's colour when the component was created
    engine::Color m_EndColor;    // the flash colour
    float m_splashTime = 0.4f;   // seconds a flash runs
    float m_timer = 0.0f;        // flash time left
    bool m_bSplash = false;      // a flash runs
    bool m_reset = false;        // cleared when a flash starts
    std::string m_propertyName = "_TintColor";
    engine::Color m_defaultColor;  // the colour at the start of the last change
    engine::Color
        m_changeColor;  // the target of the last change, or the colour at the start of the last reset
    float m_AnimPeriodChange = 0.8f;  // seconds of a change and of a reset
    bool m_bChange = false;           // a colour change is in force: flashes are refused

    // Chooses the property, reads the start colour and builds the clips (when the component is created).
    void SetColorAnimation();
    // Starts a flash lasting m_splashTime, whatever the argument; nothing during a colour change.
    void PlayColorAnimation(float time);
    // Stops the flash and puts the start colour back.
    void ResetColorAnimation();
    // Changes the colour over m_AnimPeriodChange; flashes are refused until ResetColor.
    void ChangeColor(float r, float g, float b, float a);
    void ChangeColor(const engine::Color& color) { ChangeColor(color.r, color.g, color.b, color.a); }
    // Changes the colour back to the start colour over m_AnimPeriodChange.
    void ResetColor();

    static void Describe(engine::TypeDescriber<ColorAnimationScript>& d) {
        d.Param("m_AnimPeriod", &ColorAnimationScript::m_AnimPeriod);
        d.Param("m_EndColor", &ColorAnimationScript::m_EndColor);
        d.Param("m_splashTime", &ColorAnimationScript::m_splashTime);
        d.Param("m_AnimPeriodChange", &ColorAnimationScript::m_AnimPeriodChange);
    }

protected:
    void Awake() override { SetColorAnimation(); }
    void Update() override;

private:
    // The enabled renderer's material with the chosen property; nullptr (after the error line) when the
    // renderer is not enabled. `found` tells whether the material has one of the three properties.
    engine::Material* ChooseProperty(const char* errorText, bool& found);
    void Curves(const char* clipName, const engine::Color& from, const engine::Color& to, bool withAlpha,
                float length);
    engine::Animation* Clips() const;
};

}  // namespace VornQel
