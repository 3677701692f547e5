#include "battle_ui/UIControlManager.h"

#include <string>

#include "engine/core/Log.h"

namespace VornQel {

UIControlManager* UIControlManager::Instance() {
    if (!s_instance) s_instance = std::make_unique<UIControlManager>();
    return s_instance.get();
}

void UIControlManager::AddControl(int controlId, engine::SceneObject* control) {
    if (!control) return;
    auto it = m_controlMap.find(controlId);
    if (it != m_controlMap.end() && it->second) {
        engine::Log::Warning("---------AddControl already exist. id : " + std::to_string(controlId) + " " +
                             control->Name());
        return;
    }
    m_controlMap[controlId] = engine::Ref<engine::SceneObject>(control);
}

engine::SceneObject* UIControlManager::GetControl(int controlId) const {
    auto it = m_controlMap.find(controlId);
    if (it == m_controlMap.end() || !it->second) {
        engine::Log::Error("ERROR!!! ------------- GetControl: " + std::to_string(controlId));
        return nullptr;
    }
    return it->second.Get();
}

std::size_t UIControlManager::Size() const {
    return m_controlMap.size() +
           (m_enemyHpBarBuffer ? static_cast<std::size_t>(m_enemyHpBarBuffer->Size()) : 0);
}

void UIControlManager::Clear() {
    m_controlMap.clear();
    if (m_enemyHpBarBuffer) m_enemyHpBarBuffer->Dispose();
    m_enemyHpBarBuffer.reset();
}

void UIControlManager::AddEnemyHpBarToBuffer(engine::SceneObject* bar) {
    if (!bar) return;
    if (!m_enemyHpBarBuffer) m_enemyHpBarBuffer = std::make_unique<SceneObjectBuffer>(kEnemyHpBars);
    m_enemyHpBarBuffer->AddObj(bar);
}

engine::SceneObject* UIControlManager::GetEnemyHpBarFromBuffer() {
    return m_enemyHpBarBuffer ? m_enemyHpBarBuffer->GetObject() : nullptr;
}

}  // namespace VornQel
