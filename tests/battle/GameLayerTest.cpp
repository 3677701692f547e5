// The game's collision matrix.
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameLayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// Keeps the names of the objects that entered its trigger, so a test can compare the exact list of
// contacts.
class EnterLog : public engine::Component {
    ENGINE_COMPONENT(EnterLog)
public:
    void OnTriggerEnter(engine::Collider& other) override { m_entered.push_back(other.GetObject().Name()); }
    std::vector<std::string> m_entered;
};

engine::SceneObject* Sphere(const std::string& objectName, int layer) {
    engine::SceneObject* o = engine::SceneObject::Create(objectName);
    o->Layer(layer);
    // As triggers the spheres report an overlap without pushing each other apart. None is given a
    // position, so all three overlap and only the layers decide who meets.
    o->AddComponent<engine::SphereCollider>()->m_isTrigger = true;
    return o;
}

}  // namespace

TEST(GameLayer, ASidesHitVolumesAndBulletsPassThroughThatSide) {
    engine::testing::World world;
    GameLayer::ApplyCollisionMatrix();
    engine::SceneObject* blow = Sphere("Blow", GameLayer::AttackColliderPlayer);
    Sphere("Hero", GameLayer::Player);
    Sphere("Zombie", GameLayer::Enemy);
    // Added before the first step, so the log is already listening when the overlaps are found.
    auto* log = blow->AddComponent<EnterLog>();
    world.Step(0.05f, 1);
    // Comparing the whole list also proves that the hero, at the same spot, was not entered.
    EXPECT_EQ(log->m_entered, std::vector<std::string>{"Zombie"});

    struct Case {
        int a, b;
        bool meet;
    };
    // Plain numbers pin the layer indices themselves, so renumbering a constant shows up here.
    // Layer 21, for example, ignores 9 but meets 11.
    const Case cases[] = {{21, 9, false}, {22, 10, false}, {15, 11, false}, {23, 11, false},
                          {23, 9, true},  {15, 10, true},  {21, 11, true},  {9, 11, true}};
    // The engine stores which pairs are ignored, so the answer is negated to read as "meet".
    for (const Case& c : cases)
        EXPECT_EQ(!engine::Physics::GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << "/" << c.b;
}

TEST(GameLayer, TracersMeetOnlyWallsAndBlackHoles) {
    engine::testing::World world;
    GameLayer::ApplyCollisionMatrix();
    // All 32 layers are walked, so a pair that is enabled by accident fails as surely as one that
    // is missing.
    for (int b = 0; b < 32; ++b) {
        const bool meets = b == GameLayer::Door || b == GameLayer::Stage ||
                           b == GameLayer::StageEatPlayerBullet || b == GameLayer::Blackhole;
        EXPECT_EQ(!engine::Physics::GetIgnoreLayerCollision(GameLayer::BulletTrajectory, b), meets) << b;
    }
}

TEST(GameLayer, DroppedPickupsMeetNoWalkerButStillTheGround) {
    engine::testing::World world;
    GameLayer::ApplyCollisionMatrix();
    for (int walker : {GameLayer::Player, GameLayer::Ally, GameLayer::Enemy})
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(GameLayer::DropItem, walker)) << walker;
    // Without these contacts a dropped item would fall through the floor. Layer 0 is checked as
    // well as the named ones.
    for (int floor : {GameLayer::Ground, GameLayer::Stage, 0})
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(GameLayer::DropItem, floor)) << floor;
}

TEST(GameLayer, TheSquadLeaderMeetsOnlyWallsAndDoors) {
    engine::testing::World world;
    GameLayer::ApplyCollisionMatrix();
    for (int b = 0; b < 32; ++b) {
        // Compared with the tracers' row, layer 0 is added and Blackhole is left out. Ground is
        // absent too, so the leader does not collide with it.
        const bool meets =
            b == 0 || b == GameLayer::Door || b == GameLayer::Stage || b == GameLayer::StageEatPlayerBullet;
        EXPECT_EQ(!engine::Physics::GetIgnoreLayerCollision(GameLayer::SquadController, b), meets) << b;
    }
}
