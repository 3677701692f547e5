#pragma once
// Level triggers and sliding doors. A trigger volume counts the battle objects of its target layer
// inside it and, while armed, opens doors, switches event spawn points, arms or disarms other objects,
// switches electric doors and opens or closes the rooms it implicates. Deaths reach it only through
// "TargetDead": the engine drops a pair without an exit when an object is disabled or destroyed.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class QelActiveObject;

class TriggerEvent : public engine::Component {
    ENGINE_COMPONENT(TriggerEvent)
public:
    enum class TriggerTarget { Player = 9, Ally = 10, Enemy = 11, All = 12 };
    enum class EventType {
        SliderDoor = 0,
        SpawnEnemy = 1,
        Trap = 2,
        EnableObject = 3,
        DisableObject = 4,
        ElectricDoor = 5
    };

    bool enable = true;
    TriggerTarget triggerTarget = TriggerTarget::Player;
    std::vector<engine::Ref<engine::SceneObject>> eventTarget;
    EventType eventType = EventType::SliderDoor;
    int triggerTimes = -1;  // counted entries after which it goes when it next empties; -1 never
    std::vector<engine::Ref<engine::SceneObject>> implicateSceneObjects;  // rooms opened and closed with it
    std::vector<QelActiveObject*> m_objects;
    engine::Ref<engine::SceneObject> m_unlockedDoor;
    engine::Ref<engine::SceneObject> m_lockedDoor;
    int m_triggerTimes = 0;

    bool Enable() const { return enable; }
    void Enable(bool value);
    void TargetDead(engine::Object* wrapObject);
    // Accepted and ignored, so that a trigger may be another trigger's target.
    void ExecuteEvent(const std::string& eventName) { (void)eventName; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeDescriber<TriggerEvent>& d);

private:
    bool IsDoor() const { return eventType == EventType::SliderDoor || eventType == EventType::ElectricDoor; }
    bool Counts(const engine::SceneObject& object) const;
    void SendToTargets(const std::string& eventName);
    // Opens or closes the implicated rooms; with touchNodes also their "SpawnPointInNodeGroup".
    void SetRooms(bool open, bool touchNodes);
};

// A door panel that slides open on "Enter", closes 3 s after "Exit" and is swapped for closedObj once
// closed off by "CloseOff".
class SliderDoor : public engine::Component {
    ENGINE_COMPONENT(SliderDoor)
public:
    enum class Forward { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum class Phase { Closed = 0, Opening = 1, Opened = 2, Closing = 3, ReadyClosing = 4 };

    Forward m_forward = Forward::Right;
    engine::Ref<engine::SceneObject> closedObj;
    bool m_enable = false;
    Phase m_phase = Phase::Closed;
    engine::Vector3 m_direction{1, 0, 0};
    engine::Vector3 m_originalPosition;
    float m_openWidth = 0.0f;
    float m_openWidthMax = 3.0f;
    float m_openedTimer = 0.0f;
    float m_openedTimeLimit = 3.0f;
    bool m_bAutoClose = false;

    void ExecuteEvent(const std::string& eventName);
    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeDescriber<SliderDoor>& d);
};

}  // namespace VornQel
