// The character controller: sliding moves against solid colliders, collision flags, and its capsule as a
// collider of queries and trigger pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class TriggerLog : public Component {
    ENGINE_COMPONENT(TriggerLog)
public:
    void OnTriggerEnter(Collider& other) override {
        g_log.push_back(GetObject().Name() + ".Enter(" + other.GetObject().Name() + ")");
    }
    void OnTriggerExit(Collider& other) override {
        g_log.push_back(GetObject().Name() + ".Exit(" + other.GetObject().Name() + ")");
    }
};

// A capsule of radius 0.5 from the object's position up to 2 above it.
CharacterController* Character(const char* name, const Vector3& position, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->Layer(layer);
    o->GetTransform().Position(position);
    auto* cc = o->AddComponent<CharacterController>();
    cc->m_center = {0, 1, 0};
    return cc;
}

BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->Layer(layer);
    o->GetTransform().Position(position);
    auto* b = o->AddComponent<BoxCollider>();
    b->m_size = size;
    return b;
}

using qeltest::ExpectNear;

struct CharacterControllerTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { g_log.clear(); }
};

}  // namespace

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Box("Wall", {1.5f, 1, 0}, {1, 4, 40});  // its face at x = 1
    CharacterController* cc = Character("Hero", {0, 0, 0});
    EXPECT_EQ(cc->Move({2, 0, 3}), CollisionFlags::Sides);
    ExpectNear(cc->GetTransform().Position(), {0.5f, 0, 3});
    EXPECT_FALSE(cc->IsGrounded());
    // Along the wall, away from it: free.
    EXPECT_EQ(cc->Move({0, 0, -1}), CollisionFlags::None);
    ExpectNear(cc->GetTransform().Position(), {0.5f, 0, 2});
}

TEST_F(CharacterControllerTest, TeammatesPressingItIntoAThinWallNeverPushItThrough) {
    // A hero walking north into a wall one unit thick while a teammate keeps pressing into its back, as
    // a squad's crowd does: however deep the press, the hero stays on its own side and still slides
    // along the wall (squeezed, faster than it walks).
    struct Case {
        float gap;  // between the two centres, for radii of 0.5
        float sideways;
    };
    const Case cases[] = {{0.9f, 0.0f},  {0.5f, 0.0f}, {0.2f, 0.0f},
                          {0.05f, 0.0f}, {0.5f, 0.1f}, {0.05f, 0.1f}};
    float base = 0.0f;  // every case on its own stretch of the world
    for (const Case& c : cases) {
        base += 300.0f;
        Box("Wall", {base, 1.5f, 34.5f}, {200, 3, 1});
        CharacterController* hero = Character("Hero", {base, 0, 33.5f});
        CharacterController* mate = Character("Mate", {base, 0, 33.5f - c.gap});
        for (int frame = 0; frame < 30; ++frame) {
            const Vector3 at = hero->GetTransform().Position();
            mate->GetTransform().Position({at.x, 0, at.z - c.gap});
            hero->Move({c.sideways, 0, 0.15f});
            ASSERT_LE(hero->GetTransform().Position().z, 33.5f + 1e-3f)
                << "gap " << c.gap << " sideways " << c.sideways << " frame " << frame;
        }
        const float x = hero->GetTransform().Position().x - base;
        if (c.sideways == 0.0f)
            EXPECT_NEAR(x, 0.0f, 1e-3f) << "gap " << c.gap;
        else
            EXPECT_GE(x, 30 * c.sideways - 0.05f) << "gap " << c.gap;
        EXPECT_NEAR(hero->GetTransform().Position().z, 33.5f, 0.02f) << "gap " << c.gap;
    }
}

TEST_F(CharacterControllerTest, LeftDeepInABlockItLeavesByTheNearestSideNotThroughTheFloor) {
    // A block 4 wide from the floor up (x from 1 to 5) and a hero left a unit inside it, as a dash or a
    // crowd's push can leave one: its lowest point is nearer the block's bottom than any side, but the
    // whole capsule leaves soonest by the side it came in from.
    Box("Block", {3, 1.5f, 0}, {4, 3, 40});
    CharacterController* cc = Character("Hero", {2, 0, 0});
    cc->Move({0, 0, 0.01f});
    ExpectNear(cc->GetTransform().Position(), {0.5f, 0, 0.01f});
}

TEST_F(CharacterControllerTest, StandsOnAFloor) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});  // its top at y = 0
    CharacterController* cc = Character("Hero", {0, 1, 0});
    EXPECT_EQ(cc->Move({0, -3, 0}), CollisionFlags::Below);
    EXPECT_TRUE(cc->IsGrounded());
    ExpectNear(cc->GetTransform().Position(), {0, 0, 0});
    // No gravity of its own: a level move touches nothing, a move with a fall keeps it grounded.
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_FALSE(cc->IsGrounded());
    EXPECT_EQ(cc->Move({1, -0.2f, 0}), CollisionFlags::Below);
    EXPECT_TRUE(cc->IsGrounded());
    ExpectNear(cc->GetTransform().Position(), {2, 0, 0});
}

