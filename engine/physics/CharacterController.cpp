#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

// cos 45°: contacts steeper than this are walls, flatter ones floors or ceilings.
constexpr float kFloorCos = 0.70710678f;

CollisionFlags Classify(const Vector3& normal) {
    if (normal.y > kFloorCos) return CollisionFlags::Below;
    if (normal.y < -kFloorCos) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

bool CharacterController::WorldShape(physics::Shape& out) const {
    Vector3 p, s;
    WorldPoint(m_center, p, s);
    float radius = std::fabs(m_radius) * std::max(std::fabs(s.x), std::fabs(s.z));
    float half = std::max(0.0f, 0.5f * std::fabs(m_height) * std::fabs(s.y) - radius);
    out = physics::Shape::Capsule(p - Vector3::Up() * half, p + Vector3::Up() * half, radius);
    return out.IsFinite();
}

CollisionFlags CharacterController::Move(const Vector3& displacement) {
    m_flags = CollisionFlags::None;
    physics::Shape capsule;
    if (!TakesPart() || !std::isfinite(displacement.x) || !std::isfinite(displacement.y) ||
        !std::isfinite(displacement.z) || !WorldShape(capsule))
        return m_flags;

    // Sub-steps of at most half the radius: from outside a surface the capsule cannot pass it.
    float radius = capsule.radius;
    float skin = std::min(kSkinWidth, std::max(0.1f * radius, 1e-4f));
    float stepLength = std::max(0.5f * radius, 0.01f);
    int steps = std::clamp(static_cast<int>(std::ceil(displacement.Magnitude() / stepLength)), 1, 256);
    Vector3 step = displacement / static_cast<float>(steps);

    // What may block it on the way.
    physics::Aabb start = capsule.Bounds();
    physics::Aabb region =
        start.Merged({start.min + displacement, start.max + displacement}).Grown(skin + 0.01f);
    std::vector<Physics::Obstacle> obstacles;
    Physics::CollectObstacles(region, GetObject().Layer(), GetObject(), obstacles);

    // Move, then push out of each obstacle along its contact normal; a few passes settle corners.
    // Other controllers push first and fixed colliders last, so a capsule squeezed between a teammate
    // and a wall ends against the wall, not in it.
    auto contactAt = [&](const Vector3& at, const physics::Shape& shape) {
        physics::Shape moved = capsule;
        moved.Translate(at);
        return physics::Penetration(moved, shape);
    };
    // Whether a controller pushed.
    auto pushOut = [&](Vector3& at, const Vector3& step, bool fixedOnly) {
        bool byController = false;
        for (int pass = 0; pass < 4; ++pass) {
            bool pushed = false;
            for (const Physics::Obstacle& o : obstacles) {
                if (fixedOnly && o.collider->IsController()) continue;
                physics::Contact c = contactAt(at, o.shape);
                if (c.depth > 1e-6f) {
                    at += c.normal * c.depth;
                    m_flags |= Classify(c.normal);
                    pushed = true;
                    byController = byController || o.collider->IsController();
                } else if (c.depth > -skin && Vector3::Dot(step, c.normal) < 0.0f) {
                    m_flags |= Classify(c.normal);
                }
            }
            if (!pushed) break;
        }
        return byController;
    };
    // A push can carry the capsule past a thin wall's middle, from where the nearest way out is the far
    // side: the wall's normal turns round.
    auto crossedFixed = [&](const Vector3& from, const Vector3& to) {
        for (const Physics::Obstacle& o : obstacles) {
            if (o.collider->IsController()) continue;
            physics::Contact after = contactAt(to, o.shape);
            if (after.depth <= -skin) continue;
            if (Vector3::Dot(contactAt(from, o.shape).normal, after.normal) < 0.0f) return true;
        }
        return false;
    };
    Vector3 offset;
    for (int i = 0; i < steps; ++i) {
        const Vector3 before = offset;
        offset += step;
        bool squeezed = pushOut(offset, step, false);
        pushOut(offset, step, true);
        // Steps of half the radius alone cannot cross anything; only a controller's push can.
        if (squeezed && crossedFixed(before, offset)) {
            // This sub-step slides along the fixed colliders alone; the crowd sorts itself out as its
            // members move.
            offset = before + step;
            pushOut(offset, step, true);
            if (crossedFixed(before, offset)) offset = before;
        }
    }
    Transform& t = GetTransform();
    t.Position(t.Position() + offset);
    return m_flags;
}

}  // namespace engine
