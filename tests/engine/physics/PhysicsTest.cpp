// The collision world: queries and their order, the layer matrix, shape scaling, trigger pairs and
// their events, rigid bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"

using namespace engine;

namespace {

// Shared by the recorders and the tests: trigger callbacks append while the world steps, and a
// test then compares the whole vector, so both the content and the order of the calls are checked.
// It outlives a single test, hence the clearing in SetUp, and tests that step more than once clear
// it again before the step they judge.
std::vector<std::string> g_log;

// Writes "<label>.Enter(<other object>)" for every trigger call it receives.
class TriggerRecorder : public Component {
    ENGINE_COMPONENT(TriggerRecorder)
public:
    // Empty means the object's name is used. A label is needed when one object carries several
    // recorders, whose entries would otherwise read the same.
    std::string m_label;
    // Optional reaction to an enter. It runs after the entry is logged, so an enter whose callback
    // destroys its own object still shows up in g_log.
    std::function<void(TriggerRecorder&, Collider&)> m_onEnter;

    void OnTriggerEnter(Collider& other) override {
        g_log.push_back(Label() + ".Enter(" + other.GetObject().Name() + ")");
        // A copy: the callback may destroy this component and with it m_onEnter.
        if (auto fn = m_onEnter) fn(*this, other);
    }
    void OnTriggerExit(Collider& other) override {
        g_log.push_back(Label() + ".Exit(" + other.GetObject().Name() + ")");
    }

private:
    std::string Label() const { return m_label.empty() ? GetObject().Name() : m_label; }
};

// Sets layer and position before the caller adds a collider, so the shape helpers below add theirs
// to an object that is already in place.
SceneObject* Place(const char* name, const Vector3& position, int layer) {
    SceneObject* o = SceneObject::Create(name);
    o->Layer(layer);
    o->GetTransform().Position(position);
    return o;
}

// Returns the collider rather than its object, because tests mostly go on to change the shape or
// its switches; the object is reached through GetObject(). Creation order matters to many tests,
// as ties and pairs are ordered by it.
SphereCollider* Sphere(const char* name, const Vector3& position, float radius, int layer = 0,
                       bool trigger = false) {
    auto* c = Place(name, position, layer)->AddComponent<SphereCollider>();
    c->m_radius = radius;
    c->m_isTrigger = trigger;
    return c;
}

BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size, int layer = 0,
                 bool trigger = false) {
    auto* c = Place(name, position, layer)->AddComponent<BoxCollider>();
    c->m_size = size;
    c->m_isTrigger = trigger;
    return c;
}

// Takes no trigger flag, unlike the sphere and box helpers; a caller that wants a trigger capsule
// sets m_isTrigger afterwards, as the random test does.
CapsuleCollider* Capsule(const char* name, const Vector3& position, float radius, float height,
                         int layer = 0) {
    auto* c = Place(name, position, layer)->AddComponent<CapsuleCollider>();
    c->m_radius = radius;
    c->m_height = height;
    return c;
}

// Keeps the order and any duplicates, so comparing the names also checks how the hits are sorted.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.Object()->Name());
    return out;
}

// Gives one name per collider, not per object: an object with three colliders in the result is
// listed three times.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->GetObject().Name());
    return out;
}

// Adds a default tolerance to the shared helper; the sphere cast test passes a wider one of 1e-3.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    qeltest::ExpectNear(actual, expected, tolerance);
}

constexpr float kInf = Math::kInfinity;

// GoogleTest builds a fresh fixture, and so a fresh World, for each test, but g_log is a global
// and has to be emptied by hand.
struct PhysicsTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { g_log.clear(); }
};

}  // namespace

// All rays run along z from the origin. The expected distances are centre minus half extent: the
// two Tie spheres 5 - 1 = 4, Box 10 - 1 = 9, Capsule 15 - 0.5 = 14.5, Far 20 - 1 = 19. TieB is
// created before TieA, so it wins the tie. Aside lies 3 off the ray with radius 1, and Hidden and
// Off must be skipped although they sit right on it.
TEST_F(PhysicsTest, RaycastsOrderHitsByDistanceThenCreationAndFilterByMask) {
    Sphere("Around", {0, 0, 0}, 1);  // holds the origin: a ray from inside does not hit it
    Sphere("Far", {0, 0, 20}, 1, 2, /*trigger=*/true);
    Box("Box", {0, 0, 10}, {2, 2, 2});
    Capsule("Capsule", {0, 0, 15}, 0.5f, 2);
    Sphere("TieB", {0, 0, 5}, 1, 4);
    Sphere("TieA", {0, 0, 5}, 1);
    Sphere("Aside", {3, 0, 5}, 1);
    Sphere("Hidden", {0, 0, 7}, 0.5f)->GetObject().SetActive(false);
    Sphere("Off", {0, 0, 8}, 0.5f)->Enabled(false);

    struct Case {
        const char* label;
        float maxDistance;
        int mask;
        std::vector<std::string> names;
    };
    // The case of exactly 9 pins the limit as inclusive, since Box is hit at 9. The layer 2 case
    // shows that rays report triggers as well as solids.
    const Case cases[] = {
        {"everything", kInf, Physics::kAllLayers, {"TieB", "TieA", "Box", "Capsule", "Far"}},
        {"within 9.5", 9.5f, Physics::kAllLayers, {"TieB", "TieA", "Box"}},
        {"within exactly 9", 9.0f, Physics::kAllLayers, {"TieB", "TieA", "Box"}},
        {"without layer 4", kInf, ~(1 << 4), {"TieA", "Box", "Capsule", "Far"}},
        {"layer 2 only (a trigger)", kInf, 1 << 2, {"Far"}},
        {"no layer", kInf, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The direction has length 2 on purpose. Distances must stay in world units: were 9.5
        // counted in direction lengths, the ray would reach 19 and also return Capsule and Far.
        std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask);
        EXPECT_EQ(Names(hits), c.names);
        RaycastHit nearest;
        // The single-hit query has to agree with the list, both on whether there is a hit and on
        // which one comes first.
        ASSERT_EQ(Physics::Raycast({0, 0, 0}, Vector3::Forward(), nearest, c.maxDistance, c.mask),
                  !c.names.empty());
        // front() on an empty vector is undefined, so the cases that expect nothing stop here.
        if (!c.names.empty()) {
            EXPECT_EQ(nearest.Object()->Name(), c.names.front());
        }
    }

    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, Vector3::Forward()));
    // An assertion that ends the test, because the checks below index into the vector.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.0f);
    ExpectNear(hits[0].point, {0, 0, 4});
    ExpectNear(hits[0].normal, {0, 0, -1});
    EXPECT_FLOAT_EQ(hits[2].distance, 9.0f);
    ExpectNear(hits[2].normal, {0, 0, -1});
    EXPECT_NEAR(hits[3].distance, 14.5f, 1e-4f);

    // Directions without a length and NaN origins find nothing.
    RaycastHit none;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero(), none));
    EXPECT_TRUE(Physics::RaycastAll({NAN, 0, 0}, Vector3::Forward()).empty());
    // A negative range finds nothing, though two spheres lie straight ahead at 4.
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, Vector3::Forward(), -1.0f).empty());
}

