// Level triggers and sliding doors: counted entries, exits, deaths inside, arming and closing off.
#include <gtest/gtest.h>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameLayer.h"
#include "battle/SquadController.h"
#include "battle/TriggerEvent.h"
#include "engine/assets/AssetDocument.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/CharacterController.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Phase = SliderDoor::Phase;

namespace {

// Builds triggers and doors in code and calls their enter and exit handlers directly, so no unit
// has to walk through a physics volume.
class Triggers : public qeltest::BattleFixture {
protected:
    void SetUp() override { StartBattle(); }

    TriggerEvent* Trigger(TriggerEvent::EventType type, std::vector<engine::SceneObject*> targets,
                          int times = -1, bool armed = true) {
        // The fields are filled in after AddComponent, so whatever the component does while being
        // added sees its defaults. Tests that need its start-up to see these values step the world
        // once afterwards.
        engine::SceneObject* o = engine::SceneObject::Create("Trigger");
        auto* t = o->AddComponent<TriggerEvent>();
        t->eventType = type;
        t->triggerTimes = times;
        t->enable = armed;
        for (engine::SceneObject* target : targets) t->eventTarget.emplace_back(target);
        return t;
    }
    SliderDoor* Door(engine::SceneObject* closed = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create("Door");
        auto* door = o->AddComponent<SliderDoor>();
        // May be null: a door needs this object only when it is to be closed off.
        door->closedObj = closed;
        return door;
    }
    engine::Collider& Body(Character& unit) {
        // Dereferenced without a check, so the unit must have a character controller, which here
        // plays the collider that touches the trigger.
        return *unit.GetSceneObject()->GetComponent<engine::CharacterController>();
    }
    // An Enemy by class, but on the player's side and on layer 9; these two make it a hero for the
    // trigger.
    Enemy* Hero() {
        Enemy* hero = MakeUnit(Clique::Player);
        hero->GetSceneObject()->Layer(9);
        return hero;
    }
    // Adding 0.5 rounds to the nearest step before the cast cuts off the fraction: 0.4 s gives 4.5
    // and thus 4 steps of 0.1 s, even if the product falls slightly below 4.
    void Seconds(float s) { world.Step(0.1f, static_cast<int>(s * 10.0f + 0.5f)); }
};

}  // namespace

TEST_F(Triggers, ADoorTriggerOfOneEntryOpensOnceAndGoesWhenTheLastLeaves) {
    SliderDoor* door = Door();
    // Held by a Ref because the trigger ends itself during this test, and the Ref then tests as
    // false.
    engine::Ref<TriggerEvent> trigger = Trigger(TriggerEvent::EventType::SliderDoor, {&door->GetObject()}, 1);
    world.Step(0.1f, 1);
    SquadController leader;
    leader.Initialize(*engine::AssetDocument::LoadTemplate("Game/SquadController"), "SquadController", {},
                      engine::Quaternion::Identity(), GameLayer::Player);
    battle->m_squadController = &leader;
    Enemy* a = Hero();
    Enemy* b = Hero();
    // Hero() leaves the object type alone; this test needs both marked as player objects.
    a->objectType = b->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
    trigger->OnTriggerEnter(Body(*a));
    // The first hero uses up the only entry event, so this one does not open the door again. It is
    // still counted as inside, which is what keeps the door open when the first one leaves.
    trigger->OnTriggerEnter(Body(*b));
    EXPECT_EQ(door->m_phase, Phase::Opening);
    EXPECT_FLOAT_EQ(leader.SquadRadius(), 1.0f);  // the squad narrows for the doorway
    Seconds(0.4f);
    EXPECT_EQ(door->m_phase, Phase::Opened);
    trigger->OnTriggerExit(Body(*a));  // one still inside: no "Exit"
    EXPECT_EQ(door->m_phase, Phase::Opened);
    EXPECT_FLOAT_EQ(leader.SquadRadius(), 1.8f);  // but the formation widens again at once
    // Cleared before the leader ends, as the battle holds a plain pointer to this local object and
    // the exit below would otherwise reach for it to widen the formation.
    battle->m_squadController = nullptr;
    leader.Destroy(true);
    trigger->OnTriggerExit(Body(*b));
    EXPECT_EQ(door->m_phase, Phase::ReadyClosing);
    // The used-up trigger is gone only after a step, not yet when the exit handler returns.
    world.Step(0.1f, 1);
    EXPECT_FALSE(trigger);  // its entries are used up
    // Together with the step above this makes 3.1 s, just past the wait of 3 s before an open door
    // starts to close.
    Seconds(3.0f);
    EXPECT_EQ(door->m_phase, Phase::Closing);
    Seconds(0.5f);
    EXPECT_EQ(door->m_phase, Phase::Closed);
    // The door has slid back to where it was created, at the origin.
    EXPECT_FLOAT_EQ(door->GetTransform().Position().x, 0.0f);
}

