#pragma once
// A character's melee hit volume, switched on by its owner for the moment of an attack. Every fighter
// that enters it is hit once with the owner's current record; grabs catch instead of hitting, and a
// hero's dash pushes a target straight ahead aside rather than along the dash.
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class AttackCollider : public engine::Component {
    ENGINE_COMPONENT(AttackCollider)
public:
    enum class AttackColliderType { Normal = 0, Dash = 1, Bat = 2, Grab = 3, Thud = 4, Drill = 5 };

    int clique = 0;                           // the owner's side when it switched the volume on
    engine::Ref<engine::SceneObject> belong;  // the owner's wrap object
    AttackColliderType type = AttackColliderType::Normal;
    int index = 0;  // lets the owner switch one volume of a kind

    static void Describe(engine::TypeDescriber<AttackCollider>& d) {
        d.Param("type", &AttackCollider::type,
                {{"Normal", AttackColliderType::Normal},
                 {"Dash", AttackColliderType::Dash},
                 {"Bat", AttackColliderType::Bat},
                 {"Grab", AttackColliderType::Grab},
                 {"Thud", AttackColliderType::Thud},
                 {"Drill", AttackColliderType::Drill}});
        d.Param("index", &AttackCollider::index);
    }

protected:
    // Outside a battle (hero viewers) the volume stays off.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VornQel
