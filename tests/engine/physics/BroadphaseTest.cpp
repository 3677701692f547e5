// The broadphase: the tree alone against a search of every box, and the collision world's queries and
// trigger pairs against a scan over every collider, over random scenes (fixed seeds) that move, grow,
// turn, reparent and switch colliders between the questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// A fixed sequence of its own, so the scenes do not depend on the engine's draws.
struct Lcg {
    std::uint32_t state;
    explicit Lcg(std::uint32_t seed) : state(seed) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    int Below(int n) { return static_cast<int>(Next() * static_cast<float>(n)) % n; }
};

physics::Aabb RandomBox(Lcg& rng, float field) {
    Vector3 c{rng.Range(0, field), rng.Range(0, field), rng.Range(0, field)};
    Vector3 h{rng.Range(0, 3), rng.Range(0, 3), rng.Range(0, 3)};
    return {c - h, c + h};
}

}  // namespace

TEST(Broadphase, TreeAnswersEveryBoxAStraightSearchFindsAndStaysBalanced) {
    Lcg rng(7);
    physics::Broadphase tree;
    struct Leaf {
        int id;
        physics::Aabb box;  // the shape's box; the leaf's own is larger
        std::uint64_t kinds;
    };
    std::vector<Leaf> leaves(600);
    std::vector<bool> live(leaves.size(), false);
    bool rebuilt = false;
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            int what = rng.Below(4);
            if (!live[i]) {
                leaves[i].box = RandomBox(rng, 100);
                leaves[i].kinds = std::uint64_t{1} << rng.Below(64);
                leaves[i].id = tree.Insert(leaves[i].box, static_cast<std::uint32_t>(i), leaves[i].kinds);
                live[i] = true;
            } else if (what == 0) {
                tree.Remove(leaves[i].id);
                live[i] = false;
            } else if (what == 1) {
                // A small step stays in the leaf's box, a jump does not.
                Vector3 d = rng.Next() < 0.5f ? Vector3{0.05f, 0, 0} : Vector3{rng.Range(-20, 20), 0, 0};
                leaves[i].box = {leaves[i].box.min + d, leaves[i].box.max + d};
                tree.Move(leaves[i].id, leaves[i].box);
            } else if (rng.Next() < 0.3f) {
                // A change of kind reaches every node above the leaf, whether it adds a kind or takes one.
                leaves[i].kinds = std::uint64_t{1} << rng.Below(64);
                tree.SetKinds(leaves[i].id, leaves[i].kinds);
            }
        }
        int count = static_cast<int>(std::count(live.begin(), live.end(), true));
        ASSERT_EQ(tree.LeafCount(), count);
        EXPECT_LE(tree.Height(), 2 * static_cast<int>(std::ceil(std::log2(count + 1))) + 2)
            << "round " << round;
        // Every other round the tree is built afresh when due; the leaves keep their ids, and a built tree
        // is as low as a tree can be.
        if (round % 2 == 0 && tree.Optimize()) {
            rebuilt = true;
            EXPECT_EQ(tree.Height(), static_cast<int>(std::ceil(std::log2(count)))) << "round " << round;
        }
        // Every node holds the kinds of the leaves below it: asked for one kind over the whole field, the
        // tree answers every leaf of that kind, however it was put in, moved, rebalanced, rebuilt or changed.
        const physics::Aabb field{{-50, -50, -50}, {150, 150, 150}};
        for (int kind = 0; kind < 64; ++kind) {
            std::vector<std::uint32_t> ofKind;
            tree.Query(field, ofKind, std::uint64_t{1} << kind);
            std::set<std::uint32_t> want;
            for (std::size_t i = 0; i < leaves.size(); ++i)
                if (live[i] && leaves[i].kinds == std::uint64_t{1} << kind)
                    want.insert(static_cast<std::uint32_t>(i));
            EXPECT_EQ(std::set<std::uint32_t>(ofKind.begin(), ofKind.end()), want) << "kind " << kind;
        }
        for (int q = 0; q < 50; ++q) {
            physics::Aabb query = RandomBox(rng, 100);
            Vector3 origin{rng.Range(0, 100), rng.Range(0, 100), rng.Range(0, 100)};
            Vector3 dir = Vector3{rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1)}.Normalized();
            float radius = rng.Range(0, 2), reach = rng.Range(0, 60);
            std::vector<std::uint32_t> boxes, rays;
            tree.Query(query, boxes);
            tree.QueryRay(origin, dir, reach, radius, rays);
            std::set<std::uint32_t> got(boxes.begin(), boxes.end()), gotRay(rays.begin(), rays.end());
            ASSERT_EQ(got.size(), boxes.size()) << "an item answered twice";
            // Asked for none, one or about half of the kinds, each query answers just the leaves of those
            // kinds: one kind alone is missing from most subtrees, so a union left stale shows.
            std::uint64_t kinds = 0;
            if (const float pick = rng.Next(); pick < 0.5f)
                kinds = std::uint64_t{1} << rng.Below(64);
            else if (pick < 0.9f)
                for (int bit = 0; bit < 64; ++bit)
                    if (rng.Next() < 0.5f) kinds |= std::uint64_t{1} << bit;
            auto ofKinds = [&](const std::set<std::uint32_t>& all) {
                std::set<std::uint32_t> some;
                for (std::uint32_t i : all)
                    if (leaves[i].kinds & kinds) some.insert(i);
                return some;
            };
            std::vector<std::uint32_t> boxesOfKinds, raysOfKinds;
            tree.Query(query, boxesOfKinds, kinds);
            tree.QueryRay(origin, dir, reach, radius, raysOfKinds, kinds);
            EXPECT_EQ(std::set<std::uint32_t>(boxesOfKinds.begin(), boxesOfKinds.end()), ofKinds(got));
            EXPECT_EQ(std::set<std::uint32_t>(raysOfKinds.begin(), raysOfKinds.end()), ofKinds(gotRay));
            // Climbing from a leaf answers the same but for the leaf itself.
            const std::size_t from = static_cast<std::size_t>(rng.Below(static_cast<int>(leaves.size())));
            if (live[from]) {
                std::vector<std::uint32_t> around;
                tree.QueryAround(leaves[from].id, query, around);
                std::set<std::uint32_t> want = got;
                want.erase(static_cast<std::uint32_t>(from));
                EXPECT_EQ(std::set<std::uint32_t>(around.begin(), around.end()), want);
                EXPECT_EQ(around.size(), want.size()) << "an item answered twice";
                std::vector<std::uint32_t> aroundOfKinds;
                tree.QueryAround(leaves[from].id, query, aroundOfKinds, kinds);
                EXPECT_EQ(std::set<std::uint32_t>(aroundOfKinds.begin(), aroundOfKinds.end()), ofKinds(want));
            }
            for (std::size_t i = 0; i < leaves.size(); ++i) {
                if (!live[i]) {
                    EXPECT_EQ(got.count(static_cast<std::uint32_t>(i)), 0u);
                    continue;
                }
                const physics::Aabb& own = tree.LeafBox(leaves[i].id);
                // Every leaf whose box meets is answered; whatever is answered meets the leaf's box.
                EXPECT_EQ(got.count(static_cast<std::uint32_t>(i)) == 1, own.Overlaps(query)) << i;
                EXPECT_EQ(gotRay.count(static_cast<std::uint32_t>(i)) == 1,
                          physics::RayMeetsBox(origin, dir, reach, own.Grown(radius)))
                    << i;
                if (leaves[i].box.Overlaps(query)) {
                    EXPECT_EQ(got.count(static_cast<std::uint32_t>(i)), 1u) << i;
                }
            }
        }
    }
    EXPECT_TRUE(rebuilt);
}