// The cast sphere has radius 0.5, so a head-on hit comes at centre minus both radii or half
// extents: Pillar 5 - 0.5 - 0.5 = 4, Face 10 - 1 - 0.5 = 8.5, Trigger 30 - 1 - 0.5 = 28.5. Start
// and Start2 are 0.8 away with radii summing to 1, so they overlap from the outset and come back
// at distance 0. Start2 is created last yet listed second, which shows distance sorting before
// creation.
TEST_F(PhysicsTest, SphereCastsReportStartOverlapsAtZeroThenHitsByDistance) {
    Sphere("Start", {0.8f, 0, 0}, 0.5f);
    Box("Face", {0, 0, 10}, {2, 2, 2});
    Box("Edge", {1.2f, 0, 20}, {2, 2, 2});  // its edge at x 0.2 meets the sphere's side
    Capsule("Pillar", {0, 0, 5}, 0.5f, 2);
    Sphere("Trigger", {0, 0, 30}, 1, 2, /*trigger=*/true);
    Sphere("Start2", {-0.8f, 0, 0}, 0.5f);

    struct Expected {
        const char* name;
        float distance;
        Vector3 point;
        Vector3 normal;
    };
    // The sphere's centre travels along x = 0 and touches the edge at x = 0.2, z = 19 once the two
    // are 0.5 apart: the remaining z gap is sqrt(0.5² - 0.2²), about 0.458, giving a distance near
    // 18.542. The expected normal points from the edge back to the centre at that moment.
    const float edge = 19.0f - std::sqrt(0.25f - 0.04f);
    const Expected expected[] = {
        {"Start", 0.0f, {0.3f, 0, 0}, {-1, 0, 0}},
        {"Start2", 0.0f, {-0.3f, 0, 0}, {1, 0, 0}},
        {"Pillar", 4.0f, {0, 0, 4.5f}, {0, 0, -1}},
        {"Face", 8.5f, {0, 0, 9}, {0, 0, -1}},
        {"Edge", edge, {0.2f, 0, 19}, Vector3(-0.2f, 0, -(19.0f - edge)).Normalized()},
        {"Trigger", 28.5f, {0, 0, 29}, {0, 0, -1}},
    };
    std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::Forward());
    // Must end the test on a mismatch, or the loop could read past the end of expected.
    ASSERT_EQ(hits.size(), std::size(expected));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(hits[i].Object()->Name(), expected[i].name);
        EXPECT_NEAR(hits[i].distance, expected[i].distance, 1e-3f);
        ExpectNear(hits[i].point, expected[i].point, 1e-3f);
        ExpectNear(hits[i].normal, expected[i].normal, 1e-3f);
    }

    // Face is hit at exactly 8.5, so the limit is inclusive for sphere casts too.
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::Forward(), 8.5f, ~(1 << 2))),
              (std::vector<std::string>{"Start", "Start2", "Pillar", "Face"}));
    RaycastHit nearest;
    // From z = 2 the two start spheres are about 2.15 away, beyond the summed radii of 1, and lie
    // behind the cast. Pillar is therefore nearest, at 5 - 2 - 0.5 - 0.5 = 2.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 2}, 0.5f, Vector3::Forward(), nearest));
    EXPECT_EQ(nearest.Object()->Name(), "Pillar");
    EXPECT_NEAR(nearest.distance, 2.0f, 1e-4f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 2}, -1.0f, Vector3::Forward(), nearest));
}

