/*
 * Turns the named events of a model's animation clips into actions on the battle object behind the
 * model. Describe binds the event names to the methods, and each unit event first resolves belong
 * through Owner or OwnerCharacter, doing nothing if that yields null. CameraQuake needs only the
 * running battle. AnimCallBack works apart from this: it hides its prepared objects on waking and
 * shows them by index.
 */
#include "battle/ExcuteAnimationEvent.h"

#include <nlohmann/json.hpp>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/QelObjectStub.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "sound/AudioManager.h"

namespace VornQel {

// The strings are the names by which events reach the methods, so renaming a method must leave its
// string alone.
void ExcuteAnimationEvent::Describe(engine::TypeDescriber<ExcuteAnimationEvent>& d) {
    d.Param("belong", &ExcuteAnimationEvent::belong);
    d.Message("AttackCollideEnable", &ExcuteAnimationEvent::AttackCollideEnable);
    d.Message("AttackCollideDisable", &ExcuteAnimationEvent::AttackCollideDisable);
    d.Message("Thud", &ExcuteAnimationEvent::Thud);
    d.Message("PlayerEffect", &ExcuteAnimationEvent::PlayerEffect);
    d.Message("PlayerEffectEvent", &ExcuteAnimationEvent::PlayerEffectEvent);
    d.Message("InvokeMethod", &ExcuteAnimationEvent::InvokeMethod);
    d.Message("PlayerAudioEvent", &ExcuteAnimationEvent::PlayerAudioEvent);
    d.Message("CameraQuake", &ExcuteAnimationEvent::CameraQuake);
}

QelActiveObject* ExcuteAnimationEvent::Owner() const {
    return QelObjectStub::GetObject<QelActiveObject>(belong.Get());
}

// Null also for a battle object that is not a character, so the collider and audio events pass
// over such units.
Character* ExcuteAnimationEvent::OwnerCharacter() const {
    QelActiveObject* owner = Owner();
    return owner ? owner->AsCharacter() : nullptr;
}

void ExcuteAnimationEvent::AttackCollideEnable(int type) {
    if (Character* c = OwnerCharacter())
        c->SetAttackCollider(true, static_cast<AttackCollider::AttackColliderType>(type), -1);
}

void ExcuteAnimationEvent::AttackCollideDisable(int type) {
    if (Character* c = OwnerCharacter())
        c->SetAttackCollider(false, static_cast<AttackCollider::AttackColliderType>(type), -1);
}

void ExcuteAnimationEvent::Thud(std::string jsonParam) {
    QelActiveObject* unit = Owner();
    engine::SceneObject* self = belong.Get();
    if (!unit || !self) return;
    // The clip's argument is outside text: anything but the expected object is skipped.
    const nlohmann::json param = nlohmann::json::parse(jsonParam, nullptr, false);
    // Parsing runs with exceptions off, so malformed text yields a discarded value that fails
    // is_object. Each contains must come before its lookup, because reading a missing key of a
    // const object is undefined. A radius of 3.5 is refused, as it is no integer.
    if (!param.is_object() || !param.contains("radius") || !param["radius"].is_number_integer() ||
        !param.contains("layerMask") || !param["layerMask"].is_number_integer()) {
        engine::Log::Error("Thud: the argument is not {\"radius\": n, \"layerMask\": n}: " + jsonParam);
        return;
    }
    const int radius = param["radius"].get<int>();
    const int layerMask = param["layerMask"].get<int>();
    const engine::Vector3 at = self->GetTransform().Position();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(at, static_cast<float>(radius), layerMask)) {
        engine::SceneObject& hitObject = collider->GetObject();
        // The sphere is centred on the unit itself, so its own object has to be left out.
        if (&hitObject == self) continue;
        auto* target = QelObjectStub::GetObject<QelActiveObject>(&hitObject);
        if (!target) {
            engine::Log::Error("Thud: " + hitObject.Name() + " is no battle object");
            continue;
        }
        std::shared_ptr<HitInfo> hit = unit->GetHitInfo();
        if (!hit) continue;
        const engine::Vector3 p = hitObject.GetTransform().Position();
        // Horizontal and not normalised, so its length is the distance on the ground: from a unit
        // at the origin, a target at (3, 1, 4) gets (3, 0, 4), of length 5.
        hit->repelDirection = {p.x - at.x, 0.0f, p.z - at.z};
        target->OnHit(hit);
    }
    // Shakes even when nothing was hit; only a missing unit or a refused argument returns before
    // this.
    if (GameBattle* battle = GameBattle::Instance())
        battle->SetCameraQuake(Defined::CameraQuakeType::Quake_D);
}

void ExcuteAnimationEvent::PlayerEffect(std::string param) {
    QelActiveObject* unit = Owner();
    if (!unit || !unit->effectPlayManager) return;
    const std::size_t comma = param.find(',');
    // Without a comma find gives npos and substr takes the whole text as the name.
    const std::string effectName = param.substr(0, comma);
    bool bind = true;
    if (comma != std::string::npos) {
        // Everything after the first comma is the flag, compared without regard to case but with
        // its spaces kept. "smoke,False" unbinds the effect, while "smoke, false" and "smoke,no"
        // leave it bound.
        std::string flag = param.substr(comma + 1);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values other than EOF.
        for (char& ch : flag) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (flag == "false") bind = false;
    }
    unit->effectPlayManager->PlayEffect(effectName, bind);
}

void ExcuteAnimationEvent::InvokeMethod(std::string methodName) {
    QelActiveObject* unit = Owner();
    if (!unit) return;
    if (!unit->InvokeMethod(methodName))
        engine::Log::Warning("InvokeMethod: " + methodName + " is no operation of " + unit->name);
}

void ExcuteAnimationEvent::PlayerAudioEvent(std::string soundName) {
    if (Character* c = OwnerCharacter(); c && c->audioManager) c->audioManager->PlayAudio(soundName);
}

void ExcuteAnimationEvent::CameraQuake(int quakeType) {
    if (GameBattle* battle = GameBattle::Instance())
        battle->SetCameraQuake(static_cast<Defined::CameraQuakeType>(quakeType));
}

void AnimCallBack::Awake() {
    if (targetObj.empty()) {
        engine::Log::Error("targetObj is null!!");
        return;
    }
    for (const auto& target : targetObj) {
        if (!target) continue;
        // Direct children are switched off one by one as well, and PlayEffect switches the same
        // set on again. Deeper objects keep their own setting.
        for (engine::Transform* child : target->GetTransform().Children())
            child->GetObject().SetActive(false);
        target->SetActive(false);
    }
}

void AnimCallBack::PlayEffect(int index) {
    // The range tests come first so that the element is read only for a valid index: with three
    // targets, -1 and 3 are both logged and skipped.
    if (index < 0 || static_cast<std::size_t>(index) >= targetObj.size() ||
        !targetObj[static_cast<std::size_t>(index)]) {
        engine::Log::Error("targetObj[" + std::to_string(index) + "] is null!!");
        return;
    }
    engine::SceneObject* target = targetObj[static_cast<std::size_t>(index)].Get();
    // Children first, so they are already switched on when the target itself becomes active.
    for (engine::Transform* child : target->GetTransform().Children()) child->GetObject().SetActive(true);
    target->SetActive(true);
}

}  // namespace VornQel
