#pragma once
// What the objects that skills and elites place have in common: placing is listing the object for the
// battle's per-frame pass (or the hero preview's showcase pass when no battle runs), ending is asking
// for its removal at the end of the frame, and most of them end in the same area blast.
#include <functional>
#include <memory>
#include <string>

#include "battle/HitInfo.h"
#include "combat/AIState.h"
#include "data/Defined.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class QelActiveObject;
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

}  // namespace VornQel
