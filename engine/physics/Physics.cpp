#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Broadphase.h"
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

// Two colliders whose leaves' boxes meet and that would pair if their shapes met: different objects,
// layers that meet, at least one a trigger. sa and sb are the slots of the earlier and the later one.
struct Near {
    int sa;
    int sb;
    std::int64_t ka;
    std::int64_t kb;
};

struct Event {
    Ref<Collider> a;
    Ref<Collider> b;
    std::int64_t ka;
    std::int64_t kb;
    std::uint64_t id;
};

// The world's copy of one collider that takes part: its box as of its last move, and its leaf in the
// broadphase (none while the shape is not finite or there is none). Its shape lies apart, in
// World::shapes, so that the candidates a query rejects by their box cost one cache line each.
struct alignas(64) Proxy {
    Aabb box;
    std::int64_t id = 0;           // the collider's instance id: creation order
    Collider* collider = nullptr;  // null while the slot is free
    const SceneObject* object = nullptr;
    int leaf = -1;
    bool trigger = false;  // a trigger with a shape
    bool stale = false;    // listed in World::stale
    bool moved = false;    // listed in World::moved
    // The next proxy of the same object; the first is the transform's watch mark.
    int nextOnObject = -1;
};

struct World {
    std::vector<Rigidbody*> bodies;  // taking part, by creation order
    std::vector<Pair> pairs;         // by (ka, kb)
    std::array<std::uint32_t, 32> meet;
    std::uint64_t nextPairId = 1;
    std::vector<Proxy> proxies;
    std::vector<Shape> shapes;  // of each proxy's collider, as of its last move
    std::vector<int> freeProxies;
    // Proxies whose collider moved or changed its shape since their shape was taken.
    std::vector<int> stale;
    // Proxies whose leaf's box or trigger flag or object's layer changed, or whose slot changed hands,
    // since the last step: only they ask the tree for their near pairs, the others' carry over.
    std::vector<int> moved;
    // Every collider asks anew once the layer matrix changed.
    bool allMoved = false;
    std::vector<Near> near;  // by (ka, kb)
    physics::Broadphase tree;
    // Reused by every query and step.
    std::vector<std::uint32_t> candidates;
    std::vector<Pair> found;
    std::vector<Pair> nextPairs;
    std::vector<Near> nearFound;
    std::vector<Near> nearNext;

    World() { meet.fill(0xFFFFFFFFu); }
};

World& W() {
    static World w;
    return w;
}

bool Meet(int layer1, int layer2) { return (W().meet[layer1] >> layer2) & 1u; }
bool InMask(int layer, int mask) { return (static_cast<std::uint32_t>(mask) >> layer) & 1u; }
// Every layer is in the mask of all layers, so the object (elsewhere in memory) need not be read then.
bool InMask(const Proxy& p, int mask) {
    return mask == Physics::kAllLayers || InMask(p.object->Layer(), mask);
}
// A leaf's kind in the tree: its layer's bit, among the triggers' (low half) or the solids' (high half),
// so that a walk passes by the subtrees of leaves on layers that could never pair or be asked for.
std::uint64_t KindOf(const Proxy& p) {
    return std::uint64_t{1} << (p.object->Layer() + (p.trigger ? 0 : 32));
}
std::uint64_t KindsOfLayers(std::uint32_t layers) { return layers | (std::uint64_t{layers} << 32); }
// What a collider on the layer may pair with: a trigger with anything its layer meets, a solid with the
// triggers only.
std::uint64_t KindsPairingWith(int layer, bool trigger) {
    const std::uint32_t meets = W().meet[static_cast<std::size_t>(layer)];
    return trigger ? KindsOfLayers(meets) : meets;
}
void UpdateKind(World& w, const Proxy& p) {
    if (p.leaf >= 0) w.tree.SetKinds(p.leaf, KindOf(p));
}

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

void MarkStale(World& w, int slot) {
    Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
    if (p.stale) return;
    p.stale = true;
    w.stale.push_back(slot);
}

// A slot is listed once, while its flag is set; the flag outlives a change of hands of the slot.
void MarkMoved(World& w, int slot) {
    Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
    if (p.moved) return;
    p.moved = true;
    w.moved.push_back(slot);
}

