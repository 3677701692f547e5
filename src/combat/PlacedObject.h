#pragma once
// What the objects that skills and elites place have in common: placing is listing the object for the
// battle's per-frame pass (or the hero preview's showcase pass when no battle runs), ending is asking
// for its removal at the end of the frame, and most of them end in the same area blast.
#include <functional>
#include <memory>
#include <string>

#include "battle/HitInfo.h"
#include "battle/QelActiveObject.h"
#include "combat/AIState.h"
#include "data/Defined.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Character;
class QelObject;

// A state whose three phases go to a callback of the owner; it keeps the frame time of its update for
// that callback, which the phase alone does not carry.
class PlacedObjectState : public AIState {
public:
    PlacedObjectState(QelActiveObject* owner, const std::string& stateName, float& frameTime, CustomFunc fn)
        : AIState(owner, stateName, Controller::System), m_frameTime(frameTime) {
        SetCustomFunc(std::move(fn));
    }
    void OnUpdate(float deltaTime) override {
        m_frameTime = deltaTime;
        AIState::OnUpdate(deltaTime);
    }

private:
    float& m_frameTime;
};

class PlacedObject {
public:
    // The mask of enemies and destructible stage items (layers 11 and 19).
    static constexpr int kBitEnemyAndItems = 526336;

    // The battle's interact list; without a battle, the showcase list when `showcase` (the hero-placed
    // objects), else nothing.
    static void List(QelObject* obj, bool showcase);
    // Queues the removal from the list `List` used.
    static void Unlist(QelObject* obj, bool showcase);

    // Every collider overlapping the sphere on the mask, in the physics engine's order: its battle object
    // gets `record` through OnHit after `prepare` has set the record up for it. A collider without a
    // battle object is logged and skipped.
    static void Blast(const engine::Vector3& centre, float radius, int mask,
                      const std::shared_ptr<HitInfo>& record,
                      const std::function<void(HitInfo&, QelActiveObject&)>& prepare);
    // The repel direction from the centre to the target, the usual preparation.
    static void RepelFrom(const engine::Vector3& centre, HitInfo& record, QelActiveObject& target);

    // A camera shake when a battle runs.
    static void Quake(Defined::CameraQuakeType quake);
    // A pooled effect, always with sound; nothing without a pool manager.
    static void Effect(Defined::EFFECT_TYPE type, const engine::Vector3& position, float time);
    // Whether a timer has reached a due time, within the clock's tolerance.
    static bool Reached(float elapsed, float due);
};

// What the objects an elite places (a spore, a tornado) share: both forms of Initialize set one up the
// same way, parked under the active root and in its "Idle" state; it counts every hit as landed and
// takes nothing, ending takes it off the battle's list, and showing it puts it on its creator's side.
class ElitePlacedObject : public QelActiveObject {
public:
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    void Initialize(engine::SceneObject* sceneObject) override;
    void Destroy(bool destroy) override;
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;

    // Hides it; or shows it on the creator's side.
    void SetActive(bool active, Character* creator);

    float m_timer = 0.0f;
    Character* m_creator = nullptr;

protected:
    ElitePlacedObject() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }
    // What the kind adds once it is parked, before it enters "Idle": its record, parts and other states.
    virtual void SetUpKind(engine::SceneObject& wrap) = 0;
    virtual void OnIdle(AIState::AIPhase phase) = 0;
    // Once it is shown again.
    virtual void OnShown() {}
    // A state of the kind whose phases go to `fn`, with the frame time in m_frameTime.
    std::shared_ptr<AIState> AddPlacedState(const std::string& stateName, AIState::CustomFunc fn);

    float m_frameTime = 0.0f;  // the frame time the current state update runs with

private:
    void SetUp();
};

}  // namespace VornQel