TEST_F(CharacterControllerTest, MovesAndFlagsByWhatIsInTheWay) {
    struct Case {
        const char* label;
        std::function<void(CharacterController&)> setUp;
        Vector3 move;
        CollisionFlags flags;
        Vector3 end;
    };
    const Case cases[] = {
        {"open space", [](CharacterController&) {}, {1, 0, 0}, CollisionFlags::None, {1, 0, 0}},
        {"ceiling",
         [](CharacterController&) {
             Box("Ceiling", {0, 3.5f, 0}, {4, 1, 4});
         },
         {0, 2, 0},
         CollisionFlags::Above,
         {0, 1, 0}},
        {"floor and wall at once",
         [](CharacterController&) {
             Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
             Box("Wall", {1.5f, 1, 0}, {1, 4, 4});
         },
         {2, -1, 0},
         CollisionFlags::Sides | CollisionFlags::Below,
         {0.5f, 0, 0}},
        {"another controller",
         [](CharacterController&) {
             Character("Other", {1.5f, 0, 0});
         },
         {2, 0, 0},
         CollisionFlags::Sides,
         {0.5f, 0, 0}},
        {"a thin wall at speed does not let it through",
         [](CharacterController&) {
             Box("Thin", {3, 1, 0}, {0.02f, 4, 4});
         },
         {10, 0, 0},
         CollisionFlags::Sides,
         {2.49f, 0, 0}},
        {"a trigger blocks nothing",
         [](CharacterController&) {
             Box("Zone", {1.5f, 1, 0}, {1, 4, 4})->m_isTrigger = true;
         },
         {2, 0, 0},
         CollisionFlags::None,
         {2, 0, 0}},
        {"layers that do not meet",
         [](CharacterController&) {
             Box("Glass", {1.5f, 1, 0}, {1, 4, 4}, 7);
             Physics::IgnoreLayerCollision(0, 7);
         },
         {2, 0, 0},
         CollisionFlags::None,
         {2, 0, 0}},
        {"its own child's collider",
         [](CharacterController& cc) {
             BoxCollider* shield = Box("Shield", {1, 1, 0}, {1, 2, 2});
             shield->GetTransform().SetParent(&cc.GetTransform());
         },
         {2, 0, 0},
         CollisionFlags::None,
         {2, 0, 0}},
        {"disabled: does not move",
         [](CharacterController& cc) { cc.Enabled(false); },
         {2, 0, 0},
         CollisionFlags::None,
         {0, 0, 0}},
        {"NaN displacement", [](CharacterController&) {}, {NAN, 0, 0}, CollisionFlags::None, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Physics::Reset();
        CharacterController* cc = Character("Hero", {0, 0, 0});
        c.setUp(*cc);
        EXPECT_EQ(cc->Move(c.move), c.flags);
        EXPECT_EQ(cc->LastFlags(), c.flags);
        ExpectNear(cc->GetTransform().Position(), c.end);
        std::vector<Ref<SceneObject>> all;
        for (SceneObject* o : SceneObject::AllLiveObjects()) all.emplace_back(o);
        for (const Ref<SceneObject>& o : all)
            if (o && !o->Parent()) DestroyImmediate(o.Get());
    }
}

TEST_F(CharacterControllerTest, ItsCapsuleTakesPartInQueriesAndTriggersOnItsLayer) {
    CharacterController* cc = Character("Hero", {0, 0, 5}, 9);
    cc->GetTransform().EulerAngles({90, 0, 0});  // the capsule stays upright
    cc->m_center = {0, 0, 0};
    SceneObject* zone = SceneObject::Create("Zone");
    zone->GetTransform().Position({3, 0, 5});
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->m_isTrigger = true;
    trigger->m_radius = 1;
    zone->AddComponent<TriggerLog>();
    cc->GetObject().AddComponent<TriggerLog>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 5}, Vector3::Down(), hit, 10, 1 << 9));
    EXPECT_EQ(hit.collider, cc);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.1f, ~(1 << 9)));

    cc->Move({2, 0, 0});
    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Hero.Enter(Zone)", "Zone.Enter(Hero)"}));
    g_log.clear();
    // Disabled: out of queries, its pair dropped without Exit.
    cc->Enabled(false);
    world.Step(0.02f);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(Physics::CheckSphere({2, 0, 5}, 0.1f, 1 << 9));
    cc->Enabled(true);
    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Hero.Enter(Zone)", "Zone.Enter(Hero)"}));
}