// How often a moving shape's leaf is put back: a steady mover only every few steps, whatever the
// speed it is followed at, and a box stretched by a fast move shrinks again once the shape slows down.
TEST(Broadphase, LeafIsPutBackOnlyWhenItsShapeLeavesItOrItIsFarTooLarge) {
    struct Case {
        const char* name;
        Vector3 step;  // the shape's motion each step
        int steps;
        int mostPutBack;
    };
    const Case cases[] = {
        {"still", {0, 0, 0}, 40, 0},
        {"within the margin", {0.004f, 0, 0}, 40, 0},
        {"a bullet", {0.67f, 0, 0}, 60, 60 / 4},
        {"diagonal", {-0.3f, 0.1f, 0.3f}, 60, 60 / 4},
        {"jumps", {5, 0, 0}, 10, 10},
    };
    for (const Case& c : cases) {
        physics::Broadphase tree;
        physics::Aabb box{{0, 0, 0}, {0.1f, 0.1f, 0.1f}};
        const int id = tree.Insert(box, 0);
        int putBack = 0;
        for (int i = 0; i < c.steps; ++i) {
            box = {box.min + c.step, box.max + c.step};
            putBack += tree.Move(id, box, c.step) ? 1 : 0;
            const physics::Aabb& own = tree.LeafBox(id);
            ASSERT_TRUE(own.min.x <= box.min.x && own.min.y <= box.min.y && own.min.z <= box.min.z &&
                        box.max.x <= own.max.x && box.max.y <= own.max.y && box.max.z <= own.max.z)
                << c.name << " step " << i;
        }
        EXPECT_LE(putBack, c.mostPutBack) << c.name;
        if (c.mostPutBack == c.steps) {
            EXPECT_EQ(putBack, c.steps) << c.name;
        }
    }
    // After a fast stretch the shape stops: its leaf is put back once, to a box of its size, and then kept.
    physics::Broadphase tree;
    physics::Aabb box{{0, 0, 0}, {0.1f, 0.1f, 0.1f}};
    const int id = tree.Insert(box, 0);
    box = {box.min + Vector3{0.9f, 0, 0}, box.max + Vector3{0.9f, 0, 0}};
    EXPECT_TRUE(tree.Move(id, box, {0.9f, 0, 0}));
    EXPECT_TRUE(tree.Move(id, box));
    const physics::Aabb& own = tree.LeafBox(id);
    EXPECT_NEAR(own.max.x - own.min.x, 0.1f + 2 * physics::Broadphase::kMargin, 1e-5f);
    EXPECT_FALSE(tree.Move(id, box));
}

