#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the hierarchy itself.
// y is up, z forward, x right (left-handed); angles in degrees.
//
// The world position, rotation and lossy scale are kept once computed and computed again only after the
// object or one of its parents moved (a change of local values or of the parent), with the same
// arithmetic as a fresh walk up the hierarchy, so a cached answer equals an uncached one bit for bit.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    enum class Space { World = 0, Self = 1 };

    explicit Transform(SceneObject& owner) : m_object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const { return *m_object; }

    // Writing the value a transform already holds (to the bit) is no move: nothing goes stale.
    Vector3 LocalPosition() const { return m_localPosition; }
    void LocalPosition(const Vector3& p) {
        if (Same(m_localPosition, p)) return;
        m_localPosition = p;
        Moved();
    }
    Quaternion LocalRotation() const { return m_localRotation; }
    void LocalRotation(const Quaternion& q) {
        if (Same(m_localRotation, q)) return;
        m_localRotation = q;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void LocalEulerAngles(const Vector3& e) { LocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return m_localScale; }
    void LocalScale(const Vector3& s) {
        if (Same(m_localScale, s)) return;
        m_localScale = s;
        Moved();
    }

    Vector3 Position() const {
        if (m_positionDirty) Settle();
        return m_position;
    }
    void Position(const Vector3& p);
    Quaternion Rotation() const {
        if (m_dirty) SettleFrame();
        return m_rotation;
    }
    void Rotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void EulerAngles(const Vector3& e) { Rotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (no skew).
    Vector3 LossyScale() const {
        if (m_dirty) SettleFrame();
        return m_lossyScale;
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    // Turns the object to look along the direction, with world up.
    void Forward(const Vector3& direction);
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& up = Vector3::Up()) { LookAt(target.Position(), up); }
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& v, Space space = Space::Self);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    Transform* Parent() const { return m_parent; }
    Transform& Root();
    // worldPositionStays keeps the world position, rotation and scale; false keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int SiblingIndex() const;
    void SiblingIndex(int index);
    void SetAsFirstSibling() { SiblingIndex(0); }
    void SetAsLastSibling() { SiblingIndex(static_cast<int>(m_parent ? m_parent->m_children.size() : 0)); }
    bool IsChildOf(const Transform& other) const;

    // A direct path of child names ("a/b/c"), inactive children included; nullptr when it leads nowhere.
    Transform* Find(std::string_view path) const;
    // The first object of that name below this one, depth first (inactive ones included).
    Transform* FindInChildren(std::string_view name) const;

    // Move watching, for a world that keeps its own copy of where things are (the collision world).
    // A transform with watchers calls the hook on the first move of it or of a parent after its world
    // values were last computed; the watcher then reads them (or calls Settle) to hear of the next move.
    using MovedHook = void (*)(Transform&);
    // Sets the hook and answers the one it replaces.
    static MovedHook SetMovedHook(MovedHook hook) {
        MovedHook previous = s_movedHook;
        s_movedHook = hook;
        return previous;
    }
    void AddWatcher() { ++m_watchers; }
    void RemoveWatcher() {
        if (m_watchers) --m_watchers;
    }
    // The watcher's own mark on the transform, so that the hook finds its records without a search (the
    // collision world keeps one of the object's colliders there); -1 until it sets one.
    int WatchMark() const { return m_watchMark; }
    void WatchMark(int mark) { m_watchMark = mark; }
    // Computes the world values now if a move left them stale.
    void Settle() const;

private:
    friend class SceneObject;
    friend class Runtime;

    static bool Same(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool Same(const Vector3& a, const Vector3& b) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
    }
    static bool Same(const Quaternion& a, const Quaternion& b) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
    }

    bool IsIdentity() const;

    // The local values or the parent changed: this transform and every one below it are stale. A stale
    // transform's descendants are all stale, so the walk stops at one that already is.
    void Moved();
    // The world rotation and lossy scale, from the parent's.
    void SettleFrame() const;

    SceneObject* m_object;
    Transform* m_parent = nullptr;
    // The local and the kept world position side by side: reading either touches the same memory.
    Vector3 m_localPosition = Vector3::Zero();
    mutable Vector3 m_position;
    // Stale world values: m_dirty covers rotation and scale, m_positionDirty the position. A stale
    // rotation means a stale position, and a transform's stale rotation means stale ones below it.
    mutable bool m_dirty = true;
    mutable bool m_positionDirty = true;
    // While the rotation is settled: this transform and every parent leave a point as it is.
    mutable bool m_identityChain = false;
    std::uint32_t m_watchers = 0;
    int m_watchMark = -1;
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    mutable Quaternion m_rotation;
    mutable Vector3 m_lossyScale;
    std::vector<Transform*> m_children;
    static inline MovedHook s_movedHook = nullptr;
};

}  // namespace engine