void SetTrigger(World& w, int slot, bool trigger) {
    Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
    if (trigger == p.trigger) return;
    p.trigger = trigger;
    UpdateKind(w, p);
    MarkMoved(w, slot);
}

// Takes the collider's shape now and files it in the tree; reading the transform makes its next move
// call the hook again.
void Refresh(World& w, int slot) {
    Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
    p.stale = false;
    if (!p.collider) return;
    Shape& shape = w.shapes[static_cast<std::size_t>(slot)];
    bool shaped = p.collider->WorldShape(shape);
    p.collider->GetTransform().Settle();
    if (!shaped) {
        if (p.leaf >= 0) {
            w.tree.Remove(p.leaf);
            MarkMoved(w, slot);
        }
        p.leaf = -1;
        SetTrigger(w, slot, false);
        return;
    }
    const Aabb before = p.box;
    p.box = shape.Bounds();
    if (p.leaf < 0) {
        p.leaf = w.tree.Insert(p.box, static_cast<std::uint32_t>(slot), KindOf(p));
        MarkMoved(w, slot);
    } else if (w.tree.Move(p.leaf, p.box, p.box.min - before.min)) {
        MarkMoved(w, slot);
    }
    SetTrigger(w, slot, p.collider->IsTrigger());
}

// Brings every stale proxy up to date: queries and steps see the world as it is now.
void Sync(World& w) {
    // Refresh reads only, so no hook call adds to the list while it is walked. A refresh waits mostly on
    // memory, so the loads of the proxies a few places ahead, then of their colliders, transforms and
    // shapes, start early.
    constexpr std::size_t kProxyAhead = 8, kColliderAhead = 4;
    const std::size_t count = w.stale.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kProxyAhead < count)
            __builtin_prefetch(&w.proxies[static_cast<std::size_t>(w.stale[i + kProxyAhead])]);
        if (i + kColliderAhead < count) {
            const auto slot = static_cast<std::size_t>(w.stale[i + kColliderAhead]);
            if (const Proxy& q = w.proxies[slot]; q.collider) {
                __builtin_prefetch(q.collider);
                const char* t = reinterpret_cast<const char*>(&q.object->GetTransform());
                __builtin_prefetch(t);
                __builtin_prefetch(t + 64);
            }
            __builtin_prefetch(&w.shapes[slot], 1);
        }
        Refresh(w, w.stale[i]);
    }
    w.stale.clear();
    w.tree.Optimize();
}

// The proxies of the object's colliders that take part, chained from its transform's mark.
template <class Fn>
void ForEachCollider(const World& w, const SceneObject& o, Fn fn) {
    for (int slot = o.GetTransform().WatchMark(); slot >= 0;) {
        const int next = w.proxies[static_cast<std::size_t>(slot)].nextOnObject;
        fn(slot);
        slot = next;
    }
}

// Every object's moved transform reaches the world through this hook.
void OnMoved(Transform& t) {
    World& w = W();
    ForEachCollider(w, t.GetObject(), [&](int slot) { MarkStale(w, slot); });
}

// Layers decide which pairs may form, so a change of layer asks the tree again.
void OnLayerChanged(SceneObject& o) {
    World& w = W();
    ForEachCollider(w, o, [&](int slot) {
        UpdateKind(w, w.proxies[static_cast<std::size_t>(slot)]);
        MarkMoved(w, slot);
    });
}