namespace {

// Keeps the pairs its colliders are in, from the events alone; a collider that stops taking part drops
// its pairs without an event, so the scan below forgets those too.
std::set<std::pair<std::int64_t, std::int64_t>> s_touching;

class PairKeeper : public Component {
    ENGINE_COMPONENT(PairKeeper)
public:
    void OnTriggerEnter(Collider& other) override {
        for (Collider* c : GetObject().GetComponents<Collider>())
            if (c->TakesPart()) s_touching.insert(Key(*c, other));
    }
    void OnTriggerExit(Collider& other) override {
        for (Collider* c : GetObject().GetComponents<Collider>()) s_touching.erase(Key(*c, other));
    }
    static std::pair<std::int64_t, std::int64_t> Key(const Collider& a, const Collider& b) {
        return std::minmax(a.InstanceId(), b.InstanceId());
    }
};

bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The answers of a scan over every collider in creation order, by the rules of Physics.h.
struct Scan {
    const std::vector<Collider*>& all;

    std::vector<std::pair<Collider*, physics::Shape>> Taking(int mask) const {
        std::vector<std::pair<Collider*, physics::Shape>> out;
        for (Collider* c : all) {
            physics::Shape s;
            if (c->TakesPart() && ((static_cast<std::uint32_t>(mask) >> c->GetObject().Layer()) & 1u) &&
                c->WorldShape(s))
                out.push_back({c, s});
        }
        return out;
    }
    std::vector<RaycastHit> Cast(const Vector3& origin, float radius, const Vector3& direction, float reach,
                                 int mask, bool sphere) const {
        std::vector<RaycastHit> hits;
        Vector3 dir = direction / direction.Magnitude();
        for (auto& [c, s] : Taking(mask)) {
            RaycastHit hit;
            hit.collider = c;
            if (!sphere) {
                if (!physics::RayCast(s, origin, dir, reach, hit.distance, hit.normal)) continue;
                hit.point = origin + dir * hit.distance;
            } else if (physics::Distance(s, origin) <= radius) {
                physics::SurfacePoint sp = physics::NearestSurfacePoint(s, origin);
                hit.point = sp.point;
                hit.normal = sp.normal;
                hit.distance = 0;
            } else {
                if (!physics::SphereCast(s, origin, radius, dir, reach, hit.distance)) continue;
                Vector3 center = origin + dir * hit.distance;
                hit.point = physics::ClosestPoint(s, center);
                Vector3 n = center - hit.point;
                hit.normal = n.SqrMagnitude() > 1e-14f ? n / n.Magnitude() : -dir;
            }
            hits.push_back(hit);
        }
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        return hits;
    }
    std::vector<Collider*> Overlap(const Vector3& p, float radius, int mask) const {
        std::vector<Collider*> out;
        for (auto& [c, s] : Taking(mask))
            if (physics::Distance(s, p) <= radius) out.push_back(c);
        return out;
    }
    std::set<std::pair<std::int64_t, std::int64_t>> Pairs() const {
        std::set<std::pair<std::int64_t, std::int64_t>> out;
        auto taking = Taking(Physics::kAllLayers);
        for (std::size_t i = 0; i < taking.size(); ++i)
            for (std::size_t j = i + 1; j < taking.size(); ++j) {
                auto& [a, sa] = taking[i];
                auto& [b, sb] = taking[j];
                if (&a->GetObject() == &b->GetObject() || (!a->IsTrigger() && !b->IsTrigger()) ||
                    Physics::GetIgnoreLayerCollision(a->GetObject().Layer(), b->GetObject().Layer()))
                    continue;
                if (physics::Overlaps(sa, sb) || physics::Overlaps(sb, sa))
                    out.insert(PairKeeper::Key(*a, *b));
            }
        return out;
    }
};

void ExpectSameHits(const std::vector<RaycastHit>& got, const std::vector<RaycastHit>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].collider, want[i].collider) << "hit " << i;
        EXPECT_EQ(got[i].distance, want[i].distance) << "hit " << i;
        EXPECT_TRUE(SameBits(got[i].point, want[i].point)) << "hit " << i;
        EXPECT_TRUE(SameBits(got[i].normal, want[i].normal)) << "hit " << i;
    }
}