TEST_F(PhysicsTest, OverlapSphereAnswersInCreationOrderWithTriggersAndMasks) {
    Sphere("Touching", {1.25f, 0, 0}, 0.5f);  // exactly touching counts
    auto* turned = Box("TurnedBox", {0, 0, 1.4f}, {1, 1, 1});
    // Turned by 45 degrees, the box reaches half its diagonal, about 0.707, towards the origin,
    // leaving a gap of 0.693, inside 0.75. SquareBox at the same distance leaves 1.4 - 0.5 = 0.9
    // and stays out. A test by bounding sphere would wrongly accept both.
    turned->GetTransform().EulerAngles({0, 45, 0});  // only its corner reaches the sphere
    Box("SquareBox", {0, 0, -1.4f}, {1, 1, 1});
    Capsule("Capsule", {0, 0.5f, -0.8f}, 0.25f, 2);
    Sphere("Trigger", {0, 0.9f, 0}, 0.25f, 3, /*trigger=*/true);
    Sphere("Hidden", {0, 0, 0}, 1)->GetObject().SetActive(false);
    Sphere("Off", {0, 0, 0}, 1)->Enabled(false);

    struct Case {
        const char* label;
        Vector3 center;
        float radius;
        int mask;
        std::vector<std::string> names;
    };
    // Radius 0 is a valid point query, while a negative or NaN radius matches nothing, even at a
    // centre where shapes are present.
    const Case cases[] = {
        {"all layers",
         {0, 0, 0},
         0.75f,
         Physics::kAllLayers,
         {"Touching", "TurnedBox", "Capsule", "Trigger"}},
        {"without triggers' layer", {0, 0, 0}, 0.75f, ~(1 << 3), {"Touching", "TurnedBox", "Capsule"}},
        {"a point inside the capsule", {0, 0, -0.8f}, 0.0f, Physics::kAllLayers, {"Capsule"}},
        {"empty space", {10, 0, 0}, 1.0f, Physics::kAllLayers, {}},
        {"negative radius", {0, 0, 0}, -1.0f, Physics::kAllLayers, {}},
        {"NaN radius", {0, 0, 0}, NAN, Physics::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Names(Physics::OverlapSphere(c.center, c.radius, c.mask)), c.names);
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, c.mask), !c.names.empty());
    }
}

// Each case puts one shape around the origin, scales or turns it, and reads its size back from the
// distance at which a ray from 5 units away strikes it.
TEST_F(PhysicsTest, ShapesScaleWithTheLossyScaleAndTurnWithTheObject) {
    struct Case {
        const char* label;
        // Builds the shape when its case runs, not when the table is built; otherwise the shapes
        // would all exist at once and block each other's rays.
        std::function<Collider*()> make;
        Vector3 origin;
        Vector3 direction;
        float distance;
    };
    const Case cases[] = {
        {"sphere: radius by the largest axis",
         [] {
             auto* s = Sphere("S", {0, 0, 0}, 0.5f);
             // The largest axis, 3, scales the radius: 0.5 × 3 = 1.5, so the ray hits at 5 - 1.5 =
             // 3.5. Using the z scale instead would give 4.
             s->GetTransform().LocalScale({1, 3, 2});
             return s;
         },
         {0, 0, -5},
         Vector3::Forward(),
         3.5f},
        {"sphere: a mirrored child of a scaled parent",
         [] {
             SceneObject* parent = Place("P", {0, 0, 0}, 0);
             parent->GetTransform().LocalScale({2, 2, 2});
             auto* s = Sphere("S", {0, 0, 0}, 0.5f);
             s->GetTransform().SetParent(&parent->GetTransform(), false);
             // The mirrored axis must not make the radius negative. The parent's scale of 2 gives
             // radius 1 and moves the centre to z = 2, so the near side is at z = 1, 6 from the
             // ray's start.
             s->GetTransform().LocalScale({-1, 1, 1});
             s->m_center = {0, 0, 1};  // a local point: 2 forward in the world
             return s;
         },
         {0, 0, -5},
         Vector3::Forward(),
         6.0f},
        {"capsule: radius by x and z, no taller than wide",
         [] {
             auto* c = Capsule("C", {0, 0, 0}, 0.5f, 2);
             // The radius grows to 1 while the height stays 2, which leaves no straight part: the
             // capsule is a sphere whose top is at y = 1, 4 below the ray's start.
             c->GetTransform().LocalScale({2, 1, 1});
             return c;
         },
         {0, 5, 0},
         Vector3::Down(),
         4.0f},
        {"capsule: height by y",
         [] {
             auto* c = Capsule("C", {0, 0, 0}, 0.5f, 2);
             // The height becomes 2 × 3 = 6 and the top lies at y = 3. The radius takes no part of
             // the y scale.
             c->GetTransform().LocalScale({1, 3, 1});
             return c;
         },
         {0, 5, 0},
         Vector3::Down(),
         2.0f},
        {"capsule: lies down with its object",
         [] {
             auto* c = Capsule("C", {0, 0, 0}, 0.5f, 4);
             c->GetTransform().EulerAngles({90, 0, 0});
             return c;
         },
         {0, 0, -5},
         Vector3::Forward(),
         3.0f},
        {"box: size per axis, sign ignored",
         [] {
             auto* b = Box("B", {0, 0, 0}, {1, 1, 1});
             // The depth is 1 × 4 with the sign dropped, so the near face is at z = -2 and the hit
             // at 3.
             b->GetTransform().LocalScale({2, 1, -4});
             return b;
         },
         {0, 0, -5},
         Vector3::Forward(),
         3.0f},
        {"box: turned with its object",
         [] {
             auto* b = Box("B", {0, 0, 0}, {4, 1, 1});
             b->GetTransform().EulerAngles({0, 90, 0});
             return b;
         },
         {0, 0, -5},
         Vector3::Forward(),
         3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Collider* collider = c.make();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        RaycastHit own;
        // A collider can also be cast against on its own; it must give the same distance as the
        // query over the world.
        ASSERT_TRUE(collider->Raycast(Ray(c.origin, c.direction), own, 100.0f));
        EXPECT_NEAR(own.distance, c.distance, 1e-4f);
        // Destroys from the root because the mirrored sphere hangs under a parent, which would
        // otherwise be left behind. The shape has to be gone before the next case, as they share
        // the origin.
        DestroyImmediate(&collider->GetTransform().Root().GetObject());
    }
}

// The pair is set as (3, 7), read as (7, 3) and cleared as (7, 3), so the matrix must treat both
// orders as one entry. A layer's entry with itself is separate: ignoring 3 with 7 leaves 3 with 3
// meeting.
TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndAllMeetByDefault) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    Physics::IgnoreLayerCollision(31, 31);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(31, 31));
    Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));

    // Layers run from 0 to 31. An index of 32 is reported in the log as an error instead of
    // stopping the program.
    Physics::IgnoreLayerCollision(32, 1);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "layer out of range"));
    // Reset puts the matrix back to its default, where all layers meet; the cases of later tests
    // rely on this to start afresh.
    Physics::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(31, 31));
}

