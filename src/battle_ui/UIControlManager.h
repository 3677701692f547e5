#pragma once
// The battle HUD's widgets by control id: the first registration of an id wins, and the battle clears
// the registry when it ends.
#include <map>
#include <vector>

#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "engine/core/Log.h"

namespace VornQel {

class UIControlManager {
public:
    static UIControlManager* Instance() {
        static UIControlManager s_instance;
        return &s_instance;
    }

    void Register(int controlId, engine::SceneObject* widget) {
        if (widget && !m_controls.count(controlId))
            m_controls.emplace(controlId, engine::Ref<engine::SceneObject>(widget));
    }
    // The widget of that id; an unknown id logs an error and answers nullptr.
    engine::SceneObject* GetControl(int controlId) const {
        auto it = m_controls.find(controlId);
        if (it == m_controls.end() || !it->second) {
            engine::Log::Error("ERROR!!! ------------- GetControl: " + std::to_string(controlId));
            return nullptr;
        }
        return it->second.Get();
    }
    // Widgets registered, hp bars included.
    std::size_t Size() const { return m_controls.size() + m_enemyHpBars.size(); }
    // Also lets go of the enemy hp bars.
    void Clear() {
        m_controls.clear();
        m_enemyHpBars.clear();
    }

    // The next free (inactive) over-head enemy hp bar; nullptr when none is free or the pool was never
    // made. The bar carries a slider whose value is the fill.
    engine::SceneObject* GetEnemyHpBarFromBuffer() const {
        for (const auto& bar : m_enemyHpBars)
            if (bar && !bar->ActiveSelf()) return bar.Get();
        return nullptr;
    }
    // A bar joins the pool (the HUD makes them when it starts).
    void AddEnemyHpBarToBuffer(engine::SceneObject* bar) {
        if (bar) m_enemyHpBars.emplace_back(bar);
    }

private:
    std::map<int, engine::Ref<engine::SceneObject>> m_controls;
    std::vector<engine::Ref<engine::SceneObject>> m_enemyHpBars;
};

// The revive screen: its cost shown refreshed on entry.
class UtilUIBattleResurgenceControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleResurgenceControl)
public:
    void UpdateConsume() {}
};

}  // namespace VornQel
