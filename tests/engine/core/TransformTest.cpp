// The kept world values of a transform: after every kind of move they equal, bit for bit, what a
// hierarchy built afresh from the same local values answers, and a watched transform hears of a move once.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Compares memory instead of using ==, so 0.0f and -0.0f count as different and a result that is
// off in its last bit fails. Vector3's own == tolerates such rounding.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A chain Root/A/B/.../H (8 levels below the root) with a side branch under B, every level turned,
// scaled and offset a little differently.
struct Chain {
    // nodes[0] is the root and nodes[i] is the parent of nodes[i + 1], so the index is the depth.
    // Chain has no destructor: a case that destroys an object must also drop its pointers from
    // here, or All() would hand out dead ones.
    std::vector<SceneObject*> nodes;
    // Hangs under nodes[2]: moves of nodes 0 to 2 reach it, moves of nodes 3 to 8 do not.
    SceneObject* side = nullptr;

    Chain() {
        SceneObject* parent = nullptr;
        for (int i = 0; i < 9; ++i) {
            auto* o = SceneObject::Create("N" + std::to_string(i));
            // Passing false keeps the local values through the change of parent; they are written
            // just below, after the parent is in place.
            if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
            // Level 2, for example, gets position (2.5, 0.5, -1.5), angles (6, 39, -14) and scale
            // (1.2, 0.9, 0.9). The root is turned and scaled too, so no level is a plain identity.
            float f = static_cast<float>(i);
            o->GetTransform().LocalPosition({0.5f + f, 0.25f * f, -0.75f * f});
            o->GetTransform().LocalEulerAngles({3.0f * f, 17.0f + 11.0f * f, -7.0f * f});
            o->GetTransform().LocalScale({1.0f + 0.1f * f, 0.9f, 1.0f - 0.05f * f});
            nodes.push_back(o);
            parent = o;
        }
        side = SceneObject::Create("Side");
        side->GetTransform().SetParent(&nodes[2]->GetTransform(), false);
        side->GetTransform().LocalPosition({1, 2, 3});
    }

    // Built anew from nodes at each call, so a call after a move lists just the transforms that
    // the case left in the chain.
    std::vector<Transform*> All() const {
        std::vector<Transform*> all;
        for (SceneObject* o : nodes) all.push_back(&o->GetTransform());
        all.push_back(&side->GetTransform());
        return all;
    }
};

// The answers of a hierarchy that never computed anything: a copy of t's chain of parents built now.
struct Fresh {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Reads only parents and local values of the original, so asking for the fresh answer does not
// itself bring the original's kept world values up to date.
Fresh FreshAnswer(const Transform& t) {
    std::vector<const Transform*> up;
    // Inserting at the front turns the walk from child to root into an order from root to child,
    // so each copy finds its parent already made. For nodes[2] the list is N0, N1, N2.
    for (const Transform* p = &t; p; p = p->Parent()) up.insert(up.begin(), p);
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> made;
    for (const Transform* p : up) {
        auto* o = SceneObject::Create("Copy");
        if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
        o->GetTransform().LocalPosition(p->LocalPosition());
        // Copied as a quaternion: going through Euler angles would round, and the bits could no
        // longer be compared.
        o->GetTransform().LocalRotation(p->LocalRotation());
        o->GetTransform().LocalScale(p->LocalScale());
        made.push_back(o);
        parent = o;
    }
    // After the loop, parent is the copy of t itself. It cannot be null, since the list starts
    // with t.
    const Transform& copy = parent->GetTransform();
    // The answers are taken by value before the copies are destroyed on the next line.
    Fresh f{copy.Position(), copy.Rotation(), copy.LossyScale()};
    DestroyImmediate(made.front());
    return f;
}

}  // namespace

