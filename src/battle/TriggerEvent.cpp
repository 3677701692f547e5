/*
 * Tracks which battle objects stand in a trigger volume and passes the changes on to other scene
 * objects by message. TriggerEvent keeps the occupants in m_objects; entries, exits, deaths and
 * arming lead to "Enter", "Exit" or "CloseOff", sent to the event targets. SliderDoor receives
 * these as phase changes, which its Update plays out as motion. Door triggers also edit the
 * navigation mask of agents in the volume and report their rooms as open or closed to the battle.
 */
#include "battle/TriggerEvent.h"

#include <algorithm>

#include "battle/GameBattle.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "battle/SquadController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"

namespace VornQel {
namespace {

constexpr int kDoorwayArea = 8;  // navigation area 3 as a mask bit

void SetSquadRadius(float radius) {
    if (GameBattle* battle = GameBattle::Instance())
        if (SquadController* leader = battle->GetSquadController()) leader->SquadRadius(radius);
}

// Only adds the bit, so the agent's other areas stay as they are.
void GiveDoorway(engine::SceneObject& object) {
    if (auto* agent = object.GetComponent<engine::NavAgent>()) agent->areaMask |= kDoorwayArea;
}

}  // namespace

void TriggerEvent::Describe(engine::TypeDescriber<TriggerEvent>& d) {
    d.Param("enable", &TriggerEvent::enable);
    d.Param("triggerTarget", &TriggerEvent::triggerTarget,
            {{"Player", TriggerTarget::Player},
             {"Ally", TriggerTarget::Ally},
             {"Enemy", TriggerTarget::Enemy},
             {"All", TriggerTarget::All}});
    d.Param("eventTarget", &TriggerEvent::eventTarget);
    d.Param("eventType", &TriggerEvent::eventType,
            {{"SliderDoor", EventType::SliderDoor},
             {"SpawnEnemy", EventType::SpawnEnemy},
             {"Trap", EventType::Trap},
             {"EnableObject", EventType::EnableObject},
             {"DisableObject", EventType::DisableObject},
             {"ElectricDoor", EventType::ElectricDoor}});
    d.Param("triggerTimes", &TriggerEvent::triggerTimes);
    d.Param("implicateSceneObjects", &TriggerEvent::implicateSceneObjects);
    // SendToTargets addresses its receivers by this string, so the two names must stay the same.
    d.Message("ExecuteEvent", &TriggerEvent::ExecuteEvent);
    d.Message("TargetDead", &TriggerEvent::TargetDead);
}

void TriggerEvent::SendToTargets(const std::string& eventName) {
    for (const auto& target : eventTarget)
        if (engine::SceneObject* t = target.Get()) t->SendMessage("ExecuteEvent", eventName);
}

// Start passes touchNodes to set the spawn groups along with the rooms; Enable does not, so a
// later switch only informs the battle. Empty references are skipped.
void TriggerEvent::SetRooms(bool open, bool touchNodes) {
    GameBattle* battle = GameBattle::Instance();
    for (auto it = implicateSceneObjects.rbegin(); it != implicateSceneObjects.rend(); ++it) {
        engine::SceneObject* room = it->Get();
        if (!room) continue;
        if (touchNodes)
            if (engine::SceneObject* nodes = room->FindChild("SpawnPointInNodeGroup")) nodes->SetActive(open);
        if (battle) battle->SetNodeGroupEnable(room->InstanceId(), open);
    }
}

void TriggerEvent::Start() {
    if (eventType == EventType::SliderDoor) {
        if (engine::SceneObject* door = GetObject().FindChild("UnlockedDoor")) m_unlockedDoor = door;
        if (engine::SceneObject* door = GetObject().FindChild("LockedDoor")) m_lockedDoor = door;
        // The two door models are alternatives: an armed trigger shows the unlocked one, a
        // disarmed trigger the locked one.
        if (m_lockedDoor) m_lockedDoor->SetActive(!enable);
        if (m_unlockedDoor) m_unlockedDoor->SetActive(enable);
        SetRooms(enable, true);
    } else if (eventType == EventType::ElectricDoor) {
        // The first event target is the barrier itself, present while the trigger is disarmed.
        // Further targets are not switched.
        if (!eventTarget.empty() && eventTarget[0]) eventTarget[0]->SetActive(!enable);
        SetRooms(enable, true);
    }
}

// The enumerators double as layer numbers: Player is 9, so an object on layer 9 passes and one on
// layer 10 does not.
bool TriggerEvent::Counts(const engine::SceneObject& object) const {
    return triggerTarget == TriggerTarget::All || static_cast<int>(triggerTarget) == object.Layer();
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.GetObject();
    // Runs before the Counts filter, so an agent of a side that the trigger does not count is let
    // through or barred as well.
    if (IsDoor())
        if (auto* agent = object.GetComponent<engine::NavAgent>()) {
            if (enable) {
                agent->areaMask |= kDoorwayArea;
            } else {
                // Writes the whole mask, not just one bit: the agent ends up with all areas except
                // the doorway.
                agent->areaMask = engine::NavMesh::kAllAreas & ~kDoorwayArea;
            }
        }
    if (!Counts(object)) return;
    auto* obj = QelObjectStub::GetObject<QelActiveObject>(&object);
    if (!obj) return;
    obj->AddImplicate(&GetObject());
    m_objects.push_back(obj);
    // Objects are recorded even while disarmed, so that Enable can later open the doorway for
    // those already waiting. Only armed entries are counted and acted on.
    if (!enable) return;
    m_triggerTimes += 1;
    switch (eventType) {
        case EventType::SliderDoor:
            // Pulls the formation in from 1.8 to 1.0, which also shrinks the leader's controller
            // from 2.3 to 1.5; the exit sets 1.8 again.
            if ((obj && obj->IsPlayer())) SetSquadRadius(1.0f);
            SendToTargets("Enter");
            break;
        case EventType::ElectricDoor:
            if ((obj && obj->IsPlayer())) SetSquadRadius(1.0f);
            break;
        case EventType::SpawnEnemy:
        case EventType::Trap:
            SendToTargets("Enter");
            break;
        case EventType::EnableObject:
        case EventType::DisableObject: {
            const bool on = eventType == EventType::EnableObject;
            for (const auto& target : eventTarget) {
                engine::SceneObject* t = target.Get();
                if (!t) continue;
                if (auto* trigger = t->GetComponent<TriggerEvent>()) {
                    // Disarming is skipped for a trigger that is already off, since Enable(false)
                    // would send "CloseOff" to its door again. Arming is repeated regardless.
                    if (on || trigger->Enable()) trigger->Enable(on);
                } else {
                    t->SetActive(on);
                }
            }
            break;
        }
    }
}

void TriggerEvent::OnTriggerExit(engine::Collider& other) {
    engine::SceneObject& object = other.GetObject();
    // Given back even when the door is locked, so the ban set on entry ends when the agent leaves.
    if (IsDoor()) GiveDoorway(object);
    if (!Counts(object)) return;
    auto* obj = QelObjectStub::GetObject<QelActiveObject>(&object);
    if (auto it = std::find(m_objects.begin(), m_objects.end(), obj); obj && it != m_objects.end()) {
        m_objects.erase(it);
        obj->RemoveImplicate(&GetObject());
    }
    if (!enable) return;
    if (IsDoor() && (obj && obj->IsPlayer())) SetSquadRadius(1.8f);
    // "Exit" waits until the last counted object is out. An electric door has no panel to close
    // and stops here, so it does not expire either.
    if (eventType == EventType::ElectricDoor || !m_objects.empty()) return;
    SendToTargets("Exit");
    // Entries are counted, not visits: with triggerTimes = 2, two heroes inside together use it
    // up, and the trigger goes once both have left.
    if (triggerTimes != -1 && m_triggerTimes >= triggerTimes) engine::Destroy(&GetObject());
}

void TriggerEvent::Enable(bool value) {
    enable = value;
    if (eventType == EventType::SliderDoor) {
        if (enable) {
            if (m_lockedDoor) m_lockedDoor->SetActive(false);
            if (m_unlockedDoor) m_unlockedDoor->SetActive(true);
            for (const auto& target : eventTarget)
                if (engine::SceneObject* t = target.Get()) {
                    // A panel that was closed off has deactivated itself, so each target is
                    // switched on before it is sent "Enter".
                    t->SetActive(true);
                    t->SendMessage("ExecuteEvent", std::string("Enter"));
                }
            for (QelActiveObject* obj : m_objects)
                if (engine::SceneObject* wrap = obj ? obj->GetSceneObject() : nullptr) {
                    engine::Log::Info("obj name : " + wrap->Name());
                    // Whoever entered while the door was locked lost the doorway area and would
                    // otherwise get it back only on leaving.
                    GiveDoorway(*wrap);
                }
        } else {
            SendToTargets("CloseOff");
        }
    } else if (eventType == EventType::ElectricDoor) {
        if (!eventTarget.empty() && eventTarget[0]) eventTarget[0]->SetActive(!enable);
        if (enable)
            for (QelActiveObject* obj : m_objects)
                if (engine::SceneObject* wrap = obj ? obj->GetSceneObject() : nullptr) {
                    engine::Log::Info("222 obj name : " + wrap->Name());
                    GiveDoorway(*wrap);
                }
    }
    if (IsDoor()) SetRooms(enable, false);
}

// Stands in for the exit that a dead object does not produce. Without it the entry would stay in
// m_objects and the targets would not be sent "Exit".
void TriggerEvent::TargetDead(engine::Object* wrapObject) {
    auto* wrap = dynamic_cast<engine::SceneObject*>(wrapObject);
    auto* obj = wrap ? QelObjectStub::GetObject<QelActiveObject>(wrap) : nullptr;
    if (auto it = std::find(m_objects.begin(), m_objects.end(), obj); obj && it != m_objects.end())
        m_objects.erase(it);
    if (enable && eventType != EventType::ElectricDoor && m_objects.empty()) SendToTargets("Exit");
}

// ---- Sliding door ----

void SliderDoor::Describe(engine::TypeDescriber<SliderDoor>& d) {
    d.Param(
        "m_forward", &SliderDoor::m_forward,
        {{"Left", Forward::Left}, {"Right", Forward::Right}, {"Up", Forward::Up}, {"Down", Forward::Down}});
    d.Param("closedObj", &SliderDoor::closedObj);
    d.Message("ExecuteEvent", &SliderDoor::ExecuteEvent);
}

// Directions are world axes seen from above, so Up is +z rather than height. The position at this
// moment is taken as the closed one, to which the panel later returns.
void SliderDoor::Awake() {
    switch (m_forward) {
        case Forward::Left:
            m_direction = {-1, 0, 0};
            break;
        case Forward::Right:
            m_direction = {1, 0, 0};
            break;
        case Forward::Up:
            m_direction = {0, 0, 1};
            break;
        case Forward::Down:
            m_direction = {0, 0, -1};
            break;
    }
    m_originalPosition = GetTransform().Position();
}

void SliderDoor::ExecuteEvent(const std::string& eventName) {
    if (eventName == "Enter") {
        m_enable = true;
        // The door comes back in place of what closed it off.
        if (closedObj) closedObj->SetActive(false);
        if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
        // An opened or waiting panel stays where it is and its countdown ends. From Closing it
        // opens on from the width it still has.
        m_phase = m_phase == Phase::ReadyClosing || m_phase == Phase::Opened ? Phase::Opened : Phase::Opening;
        m_bAutoClose = false;
    } else if (eventName == "Exit") {
        if (m_phase == Phase::Closed) return;
        if (m_phase == Phase::Opening) {
            // The opening is finished first; Update then starts the countdown.
            m_bAutoClose = true;
        } else {
            m_openedTimer = 0.0f;
            m_phase = Phase::ReadyClosing;
        }
    } else if (eventName == "CloseOff") {
        m_enable = false;
        // A door that is already closed takes this path too: its width of 0 ends the closing on
        // the next Update, where the swap for closedObj is made.
        m_phase = Phase::Closing;
    }
}

void SliderDoor::Update() {
    const float dt = engine::Clock::DeltaTime();
    // At 10 units per second the 3 units take about 0.3 s. The last step may overshoot: frames of
    // 0.04 s add 0.4 each and stop at 3.2, with width and position still in step.
    const float step = 10.0f * dt;
    engine::Transform& t = GetTransform();
    switch (m_phase) {
        case Phase::Opening:
            m_openWidth += step;
            t.Position(t.Position() + m_direction * step);
            if (m_openWidth >= m_openWidthMax) {
                m_phase = Phase::Opened;
                m_openedTimer = 0.0f;
            }
            break;
        case Phase::Opened:
            if (m_bAutoClose) {
                m_openedTimer = 0.0f;
                m_phase = Phase::ReadyClosing;
            }
            break;
        case Phase::ReadyClosing:
            m_openedTimer += dt;
            if (m_openedTimer >= m_openedTimeLimit) m_phase = Phase::Closing;
            break;
        case Phase::Closing:
            m_openWidth -= step;
            if (m_openWidth > 0.0f) {
                t.Position(t.Position() - m_direction * step);
                break;
            }
            m_openWidth = 0.0f;
            m_phase = Phase::Closed;
            // The last step is replaced by the stored position, so rounding errors do not add up
            // over many openings.
            t.Position(m_originalPosition);
            if (!m_enable && closedObj) {
                closedObj->SetActive(true);
                // Comes last because the panel switches itself off here; a later "Enter" switches
                // it on again.
                GetObject().SetActive(false);
            }
            break;
        case Phase::Closed:
            break;
    }
}

}  // namespace VornQel
