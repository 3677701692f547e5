// Active objects: hp, triggers they are inside, animation wrappers, buildings.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/QelActiveObject.h"
#include "battle/QelBuilding.h"
#include "battle/QelObjectStub.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// A level trigger that counts the deaths it is told of.
class DeathCounter : public engine::Component {
    ENGINE_COMPONENT(DeathCounter)
public:
    // Bumps the count on every call without filtering repeats, so a trigger that is told twice
    // shows up as 2 in the death test.
    void TargetDead(engine::SceneObject* who) {
        ++m_count;
        // Maps the scene object in the message back to the wrapper that owns it, which lets the
        // test compare m_last with the address of its own unit.
        m_last = QelObjectStub::GetObject<QelActiveObject>(who);
    }
    // Binds the message name to the method. The string has to match the name the sender uses, or
    // the counters stay at 0.
    static void Describe(engine::TypeDescriber<DeathCounter>& d) {
        d.Message("TargetDead", &DeathCounter::TargetDead);
    }

    int m_count = 0;
    QelActiveObject* m_last = nullptr;
};

}  // namespace

TEST(QelActiveObject, HpIsClampedAndRemembersTheOldValue) {
    QelActiveObject unit;
    unit.hpMax = 200;
    // 50 of 200 gives 0.25.
    unit.Hp(50);
    EXPECT_FLOAT_EQ(unit.HpPercent(), 0.25f);
    // A value below zero is stored as 0, while hpLast keeps the 50 held before this write.
    unit.Hp(-5);
    EXPECT_EQ(unit.Hp(), 0);
    EXPECT_EQ(unit.hpLast, 50);
    EXPECT_FALSE(unit.Alive());
    // The upper bound is hpMax, so 900 becomes 200. Setting hp also works on a unit that was at 0.
    unit.Hp(900);
    EXPECT_EQ(unit.Hp(), 200);
    EXPECT_FLOAT_EQ(unit.HpPercent(), 1.0f);
    // With no maximum the percentage has to come out as 0, not as the result of a division by
    // zero.
    unit.hpMax = 0;
    EXPECT_FLOAT_EQ(unit.HpPercent(), 0.0f);
}

TEST(QelActiveObject, OnlyADeathTellsTheTriggersAndEachOnce) {
    engine::testing::World world;
    QelActiveObject unit;
    unit.Initialize(engine::SceneObject::Create("Zombie"));
    engine::SceneObject* a = engine::SceneObject::Create("TriggerA");
    engine::SceneObject* b = engine::SceneObject::Create("TriggerB");
    auto* countA = a->AddComponent<DeathCounter>();
    auto* countB = b->AddComponent<DeathCounter>();
    unit.AddImplicate(a);
    unit.AddImplicate(b);

    unit.SendMessageToImplicate("Hurt");
    EXPECT_EQ(countA->m_count, 0);
    unit.SendMessageToImplicate("Death");
    // The repeat is deliberate: both counters must still read 1 afterwards.
    unit.SendMessageToImplicate("Death");
    EXPECT_EQ(countA->m_count, 1);
    EXPECT_EQ(countB->m_count, 1);
    EXPECT_EQ(countA->m_last, &unit);
}

TEST(QelActiveObject, StoppingAClipByNameLetsItPlayOut) {
    engine::testing::World world;
    engine::SceneObject* wrap = engine::SceneObject::Create("Enemy");
    // The animation sits on a child of the object given to Initialize, so the wrapper has to find
    // it below its root.
    engine::SceneObject* model = engine::SceneObject::Create("Model", wrap);
    auto* anim = model->AddComponent<engine::Animation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("Run", 1.0f));
    QelActiveObject unit;
    unit.Initialize(wrap);

    unit.AnimationPlay("Run", true, false);
    world.Step(0.25f, 1);
    // Stopping by name switches the wrap mode to Once and does not cut the clip, so it still
    // counts as playing right after the call.
    unit.AnimationStop("Run");
    EXPECT_TRUE(unit.AnimationPlaying("Run"));
    EXPECT_EQ(anim->GetState("Run")->WrapMode(), engine::WrapMode::Once);
    // The clip lasts 1 second and 0.25 has passed; four more quarter steps bring it to 1.25, past
    // its end.
    world.Step(0.25f, 4);
    EXPECT_FALSE(unit.AnimationPlaying("Run"));

    unit.AnimationPlay("Run", false, true);
    EXPECT_EQ(anim->GetState("Run")->WrapMode(), engine::WrapMode::ClampForever);
    EXPECT_FLOAT_EQ(unit.AnimationLength("Run"), 1.0f);
    unit.AnimationPlay("", true, false);  // nothing happens
    EXPECT_TRUE(unit.HasAnimation("Run"));
    EXPECT_FALSE(unit.HasAnimation("Fly"));
}