// Each case settles the scene in a first step, changes one thing, and checks the events of the
// second step alone. T and M overlap while their centres are at most 1 + 0.5 = 1.5 apart, so
// starts at 1 and 1.2 are inside and starts at 3 and 5 outside.
TEST_F(PhysicsTest, TriggerPairsFollowShapesLayersAndLifecycle) {
    // A trigger T (radius 1, layer 1) at the origin; a solid sphere M (radius 0.5, layer 2) on the x axis.
    struct Scene {
        SphereCollider* trigger;
        SphereCollider* mover;
        void MoveTo(float x) { mover->GetTransform().Position({x, 0, 0}); }
    };
    // T is created first, so it is told first in both kinds of event.
    const std::vector<std::string> enter = {"T.Enter(M)", "M.Enter(T)"};
    const std::vector<std::string> exit = {"T.Exit(M)", "M.Exit(T)"};
    const std::vector<std::string> nothing;
    struct Case {
        const char* label;
        float startX;
        std::function<void(Scene&)> before;  // before the first step
        std::function<void(Scene&)> act;     // between the first and the second step
        std::vector<std::string> events;     // of the second step
    };
    auto none = [](Scene&) {};
    // Changes of shape, layer or trigger flag that end a pair send Exit, whereas disabling,
    // deactivating or destroying one side drops the pair silently. For a shrink: at 1.2 apart the
    // radii 1 + 0.5 reach, 0.5 + 0.5 do not, hence Exit.
    const Case cases[] = {
        {"moved into place", 5, none, [](Scene& s) { s.MoveTo(1.2f); }, enter},
        {"moved apart", 1, none, [](Scene& s) { s.MoveTo(5); }, exit},
        {"staying inside has no Stay", 1, none, [](Scene& s) { s.MoveTo(0.5f); }, nothing},
        {"trigger enlarged", 3, none, [](Scene& s) { s.trigger->m_radius = 3; }, enter},
        {"trigger shrank", 1.2f, none, [](Scene& s) { s.trigger->m_radius = 0.5f; }, exit},
        {"trigger scaled up", 3, none,
         [](Scene& s) {
             s.trigger->GetTransform().LocalScale({3, 3, 3});
         },
         enter},
        {"layer change: no longer meet", 1, none,
         [](Scene& s) {
             Physics::IgnoreLayerCollision(1, 3);
             s.mover->GetObject().Layer(3);
         },
         exit},
        {"layers that do not meet", 5, [](Scene&) { Physics::IgnoreLayerCollision(1, 2); },
         [](Scene& s) { s.MoveTo(1); }, nothing},
        {"matrix opened again", 1, [](Scene&) { Physics::IgnoreLayerCollision(1, 2); },
         [](Scene&) { Physics::IgnoreLayerCollision(1, 2, false); }, enter},
        {"two solids", 5, [](Scene& s) { s.trigger->m_isTrigger = false; }, [](Scene& s) { s.MoveTo(1); },
         nothing},
        {"trigger turned solid", 1, none, [](Scene& s) { s.trigger->m_isTrigger = false; }, exit},
        {"disabled: dropped without Exit", 1, none, [](Scene& s) { s.mover->Enabled(false); }, nothing},
        {"deactivated: dropped without Exit", 1, none,
         [](Scene& s) { s.trigger->GetObject().SetActive(false); }, nothing},
        {"destroyed: dropped without Exit", 1, none,
         [](Scene& s) {
             DestroyImmediate(&s.mover->GetObject());
             // The cleanup after the case tests this pointer; left as it was, it would dangle and
             // be destroyed a second time.
             s.mover = nullptr;
         },
         nothing},
        {"disabled and enabled in one frame", 1, none,
         [](Scene& s) {
             // Disabling forgets the pair at once, so although the mover is back before the next
             // step, that step sees a new pair: Enter again, with no Exit in between.
             s.mover->Enabled(false);
             s.mover->Enabled(true);
         },
         enter},
        {"enabled inside", 1, [](Scene& s) { s.mover->Enabled(false); },
         [](Scene& s) { s.mover->Enabled(true); }, enter},
        {"activated inside", 1, [](Scene& s) { s.mover->GetObject().SetActive(false); },
         [](Scene& s) { s.mover->GetObject().SetActive(true); }, enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the previous case left in the layer matrix, such as layers 1 and 2 ignoring
        // each other.
        Physics::Reset();
        // Braced initialisers are evaluated left to right, so T is surely created before M, as the
        // expected order of events requires.
        Scene s{Sphere("T", {0, 0, 0}, 1, 1, /*trigger=*/true), Sphere("M", {c.startX, 0, 0}, 0.5f, 2)};
        s.trigger->GetObject().AddComponent<TriggerRecorder>();
        s.mover->GetObject().AddComponent<TriggerRecorder>();
        c.before(s);
        world.Step(0.02f);
        // Drops the Enter events of cases that start overlapping; what remains afterwards comes
        // from the change made by act.
        g_log.clear();
        c.act(s);
        world.Step(0.02f);
        EXPECT_EQ(g_log, c.events);
        DestroyImmediate(&s.trigger->GetObject());
        if (s.mover) DestroyImmediate(&s.mover->GetObject());
    }
}

// A is the one trigger. B and C are both solid and never pair with each other. In the second step
// B leaves and D arrives: the exit is sent first, and C, which stays inside, causes nothing.
TEST_F(PhysicsTest, TriggerEventsGoExitsFirstThenInPairOrderToEveryEnabledComponent) {
    auto* a = Sphere("A", {0, 0, 0}, 1, 0, /*trigger=*/true);
    auto* b = Sphere("B", {0.5f, 0, 0}, 0.25f);
    Sphere("C", {-0.5f, 0, 0}, 0.25f);
    auto* d = Sphere("D", {5, 0, 0}, 0.25f);
    a->GetObject().AddComponent<TriggerRecorder>()->m_label = "A1";
    a->GetObject().AddComponent<TriggerRecorder>()->m_label = "A2";
    // Disabled and without a label: had it been called, it would have logged entries starting with
    // "A.".
    a->GetObject().AddComponent<TriggerRecorder>()->Enabled(false);
    for (const char* name : {"B", "C", "D"}) world.Find(name)->AddComponent<TriggerRecorder>();

    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A1.Enter(B)", "A2.Enter(B)", "B.Enter(A)", "A1.Enter(C)",
                                               "A2.Enter(C)", "C.Enter(A)"}));
    g_log.clear();
    d->GetTransform().Position({0, 0.5f, 0});
    b->GetTransform().Position({5, 0, 0});
    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A1.Exit(B)", "A2.Exit(B)", "B.Exit(A)", "A1.Enter(D)",
                                               "A2.Enter(D)", "D.Enter(A)"}));
}

