/*
 * Covers a mine's life from set-up to explosion. Initialize derives its side from the layer and
 * links the trigger, SetInfo supplies the hit record and radius, and SetMine shows the smoke and
 * lists the mine. Detonate, called by the trigger or from outside, deals the blast, hides the
 * object and unlists it. SetInfo has to come before the explosion, since the blast passes on its
 * record.
 */
#include "combat/Mine.h"

#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/PlacedObject.h"

namespace VornQel {

Mine::Mine() {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_BOMB_1, 1, -1);
}

void Mine::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                      const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    // Set again after the base set-up, so this type is the one that stays.
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    clique = layer == GameLayer::AttackColliderEnemy ? Clique::Computer : Clique::Player;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    m_mineSmoke = wrap->GetComponentInChildren<EffectParticleContinuous>(true);
    // The smoke stays hidden until SetMine turns it on.
    if (EffectParticleContinuous* smoke = m_mineSmoke.Get()) smoke->GetObject().SetActive(false);
    // The trigger was created before the mine was bound to its object.
    if (MineTrigger* trigger = wrap->GetComponent<MineTrigger>()) trigger->m_mine = this;
}

void Mine::SetInfo(const HitInfo& info, float explodeRadius) {
    // A copy, so naming the mine as source leaves the caller's record unchanged.
    hitInfo = std::make_shared<HitInfo>(info);
    hitInfo->source = this;
    m_explodeRadius = explodeRadius;
}

void Mine::SetMine() {
    if (EffectParticleContinuous* smoke = m_mineSmoke.Get()) {
        smoke->GetObject().SetActive(true);
        smoke->StartEmit(true);
    }
    PlacedObject::List(this, true);
}

void Mine::Detonate() {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    const engine::Vector3 at = wrap->GetTransform().Position();
    PlacedObject::Quake(Defined::CameraQuakeType::Quake_D);
    // The effect first, shown at height 1 whatever the ground.
    PlacedObject::Effect(Defined::EFFECT_TYPE::EFFECT_BOMB_1, {at.x, 1.0f, at.z}, 2.0f);
    // A mine on the player's hit-volume layer strikes enemies and items; one on another layer
    // strikes players.
    const int mask =
        Layer() == GameLayer::AttackColliderPlayer ? PlacedObject::kBitEnemyAndItems : GameLayer::BitPlayer;
    PlacedObject::Blast(at, m_explodeRadius, mask, hitInfo, nullptr);
    if (EffectParticleContinuous* smoke = m_mineSmoke.Get()) smoke->GetObject().SetActive(false);
    // Hidden only after the blast; the object is deactivated here, not destroyed.
    wrap->SetActive(false);
    PlacedObject::Unlist(this, true);
}

void MineTrigger::Awake() {
    // Keeps a mine that was already linked; the look-up serves a trigger that has none yet.
    if (!m_mine) m_mine = QelObjectStub::GetObject<Mine>(&GetObject());
}

void MineTrigger::OnTriggerEnter(engine::Collider&) {
    if (m_mine) m_mine->Detonate();
}

}  // namespace VornQel
