/*
 * Drives a material's colour through clips on the object's Animation: a flash that loops for a set
 * time, a change to a given colour and a way back to the start colour. ChooseProperty picks the
 * shader property that the curves then name. SetColorAnimation has to run first, as it adds the
 * flash clip, without which PlayColorAnimation returns at once, and reads the start colour that
 * both resets return to. Update counts the flash time down and ends it, and m_bChange keeps a new
 * flash from starting over a changed colour.
 */
#include "ui/ColorAnimationScript.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace VornQel {
namespace {

constexpr const char* kFlash = "ColorAnimation";
constexpr const char* kChange = "ChangeColorAnimation";
constexpr const char* kReset = "ResetColorAnimation";
// Tried in this order and the first match wins: a material with both "_TintColor" and "_Color" is
// driven through "_TintColor".
constexpr const char* kProperties[] = {"_TintColor", "_Color", "_texBase"};

}  // namespace

engine::Animation* ColorAnimationScript::Clips() const { return GetComponent<engine::Animation>(); }

// The result alone does not show success. When no property matches, the material is still returned
// and the name falls back to "_TintColor", so callers test found as well before they read a
// colour. With the renderer missing or disabled the earlier property name is kept.
engine::Material* ColorAnimationScript::ChooseProperty(const char* errorText, bool& found) {
    found = false;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->Enabled()) {
        engine::Log::Error("ERROR: - " + GetTransform().Root().GetObject().Name() + " | " +
                           GetObject().Name() + " 's Renderer is not enabled!!!");
        return nullptr;
    }
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    if (material)
        for (const char* property : kProperties)
            if (material->HasProperty(property)) {
                m_propertyName = property;
                found = true;
                return material.get();
            }
    engine::Log::Error(errorText);
    m_propertyName = "_TintColor";
    return material.get();
}

void ColorAnimationScript::Curves(const char* clipName, const engine::Color& from, const engine::Color& to,
                                  bool withAlpha, float length) {
    engine::Animation* clips = Clips();
    if (!clips) return;
    auto clip = std::make_shared<engine::AnimationClip>(clipName, length, engine::WrapMode::Once);
    // Alpha stands last, so that a loop over three channels leaves it out.
    const float engine::Color::*channels[] = {&engine::Color::r, &engine::Color::g, &engine::Color::b,
                                              &engine::Color::a};
    const char* suffixes[] = {".r", ".g", ".b", ".a"};
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        engine::AnimationCurve curve;
        curve.AddKey(0.0f, from.*channels[i]);
        curve.AddKey(length, to.*channels[i]);
        // The curve name is the property plus the channel, for example "_TintColor.r".
        clip->SetCurve("", m_propertyName + suffixes[i], std::move(curve));
    }
    clips->AddClip(std::move(clip));
}

void ColorAnimationScript::SetColorAnimation() {
    bool found = false;
    engine::Material* material = ChooseProperty("ColorAnimationScript.SetColorAnimation() ERROR!!!", found);
    // Asked again because a null material has two causes: a missing or disabled renderer ends the
    // setup here, while a missing material lets the clips be built from the m_StartColor already
    // held.
    if (!GetComponent<engine::Renderer>() || !GetComponent<engine::Renderer>()->Enabled()) return;
    if (material && found) m_StartColor = material->GetColor(m_propertyName);
    engine::Animation* clips = Clips();
    if (!clips) {
        clips = GetObject().AddComponent<engine::Animation>();
        // Keeps the new component from playing by itself; the flash starts in PlayColorAnimation.
        clips->PlayAutomatically(false);
    }
    // The flash: start colour, the end colour at half the cycle, the start colour again.
    auto flash = std::make_shared<engine::AnimationClip>(kFlash, m_AnimPeriod, engine::WrapMode::Once);
    const float engine::Color::*channels[] = {&engine::Color::r, &engine::Color::g, &engine::Color::b};
    const char* suffixes[] = {".r", ".g", ".b"};
    for (int i = 0; i < 3; ++i) {
        engine::AnimationCurve curve;
        curve.AddKey(0.0f, m_StartColor.*channels[i]);
        curve.AddKey(m_AnimPeriod * 0.5f, m_EndColor.*channels[i]);
        // The same colour at both ends lets the clip loop without a jump.
        curve.AddKey(m_AnimPeriod, m_StartColor.*channels[i]);
        flash->SetCurve("", m_propertyName + suffixes[i], std::move(curve));
    }
    clips->AddClip(flash);
    // Zero-length clips without curves hold these two names; ChangeColor and ResetColor build the
    // ones with colours.
    clips->AddClip(std::make_shared<engine::AnimationClip>(kChange, 0.0f));
    clips->AddClip(std::make_shared<engine::AnimationClip>(kReset, 0.0f));
}

void ColorAnimationScript::PlayColorAnimation(float) {
    engine::Animation* clips = Clips();
    if (m_bChange || !clips || !clips->GetState(kFlash)) return;
    // The clip is made to run once and is set to loop here, so m_timer decides the end: a period
    // of 0.5 with m_splashTime 2 flashes four times. A further call starts the countdown afresh.
    clips->GetState(kFlash)->WrapMode(engine::WrapMode::Loop);
    clips->Play(kFlash);
    m_bSplash = true;
    m_reset = false;
    m_timer = m_splashTime;
}

void ColorAnimationScript::Update() {
    if (!m_bSplash) return;
    m_timer -= engine::Clock::DeltaTime();
    if (m_timer <= 0.0f) {
        ResetColorAnimation();
    }
}

void ColorAnimationScript::ResetColorAnimation() {
    // Cleared before the early return, so that Update stops counting even when there is no clip to
    // stop.
    m_bSplash = false;
    m_timer = 0.0f;
    engine::Animation* clips = Clips();
    if (!clips || !clips->GetState(kFlash)) return;
    clips->Stop(kFlash);
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // Stopping can leave the material at a colour between the two keys, so the start colour is
    // written back, and only after the stop.
    if (renderer && renderer->Enabled())
        if (std::shared_ptr<engine::Material> material = renderer->GetMaterial())
            material->SetColor(m_propertyName, m_StartColor);
}

void ColorAnimationScript::ChangeColor(float r, float g, float b, float a) {
    bool found = false;
    engine::Material* material = ChooseProperty("ColorAnimationScript.ChangeColor() ERROR!!!", found);
    if (!GetComponent<engine::Renderer>() || !GetComponent<engine::Renderer>()->Enabled()) return;
    // Read at the moment of the call, so the change starts from the colour the material has now.
    // m_StartColor is left alone for ResetColor to return to.
    if (material && found) m_defaultColor = material->GetColor(m_propertyName);
    m_changeColor = engine::Color(r, g, b, a);
    Curves(kChange, m_defaultColor, m_changeColor, true, m_AnimPeriodChange);
    if (engine::Animation* clips = Clips()) clips->Play(kChange);
    m_bChange = true;
}

void ColorAnimationScript::ResetColor() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    bool found = false;
    engine::Material* material = ChooseProperty("ColorAnimationScript.ResetColor() ERROR!!!", found);
    if (!renderer->Enabled()) return;
    // A reset during a running change starts from the shade reached so far, not from the target
    // colour.
    if (material && found) m_changeColor = material->GetColor(m_propertyName);
    Curves(kReset, m_changeColor, m_StartColor, true, m_AnimPeriodChange);
    if (engine::Animation* clips = Clips()) clips->Play(kReset);
    // Cleared when the way back starts, not when it ends, so PlayColorAnimation is allowed again
    // from here on.
    m_bChange = false;
}

}  // namespace VornQel