TEST(QelActiveObject, AReplacedModelAnimationIsTheOneThatPlays) {
    engine::testing::World world;
    engine::SceneObject* wrap = engine::SceneObject::Create("Enemy");
    engine::SceneObject* model = engine::SceneObject::Create("Model", wrap);
    auto* first = model->AddComponent<engine::Animation>();
    first->AddClip(std::make_shared<engine::AnimationClip>("Run", 1.0f));
    QelActiveObject unit;
    unit.Initialize(wrap);
    EXPECT_TRUE(unit.HasAnimation("Run"));

    // The earlier HasAnimation call has already made the unit look up this component. Once it is
    // destroyed the unit must neither use the old pointer nor report its clips.
    engine::DestroyImmediate(first);
    EXPECT_FALSE(unit.HasAnimation("Run"));
    auto* second = model->AddComponent<engine::Animation>();
    second->AddClip(std::make_shared<engine::AnimationClip>("Walk", 1.0f));
    unit.AnimationPlay("Walk", true, false);
    EXPECT_TRUE(second->IsPlaying("Walk"));
    EXPECT_TRUE(unit.AnimationPlaying("Walk"));
}

TEST(QelActiveObject, AnUpdateDropsATiltAndKeepsATurnAboutTheVerticalAsItIs) {
    engine::testing::World world;
    QelActiveObject unit;
    unit.Initialize(engine::SceneObject::Create("Zombie"));
    engine::Transform& t = *unit.GetTransform();
    const struct {
        engine::Vector3 angles;
        bool kept;  // the rotation stays bit for bit
    } cases[] = {
        {{0, 0, 0}, true},      {{0, 37, 0}, true},   {{0, -170, 0}, true}, {{10, 30, 0}, false},
        {{-25, 200, 5}, false}, {{350, 0, 0}, false}, {{0, 45, 8}, false},
    };
    for (const auto& c : cases) {
        // Overwrites the whole rotation, so the cases do not depend on each other although they
        // share one unit.
        t.EulerAngles(c.angles);
        const engine::Quaternion before = t.Rotation();
        // The expected angles are read back from the quaternion, because the same rotation can
        // come back in another range, such as -170 as 190.
        const engine::Vector3 was = before.EulerAngles();
        unit.Update(0.1f);
        const engine::Quaternion after = t.Rotation();
        const engine::Vector3 now = after.EulerAngles();
        if (c.kept) {
            // Compared exactly, since rebuilding an upright rotation from its angles could alter
            // the last bits.
            EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z &&
                        after.w == before.w)
                << c.angles.x << " " << c.angles.y << " " << c.angles.z;
            continue;
        }
        // Brings x near zero from either side: 359.9999 becomes 539.9999, then 179.9999, then
        // -0.0001. An untouched 350 would give -10 and fail.
        EXPECT_NEAR(std::fmod(now.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << c.angles.x;
        EXPECT_NEAR(now.y, was.y, 1e-3f) << c.angles.y;
        // Only x is levelled; a roll such as the 8 in the last case has to survive.
        EXPECT_NEAR(now.z, was.z, 1e-3f) << c.angles.z;
    }
}

TEST(QelActiveObject, ABuildingTakesHitsWithoutDamage) {
    engine::testing::World world;
    engine::SceneObject* tower = engine::SceneObject::Create("Tower");
    engine::SceneObject::Create("Model", tower);
    BuildingX1Tower building;
    building.Initialize(tower);
    building.hpMax = 100;
    building.Hp(100);
    // After Initialize the building stands for the child model, not for the tower object passed
    // in.
    EXPECT_EQ(building.GetSceneObject()->Name(), "Model");
    EXPECT_EQ(building.clique, QelActiveObject::Clique::Computer);

    auto hit = std::make_shared<HitInfo>();
    // Equal ends leave the roll one possible result, 30, so the damage below can be checked
    // exactly.
    hit->damage = MakeSection(30.0f, 30.0f);
    HitResultInfo result = building.OnHit(hit);
    // The hit still registers; only its damage is dropped.
    EXPECT_TRUE(result.isHit);
    EXPECT_FLOAT_EQ(result.damage, 0.0f);
    EXPECT_EQ(building.Hp(), 100);

    // Unmarked, the plain pipeline deals the rolled damage and the share of the current hp.
    building.isBuilding = false;
    hit->percentDamage = 0.1f;
    // 30 rolled plus 0.1 of the current 100 hp makes 40, which leaves 60.
    result = building.OnHit(hit);
    EXPECT_FLOAT_EQ(result.damage, 40.0f);
    EXPECT_EQ(building.Hp(), 60);
}
