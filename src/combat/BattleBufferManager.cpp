#include "combat/BattleBufferManager.h"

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

}  // namespace VornQel
