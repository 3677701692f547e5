#pragma once
// A falling, pushable body for small loose objects (pickups): no rotation, no bounce, no friction.
//
// Each physics step, in body creation order: pending forces and gravity change the velocity, drag
// damps it, and the object moves by velocity × step. Its shapes are the solid colliders on its own
// object; they stop at solid colliders of layers that meet the object's layer (outside its own
// hierarchy): the body is pushed out and loses the part of its velocity that points into the surface,
// so it comes to rest on floors. A body without a solid collider of its own moves through everything.
// The body takes part while enabled on an active object; forces not yet applied are dropped when it
// stops taking part. Removing it (Destroy, DestroyImmediate) leaves the object where it is.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
    Force = 0,    // applied over the next step: Δv = F·dt/m, then forgotten
    Impulse = 1,  // at once: Δv = F/m
};

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    // A mass that is not a positive finite number counts as 1.
    float m_mass = 1.0f;
    // Linear damping per second: each step multiplies the velocity by max(0, 1 − drag·dt).
    float m_drag = 0.0f;
    bool m_useGravity = true;
    // Bodies never turn here; the flag is kept for the code that sets it.
    bool m_freezeRotation = false;
    Vector3 m_velocity;

    ~Rigidbody() override;

    // Non-finite forces are ignored.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    bool TakesPart() const { return m_registered; }

    static void Describe(TypeDescriber<Rigidbody>& d) {
        d.Param("mass", &Rigidbody::m_mass);
        d.Param("drag", &Rigidbody::m_drag);
        d.Param("useGravity", &Rigidbody::m_useGravity);
        d.Param("freezeRotation", &Rigidbody::m_freezeRotation);
    }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;

    float Mass() const;
    void Integrate(float dt);

    Vector3 m_force;
    bool m_registered = false;
};

}  // namespace engine
