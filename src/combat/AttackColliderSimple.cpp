/*
 * Delivers the record held in hitInfo to a fighter entering the volume, aimed from the position of
 * belong, and plays the hit effect when the target reports a hit.
 */
#include "combat/AttackColliderSimple.h"

#include "battle/GameBattle.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "combat/AttackHitEffect.h"

namespace VornQel {

void AttackColliderSimple::Awake() {
    if (!GameBattle::Instance()) GetObject().SetActive(false);
}

void AttackColliderSimple::OnTriggerEnter(engine::Collider& other) {
    QelObject* entering = QelObjectStub::GetObject<QelObject>(&other.GetObject());
    IFighter* fighter = entering ? entering->GetFighter() : nullptr;
    if (!fighter || !hitInfo || !belong || !entering->GetTransform()) return;
    const engine::Vector3 from = belong->GetTransform().Position();
    // The record is written in place, so everyone sharing hitInfo sees the values of the latest
    // contact.
    hitInfo->hitPoint = from;
    hitInfo->repelDirection = entering->GetTransform()->Position() - from;
    hitInfo->source = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(belong.Get()));
    if (fighter->OnHit(hitInfo).isHit) PlayAttackHitEffect(*hitInfo, *entering);
}

}  // namespace VornQel
