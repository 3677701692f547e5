#include "combat/EffectPlayManager.h"

#include "battle/QelActiveObject.h"
#include "combat/BattleBufferManager.h"

namespace VornQel {

EffectPlayManager::EffectPlayManager(QelActiveObject* owner) : m_owner(owner) {
    engine::Transform* root = owner ? owner->GetTransform() : nullptr;
    engine::Transform* effects = root ? root->FindInChildren("Effects") : nullptr;
    if (!effects) return;
    for (engine::Transform* child : effects->Children())
        m_effects.emplace(child->GetObject().Name(), engine::Ref<engine::SceneObject>(&child->GetObject()));
}

engine::SceneObject* EffectPlayManager::GetEffect(const std::string& effectName) const {
    auto it = m_effects.find(effectName);
    return it == m_effects.end() ? nullptr : it->second.Get();
}

void EffectPlayManager::PlayEffect(const std::string& effectName, bool bind) {
    engine::SceneObject* effect = GetEffect(effectName);
    if (!effect) return;
    if (!bind) {
        engine::SceneObject* root = BattleBufferManager::Instance()->s_effectObjectRoot.Get();
        engine::Transform& t = effect->GetTransform();
        const engine::Vector3 scale = t.LocalScale();
        t.SetParent(root ? &root->GetTransform() : nullptr, true);
        t.LocalScale(scale);
    }
    effect->SetActive(true);
}

}  // namespace VornQel
