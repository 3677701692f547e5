/*
 * Moves a body through one physics step and keeps its solid colliders out of the obstacles around
 * it. Forces gather between steps, while impulses change the velocity at once; Integrate turns
 * both into motion, then sweeps the body's shapes forward in sub-steps. Contacts feed back into
 * the velocity, so what a surface stops does not return in the next step. Enabling the component
 * registers it with Physics, and disabling it also drops the gathered force.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Rigidbody::~Rigidbody() {
    if (m_registered) Physics::Remove(this);
}

void Rigidbody::OnEnable() { Physics::Add(this); }

void Rigidbody::OnDisable() {
    Physics::Remove(this);
    m_force = Vector3::Zero();
}

// A zero, negative or non-finite mass counts as 1, so callers can divide by the result.
float Rigidbody::Mass() const { return std::isfinite(m_mass) && m_mass > 0.0f ? m_mass : 1.0f; }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force)) return;
    if (mode == ForceMode::Impulse)
        m_velocity += force / Mass();
    else
        m_force += force;
}

void Rigidbody::Integrate(float dt) {
    // Velocity: the step's forces, gravity, drag.
    m_velocity += m_force * (dt / Mass());
    // Forces last one step; a steady push must be added again before each one.
    m_force = Vector3::Zero();
    if (m_useGravity) m_velocity += Physics::kGravity * dt;
    // The clamp stops strong drag from reversing the motion: drag 60 at dt 0.02 gives 1 - 1.2,
    // taken as 0.
    if (std::isfinite(m_drag) && m_drag > 0.0f) m_velocity *= std::max(0.0f, 1.0f - m_drag * dt);
    if (!Finite(m_velocity)) m_velocity = Vector3::Zero();

    // The body's own solid shapes.
    std::vector<physics::Shape> shapes;
    float thickness = Math::kInfinity;
    physics::Aabb region;
    for (Collider* c : GetObject().GetComponents<Collider>()) {
        physics::Shape s;
        if (!c->TakesPart() || c->IsTrigger() || c->IsController() || !c->WorldShape(s)) continue;
        region = shapes.empty() ? s.Bounds() : region.Merged(s.Bounds());
        shapes.push_back(s);
        thickness = std::min(thickness, s.Thickness());
    }
    Transform& t = GetTransform();
    Vector3 move = m_velocity * dt;
    if (shapes.empty()) {
        t.Position(t.Position() + move);
        return;
    }

    // Sub-steps short enough not to pass through a thin floor, each followed by a push out of
    // whatever the body sank into.
    float stepLength = std::max(0.5f * thickness, 0.01f);
    // With thickness 0.2 a sub-step covers at most 0.1, so a move of 0.35 takes 4.
    int steps = std::clamp(static_cast<int>(std::ceil(move.Magnitude() / stepLength)), 1, 64);
    region = region.Merged({region.min + move, region.max + move}).Grown(0.05f);
    std::vector<Physics::Obstacle> obstacles;
    Physics::CollectObstacles(region, GetObject().Layer(), GetObject(), obstacles);
    Vector3 offset;
    float subDt = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Reads the current velocity, so a contact in one sub-step already alters the next.
        offset += m_velocity * subDt;
        // A push out of one obstacle may lead into another, hence the repeated passes.
        for (int pass = 0; pass < 4; ++pass) {
            bool pushed = false;
            for (const physics::Shape& own : shapes)
                for (const Physics::Obstacle& o : obstacles) {
                    physics::Shape moved = own;
                    moved.Translate(offset);
                    physics::Contact c = physics::Penetration(moved, o.shape);
                    if (c.depth <= 1e-6f) continue;
                    offset += c.normal * c.depth;
                    // No bounce: the body keeps only the velocity along the surface.
                    float into = Vector3::Dot(m_velocity, c.normal);
                    // Velocity (3, -5, 0) on normal (0, 1, 0) becomes (3, 0, 0); a body already
                    // separating is left alone.
                    if (into < 0.0f) m_velocity -= c.normal * into;
                    pushed = true;
                }
            if (!pushed) break;
        }
    }
    t.Position(t.Position() + offset);
}

}  // namespace engine