// Events are sent one by one, and the receivers must still be valid at the moment of each call.
// Disabling F inside E's callback therefore cancels F.Enter(E), but G and H are still reported;
// destroying G removes both of its calls; and once E itself is gone or inactive, nothing follows.
TEST_F(PhysicsTest, TriggerCallbacksMayDestroyOrDisableColliders) {
    // Trigger E meets F, G and H (created in that order); E's first call does something drastic.
    struct Case {
        const char* label;
        std::function<void(Collider& self, Collider& other)> firstCall;
        std::vector<std::string> events;
    };
    // The last case uses Destroy, not DestroyImmediate: the object lives on through the dispatch,
    // so the full set of events is delivered.
    const Case cases[] = {
        {"destroys another object at once",
         [](Collider&, Collider&) { DestroyImmediate(SceneObject::Find("G")); },
         {"E.Enter(F)", "F.Enter(E)", "E.Enter(H)", "H.Enter(E)"}},
        {"disables the other side",
         [](Collider&, Collider& other) { other.Enabled(false); },
         {"E.Enter(F)", "E.Enter(G)", "G.Enter(E)", "E.Enter(H)", "H.Enter(E)"}},
        {"destroys the other side's collider",
         [](Collider&, Collider& other) { DestroyImmediate(&other); },
         {"E.Enter(F)", "E.Enter(G)", "G.Enter(E)", "E.Enter(H)", "H.Enter(E)"}},
        {"destroys its own object",
         [](Collider& self, Collider&) { DestroyImmediate(&self.GetObject()); },
         {"E.Enter(F)"}},
        {"deactivates its own object",
         [](Collider& self, Collider&) { self.GetObject().SetActive(false); },
         {"E.Enter(F)"}},
        {"destroys the other later",
         [](Collider&, Collider& other) { Destroy(&other.GetObject()); },
         {"E.Enter(F)", "F.Enter(E)", "E.Enter(G)", "G.Enter(E)", "E.Enter(H)", "H.Enter(E)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_log.clear();
        // Created before F, G and H so that it is the first side of each pair. Those three share
        // one spot but are solid, so they form no pairs among themselves.
        auto* e = Sphere("E", {0, 0, 0}, 1, 0, /*trigger=*/true);
        for (const char* name : {"F", "G", "H"})
            Sphere(name, {0, 0, 0.5f}, 0.25f)->GetObject().AddComponent<TriggerRecorder>();
        auto* recorder = e->GetObject().AddComponent<TriggerRecorder>();
        bool first = true;
        recorder->m_onEnter = [&](TriggerRecorder& self, Collider& other) {
            // std::exchange clears the flag before the drastic action runs, so the later enters of
            // the same step are merely logged. The captured references stay valid because the step
            // happens inside this iteration.
            if (std::exchange(first, false)) c.firstCall(*self.GetObject().GetComponent<Collider>(), other);
        };
        world.Step(0.02f);
        EXPECT_EQ(g_log, c.events);
        for (SceneObject* o : SceneObject::AllLiveObjects()) DestroyImmediate(o);
    }
}

namespace {

// The pairs a scan over every collider finds now: the rules of a trigger pair applied to every two
// colliders, each pair by (earlier, later) creation.
std::vector<std::pair<Collider*, Collider*>> ScannedPairs() {
    std::vector<Collider*> all;
    for (SceneObject* o : SceneObject::AllLiveObjects())
        for (Collider* c : o->GetComponents<Collider>())
            if (c->TakesPart()) all.push_back(c);
    // Instance ids stand for creation order. Sorting first makes each pair come out as (earlier,
    // later) and the pairs themselves in the order in which the events are expected.
    std::sort(all.begin(), all.end(),
              [](const Collider* x, const Collider* y) { return x->InstanceId() < y->InstanceId(); });
    std::vector<std::pair<Collider*, Collider*>> pairs;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Collider* a = all[i];
            Collider* b = all[j];
            physics::Shape sa, sb;
            if (!a->IsTrigger() && !b->IsTrigger()) continue;
            // Two colliders on one object never pair. WorldShape also fills sa and sb, and a
            // collider for which it returns false has no usable shape, so this has to come before
            // the bounds are read.
            if (&a->GetObject() == &b->GetObject() || !a->WorldShape(sa) || !b->WorldShape(sb)) continue;
            if (Physics::GetIgnoreLayerCollision(a->GetObject().Layer(), b->GetObject().Layer())) continue;
            if (!sa.Bounds().Overlaps(sb.Bounds())) continue;
            // The shapes go into the exact test by their left bound, while the pair keeps creation
            // order. A floating-point test could answer differently for swapped arguments at a
            // grazing contact, so the order is fixed by position.
            const bool aLeft = sa.Bounds().min.x <= sb.Bounds().min.x;
            if (physics::Overlaps(aLeft ? sa : sb, aLeft ? sb : sa)) pairs.emplace_back(a, b);
        }
    return pairs;
}

}  // namespace

// Keeps a model of the pairs known after the last step, applies the same changes to the model and
// the world, and compares the complete event log, order included.
TEST_F(PhysicsTest, TriggerEventsMatchAScanOverEveryColliderThroughRandomChanges) {
    // Random scenes, each changed at random between steps; after every step the events must be those
    // that the pairs of a scan over every collider give against the last step's.
    struct Case {
        unsigned seed;
        int objects;
        float spread;  // the side of the square they start in
    };
    const Case cases[] = {{1, 12, 4}, {2, 40, 10}, {3, 90, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        Physics::Reset();
        std::mt19937 random(c.seed);
        auto uniform = [&](float lo, float hi) {
            // Yields lo plus one of 10000 equal fractions of the range, hi excluded: uniform(0, 4)
            // tops out at 3.9996. Standard distributions may give different values from one
            // library to another, which a plain remainder avoids.
            return lo + (hi - lo) * static_cast<float>(random() % 10000u) / 10000.0f;
        };
        auto chance = [&](int percent) { return static_cast<int>(random() % 100u) < percent; };
        // Counts on through the whole case, also for objects spawned in mid-run, so names are not
        // reused after an object is destroyed.
        int made = 0;
        auto spawn = [&] {
            const std::string name = "O" + std::to_string(made++);
            const Vector3 at{uniform(0, c.spread), uniform(-0.5f, 0.5f), uniform(0, c.spread)};
            // Just four layers, so that random switches in the matrix affect many pairs.
            const int layer = static_cast<int>(random() % 4u);
            const bool trigger = chance(40);
            Collider* collider = nullptr;
            switch (random() % 3u) {
                case 0:
                    collider = Sphere(name.c_str(), at, uniform(0.1f, 1.2f), layer, trigger);
                    break;
                case 1:
                    collider = Box(name.c_str(), at, {uniform(0.2f, 2), 1, uniform(0.2f, 2)}, layer, trigger);
                    break;
                default:
                    collider = Capsule(name.c_str(), at, uniform(0.1f, 0.6f), uniform(0.5f, 2.5f), layer);
                    collider->m_isTrigger = trigger;
            }
            SceneObject& o = collider->GetObject();
            o.AddComponent<TriggerRecorder>();
            // A second shape on some objects, which never pairs with the first.
            if (chance(15)) {
                auto* second = o.AddComponent<SphereCollider>();
                second->m_radius = uniform(0.1f, 1.0f);
                // The opposite flag makes exactly one of the two a trigger at the start, so it is
                // the rule about sharing an object that keeps them apart, not the rule about two
                // solids.
                second->m_isTrigger = !trigger;
            }
        };
        for (int i = 0; i < c.objects; ++i) spawn();

        // Ids rather than pointers, since colliders are destroyed between steps. The set's
        // ascending order is also the order in which exits are expected.
        std::set<std::pair<std::int64_t, std::int64_t>> last;  // by instance ids
        std::map<std::int64_t, std::string> names;
        // Mirrors the rule that a collider switched off or destroyed loses its pairs without Exit:
        // once out of last, they yield no expected exit, and meeting again counts as a new Enter.
        auto forget = [&](Collider& gone) {
            std::erase_if(last, [&](const auto& p) {
                return p.first == gone.InstanceId() || p.second == gone.InstanceId();
            });
        };
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // A snapshot, so objects spawned inside the loop are not changed before the next step.
            // Destroying the current object is fine, as each is visited once and none has
            // children.
            std::vector<SceneObject*> objects = SceneObject::AllLiveObjects();
            for (SceneObject* o : objects) {
                if (!chance(25)) continue;
                Transform& t = o->GetTransform();
                Collider* collider = o->GetComponent<Collider>();
                switch (random() % 12u) {
                    case 0:
                    case 1:
                    case 2:  // a walk, within the tree's margin or past it
                        t.Position(t.Position() + Vector3{uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f)});
                        break;
                    case 3:  // a jump
                        t.Position({uniform(0, c.spread), 0, uniform(0, c.spread)});
                        break;
                    case 4:
                        t.LocalScale(Vector3::One() * uniform(0.5f, 2));
                        break;
                    case 5:
                        // Flips the object's first collider alone; overlapping neighbours may gain
                        // or lose a pair through this without anything moving.
                        collider->m_isTrigger = !collider->m_isTrigger;
                        break;
                    case 6:
                        o->Layer(static_cast<int>(random() % 4u));
                        break;
                    case 7: {
                        const int a = static_cast<int>(random() % 4u), b = static_cast<int>(random() % 4u);
                        // Toggles the entry for a whole pair of layers, possibly a layer with
                        // itself, so many pairs may start or end in one step.
                        Physics::IgnoreLayerCollision(a, b, !Physics::GetIgnoreLayerCollision(a, b));
                        break;
                    }
                    case 8:
                        // Must be asked before the switch below, after which the collider would no
                        // longer take part. When it is being enabled there are no pairs to forget.
                        if (collider->TakesPart()) forget(*collider);
                        collider->Enabled(!collider->Enabled());
                        break;
                    case 9:
                        // Deactivating silences the object's colliders together, so the second
                        // shape's pairs are forgotten too.
                        if (o->ActiveSelf())
                            for (Collider* each : o->GetComponents<Collider>()) forget(*each);
                        o->SetActive(!o->ActiveSelf());
                        break;
                    case 10:
                        // Comes before the destruction, because forget reads the ids from the
                        // colliders.
                        for (Collider* each : o->GetComponents<Collider>()) forget(*each);
                        DestroyImmediate(o);
                        break;
                    default:
                        spawn();
                }
            }
            // Happens after steps 49, 99 and 149 have made their changes. Reset forgets the known
            // pairs along with the matrix, so the model is emptied as well and the pairs present
            // now are expected as fresh enters.
            if (step % 50 == 49) {
                Physics::Reset();
                last.clear();
            }
            g_log.clear();
            world.Step(0.02f);

            // Scanning after the step is valid because nothing in it moves the objects: they have
            // no bodies, and their recorders have no callback.
            std::vector<std::pair<Collider*, Collider*>> now = ScannedPairs();
            std::set<std::pair<std::int64_t, std::int64_t>> current;
            std::vector<std::string> enters, expected;
            for (auto [a, b] : now) {
                // Names are kept by id so that the text of a later exit can be built without
                // touching the collider.
                names[a->InstanceId()] = a->GetObject().Name();
                names[b->InstanceId()] = b->GetObject().Name();
                current.insert({a->InstanceId(), b->InstanceId()});
                if (last.count({a->InstanceId(), b->InstanceId()})) continue;
                const std::string& na = a->GetObject().Name();
                const std::string& nb = b->GetObject().Name();
                enters.insert(enters.end(), {na + ".Enter(" + nb + ")", nb + ".Enter(" + na + ")"});
            }
            // Pairs known last time and missing now give exits. These go in first, and the enters
            // gathered above follow, matching the order of dispatch.
            for (const auto& [a, b] : last)
                if (!current.count({a, b}))
                    expected.insert(expected.end(), {names[a] + ".Exit(" + names[b] + ")",
                                                     names[b] + ".Exit(" + names[a] + ")"});
            expected.insert(expected.end(), enters.begin(), enters.end());
            ASSERT_EQ(g_log, expected);
            last = std::move(current);
        }
        for (SceneObject* o : SceneObject::AllLiveObjects()) DestroyImmediate(o);
    }
}

