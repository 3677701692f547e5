/*
 * Ends a grenade by borrowing a pooled effect object, setting its buff trigger to the layer for
 * the creator's side, and placing and showing it before the bullet itself is ended.
 */
#include "combat/BulletGrenade.h"

#include "battle/GameLayer.h"
#include "battle/QelHalfStaticObject.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffTrigger.h"

namespace VornQel {

void BulletGrenade::HitEffect() {
    QelHalfStaticObject* area =
        BattleBufferManager::Instance()->GetEffectFromBuffer(Defined::EFFECT_TYPE::EFFECT_WEAPON_GRENADE_04);
    engine::SceneObject* o = area ? area->GetSceneObject() : nullptr;
    if (o) {
        if (BuffTrigger* trigger = o->GetComponentInChildren<BuffTrigger>(true)) {
            // A bullet without a creator keeps this default.
            int layer = GameLayer::AttackColliderPlayer;
            if (m_creator && m_creator->clique == Clique::Computer) layer = GameLayer::AttackColliderEnemy;
            if (m_creator && m_creator->clique == Clique::Neutral) layer = GameLayer::BuffTrigger;
            trigger->GetObject().Layer(layer);
        }
        o->GetTransform().SetParent(&BattleBufferManager::s_statics.effectObjectRoot.Get()->GetTransform(),
                                    true);
        // Moved before it is activated, so an effect taken inactive does not appear at its last
        // place.
        o->GetTransform().Position(hitInfo ? hitInfo->hitPoint : Position());
        o->SetActive(true);
    }
    Destroy(false);
}

}  // namespace VornQel