TEST_F(Triggers, AnExitWhileOpeningFinishesThenWaitsAndCloses) {
    SliderDoor* door = Door();
    door->ExecuteEvent("Enter");
    world.Step(0.1f, 1);
    // Leaving does not turn the door around halfway: the exit is remembered and the leaf still
    // runs to its full width.
    door->ExecuteEvent("Exit");
    Seconds(0.3f);
    // After 0.4 s in all the door skips Opened and goes straight on to waiting, because the exit
    // has already come.
    EXPECT_EQ(door->m_phase, Phase::ReadyClosing);
    // Compared with at least 3, since the door moves in steps and may pass the mark by part of
    // one.
    EXPECT_GE(door->m_openWidth, 3.0f);
    Seconds(3.1f);
    EXPECT_EQ(door->m_phase, Phase::Closing);
}

TEST_F(Triggers, AClosedOffDoorIsSwappedAndEnterBringsItBack) {
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetActive(false);
    SliderDoor* door = Door(wall);
    door->ExecuteEvent("CloseOff");
    // The swap is looked at after a step, whereas Enter below brings the door back within the call
    // itself.
    world.Step(0.1f, 1);
    EXPECT_TRUE(wall->ActiveSelf());
    EXPECT_FALSE(door->GetObject().ActiveSelf());
    // The door is inactive now and gets no updates, so the event has to reach it by a direct call.
    door->ExecuteEvent("Enter");
    EXPECT_TRUE(door->GetObject().ActiveSelf());
    EXPECT_FALSE(wall->ActiveSelf());
    // Even a door that is still active hides what closed it off.
    wall->SetActive(true);
    door->ExecuteEvent("Enter");
    EXPECT_FALSE(wall->ActiveSelf());
}

TEST_F(Triggers, AHeroDyingInsideASpawnTriggerSendsExitOnce) {
    engine::SceneObject* o = engine::SceneObject::Create("Event");
    auto* point = o->AddComponent<EnemySpawnPointEvent>();
    TriggerEvent* trigger = Trigger(TriggerEvent::EventType::SpawnEnemy, {o});
    Enemy* hero = Hero();
    trigger->OnTriggerEnter(Body(*hero));
    EXPECT_TRUE(point->m_enable);
    // Entering has tied the hero to the trigger, which hears of the death through this message and
    // treats it as leaving. The hero was the only one inside, so the exit event goes out and
    // disables the point.
    hero->SendMessageToImplicate("Death");
    EXPECT_FALSE(point->m_enable);
    EXPECT_TRUE(trigger->m_objects.empty());
    // Switched on again by hand, so that a second exit event would show by switching it off.
    point->m_enable = true;
    hero->SendMessageToImplicate("Death");  // the list was cleared: nothing more
    EXPECT_TRUE(point->m_enable);
}