// The floor's top is at y = 0, so the resting height is half the body's height: 0.25 for the
// sphere and the box, 0.75 for the capsule of height 1.5.
TEST_F(PhysicsTest, RigidbodyFallsOntoAColliderAndRests) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    struct Case {
        const char* label;
        std::function<void(SceneObject&)> shape;
        float restingY;
    };
    const Case cases[] = {
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>()->m_radius = 0.25f; }, 0.25f},
        {"box",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>()->m_size = {0.5f, 0.5f, 0.5f};
         },
         0.25f},
        {"capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>()->m_height = 1.5f; }, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SceneObject* coin = Place("Coin", {0, 3, 0}, 0);
        c.shape(*coin);
        auto* body = coin->AddComponent<Rigidbody>();
        // 25 steps give 25 × 26 / 2 = 325 and a fall of about 1.275, to y near 1.725. That is
        // still above the floor for all three shapes, so this measures free fall alone.
        world.Step(0.02f, 25);
        // Semi-implicit Euler: after n steps the fall is g·dt²·n(n+1)/2.
        EXPECT_NEAR(coin->GetTransform().Position().y, 3.0f - 9.81f * 0.0004f * 325.0f, 1e-3f);
        // Contact comes around step 34 for the capsule and 37 for the others, so these 100 steps
        // leave plenty of time to settle.
        world.Step(0.02f, 100);
        EXPECT_NEAR(coin->GetTransform().Position().y, c.restingY, 1e-3f);
        // Gravity must not build up speed while the body rests, even if its position stays put.
        EXPECT_NEAR(body->m_velocity.Magnitude(), 0.0f, 1e-3f);
        DestroyImmediate(coin);
    }
}

