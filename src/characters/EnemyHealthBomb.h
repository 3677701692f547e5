#pragma once
// The health bomb an elite's death may leave. So far it is armed or put away; its fuse and burst come
// with the enemy kinds.
#include "battle/QelActiveObject.h"

namespace VornQel {

class EnemyHealthBomb : public QelActiveObject {
public:
    // On activation: the creator's side, "Idle" (the fuse), twice the creator's current hit damage.
    void SetActive(bool active, QelActiveObject* creator) {
        if (engine::SceneObject* o = GetSceneObject()) o->SetActive(active);
        if (!active || !creator) return;
        clique = creator->clique;
        m_creator = creator;
        SwitchFSM(GetAIState("Idle"));
        std::shared_ptr<HitInfo> source = creator->GetHitInfo();
        if (hitInfo && source && source->damage)
            hitInfo->damage = MakeSection(source->damage->left * 2.0f, source->damage->right * 2.0f);
    }

    QelActiveObject* m_creator = nullptr;
};

}  // namespace VornQel
