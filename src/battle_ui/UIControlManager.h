#pragma once
// The battle HUD's widgets by control id, and the pool of 30 over-head HP bars that enemies borrow. The
// first registration of an id wins; the battle clears the registry when it ends.
#include <map>
#include <memory>

#include "battle/QelObjectBuffer.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "battle_ui/UtilUIBattleResurgenceControl.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class UIControlManager {
public:
    static constexpr int kEnemyHpBars = 30;

    static UIControlManager* Instance();

    // A second registration of an id is refused with a warning naming the id and the refused object.
    void AddControl(int controlId, engine::SceneObject* control);
    void AddControl(BattleUIEvent::UIControlID id, engine::SceneObject* control) {
        AddControl(static_cast<int>(id), control);
    }
    // The widget of that id; an unknown id (or a destroyed widget) logs an error and answers nullptr, and
    // callers skip what they wanted of it.
    engine::SceneObject* GetControl(int controlId) const;
    engine::SceneObject* GetControl(BattleUIEvent::UIControlID id) const {
        return GetControl(static_cast<int>(id));
    }
    // Widgets registered, hp bars included.
    std::size_t Size() const;
    // Empties the map and destroys the hp bars of the pool, which is forgotten; the instance stays.
    void Clear();

    // The pool is made with 30 places on first use; a bar beyond them is ignored.
    void AddEnemyHpBarToBuffer(engine::SceneObject* bar);
    // The pool's next inactive bar; nullptr when all are in use or there is no pool.
    engine::SceneObject* GetEnemyHpBarFromBuffer();

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unique_ptr<UIControlManager> instance;  // made on first use
        std::map<int, engine::Ref<engine::SceneObject>> controlMap;
        std::unique_ptr<SceneObjectBuffer> enemyHpBarBuffer;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UIControlManager::Statics UIControlManager::s_statics;
inline void UIControlManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
