#include "combat/BattleBufferManager.h"

#include "combat/EffectControl.h"
#include "engine/assets/AssetDocument.h"
#include <algorithm>

#include "engine/core/Log.h"

namespace VornQel {
namespace {

bool Free(const QelObject* obj) {
    const engine::SceneObject* o = obj ? obj->GetSceneObject() : nullptr;
    return o && !o->ActiveSelf();
}

template <class T>
T* FirstFree(const std::vector<T*>& list) {
    for (T* obj : list)
        if (Free(obj)) return obj;
    return nullptr;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* obj) {
    if (obj && std::find(list.begin(), list.end(), obj) == list.end()) list.push_back(obj);
}

}  // namespace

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

QelObject* BattleBufferManager::GetObjectFromBuffer(PreLoadObjectBufferType type) {
    auto it = m_objectBuffers.find(type);
    return it == m_objectBuffers.end() ? nullptr : FirstFree(it->second);
}

QelObject* BattleBufferManager::GetSpecialEffectByType(SpecialAttribute::SpecialAttributeEffectType type) {
    auto it = m_specialEffectBuffers.find(type);
    return it == m_specialEffectBuffers.end() ? nullptr : FirstFree(it->second);
}

Enemy* BattleBufferManager::GetEnemyFromBuffer(Enemy::EnemyType type) {
    auto it = m_enemyBuffers.find(type);
    if (it == m_enemyBuffers.end() || it->second.empty()) {
        engine::Log::Error("GetEnemyFromBuffer: no pool for " + Enemy::Name(type));
        return nullptr;
    }
    const std::vector<Enemy*>& list = it->second;
    std::size_t& next = m_enemyNext[type];
    for (std::size_t n = 0; n < list.size(); ++n) {
        const std::size_t i = (next + n) % list.size();
        if (Free(list[i])) {
            next = i + 1;
            return list[i];
        }
    }
    return nullptr;
}

void BattleBufferManager::AddObjectToBuffer(PreLoadObjectBufferType type, QelObject* obj) {
    AddOnce(m_objectBuffers[type], obj);
}

void BattleBufferManager::AddSpecialEffectToBuffer(SpecialAttribute::SpecialAttributeEffectType type,
                                                   QelObject* obj) {
    AddOnce(m_specialEffectBuffers[type], obj);
}

void BattleBufferManager::AddEnemyToBuffer(Enemy* enemy) {
    if (enemy) AddOnce(m_enemyBuffers[enemy->enemyType], enemy);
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
