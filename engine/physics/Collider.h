#pragma once
// A collision shape on a scene object. Queries and trigger pairs of the collision world report
// colliders; game code finds its battle object through the collider's scene object.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    bool m_isTrigger = false;

    static void Describe(TypeDescriber<Collider>& d) { d.Param("isTrigger", &Collider::m_isTrigger); }
};

// One hit of a ray or sphere cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    SceneObject* Object() const { return collider ? &collider->GetObject() : nullptr; }
};

}  // namespace engine
