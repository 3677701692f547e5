#include "combat/BattleBufferManager.h"

#include "combat/EffectControl.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace VornQel {

BattleBufferManager* BattleBufferManager::Instance() {
    if (!s_instance) engine::SceneObject::Create("BattleBufferManager")->AddComponent<BattleBufferManager>();
    return s_instance.Get();
}

void BattleBufferManager::Awake() {
    s_instance = this;
    if (!s_effectObjectRoot) s_effectObjectRoot = engine::SceneObject::Create("Effect");
    if (!s_objectRoot) s_objectRoot = engine::SceneObject::Create("ActiveObjects");
}

engine::SceneObject* BattleBufferManager::GenerateEffectFromBuffer(Defined::EFFECT_TYPE type,
                                                                   const engine::Vector3&, float,
                                                                   engine::Transform*, bool) {
    if (type == Defined::EFFECT_TYPE::NONE) return nullptr;
    return nullptr;
}

void BattleBufferManager::ShowMiasma(bool on) {
    if (!m_miasmaUI) {
        if (!on) return;
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Game/MiasmaUI");
        if (!templ) {
            engine::Log::Warning("Game/MiasmaUI is missing");
            return;
        }
        m_miasmaUI = engine::Instantiate(*templ);
        engine::Transform& t = m_miasmaUI->GetTransform();
        auto effectAt = [&t](const char* path) -> EffectControl* {
            engine::Transform* child = t.Find(path);
            return child ? child->GetObject().GetComponentInChildren<EffectControl>(true) : nullptr;
        };
        m_miasmaCoverOn = effectAt("Camera/CoverOn");
        m_miasmaCoverEnd = effectAt("Camera/CoverEnd");
    }
    EffectControl* shown = on ? m_miasmaCoverOn.Get() : m_miasmaCoverEnd.Get();
    EffectControl* hidden = on ? m_miasmaCoverEnd.Get() : m_miasmaCoverOn.Get();
    if (hidden) hidden->StopEmit();
    if (shown) shown->StartEmit(true);
}

}  // namespace VornQel
