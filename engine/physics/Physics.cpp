#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using physics::Aabb;
using physics::Shape;

// A current trigger pair; ka < kb are the colliders' instance ids (creation order). Both colliders take
// part while the pair exists: a collider that stops taking part removes its pairs first.
struct Pair {
    Collider* a;
    Collider* b;
    std::int64_t ka;
    std::int64_t kb;
    std::uint64_t id;
};

struct Event {
    Ref<Collider> a;
    Ref<Collider> b;
    std::int64_t ka;
    std::int64_t kb;
    std::uint64_t id;
};

// A collider's state for one pass over the world.
struct Entry {
    Collider* collider;
    Shape shape;
    Aabb box;
    const SceneObject* object;
    int layer;
    bool trigger;
};

// What the sweep along x reads, kept small.
struct SweepItem {
    float minX;
    float maxX;
    std::uint32_t entry;
    bool trigger;
};

struct World {
    std::vector<Collider*> colliders;  // taking part, by creation order
    std::vector<Rigidbody*> bodies;    // taking part, by creation order
    std::vector<Pair> pairs;           // by (ka, kb)
    std::array<std::uint32_t, 32> meet;
    std::uint64_t nextPairId = 1;
    // Reused by every step.
    std::vector<Entry> entries;
    std::vector<SweepItem> sweep;
    std::vector<Pair> found;

    World() { meet.fill(0xFFFFFFFFu); }
};

World& W() {
    static World w;
    return w;
}

bool Meet(int layer1, int layer2) { return (W().meet[layer1] >> layer2) & 1u; }
bool InMask(int layer, int mask) { return (static_cast<std::uint32_t>(mask) >> layer) & 1u; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

bool PairLess(const Pair& p, std::int64_t ka, std::int64_t kb) {
    return std::tie(p.ka, p.kb) < std::tie(ka, kb);
}

template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->InstanceId() < y->InstanceId(); });
    list.insert(it, item);
}

template <class T>
void EraseByCreation(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->InstanceId() < y->InstanceId(); });
    if (it != list.end() && *it == item) list.erase(it);
}

