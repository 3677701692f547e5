/*
 * Keeps the HUD's widgets by id and a pool of HP bars for reuse. All state lives in s_statics
 * rather than in the instance, which serves only as the handle callers go through, so Clear() can
 * empty everything while pointers from Instance() stay valid.
 */
#include "battle_ui/UIControlManager.h"

#include <string>

#include "engine/core/Log.h"

namespace VornQel {

UIControlManager* UIControlManager::Instance() {
    if (!s_statics.instance) s_statics.instance = std::make_unique<UIControlManager>();
    return s_statics.instance.get();
}

void UIControlManager::AddControl(int controlId, engine::SceneObject* control) {
    if (!control) return;
    auto it = s_statics.controlMap.find(controlId);
    // An entry whose widget has been destroyed reads as empty and counts as free, so a rebuilt
    // widget can take over its id.
    if (it != s_statics.controlMap.end() && it->second) {
        engine::Log::Warning("---------AddControl already exist. id : " + std::to_string(controlId) + " " +
                             control->Name());
        return;
    }
    s_statics.controlMap[controlId] = engine::Ref<engine::SceneObject>(control);
}

engine::SceneObject* UIControlManager::GetControl(int controlId) const {
    auto it = s_statics.controlMap.find(controlId);
    if (it == s_statics.controlMap.end() || !it->second) {
        engine::Log::Error("ERROR!!! ------------- GetControl: " + std::to_string(controlId));
        return nullptr;
    }
    return it->second.Get();
}

std::size_t UIControlManager::Size() const {
    // Entries of destroyed widgets are counted too, until they are replaced or cleared.
    return s_statics.controlMap.size() +
           (s_statics.enemyHpBarBuffer ? static_cast<std::size_t>(s_statics.enemyHpBarBuffer->Size()) : 0);
}

void UIControlManager::Clear() {
    s_statics.controlMap.clear();
    // Dispose() must come before the reset, while the pool still knows its bars.
    if (s_statics.enemyHpBarBuffer) s_statics.enemyHpBarBuffer->Dispose();
    s_statics.enemyHpBarBuffer.reset();
}

void UIControlManager::AddEnemyHpBarToBuffer(engine::SceneObject* bar) {
    if (!bar) return;
    // Made here so that a pool dropped by Clear() comes back with the next bar.
    if (!s_statics.enemyHpBarBuffer)
        s_statics.enemyHpBarBuffer = std::make_unique<SceneObjectBuffer>(kEnemyHpBars);
    s_statics.enemyHpBarBuffer->AddObj(bar);
}

engine::SceneObject* UIControlManager::GetEnemyHpBarFromBuffer() {
    return s_statics.enemyHpBarBuffer ? s_statics.enemyHpBarBuffer->GetObject() : nullptr;
}

}  // namespace VornQel