// A field of spheres, capsules, boxes and controllers, some under turned and scaled parents.
struct Field {
    std::vector<SceneObject*> parents;
    std::vector<Collider*> colliders;
    float size;

    Field(Lcg& rng, int count, float fieldSize) : size(fieldSize) {
        for (int i = 0; i < 8; ++i) {
            auto* p = SceneObject::Create("P" + std::to_string(i));
            p->GetTransform().Position(RandomPoint(rng));
            p->GetTransform().EulerAngles({0, rng.Range(0, 360), rng.Range(-20, 20)});
            p->GetTransform().LocalScale(Vector3::One() * rng.Range(0.5f, 2.0f));
            parents.push_back(p);
        }
        for (int i = 0; i < count; ++i) {
            auto* o = SceneObject::Create("C" + std::to_string(i));
            o->Layer(rng.Below(4));
            o->AddComponent<PairKeeper>();
            if (rng.Next() < 0.3f)
                o->GetTransform().SetParent(&parents[static_cast<std::size_t>(rng.Below(8))]->GetTransform(),
                                            false);
            o->GetTransform().Position(RandomPoint(rng));
            float s = rng.Range(0.2f, 2.5f);
            switch (rng.Below(4)) {
                case 0: {
                    auto* c = o->AddComponent<SphereCollider>();
                    c->m_radius = s;
                    colliders.push_back(c);
                    break;
                }
                case 1: {
                    auto* c = o->AddComponent<CapsuleCollider>();
                    c->m_radius = s * 0.4f;
                    c->m_height = s * 2;
                    c->m_center = {0, s * 0.5f, 0};
                    colliders.push_back(c);
                    break;
                }
                case 2: {
                    auto* c = o->AddComponent<BoxCollider>();
                    c->m_size = {s, rng.Range(0.2f, 3.0f), s * 2};
                    o->GetTransform().EulerAngles({0, rng.Range(0, 360), 0});
                    colliders.push_back(c);
                    break;
                }
                default: {
                    auto* c = o->AddComponent<CharacterController>();
                    c->m_radius = s * 0.5f;
                    colliders.push_back(c);
                    break;
                }
            }
            colliders.back()->m_isTrigger = rng.Next() < 0.4f;
        }
    }
    // A collider that stops taking part drops its pairs without an Exit.
    static void Forget(const Collider& c) {
        if (c.TakesPart()) return;
        std::erase_if(s_touching, [&](const auto& key) {
            return key.first == c.InstanceId() || key.second == c.InstanceId();
        });
    }
    Vector3 RandomPoint(Lcg& rng) const { return {rng.Range(0, size), rng.Range(-2, 2), rng.Range(0, size)}; }