bool InHierarchyOf(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// Slab test of a ray against a box, within maxDistance.
bool RayMeetsBox(const Vector3& o, const Vector3& d, float maxDistance, const Aabb& box) {
    float tmin = 0.0f, tmax = maxDistance;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / ds[i];
        float t1 = (lo[i] - os[i]) * inv, t2 = (hi[i] - os[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

// The shape of a parentless object lies within a ball around the object's position, of its local reach
// times its largest scale. `near` tests that ball first, so far colliders cost no shape; false only when
// the collider surely misses (NaN positions included).
template <class Near>
bool MayMeet(const Collider& c, Near near) {
    const Transform& t = c.GetTransform();
    if (t.Parent()) return true;
    Vector3 s = t.LocalScale();
    float scale = std::max(std::max(std::fabs(s.x), std::fabs(s.y)), std::fabs(s.z));
    return near(t.LocalPosition(), c.LocalReach() * scale);
}

// The shared rules of both cast kinds: validated input, every hit, sorted by distance; equal distances
// keep the creation order in which colliders are visited.
template <class HitFn>
std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                             int layerMask, bool nearestOnly, HitFn hitOf) {
    std::vector<RaycastHit> hits;
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f ||
        !std::isfinite(radius) || radius < 0.0f)
        return hits;
    float length = direction.Magnitude();
    if (length < 1e-7f) return hits;
    Vector3 dir = direction / length;
    auto nearRay = [&](const Vector3& p, float reach) {
        float limit = reach + radius;
        float along = std::clamp(Vector3::Dot(p - origin, dir), 0.0f, maxDistance);
        return limit >= 0.0f && (p - origin - dir * along).SqrMagnitude() <= limit * limit;
    };
    for (Collider* c : W().colliders) {
        if (!InMask(c->GetObject().Layer(), layerMask) || !MayMeet(*c, nearRay)) continue;
        Shape s;
        if (!c->WorldShape(s) || !RayMeetsBox(origin, dir, maxDistance, s.Bounds().Grown(radius))) continue;
        RaycastHit hit;
        if (!hitOf(s, dir, hit)) continue;
        hit.collider = c;
        if (!nearestOnly) {
            hits.push_back(hit);
        } else if (hits.empty() || hit.distance < hits.front().distance) {
            hits.assign(1, hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<RaycastHit> Rays(const Vector3& origin, const Vector3& direction, float maxDistance,
                             int layerMask, bool nearestOnly) {
    return Cast(origin, direction, maxDistance, 0.0f, layerMask, nearestOnly,
                [&](const Shape& s, const Vector3& dir, RaycastHit& hit) {
                    if (!physics::RayCast(s, origin, dir, maxDistance, hit.distance, hit.normal))
                        return false;
                    hit.point = origin + dir * hit.distance;
                    return true;
                });
}

std::vector<RaycastHit> Spheres(const Vector3& origin, float radius, const Vector3& direction,
                                float maxDistance, int layerMask, bool nearestOnly) {
    return Cast(origin, direction, maxDistance, radius, layerMask, nearestOnly,
                [&](const Shape& s, const Vector3& dir, RaycastHit& hit) {
                    // Already touching at the start: distance 0, on the collider's surface.
                    if (physics::Distance(s, origin) <= radius) {
                        physics::SurfacePoint sp = physics::NearestSurfacePoint(s, origin);
                        hit.point = sp.point;
                        hit.normal = sp.normal;
                        hit.distance = 0.0f;
                        return true;
                    }
                    if (!physics::SphereCast(s, origin, radius, dir, maxDistance, hit.distance)) return false;
                    Vector3 center = origin + dir * hit.distance;
                    hit.point = physics::ClosestPoint(s, center);
                    Vector3 n = center - hit.point;
                    hit.normal = n.SqrMagnitude() > 1e-14f ? n / n.Magnitude() : -dir;
                    return true;
                });
}

// Calls OnTriggerEnter/Exit on every enabled component of self's object while the event stays valid.
template <class Valid>
void Send(const Ref<Collider>& self, const Ref<Collider>& other, bool enter, Valid valid) {
    Ref<SceneObject> object(&self->GetObject());
    std::vector<Ref<Component>> components;
    for (const auto& c : object->Components()) components.emplace_back(c.get());
    for (const Ref<Component>& c : components) {
        if (!valid() || !object) return;
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(*other);
        else
            c->OnTriggerExit(*other);
    }
}

bool PairCurrent(std::int64_t ka, std::int64_t kb, std::uint64_t id) {
    const auto& pairs = W().pairs;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(ka, kb),
                               [](const Pair& p, const std::pair<std::int64_t, std::int64_t>& k) {
                                   return PairLess(p, k.first, k.second);
                               });
    return it != pairs.end() && it->ka == ka && it->kb == kb && it->id == id;
}

void Deliver(const std::vector<Event>& events, bool enter) {
    for (const Event& e : events) {
        auto valid = [&] {
            if (!e.a || !e.b || !e.a->TakesPart() || !e.b->TakesPart()) return false;
            return !enter || PairCurrent(e.ka, e.kb, e.id);
        };
        if (!valid()) continue;
        Send(e.a, e.b, enter, valid);
        if (valid()) Send(e.b, e.a, enter, valid);
    }
}

// The pairs that overlap now, sorted: a sweep along x over the world boxes, then the exact test.
void FindPairs(World& w) {
    w.entries.clear();
    for (Collider* c : w.colliders) {
        Entry e;
        if (!c->WorldShape(e.shape)) continue;
        e.collider = c;
        e.box = e.shape.Bounds();
        e.object = &c->GetObject();
        e.layer = e.object->Layer();
        e.trigger = c->IsTrigger();
        w.entries.push_back(e);
    }
    w.sweep.clear();
    for (std::uint32_t i = 0; i < w.entries.size(); ++i) {
        const Entry& e = w.entries[i];
        w.sweep.push_back({e.box.min.x, e.box.max.x, i, e.trigger});
    }
    std::sort(w.sweep.begin(), w.sweep.end(), [](const SweepItem& x, const SweepItem& y) {
        return x.minX < y.minX || (x.minX == y.minX && x.entry < y.entry);
    });
    w.found.clear();
    for (std::size_t i = 0; i < w.sweep.size(); ++i) {
        const SweepItem& si = w.sweep[i];
        for (std::size_t j = i + 1; j < w.sweep.size(); ++j) {
            const SweepItem& sj = w.sweep[j];
            if (sj.minX > si.maxX) break;
            if (!si.trigger && !sj.trigger) continue;
            const Entry& p = w.entries[si.entry];
            const Entry& q = w.entries[sj.entry];
            if (p.object == q.object || !p.box.Overlaps(q.box) || !Meet(p.layer, q.layer)) continue;
            if (!physics::Overlaps(p.shape, q.shape)) continue;
            bool pFirst = p.collider->InstanceId() < q.collider->InstanceId();
            const Entry& lo = pFirst ? p : q;
            const Entry& hi = pFirst ? q : p;
            w.found.push_back(
                {lo.collider, hi.collider, lo.collider->InstanceId(), hi.collider->InstanceId(), 0});
        }
    }
    std::sort(w.found.begin(), w.found.end(),
              [](const Pair& x, const Pair& y) { return std::tie(x.ka, x.kb) < std::tie(y.ka, y.kb); });
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    std::vector<RaycastHit> hits = Rays(origin, direction, maxDistance, layerMask, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask) {
    return Rays(origin, direction, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = Spheres(origin, radius, direction, maxDistance, layerMask, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask) {
    return Spheres(origin, radius, direction, maxDistance, layerMask, false);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (!Finite(position) || !std::isfinite(radius) || radius < 0.0f) return out;
    Aabb box = Shape::Sphere(position, radius).Bounds();
    auto nearSphere = [&](const Vector3& p, float reach) {
        float limit = reach + radius;
        return limit >= 0.0f && (p - position).SqrMagnitude() <= limit * limit;
    };
    for (Collider* c : W().colliders) {
        if (!InMask(c->GetObject().Layer(), layerMask) || !MayMeet(*c, nearSphere)) continue;
        Shape s;
        if (c->WorldShape(s) && s.Bounds().Overlaps(box) && physics::Distance(s, position) <= radius)
            out.push_back(c);
    }
    return out;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask) {
    return !OverlapSphere(position, radius, layerMask).empty();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layer out of range: " + std::to_string(layer1) + ", " +
                   std::to_string(layer2));
        return;
    }
    auto& meet = W().meet;
    std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        meet[layer1] &= ~bit2;
        meet[layer2] &= ~bit1;
    } else {
        meet[layer1] |= bit2;
        meet[layer2] |= bit1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("GetIgnoreLayerCollision: layer out of range: " + std::to_string(layer1) + ", " +
                   std::to_string(layer2));
        return false;
    }
    return !LayersMeet(layer1, layer2);
}

bool Physics::LayersMeet(int layer1, int layer2) { return Meet(layer1, layer2); }

void Physics::Reset() {
    // Registrations mirror the colliders' lifecycle and stay; live pairs will simply enter again.
    World& w = W();
    w.pairs.clear();
    w.meet.fill(0xFFFFFFFFu);
}

namespace {
// The step runs from the frame's physics phase once anything physical exists.
void EnsureStepHandler(void (*step)()) {
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::PhysicsStep, step);
    (void)s_handler;
}
}  // namespace

void Physics::Add(Collider* c) {
    if (c->m_registered) return;
    EnsureStepHandler(&Physics::Step);
    c->m_registered = true;
    InsertByCreation(W().colliders, c);
}

void Physics::Remove(Collider* c) {
    if (!c->m_registered) return;
    c->m_registered = false;
    World& w = W();
    EraseByCreation(w.colliders, c);
    // Dropped without Exit: the collider no longer takes part.
    std::erase_if(w.pairs, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void Physics::Add(Rigidbody* b) {
    if (b->m_registered) return;
    EnsureStepHandler(&Physics::Step);
    b->m_registered = true;
    InsertByCreation(W().bodies, b);
}

void Physics::Remove(Rigidbody* b) {
    if (!b->m_registered) return;
    b->m_registered = false;
    EraseByCreation(W().bodies, b);
}

void Physics::CollectObstacles(const Aabb& region, int layer, const SceneObject& mover,
                               std::vector<Obstacle>& out) {
    for (Collider* c : W().colliders) {
        const SceneObject& o = c->GetObject();
        if (c->IsTrigger() || !LayersMeet(layer, o.Layer()) || InHierarchyOf(o, mover)) continue;
        Shape s;
        if (c->WorldShape(s) && s.Bounds().Overlaps(region)) out.push_back({c, s});
    }
}

void Physics::Step() {
    World& w = W();
    float dt = Clock::FixedDeltaTime();
    // 1. Bodies, in creation order (no callbacks run here, so the list stays as it is).
    for (Rigidbody* b : w.bodies) b->Integrate(dt);

    // 2. Pairs now against the pairs of the last step.
    FindPairs(w);
    std::vector<Event> exits, enters;
    std::vector<Pair> next;
    next.reserve(w.found.size());
    std::size_t i = 0, j = 0;
    while (i < w.pairs.size() || j < w.found.size()) {
        bool takeOld =
            j == w.found.size() || (i < w.pairs.size() && PairLess(w.pairs[i], w.found[j].ka, w.found[j].kb));
        bool takeNew =
            i == w.pairs.size() || (j < w.found.size() && PairLess(w.found[j], w.pairs[i].ka, w.pairs[i].kb));
        if (takeOld) {
            const Pair& p = w.pairs[i++];
            exits.push_back({p.a, p.b, p.ka, p.kb, p.id});
        } else if (takeNew) {
            Pair p = w.found[j++];
            p.id = w.nextPairId++;
            enters.push_back({p.a, p.b, p.ka, p.kb, p.id});
            next.push_back(p);
        } else {
            next.push_back(w.pairs[i++]);
            ++j;
        }
    }
    w.pairs = std::move(next);

    // 3. Events, Exits first; callbacks may change the world, every call re-checks its event.
    Deliver(exits, false);
    Deliver(enters, true);
}

}  // namespace engine
