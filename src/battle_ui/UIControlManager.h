#pragma once
// The battle HUD's widgets by control id: the first registration of an id wins, and the battle clears
// the registry when it ends.
#include <map>

#include "battle_ui/BattleUIEvent.h"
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
    void Clear() { m_controls.clear(); }

private:
    std::map<int, engine::Ref<engine::SceneObject>> m_controls;
};

// The touch layer's own button-down flag.
class BUIHandleManager {
public:
    static inline bool s_anyUIButtonDown = false;
};

// The revive screen: its cost shown refreshed on entry.
class UtilUIBattleResurgenceControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleResurgenceControl)
public:
    void UpdateConsume() {}
};

// The reward icons of the HUD.
class UtilUIBattleBuffsManager {
public:
    static inline UtilUIBattleBuffsManager* m_instance = nullptr;
    void RemoveAllBuff() {}
};

}  // namespace VornQel
