/*
 * Computes world position, rotation and scale from the local values along the parent chain, and
 * keeps the results until something moves. A changed local value or parent calls Moved, which
 * marks the subtree stale; the next read settles it again, parents first. World setters convert
 * into the parent's space and end in the local setters, so they mark staleness the same way.
 * Reparenting is handed to the owning SceneObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// An axis with scale 0 yields 0 instead of infinity or NaN.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto d = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

void Transform::SettleFrame() const {
    if (!m_dirty) return;
    if (m_parent) {
        // The parent is settled first because its cached values are used next. A settled transform
        // therefore has settled parents, which Moved relies on when it stops early.
        m_parent->SettleFrame();
        m_rotation = m_parent->m_rotation * m_localRotation;
        m_lossyScale = Vector3::Scale(m_parent->m_lossyScale, m_localScale);
    } else {
        m_rotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    m_identityChain = IsIdentity() && (!m_parent || m_parent->m_identityChain);
    m_dirty = false;
}

// The rotation is settled along with the position because Moved returns at once while m_dirty is
// set: a fresh position beside a stale rotation would miss the next move.
void Transform::Settle() const {
    // The position walks up the local values itself, so the parents' positions stay as they are.
    SettleFrame();
    if (!m_positionDirty) return;
    m_position = m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
    m_positionDirty = false;
}

void Transform::Moved() {
    if (m_dirty) return;
    // Both flags are set before the hook runs, so a hook that reads the world values gets them
    // newly computed.
    m_dirty = true;
    m_positionDirty = true;
    if (m_watchers && s_movedHook) s_movedHook(*this);
    for (Transform* c : m_children) c->Moved();
}

void Transform::Position(const Vector3& p) {
    LocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

void Transform::Rotation(const Quaternion& q) {
    LocalRotation(m_parent ? Quaternion::Inverse(m_parent->Rotation()) * q : q);
}

void Transform::Forward(const Vector3& direction) {
    Rotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    Rotation(Quaternion::LookRotation(dir, up));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        LocalRotation(m_localRotation * q);
    else
        Rotation(q * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Position(point + q * (Position() - point));
    Rotation(q * Rotation());
}

void Transform::Translate(const Vector3& v, Space space) {
    Position(Position() + (space == Space::Self ? TransformDirection(v) : v));
}

// Holders and pools sit at the origin unturned and unscaled: a point passes them as it is.
bool Transform::IsIdentity() const {
    return Same(m_localPosition, Vector3::Zero()) && Same(m_localRotation, Quaternion::Identity()) &&
           Same(m_localScale, Vector3::One());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 r = p;
    // Each level scales, rotates, then shifts: x = 1 under scale 2 and position 10 becomes 12. The
    // walk ends at a settled identity chain, as nothing above it changes the point.
    for (const Transform* t = this; t; t = t->m_parent) {
        if (!t->m_dirty && t->m_identityChain) break;
        if (!t->IsIdentity())
            r = t->m_localRotation * Vector3::Scale(t->m_localScale, r) + t->m_localPosition;
    }
    return r;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    if (!m_dirty && m_identityChain) return p;
    // Undoes the levels from the root down, each in the reverse order of TransformPoint: 12
    // becomes (12 - 10) / 2 = 1.
    Vector3 r = m_parent ? m_parent->InverseTransformPoint(p) : p;
    if (IsIdentity()) return r;
    return SafeDivide(Quaternion::Inverse(m_localRotation) * (r - m_localPosition), m_localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(Rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 r = v;
    for (const Transform* t = this; t; t = t->m_parent)
        r = t->m_localRotation * Vector3::Scale(t->m_localScale, r);
    return r;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    m_object->SetParentInternal(parent ? &parent->GetObject() : nullptr, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!m_parent) return m_object->RootIndex();
    auto& c = m_parent->m_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SiblingIndex(int index) {
    if (!m_parent) return;
    auto& c = m_parent->m_children;
    // Taken out before the clamp, so the limit is the number of siblings: among three children,
    // index 5 becomes 2, the end.
    c.erase(std::find(c.begin(), c.end(), this));
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view name = path.substr(start, end - start);
        // An empty name between, before or after slashes fails, so "a//b" and "a/" give nullptr.
        if (name.empty()) return nullptr;
        const Transform* next = nullptr;
        // Only the first child of a name is followed: if two are called "a" and just the second
        // has a "b", "a/b" is not found.
        for (Transform* c : cur->m_children)
            if (c->m_object->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (end == path.size()) break;
        start = end + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindInChildren(std::string_view name) const {
    for (Transform* c : m_children) {
        if (c->m_object->Name() == name) return c;
        if (Transform* t = c->FindInChildren(name)) return t;
    }
    return nullptr;
}

}  // namespace engine
