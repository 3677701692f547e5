// Battle objects: creation from templates, wrapping, ids, facing, the stub and the timed removal.
#include <gtest/gtest.h>

#include "battle/QelActiveObject.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObject.h"
#include "battle/QelObjectDestroy.h"
#include "battle/QelObjectStub.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// A template with a "Model" child, as the model documents have.
engine::SceneObject* MakeTemplate(const std::string& templateName) {
    engine::SceneObject* t = engine::SceneObject::Create(templateName);
    engine::SceneObject::Create("Model", t);
    // The template itself stays inactive; it is there to be copied by Initialize.
    t->SetActive(false);
    return t;
}

}  // namespace

TEST(QelObject, CreatedObjectsAreNamedByIdAndAWrappedObjectGetsAnIdOfItsOwn) {
    engine::testing::World world;
    engine::SceneObject* templ = MakeTemplate("HeroTemplate");

    QelObject first, second, wrapped, after;
    first.Initialize(*templ, "Mike", {1, 0, 2}, engine::Quaternion::Euler({0, 90, 0}), 9);
    second.Initialize(*templ, "Mike", {}, engine::Quaternion::Identity(), 9);
    engine::SceneObject* prop = engine::SceneObject::Create("Crate");
    wrapped.Initialize(prop);
    after.Initialize(*templ, "Lili", {}, engine::Quaternion::Identity(), 10);

    // Ids are checked relative to one another, because the counter belongs to the class and may
    // already have been advanced by earlier tests.
    EXPECT_EQ(second.id, first.id + 1);
    EXPECT_EQ(first.GetSceneObject()->Name(), "Mike" + std::to_string(first.id));
    EXPECT_EQ(wrapped.id, second.id + 1);
    EXPECT_EQ(after.id, wrapped.id + 1);  // no two objects share an id
    // The counter holds the next id to give out, not the last one given.
    EXPECT_EQ(QelObject::IdCounter(), after.id + 1);

    EXPECT_EQ(first.ModelObject()->Name(), "Model");
    EXPECT_EQ(first.Layer(), 9);
    // Only the root of the created object gets the layer passed to Initialize.
    EXPECT_EQ(first.ModelObject()->Layer(), 0);  // children keep theirs
    EXPECT_NEAR(first.GetTransform()->EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(QelObjectStub::GetObject<QelObject>(first.GetSceneObject()), &first);

    // Wrapping keeps name and layer and falls back to the object itself as model.
    EXPECT_EQ(prop->Name(), "Crate");
    // The crate has no child named "Model", which is what leads to the fallback.
    EXPECT_EQ(wrapped.ModelObject(), prop);
}

TEST(QelObject, LookAtTurnsOnlyWhenTheHeightsDifferByLessThanAFifth) {
    engine::testing::World world;
    engine::Log::StartCapture();
    QelObject looker;
    looker.Initialize(engine::SceneObject::Create("Looker"));
    engine::SceneObject* target = engine::SceneObject::Create("Target");

    target->GetTransform().Position({1.0f, 0.19f, 0.0f});
    looker.LookAt(target->GetTransform());
    // The direction is not flattened: for the offset (1, 0.19, 0) the length is about 1.018, so
    // the normalised x is 1 / 1.018, about 0.98.
    EXPECT_NEAR(looker.GetTransform()->Forward().x, 0.98f, 0.01f);

    // Turned back first, so that a forward z of 1 afterwards proves that the second call did not
    // turn it.
    looker.GetTransform()->Rotation(engine::Quaternion::Identity());
    target->GetTransform().Position({1.0f, 0.2f, 0.0f});
    looker.LookAt(target->GetTransform());
    EXPECT_NEAR(looker.GetTransform()->Forward().z, 1.0f, 1e-4f);
    // The logged difference is the looker's height minus the target's, 0 - 0.2. A difference of
    // exactly 0.2 is already too much.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "----------LookAt!!----disY: -0.2"));
    engine::Log::StopCapture();
}

TEST(QelObject, TheStubAnswersNoneForAnotherClassAndAHalfStaticObjectIsAlwaysOthers) {
    engine::testing::World world;
    engine::Log::StartCapture();
    QelHalfStaticObject effect;
    // Initialised through the base class, as code that knows only QelObject would do it; the
    // object type must still come out as OTHERS.
    QelObject& asBase = effect;
    asBase.Initialize(engine::SceneObject::Create("Glitter"));
    EXPECT_EQ(effect.objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS);

    // The stub does hold an object here, but of another class. The answer is null plus an error
    // that names the scene object, so callers have to check the result.
    EXPECT_EQ(QelObjectStub::GetObject<QelActiveObject>(effect.GetSceneObject()), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Glitter"));
    // A scene object that was never initialised as a battle object gives null as well.
    EXPECT_EQ(QelObjectStub::GetObject<QelObject>(engine::SceneObject::Create("Bare")), nullptr);
    engine::Log::StopCapture();
}

TEST(QelObject, DestroyParksOrEndsAndASecondEndDoesNothing) {
    engine::testing::World world;
    QelActiveObject unit;
    unit.Initialize(*MakeTemplate("Zombie"), "Zombie", {}, engine::Quaternion::Identity(), 11);
    unit.AddAIState("Idle", std::make_shared<AIState>(&unit, "Idle", AIState::Controller::System));
    // A reference of its own is needed to watch the scene object, because the unit gives up its
    // pointer when it is ended.
    engine::Ref<engine::SceneObject> wrap = unit.GetSceneObject();

    unit.Destroy(false);
    EXPECT_FALSE(wrap->ActiveSelf());
    // Parking keeps the unit's data, so it can be used again; only the real end below drops
    // hitInfo and the AI states.
    EXPECT_NE(unit.hitInfo, nullptr);

    unit.Destroy(true);
    // Both calls fall before the step, so the second one meets a unit whose end has been asked for
    // in the same frame.
    unit.Destroy(true);
    world.Step();
    EXPECT_FALSE(wrap);
    EXPECT_EQ(unit.GetSceneObject(), nullptr);
    EXPECT_EQ(unit.hitInfo, nullptr);
    EXPECT_EQ(unit.GetAIState("Idle"), nullptr);
    unit.Destroy(false);  // nothing left to park
}

TEST(QelObject, TimedRemovalParksTheObjectAgainAfterEachActivation) {
    engine::testing::World world;
    QelObject coin;
    coin.Initialize(engine::SceneObject::Create("Coin"));
    auto* timer = coin.GetSceneObject()->AddComponent<QelObjectDestroy>();
    // With false the timer parks the object when the time is up instead of ending it, so the
    // component survives and can run again.
    timer->m_destroy = false;

    timer->TimeDestroy();
    // 9 steps make 0.9 s, just short of the delay; the next 2 bring it to 1.1 s.
    world.Step(0.1f, 9);
    EXPECT_TRUE(coin.GetSceneObject()->ActiveSelf());
    world.Step(0.1f, 2);
    EXPECT_FALSE(coin.GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(timer->m_active);

    // Taken out of its pool again: parked 1 s after its first frame.
    coin.GetSceneObject()->SetActive(true);
    // TimeDestroy is not called again: activation alone restarts the timer. Counting begins with
    // the first frame, so the object is still active after 10 steps, one more than above, and
    // parked by the twelfth.
    world.Step(0.1f, 10);
    EXPECT_TRUE(coin.GetSceneObject()->ActiveSelf());
    world.Step(0.1f, 2);
    EXPECT_FALSE(coin.GetSceneObject()->ActiveSelf());
}
