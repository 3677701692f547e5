/*
 * Turns the owner to the nearest target and fires each frame, until the target is dead, missing or
 * out of range.
 */
#include "combat/AIStateFire.h"

#include "battle/QelActiveObject.h"
#include "combat/HeroControl.h"
#include "engine/core/Clock.h"

namespace VornQel {

void AIStateFire::OnUpdate(float) {
    if (controller != Controller::System || !m_activeObject) return;
    QelActiveObject& owner = *m_activeObject;
    QelActiveObject* target = HeroControl::NearestTarget(owner);
    // m_range stays at 1 unit until SetFire is called.
    if (!(target && target->Alive()) || SqrDistance(&owner, target) > m_range * m_range) {
        owner.ChangeToDefaultAIState();
        return;
    }
    if (engine::Transform* t = target->GetTransform()) owner.LookAt(*t);
    // Uses the engine's frame time, not the time passed to this update.
    owner.UpdateFire(engine::Clock::DeltaTime());
}

}  // namespace VornQel