// Each case gets its own world and chain, has every world value read once, makes its move, then
// compares each remaining transform with a rebuilt copy.
TEST(TransformCache, WorldValuesEqualAFreshHierarchyAfterEveryKindOfMove) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> move;
    };
    const std::vector<Case> cases = {
        {"nothing moved", [](Chain&) {}},
        {"root local position",
         [](Chain& c) {
             c.nodes[0]->GetTransform().LocalPosition({9, -1, 4});
         }},
        {"middle local rotation",
         [](Chain& c) {
             c.nodes[4]->GetTransform().LocalEulerAngles({0, 90, 30});
         }},
        {"parent local scale",
         [](Chain& c) {
             c.nodes[1]->GetTransform().LocalScale({2, 0.5f, 3});
         }},
        {"world position of a deep one",
         [](Chain& c) {
             // The check is not that the position equals (1, 2, 3), but that the kept world value
             // agrees to the bit with the local value this write leaves behind, which is what the
             // copy is built from.
             c.nodes[7]->GetTransform().Position({1, 2, 3});
         }},
        {"world rotation of a middle one",
         [](Chain& c) {
             c.nodes[3]->GetTransform().Rotation(Quaternion::Euler({10, 20, 30}));
         }},
        {"rotate in self and world space",
         [](Chain& c) {
             c.nodes[2]->GetTransform().Rotate({0, 45, 0});
             // nodes[5] lies below nodes[2], so this turn in world space starts from a world
             // rotation that the line above has just made out of date.
             c.nodes[5]->GetTransform().Rotate({15, 0, 0}, Transform::Space::World);
         }},
        {"translate and rotate around",
         [](Chain& c) {
             c.nodes[1]->GetTransform().Translate({1, 0, 2});
             c.nodes[6]->GetTransform().RotateAround({0, 0, 0}, {0, 1, 0}, 33);
         }},
        {"look at",
         [](Chain& c) {
             c.nodes[3]->GetTransform().LookAt(Vector3{5, 5, 5});
         }},
        {"reparent keeping the world place",
         [](Chain& c) { c.nodes[5]->GetTransform().SetParent(&c.side->GetTransform(), true); }},
        {"reparent keeping the local values",
         [](Chain& c) { c.nodes[5]->GetTransform().SetParent(&c.side->GetTransform(), false); }},
        {"detach to the root", [](Chain& c) { c.nodes[4]->GetTransform().SetParent(nullptr, true); }},
        {"move, read, then move the parent again",
         [](Chain& c) {
             c.nodes[2]->GetTransform().LocalPosition({1, 1, 1});
             (void)c.nodes[8]->GetTransform().Position();
             // The read in between brings nodes[8] up to date again, so this second move, higher
             // up, has to invalidate values that were refreshed after the first.
             c.nodes[1]->GetTransform().LocalEulerAngles({0, 10, 0});
         }},
        {"destroy a middle one, its parent moves",
         [](Chain& c) {
             SceneObject* gone = c.nodes[6];
             // nodes[7] and nodes[8] hang below the destroyed object, so their pointers go as
             // well. Seven transforms are left to compare: nodes 0 to 5 and the side branch.
             c.nodes.resize(6);
             DestroyImmediate(gone);
             c.nodes[0]->GetTransform().LocalPosition({-3, 0, 0});
         }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Declared before the chain, so the world exists before the first object is created.
        engine::testing::World world;
        Chain chain;
        // Every world value is read first, so each move finds kept values to invalidate.
        for (Transform* t : chain.All()) (void)t->Position(), (void)t->Rotation(), (void)t->LossyScale();
        tc.move(chain);
        for (Transform* t : chain.All()) {
            SCOPED_TRACE(t->GetObject().Name());
            Fresh f = FreshAnswer(*t);
            EXPECT_TRUE(SameBits(t->Position(), f.position));
            EXPECT_TRUE(SameBits(t->Rotation(), f.rotation));
            EXPECT_TRUE(SameBits(t->LossyScale(), f.scale));
        }
    }
}

namespace {
// Kept outside the test because RecordMove is a plain function and can capture nothing; the test
// clears it before use.
std::vector<std::string> s_moved;
void RecordMove(Transform& t) { s_moved.push_back(t.GetObject().Name()); }
}  // namespace

// A watched transform is reported when it goes from up to date to stale. Further moves stay silent
// until its values are read or settled again.
TEST(TransformCache, AWatchedTransformHearsOfTheFirstMoveAfterItsValuesWereRead) {
    engine::testing::World world;
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform(), false);
    // The hook is shared by all transforms, so the earlier one is kept and put back at the end of
    // the test.
    Transform::MovedHook previous = Transform::SetMovedHook(&RecordMove);
    s_moved.clear();
    child->GetTransform().AddWatcher();
    // Starts the child from up-to-date values; without this the first move might find it stale
    // already and report nothing.
    child->GetTransform().Settle();

    root->GetTransform().LocalPosition({1, 0, 0});
    root->GetTransform().LocalPosition({2, 0, 0});  // still stale: no second call
    EXPECT_EQ(s_moved, (std::vector<std::string>{"Child"}));
    // The silent second move still counts: the read gives 2, not 1. It also refreshes the child,
    // which is why the scale change below is reported again.
    EXPECT_EQ(child->GetTransform().Position(), Vector3(2, 0, 0));
    child->GetTransform().LocalScale({2, 2, 2});
    EXPECT_EQ(s_moved, (std::vector<std::string>{"Child", "Child"}));

    // Writing the values a transform already holds is no move, at any level; a sign of zero is a change.
    child->GetTransform().Settle();
    root->GetTransform().Position(root->GetTransform().Position());
    root->GetTransform().LocalRotation(root->GetTransform().LocalRotation());
    child->GetTransform().LocalScale({2, 2, 2});
    child->GetTransform().LocalPosition(child->GetTransform().LocalPosition());
    EXPECT_EQ(s_moved.size(), 2u);
    // 0.0f == -0.0f is true for floats, so this write is seen as a change only if old and new
    // values are compared by their bits.
    child->GetTransform().LocalPosition({-0.0f, 0, 0});
    EXPECT_EQ(s_moved.size(), 3u);

    child->GetTransform().RemoveWatcher();
    // Makes the child up to date once more, so the silence after the next move comes from the
    // removed watcher and not from values that were already stale.
    child->GetTransform().Settle();
    root->GetTransform().LocalPosition({3, 0, 0});
    EXPECT_EQ(s_moved.size(), 3u);
    Transform::SetMovedHook(previous);
}