// A force changes the velocity during the next step and is then used up: 10 / 2 × 0.02 = 0.1,
// still 0.1 after the second step. An impulse acts at once and without the time step: 10 / 2 = 5.
TEST_F(PhysicsTest, RigidbodyForcesAndRemoval) {
    SceneObject* coin = Place("Coin", {0, 0, 0}, 0);
    coin->AddComponent<SphereCollider>();
    struct Case {
        const char* label;
        float mass;
        ForceMode mode;
        Vector3 force;
        Vector3 velocityAtOnce;
        Vector3 velocityAfterTwoSteps;
    };
    const Case cases[] = {
        {"force: over one step", 2, ForceMode::Force, {10, 0, 0}, {0, 0, 0}, {0.1f, 0, 0}},
        {"impulse: at once", 2, ForceMode::Impulse, {10, 0, 0}, {5, 0, 0}, {5, 0, 0}},
        {"mass 0 counts as 1", 0, ForceMode::Impulse, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"NaN force ignored", 1, ForceMode::Force, {NAN, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* body = coin->AddComponent<Rigidbody>();
        // Without gravity the velocity comes from the applied force alone.
        body->m_useGravity = false;
        body->m_mass = c.mass;
        body->AddForce(c.force, c.mode);
        ExpectNear(body->m_velocity, c.velocityAtOnce);
        world.Step(0.02f, 2);
        ExpectNear(body->m_velocity, c.velocityAfterTwoSteps);
        // The coin is reused, so its body has to go before the next case adds another.
        DestroyImmediate(body);
    }

    // Removed at once: the object stays where it is; a new body falls again.
    coin->GetTransform().Position({0, 10, 0});
    auto* body = coin->AddComponent<Rigidbody>();
    world.Step(0.02f, 5);
    float y = coin->GetTransform().Position().y;
    EXPECT_LT(y, 10.0f);
    DestroyImmediate(body);
    EXPECT_EQ(coin->GetComponent<Rigidbody>(), nullptr);
    world.Step(0.02f, 5);
    // Exact equality is meant: with the body removed, nothing may write the position any more.
    EXPECT_EQ(coin->GetTransform().Position().y, y);
    coin->AddComponent<Rigidbody>();
    world.Step(0.02f, 5);
    EXPECT_LT(coin->GetTransform().Position().y, y);
}

// On the floor the coin would rest at 0.25. In free fall, 50 steps of 0.02 take it about 5 down,
// to y near -4, well past the limit checked.
TEST_F(PhysicsTest, RigidbodyFallsThroughLayersThatDoNotMeet) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 5);
    SceneObject* coin = Place("Coin", {0, 1, 0}, 28);
    coin->AddComponent<SphereCollider>()->m_radius = 0.25f;
    coin->AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(5, 28);
    world.Step(0.02f, 50);
    EXPECT_LT(coin->GetTransform().Position().y, -2.0f);
}