TEST_F(Triggers, OnlyActiveTargetsThatStillExistHearItsEvents) {
    auto eventPoint = [](bool active) {
        engine::SceneObject* o = engine::SceneObject::Create("Event");
        o->SetActive(active);
        return o->AddComponent<EnemySpawnPointEvent>();
    };
    EnemySpawnPointEvent* awake = eventPoint(true);
    EnemySpawnPointEvent* asleep = eventPoint(false);
    engine::SceneObject* gone = engine::SceneObject::Create("Gone");
    // The object that will be gone stands first and the active one last, so the event must get
    // past both of the others to arrive.
    TriggerEvent* trigger =
        Trigger(TriggerEvent::EventType::SpawnEnemy, {gone, &asleep->GetObject(), &awake->GetObject()});
    // Ended only after it was listed, which leaves an empty reference in the trigger's target
    // list.
    engine::DestroyImmediate(gone);
    Enemy* hero = Hero();
    trigger->OnTriggerEnter(Body(*hero));
    EXPECT_TRUE(awake->m_enable);
    EXPECT_FALSE(asleep->m_enable);
    // An event does not wake an inactive target either.
    EXPECT_FALSE(asleep->GetObject().ActiveSelf());
}

TEST_F(Triggers, ArmingAndDisarmingAnElectricDoorSwitchesItsBarrierAndTheDoorway) {
    engine::SceneObject* barrier = engine::SceneObject::Create("Barrier");
    TriggerEvent* trigger = Trigger(TriggerEvent::EventType::ElectricDoor, {barrier}, -1, false);
    // One step lets the trigger start, and a disarmed one puts its barrier up then.
    world.Step(0.1f, 1);
    EXPECT_TRUE(barrier->ActiveSelf());
    Enemy* hero = Hero();
    auto* agent = hero->GetSceneObject()->GetComponent<engine::NavAgent>();
    trigger->OnTriggerEnter(Body(*hero));
    // The mask holds one bit per kind of area, so the result is either 0 or 8. Entering while
    // disarmed clears the bit for this hero only.
    EXPECT_EQ(agent->areaMask & 8, 0);  // the doorway is barred
    trigger->Enable(true);
    EXPECT_FALSE(barrier->ActiveSelf());
    // Arming reaches heroes already inside: the bit is back without a new entry.
    EXPECT_EQ(agent->areaMask & 8, 8);
    trigger->Enable(false);
    EXPECT_TRUE(barrier->ActiveSelf());
}

namespace {

// The level objects as a level scene writes them: points, doors, a room and the triggers between them.
class LevelObjectsDocument : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        // References with @ name a path from the top of the scene. Main points to DoorTrigger,
        // which comes later in the text, so they can be resolved only once all objects exist. A
        // fatal failure here keeps the test body from running.
        ASSERT_TRUE(world.LoadSceneDocument("LevelObjects", R"(<Scene>
  <Object name="EnemySpawnPoint">
    <Object name="SpawnPointChain">
      <Object name="Main" position="0 0 20">
        <EnemySpawnPointMain triggerDistance="6" frequency="0.25" spawnOneTime="2" storyPoint="1"
                             openDoor="@Triggers/DoorTrigger"/>
      </Object>
    </Object>
    <Object name="Event" position="4 0 4">
      <EnemySpawnPointEvent type="Butcher" eliteType="Rank2" isBoss="true" stay="true" count="3"
                            frequency="0.5" spawnOneTime="0"/>
    </Object>
  </Object>
  <Object name="Doors">
    <Object name="Door" position="0 0 10"><SliderDoor m_forward="Up" closedObj="@Doors/Wall"/></Object>
    <Object name="Wall" active="false"/>
    <Object name="Barrier"/>
  </Object>
  <Object name="Rooms"><Object name="Room"><Object name="SpawnPointInNodeGroup"/></Object></Object>
  <Object name="Triggers">
    <Object name="SpawnTrigger">
      <TriggerEvent triggerTarget="All" eventType="SpawnEnemy" eventTarget="@EnemySpawnPoint/Event @Doors/Door"
                    triggerTimes="2"/>
    </Object>
    <Object name="Electric">
      <TriggerEvent enable="false" triggerTarget="Player" eventType="ElectricDoor" eventTarget="@Doors/Barrier"
                    implicateSceneObjects="@Rooms/Room"/>
    </Object>
    <Object name="DoorTrigger">
      <TriggerEvent enable="false" eventType="SliderDoor" eventTarget="@Doors/Door"/>
      <Object name="UnlockedDoor"/>
      <Object name="LockedDoor" active="false"/>
    </Object>
  </Object>
</Scene>)"));
        StartBattle();
        // The components run their start code in this step, and the tests look at the state it
        // leaves.
        world.Step(0.1f, 1);
    }
    template <class C>
    static C* On(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find(path);
        // Null if either the object or the component is missing, so a wrong path shows up in the
        // caller's check and not as a crash.
        return o ? o->GetComponent<C>() : nullptr;
    }
};

}  // namespace

