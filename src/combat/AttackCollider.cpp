/*
 * Turns a collider entering a character's melee volume into a hit. The owner is found through
 * belong and the target through the entering object's stub; a grab volume only lists the caught
 * character, while the other types aim a record from owner to target and pass it to the target's
 * OnHit. The hit effect follows only when that call reports a hit.
 */
#include "combat/AttackCollider.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/QelObjectStub.h"
#include "combat/AttackHitEffect.h"

namespace VornQel {

void AttackCollider::Awake() {
    if (!GameBattle::Instance()) GetObject().SetActive(false);
}

void AttackCollider::OnTriggerEnter(engine::Collider& other) {
    // The owner.
    if (!belong) return;
    QelObject* bound = QelObjectStub::GetObject<QelObject>(belong.Get());
    Character* owner = bound ? bound->AsCharacter() : nullptr;
    if (!owner) return;
    QelObject* entering = QelObjectStub::GetObject<QelObject>(&other.GetObject());
    // A grab catches instead of hitting.
    if (type == AttackColliderType::Grab) {
        // The return below applies even when nothing was caught, so a grab volume never reaches
        // OnHit.
        if (Character* caught = entering ? entering->AsCharacter() : nullptr) owner->AddToGrabList(caught);
        return;
    }
    // The owner's record, aimed at the target.
    IFighter* fighter = entering ? entering->GetFighter() : nullptr;
    if (!fighter || !owner->GetHitInfo() || !owner->GetTransform() || !entering->GetTransform()) return;
    // A copy, so that the point, direction and source written for this target do not end up in the
    // owner's record or in a hit on another target.
    auto hit = std::make_shared<HitInfo>(*owner->GetHitInfo());
    const engine::Vector3 from = owner->GetTransform()->Position();
    hit->hitPoint = from;
    hit->repelDirection = entering->GetTransform()->Position() - from;
    const bool hero = owner->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
    GameBattle* battle = GameBattle::Instance();
    if (type == AttackColliderType::Bat && hero && battle)
        battle->SetCameraQuake(Defined::CameraQuakeType::Quake_A);
    // A target straight ahead of a dashing hero goes aside.
    if (type == AttackColliderType::Dash && hero) {
        if (battle) battle->SetCameraQuake(Defined::CameraQuakeType::Quake_D);
        const engine::Vector3 forward = owner->GetTransform()->Forward();
        if (engine::Vector3::Angle(hit->repelDirection, forward) < 15.0f) {
            hit->repelDirection.x += 0.75f;
            hit->repelDirection.z += 0.75f;
        }
        if (engine::Vector3::Angle(hit->repelDirection, forward) < 15.0f) {
            hit->repelDirection.x -= 1.0f;
            hit->repelDirection.z -= 1.0f;
        }
    }
    hit->source = owner;
    const HitResultInfo result = fighter->OnHit(hit);
    if (result.isHit) PlayAttackHitEffect(*hit, *entering);
}

}  // namespace VornQel
