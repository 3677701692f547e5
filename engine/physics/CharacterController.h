#pragma once
// A capsule that game code moves by hand: Move sweeps it and slides it along the solid colliders in its
// way. It is a collider too: solid, upright in the world whatever the object's rotation, found by
// queries and forming trigger pairs on its object's layer.
//
// Move(displacement) moves in sub-steps of at most half the radius (at most 256; a longer move takes
// longer sub-steps) and after each pushes the capsule out of every solid collider on a layer that meets
// its own (outside its own hierarchy), a few passes deep, other controllers first and fixed colliders
// last; what is pushed back is the part of the motion into the surface, so the rest slides along it. A
// sub-step on which other controllers' pushes would carry it through a fixed collider to its far side
// slides along the fixed colliders alone instead (or stays put), so a crowd never squeezes it through
// a wall. There is no gravity of its own. A contact counts when
// it pushed the capsule or when the capsule ends within the skin width of a surface it was moving into;
// its normal names the flag: more than 45° up is Below, more than 45° down is Above, anything else
// Sides. A disabled or inactive controller does not move (Move answers None) and blocks nothing; a
// non-finite displacement is ignored.
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

class CharacterController : public Collider {
    ENGINE_COMPONENT(CharacterController)
public:
    static constexpr float kSkinWidth = 0.01f;

    // The centre is a local point; radius scales by the larger of |x| and |z| of the lossy scale, height
    // (ends included, never below the diameter) by |y|.
    ShapeValue<Vector3> m_center{this, Vector3::Zero()};
    ShapeValue<float> m_radius{this, 0.5f};
    ShapeValue<float> m_height{this, 2.0f};

    CharacterController() { m_controller = true; }

    CollisionFlags Move(const Vector3& displacement);
    // What the last Move touched, and whether that included a floor.
    CollisionFlags LastFlags() const { return m_flags; }
    bool IsGrounded() const { return Any(m_flags & CollisionFlags::Below); }

    bool WorldShape(physics::Shape& out) const override;

    static void Describe(TypeDescriber<CharacterController>& d) {
        ShapeParam(d, "center", &CharacterController::m_center);
        ShapeParam(d, "radius", &CharacterController::m_radius);
        ShapeParam(d, "height", &CharacterController::m_height);
    }

private:
    CollisionFlags m_flags = CollisionFlags::None;
};

}  // namespace engine