TEST(TransformCache, APointPassesAHolderAtTheOriginAsItIsAndAnyOtherHolderTurnsIt) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        Vector3 local;  // of a child placed at (1, 2, 3) in the world
    };
    // The turned case: a yaw of 90 takes local forward to world right and local right to world
    // back, so world (1, 2, 3) is local (-3, 2, 1). The scaled case halves each component.
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}},
        {"offset", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 2, 3}},
        {"turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {-3, 2, 1}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 2, 2}, {0.5f, 1, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        auto* pool = SceneObject::Create("Pool");
        auto* holder = SceneObject::Create("Holder");
        holder->GetTransform().SetParent(&pool->GetTransform(), false);
        holder->GetTransform().LocalPosition(c.position);
        holder->GetTransform().LocalEulerAngles(c.euler);
        holder->GetTransform().LocalScale(c.scale);
        auto* child = SceneObject::Create("Child");
        child->GetTransform().SetParent(&holder->GetTransform(), false);
        child->GetTransform().Position({1, 2, 3});
        // Turning and dividing round, so these cases allow a small error; the exact comparison is
        // kept for holders at the origin below.
        EXPECT_NEAR((child->GetTransform().LocalPosition() - c.local).Magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR((child->GetTransform().Position() - Vector3(1, 2, 3)).Magnitude(), 0.0f, 1e-5f);
    }
    // Through holders at the origin the point stays the same to the bit, a zero's sign included.
    engine::testing::World world;
    auto* pool = SceneObject::Create("Pool");
    auto* holder = SceneObject::Create("Holder");
    holder->GetTransform().SetParent(&pool->GetTransform(), false);
    auto* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&holder->GetTransform(), false);
    // Adding an offset of 0 turns -0.0f into 0.0f, and an approximate comparison takes 1e-30f for
    // zero, so these values show whether the point really passed through untouched.
    const Vector3 at{0.1f, -0.0f, 1e-30f};
    child->GetTransform().Position(at);
    EXPECT_TRUE(SameBits(child->GetTransform().LocalPosition(), at));
    EXPECT_TRUE(SameBits(child->GetTransform().Position(), at));
}

TEST(TransformCache, AHolderThatLeavesTheOriginNoLongerPassesPointsAsTheyAre) {
    engine::testing::World world;
    auto* pool = SceneObject::Create("Pool");
    auto* holder = SceneObject::Create("Holder", pool);
    auto* child = SceneObject::Create("Child", holder);
    const Vector3 at{1, 2, 3};
    struct Step {
        const char* name;
        SceneObject* moved;
        Vector3 to;
        Vector3 local;  // of the child placed at `at` in the world
    };
    // The steps build on each other and must run in this order. With the pool offset the holder's
    // own local position is still zero, so looking at the nearest parent alone would give (1, 2,
    // 3) instead of (1, 0, 3).
    const Step steps[] = {
        {"all at the origin", pool, {0, 0, 0}, {1, 2, 3}}, {"holder offset", holder, {1, 0, 0}, {0, 2, 3}},
        {"holder back", holder, {0, 0, 0}, {1, 2, 3}},     {"pool offset", pool, {0, 2, 0}, {1, 0, 3}},
        {"pool back", pool, {0, 0, 0}, {1, 2, 3}},
    };
    // Each step begins with every world value read, so that the move has kept values to invalidate.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        for (SceneObject* o : {pool, holder, child}) (void)o->GetTransform().Position();
        s.moved->GetTransform().LocalPosition(s.to);
        child->GetTransform().Position(at);
        // Bits can be compared even with an offset, as subtracting small whole numbers is exact in
        // floats.
        EXPECT_TRUE(SameBits(child->GetTransform().LocalPosition(), s.local));
        EXPECT_TRUE(SameBits(holder->GetTransform().InverseTransformPoint(at), s.local));
        EXPECT_TRUE(SameBits(child->GetTransform().Position(), at));
        EXPECT_TRUE(SameBits(holder->GetTransform().TransformPoint(s.local), at));
    }
}
