#pragma once
// An area that gives one buff to every character inside it: a character entering gets a fresh buff of
// the area's kind, and leaving (or the area switching off) takes that kind away again, whichever buff
// of the kind the character holds by then.
#include <map>
#include <memory>

#include "combat/Buff.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class Character;

class BuffTrigger : public engine::Component {
    ENGINE_COMPONENT(BuffTrigger)
public:
    void SetTrigger(Buff::AffectType type, float buffValue, float buffInteral, float buffTime,
                    Buff::CalcType calc);
    // The sphere's radius.
    void TriggerDistance(float radius);

    Buff::AffectType affectType = Buff::AffectType::Hp;
    float value = 0.0f;
    float interal = 0.0f;
    float time = -1.0f;  // also the area's own life; -1 until switched off
    Buff::CalcType calcType = Buff::CalcType::General;
    float m_timer = 0.0f;
    engine::Ref<engine::SphereCollider> collider;

    static void Describe(engine::TypeDescriber<BuffTrigger>& d);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct Entry {
        engine::Ref<engine::SceneObject> sceneObject;  // gone once the character's object is
        std::shared_ptr<Buff> buff;
    };

    // Drops characters whose object is gone, who died, or who were put away inside the area (a pooled
    // enemy that died here): the area's pairs of an inactive object end without a leave event.
    void Purge();
    void TakeAway(Character& c) const;

    std::map<Character*, Entry> m_container;
};

}  // namespace VornQel
