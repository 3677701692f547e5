#pragma once
// A hit volume that delivers a record its user gives it, whatever state any character is in (spikes,
// fire shields). The user switches its scene object on and off.
#include <memory>

#include "battle/HitInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class AttackColliderSimple : public engine::Component {
    ENGINE_COMPONENT(AttackColliderSimple)
public:
    int clique = 0;
    engine::Ref<engine::SceneObject> belong;  // the object it belongs to: the hit's point and source
    std::shared_ptr<HitInfo> hitInfo;

    static void Describe(engine::TypeDescriber<AttackColliderSimple>&) {}

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VornQel
