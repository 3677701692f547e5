/*
 * Controls the speed of one named animation clip and turns an object to the battle camera. Pause,
 * Continue and SetTimeFactor share the speed field, and each looks the clip's state up afresh,
 * leaving the animation alone when the state is missing.
 */
#include "combat/EffectCompanions.h"

#include "battle/GameBattle.h"
#include "engine/anim/Animation.h"

namespace VornQel {
namespace {

engine::AnimationState* StateOf(const engine::Component& c, const std::string& name) {
    engine::Animation* a = c.GetComponent<engine::Animation>();
    return a ? a->GetState(name) : nullptr;
}

}  // namespace

void Crazy_UVAnimation::Describe(engine::TypeDescriber<Crazy_UVAnimation>& d) {
    d.Param("animationname", &Crazy_UVAnimation::animationname);
    d.Param("speed", &Crazy_UVAnimation::speed);
    d.Message("OnUVAnimation", &Crazy_UVAnimation::OnUVAnimation);
    d.Message("Pause", &Crazy_UVAnimation::Pause);
    d.Message("Continue", &Crazy_UVAnimation::Continue);
    d.Message("SetTimeFactor", &Crazy_UVAnimation::SetTimeFactor);
}

void Crazy_UVAnimation::OnUVAnimation() {
    if (engine::Animation* a = GetComponent<engine::Animation>()) a->Play(animationname);
}

void Crazy_UVAnimation::Pause() {
    engine::AnimationState* s = StateOf(*this, animationname);
    if (!s) return;
    // Kept for Continue: a clip running at 1.5 is held at 0 and later resumes at 1.5.
    speed = s->Speed();
    s->Speed(0.0f);
}

void Crazy_UVAnimation::Continue() {
    if (engine::AnimationState* s = StateOf(*this, animationname)) s->Speed(speed);
}

void Crazy_UVAnimation::SetTimeFactor(float factor) {
    // An absolute speed, not a multiplier, stored even when the clip is missing so that Continue
    // can apply it later.
    speed = factor;
    if (engine::AnimationState* s = StateOf(*this, animationname)) s->Speed(speed);
}

void AutoLookAtCamera::Update() {
    GameBattle* battle = GameBattle::Instance();
    engine::SceneObject* camera = battle ? battle->mainCamera.Get() : nullptr;
    if (camera) GetTransform().LookAt(camera->GetTransform());
}

}  // namespace VornQel