    // One of every kind of change, at random colliders and parents.
    void Change(Lcg& rng) {
        for (int k = 0; k < 12; ++k) {
            Collider* c = colliders[static_cast<std::size_t>(rng.Below(static_cast<int>(colliders.size())))];
            Transform& t = c->GetTransform();
            switch (k % 8) {
                case 0:  // a small step, inside the leaf's margin
                    t.Position(t.Position() + Vector3{0.05f, 0, -0.05f});
                    break;
                case 1:  // a jump
                    t.Position(RandomPoint(rng));
                    break;
                case 2:
                    if (auto* s = dynamic_cast<SphereCollider*>(c)) s->m_radius = rng.Range(0.1f, 4.0f);
                    if (auto* b = dynamic_cast<BoxCollider*>(c))
                        b->m_size = Vector3::One() * rng.Range(0.1f, 4.0f);
                    if (auto* k2 = dynamic_cast<CapsuleCollider*>(c)) k2->m_center = {rng.Range(-2, 2), 0, 0};
                    if (auto* cc = dynamic_cast<CharacterController*>(c)) cc->m_height = rng.Range(1, 5);
                    break;
                case 3:
                    c->Enabled(!c->Enabled());
                    Forget(*c);
                    break;
                case 4:
                    c->GetObject().SetActive(!c->GetObject().ActiveSelf());
                    Forget(*c);
                    break;
                case 5:  // a parent moves, turns or grows: every collider below it moved
                {
                    Transform& p = parents[static_cast<std::size_t>(rng.Below(8))]->GetTransform();
                    p.Position(p.Position() + Vector3{rng.Range(-5, 5), 0, rng.Range(-5, 5)});
                    p.Rotate({0, rng.Range(0, 90), 0});
                    p.LocalScale(Vector3::One() * rng.Range(0.5f, 2.0f));
                    break;
                }
                case 6:
                    t.SetParent(rng.Next() < 0.5f
                                    ? nullptr
                                    : &parents[static_cast<std::size_t>(rng.Below(8))]->GetTransform(),
                                rng.Next() < 0.5f);
                    break;
                default:
                    c->GetObject().Layer(rng.Below(4));
                    c->m_isTrigger = !c->m_isTrigger;
                    break;
            }
        }
    }
};

}  // namespace

TEST(Broadphase, QueriesAndTriggerPairsEqualAScanOverEveryCollider) {
    struct Case {
        std::uint32_t seed;
        int colliders;
        float field;
    };
    // Sparse and crowded scenes.
    for (const Case& tc : {Case{1, 150, 60}, Case{2, 400, 30}, Case{3, 60, 8}}) {
        SCOPED_TRACE("seed " + std::to_string(tc.seed));
        engine::testing::World world;
        s_touching.clear();
        Physics::IgnoreLayerCollision(1, 2);
        Lcg rng(tc.seed);
        Field field(rng, tc.colliders, tc.field);
        Scan scan{field.colliders};
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            for (int q = 0; q < 25; ++q) {
                Vector3 origin = field.RandomPoint(rng);
                Vector3 dir{rng.Range(-1, 1), rng.Range(-0.3f, 0.3f), rng.Range(-1, 1)};
                if (dir.SqrMagnitude() < 1e-4f) continue;
                float radius = rng.Range(0, 1.5f);
                float reach = q % 5 == 0 ? Math::kInfinity : rng.Range(0, tc.field);
                int mask = q % 3 == 0 ? Physics::kAllLayers : 1 + rng.Below(15);
                ExpectSameHits(Physics::RaycastAll(origin, dir, reach, mask),
                               scan.Cast(origin, 0, dir, reach, mask, false));
                ExpectSameHits(Physics::SphereCastAll(origin, radius, dir, reach, mask),
                               scan.Cast(origin, radius, dir, reach, mask, true));
                RaycastHit hit;
                std::vector<RaycastHit> want = scan.Cast(origin, radius, dir, reach, mask, true);
                ASSERT_EQ(Physics::SphereCast(origin, radius, dir, hit, reach, mask), !want.empty());
                if (!want.empty()) ExpectSameHits({hit}, {want.front()});
                want = scan.Cast(origin, 0, dir, reach, mask, false);
                ASSERT_EQ(Physics::Raycast(origin, dir, hit, reach, mask), !want.empty());
                if (!want.empty()) ExpectSameHits({hit}, {want.front()});
                EXPECT_EQ(Physics::OverlapSphere(origin, radius * 3, mask),
                          scan.Overlap(origin, radius * 3, mask));
            }
            engine::Runtime::Step(0.02);
            EXPECT_EQ(s_touching, scan.Pairs());
            field.Change(rng);
        }
    }
}