TEST_F(LevelObjectsDocument, PointsDoorsAndTriggersReadTheirFieldsAndStartInTheirLooks) {
    auto* main = On<EnemySpawnPointMain>("EnemySpawnPoint/SpawnPointChain/Main");
    auto* event = On<EnemySpawnPointEvent>("EnemySpawnPoint/Event");
    auto* door = On<SliderDoor>("Doors/Door");
    auto* spawn = On<TriggerEvent>("Triggers/SpawnTrigger");
    auto* electric = On<TriggerEvent>("Triggers/Electric");
    auto* doorTrigger = On<TriggerEvent>("Triggers/DoorTrigger");
    // Fatal on purpose, as every line below dereferences these pointers.
    ASSERT_TRUE(main && event && door && spawn && electric && doorTrigger);

    EXPECT_FLOAT_EQ(main->triggerDistance, 6.0f);
    EXPECT_FLOAT_EQ(main->frequency, 0.25f);
    EXPECT_EQ(main->spawnOneTime, 2);
    EXPECT_EQ(main->storyPoint, 1);
    EXPECT_EQ(main->openDoor.Get(), &doorTrigger->GetObject());

    EXPECT_EQ(event->type, Enemy::EnemyType::Butcher);
    EXPECT_EQ(event->eliteType, Enemy::EnemyEliteType::Rank2);
    EXPECT_TRUE(event->isBoss);
    EXPECT_TRUE(event->stay);
    EXPECT_EQ(event->count, 3);
    EXPECT_FLOAT_EQ(event->frequency, 0.5f);
    EXPECT_EQ(event->spawnOneTime, 1);  // raised when it woke

    // The word "Up" in the document stands for the +z direction.
    EXPECT_FLOAT_EQ(door->m_direction.z, 1.0f);
    EXPECT_EQ(door->closedObj->Name(), "Wall");

    EXPECT_EQ(spawn->triggerTarget, TriggerEvent::TriggerTarget::All);
    EXPECT_EQ(spawn->eventType, TriggerEvent::EventType::SpawnEnemy);
    EXPECT_EQ(spawn->triggerTimes, 2);
    // Several targets are separated by a space. The size is checked fatally because the next line
    // indexes the list.
    ASSERT_EQ(spawn->eventTarget.size(), 2u);
    EXPECT_EQ(spawn->eventTarget[1].Get(), &door->GetObject());

    // Disarmed at start: the barrier stands, the room's markers are off, the doorway shows barred.
    EXPECT_TRUE(engine::SceneObject::Find("Doors/Barrier")->ActiveSelf());
    EXPECT_FALSE(engine::SceneObject::Find("Rooms/Room")
                     ->GetTransform()
                     .Find("SpawnPointInNodeGroup")
                     ->GetObject()
                     .ActiveSelf());
    // The document has the two looks the other way round, LockedDoor inactive and UnlockedDoor
    // active, so the disarmed start must have swapped them.
    EXPECT_TRUE(doorTrigger->m_lockedDoor->ActiveSelf());
    EXPECT_FALSE(doorTrigger->m_unlockedDoor->ActiveSelf());
    doorTrigger->Enable(true);
    EXPECT_FALSE(doorTrigger->m_lockedDoor->ActiveSelf());
    // Arming alone opens the door; nobody has to enter first.
    EXPECT_EQ(door->m_phase, Phase::Opening);
}