// The colliders whose leaves the walk found, in creation order, so that the exact tests below visit
// them in the order of a scan over every collider.
template <class WalkFn>
const std::vector<std::uint32_t>& Candidates(World& w, WalkFn walk) {
    Sync(w);
    w.candidates.clear();
    walk(w.tree, w.candidates);
    std::sort(w.candidates.begin(), w.candidates.end(),
              [&](std::uint32_t x, std::uint32_t y) { return w.proxies[x].id < w.proxies[y].id; });
    return w.candidates;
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
    World& w = W();
    auto walk = [&](const physics::Broadphase& tree, std::vector<std::uint32_t>& out) {
        tree.QueryRay(origin, dir, maxDistance, radius, out,
                      KindsOfLayers(static_cast<std::uint32_t>(layerMask)));
    };
    for (std::uint32_t slot : Candidates(w, walk)) {
        // The same tests as a scan's, the cheapest first: the shape's box is at hand.
        const Proxy& p = w.proxies[slot];
        if (!physics::RayMeetsBox(origin, dir, maxDistance, p.box.Grown(radius))) continue;
        Collider* c = p.collider;
        if (!InMask(p, layerMask)) continue;
        const Shape& s = w.shapes[slot];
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

// Brings the near pairs up to date: those of a moved proxy are dropped, then every moved proxy with a
// leaf asks the tree for the leaves its leaf's box meets. A pair of two moved proxies is asked for by the
// earlier-created one only. The leaves' boxes hold their shapes, so every pair whose shapes' boxes meet
// is near.
void UpdateNear(World& w) {
    if (w.allMoved) {
        w.allMoved = false;
        for (std::size_t slot = 0; slot < w.proxies.size(); ++slot)
            if (w.proxies[slot].collider) MarkMoved(w, static_cast<int>(slot));
    }
    if (w.moved.empty()) return;
    auto movedAt = [&](int slot) { return w.proxies[static_cast<std::size_t>(slot)].moved; };
    std::erase_if(w.near, [&](const Near& n) { return movedAt(n.sa) || movedAt(n.sb); });
    w.nearFound.clear();
    for (int slot : w.moved) {
        const Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
        if (!p.collider || p.leaf < 0) continue;
        const int pLayer = p.object->Layer();
        w.candidates.clear();
        w.tree.QueryAround(p.leaf, w.tree.LeafBox(p.leaf), w.candidates, KindsPairingWith(pLayer, p.trigger));
        for (std::uint32_t other : w.candidates) {
            const Proxy& q = w.proxies[other];
            if ((q.moved && q.id < p.id) || (!p.trigger && !q.trigger) || p.object == q.object) continue;
            if (!Meet(pLayer, q.object->Layer())) continue;
            const bool first = p.id < q.id;
            const int sq = static_cast<int>(other);
            w.nearFound.push_back(
                {first ? slot : sq, first ? sq : slot, std::min(p.id, q.id), std::max(p.id, q.id)});
        }
    }
    // The flags are cleared only now: they tell above which pairs the other side asks for.
    for (int slot : w.moved) w.proxies[static_cast<std::size_t>(slot)].moved = false;
    w.moved.clear();
    auto less = [](const Near& x, const Near& y) { return std::tie(x.ka, x.kb) < std::tie(y.ka, y.kb); };
    std::sort(w.nearFound.begin(), w.nearFound.end(), less);
    w.nearNext.clear();
    std::merge(w.near.begin(), w.near.end(), w.nearFound.begin(), w.nearFound.end(),
               std::back_inserter(w.nearNext), less);
    std::swap(w.near, w.nearNext);
}

// The pairs that overlap now, sorted: the near pairs whose shapes meet (touching counts).
void FindPairs(World& w) {
    Sync(w);
    UpdateNear(w);
    w.found.clear();
    for (const Near& n : w.near) {
        const Proxy& p = w.proxies[static_cast<std::size_t>(n.sa)];
        const Proxy& q = w.proxies[static_cast<std::size_t>(n.sb)];
        if (!p.box.Overlaps(q.box)) continue;
        // The exact test takes the shapes in the order of a sweep along x, as it always has.
        const bool pLeft = p.box.min.x <= q.box.min.x;
        const Shape& ps = w.shapes[static_cast<std::size_t>(n.sa)];
        const Shape& qs = w.shapes[static_cast<std::size_t>(n.sb)];
        if (!physics::Overlaps(pLeft ? ps : qs, pLeft ? qs : ps)) continue;
        w.found.push_back({p.collider, q.collider, p.id, q.id, 0});
    }
}

}  // namespace

void physics::ShapeChanged(Collider& c) {
    if (c.m_registered) MarkStale(W(), c.m_proxy);
}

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
    World& w = W();
    auto walk = [&](const physics::Broadphase& tree, std::vector<std::uint32_t>& found) {
        tree.Query(box, found, KindsOfLayers(static_cast<std::uint32_t>(layerMask)));
    };
    for (std::uint32_t slot : Candidates(w, walk)) {
        const Proxy& p = w.proxies[slot];
        if (!p.box.Overlaps(box)) continue;
        if (!InMask(p, layerMask)) continue;
        if (physics::Distance(w.shapes[slot], position) <= radius) out.push_back(p.collider);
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
    W().allMoved = true;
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
    w.allMoved = true;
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
    static Transform::MovedHook s_hook = Transform::SetMovedHook(&OnMoved);
    (void)s_hook;
    static SceneObject::LayerHook s_layerHook = SceneObject::SetLayerHook(&OnLayerChanged);
    (void)s_layerHook;
    c->m_registered = true;
    World& w = W();
    int slot;
    if (w.freeProxies.empty()) {
        slot = static_cast<int>(w.proxies.size());
        w.proxies.emplace_back();
        w.shapes.emplace_back();
    } else {
        slot = w.freeProxies.back();
        w.freeProxies.pop_back();
    }
    Proxy& p = w.proxies[static_cast<std::size_t>(slot)];
    // A slot given up since the last step still has its old pairs to drop.
    const bool moved = p.moved;
    p = Proxy{};
    p.moved = moved;
    p.collider = c;
    p.object = &c->GetObject();
    p.id = c->InstanceId();
    c->m_proxy = slot;
    c->GetTransform().AddWatcher();
    p.nextOnObject = c->GetTransform().WatchMark();
    c->GetTransform().WatchMark(slot);
    Refresh(w, slot);
}

void Physics::Remove(Collider* c) {
    if (!c->m_registered) return;
    c->m_registered = false;
    World& w = W();
    Proxy& p = w.proxies[static_cast<std::size_t>(c->m_proxy)];
    Transform& t = c->GetTransform();
    if (t.WatchMark() == c->m_proxy) {
        t.WatchMark(p.nextOnObject);
    } else {
        for (int at = t.WatchMark(); at >= 0; at = w.proxies[static_cast<std::size_t>(at)].nextOnObject)
            if (int& next = w.proxies[static_cast<std::size_t>(at)].nextOnObject; next == c->m_proxy) {
                next = p.nextOnObject;
                break;
            }
    }
    if (p.leaf >= 0) w.tree.Remove(p.leaf);
    // A stale listing of the slot finds it free, or taken by a newer collider, which it refreshes.
    const bool moved = p.moved;
    p = Proxy{};
    p.moved = moved;
    MarkMoved(w, c->m_proxy);
    w.freeProxies.push_back(c->m_proxy);
    c->m_proxy = -1;
    c->GetTransform().RemoveWatcher();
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
    World& w = W();
    auto walk = [&](const physics::Broadphase& tree, std::vector<std::uint32_t>& found) {
        // Solids only, on the layers that meet the mover's.
        tree.Query(region, found, std::uint64_t{W().meet[static_cast<std::size_t>(layer)]} << 32);
    };
    for (std::uint32_t slot : Candidates(w, walk)) {
        const Proxy& p = w.proxies[slot];
        if (!p.box.Overlaps(region) || p.trigger) continue;
        const SceneObject& o = *p.object;
        if (!LayersMeet(layer, o.Layer()) || InHierarchyOf(o, mover)) continue;
        out.push_back({p.collider, w.shapes[slot]});
    }
}

void Physics::Step() {
    World& w = W();
    float dt = Clock::FixedDeltaTime();
    // Bodies, in creation order (no callbacks run here, so the list stays as it is).
    for (Rigidbody* b : w.bodies) b->Integrate(dt);

    // Pairs now against the pairs of the last step.
    FindPairs(w);
    std::vector<Event> exits, enters;
    std::vector<Pair>& next = w.nextPairs;
    next.clear();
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
    std::swap(w.pairs, next);

    // Events, Exits first; callbacks may change the world, every call re-checks its event.
    Deliver(exits, false);
    Deliver(enters, true);
}

}  // namespace engine