TEST_F(PhysicsTest, ComponentsReadTheirParametersFromDocuments) {
    world.RegisterResource("Templates/Pickup.xml", R"(<Object name="Pickup" layer="28">
        <SphereCollider radius="0.3" center="0 0.1 0" isTrigger="true"/>
        <BoxCollider size="1 2 3"/>
        <CapsuleCollider radius="0.2" height="1"/>
        <Rigidbody mass="2" drag="0.5" useGravity="false" freezeRotation="true"/>
    </Object>)");
    SceneObject* tmpl = AssetDocument::LoadTemplate("Templates/Pickup");
    ASSERT_NE(tmpl, nullptr);
    // The copy is placed at y = 5, which puts the sphere's centre at 5 + 0.1, where the overlap
    // query at the end looks. Its three colliders are reported separately, so the clone's name is
    // expected three times.
    SceneObject* copy = Instantiate(*tmpl, Vector3(0, 5, 0), Quaternion::Identity());
    auto* sphere = copy->GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->m_radius, 0.3f);
    EXPECT_EQ(sphere->m_center, Vector3(0, 0.1f, 0));
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->m_size, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(copy->GetComponent<CapsuleCollider>()->m_height, 1.0f);
    auto* body = copy->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->m_mass, 2.0f);
    EXPECT_FLOAT_EQ(body->m_drag, 0.5f);
    EXPECT_FALSE(body->m_useGravity);
    EXPECT_TRUE(body->m_freezeRotation);
    // The template itself never takes part; its copy does.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 5.1f, 0}, 0.1f)),
              (std::vector<std::string>{"Pickup(Clone)", "Pickup(Clone)", "Pickup(Clone)"}));
}

// Lost has no valid position and must appear in no event or query. Point has radius 0 but lies
// inside Solid, so it still forms a trigger pair; the ray at y = 0 passes 0.1 below it. Flat has
// no depth, yet a ray still hits it.
TEST_F(PhysicsTest, NonFiniteAndZeroSizedShapesNeverBreakTheWorld) {
    auto* lost = Sphere("Lost", {NAN, 0, 0}, 1, 0, /*trigger=*/true);
    Sphere("Point", {0, 0.1f, 0}, 0, 0, /*trigger=*/true)->GetObject().AddComponent<TriggerRecorder>();
    Box("Flat", {0, 0, 3}, {2, 2, 0});
    Sphere("Solid", {0, 0, 0.2f}, 0.5f)->GetObject().AddComponent<TriggerRecorder>();
    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Point.Enter(Solid)", "Solid.Enter(Point)"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, -5}, Vector3::Forward())),
              (std::vector<std::string>{"Solid", "Flat"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.15f)), (std::vector<std::string>{"Point", "Solid"}));
    // Once its position is finite the collider counts again, without a step in between, and it
    // comes first because it was created first.
    lost->GetTransform().Position({0, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.15f).front(), lost);
}
