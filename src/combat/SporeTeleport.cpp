/*
 * Shows where a teleport will end and plays the effects of its start and end. The calls follow the
 * jump: SetAttackIndicate for the warning, TeleportStart, then TeleportEnd. No timer or phase is
 * kept, so order and timing rest with the caller.
 */
#include "combat/SporeTeleport.h"

namespace VornQel {

SporeTeleport::SporeTeleport() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

void SporeTeleport::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                               const engine::Vector3& position, const engine::Quaternion& rotation,
                               int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    clique = Clique::Computer;
    // The mark is looked up once by its child name; if it is missing, the reference stays empty
    // and later calls skip it.
    if (engine::SceneObject* wrap = GetSceneObject())
        if (engine::Transform* mark = wrap->GetTransform().FindInChildren("AttackIndicate"))
            m_attackIndicate = &mark->GetObject();
}

void SporeTeleport::SetAttackIndicate(const engine::Vector3& position) {
    if (engine::SceneObject* mark = m_attackIndicate.Get()) mark->SetActive(true);
    // The whole object moves, not just the mark, so effects attached to it move along.
    if (engine::Transform* t = GetTransform()) t->Position(position);
}

void SporeTeleport::TeleportStart() {
    if (engine::SceneObject* wrap = GetSceneObject()) wrap->SetActive(true);
    if (engine::SceneObject* mark = m_attackIndicate.Get()) mark->SetActive(false);
    if (effectPlayManager) effectPlayManager->PlayEffect("Attack", true);
}

// The object itself stays active, so the closing effect is not cut off by hiding its parent.
void SporeTeleport::TeleportEnd() {
    if (engine::SceneObject* mark = m_attackIndicate.Get()) mark->SetActive(false);
    if (effectPlayManager) effectPlayManager->PlayEffect("Attack_02", true);
}

}  // namespace VornQel
