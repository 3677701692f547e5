#pragma once
// The animation-event component of a model: the model's clips call these by name at their frames, and
// each acts on the battle object bound to `belong` (the owner's wrap object): hit volumes on and off, a
// stomp around the unit, effects, sounds, a camera shake, and named operations of the unit.
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class Character;
class QelActiveObject;

class ExcuteAnimationEvent : public engine::Component {
    ENGINE_COMPONENT(ExcuteAnimationEvent)
public:
    void AttackCollideEnable(int type);
    void AttackCollideDisable(int type);
    // A JSON object with whole-number "radius" and "layerMask": every other battle object in reach is hit
    // with the unit's hit record, pushed away from the unit; then the camera shakes once.
    void Thud(std::string jsonParam);
    // "name" or "name,flag": the flag (default true) keeps the effect on the model.
    void PlayerEffect(std::string param);
    void PlayerEffectEvent(std::string param) { PlayerEffect(std::move(param)); }
    // Only the operations the unit's class lets the clips reach; any other name is logged and ignored.
    void InvokeMethod(std::string methodName);
    void PlayerAudioEvent(std::string soundName);
    void CameraQuake(int quakeType);

    engine::Ref<engine::SceneObject> belong;  // the owner's wrap object

    static void Describe(engine::TypeDescriber<ExcuteAnimationEvent>& d);

private:
    QelActiveObject* Owner() const;
    Character* OwnerCharacter() const;
};

// Prepared effect objects of an animated object, hidden when it wakes and shown by clip events.
class AnimCallBack : public engine::Component {
    ENGINE_COMPONENT(AnimCallBack)
public:
    // Shows target `index`: its direct children, then itself.
    void PlayEffect(int index);

    std::vector<engine::Ref<engine::SceneObject>> targetObj;

    static void Describe(engine::TypeDescriber<AnimCallBack>& d) {
        d.Param("targetObj", &AnimCallBack::targetObj);
        d.Message("PlayEffect", &AnimCallBack::PlayEffect);
    }

protected:
    void Awake() override;
};

}  // namespace VornQel
