#pragma once
// The battle controller of a battle scene, reached by every battle class through its static instance.
// Only the instance bookkeeping exists so far; the controller itself comes with the battle.
#include "engine/core/SceneObject.h"

namespace VornQel {

class GameBattle : public engine::Component {
    ENGINE_COMPONENT(GameBattle)
public:
    // The running battle, or nullptr once its component is gone (objects built for display have none).
    static GameBattle* Instance() { return m_instance.Get(); }
    // Live enemies of the running battle.
    static inline int s_enemyCount = 0;

    // Leaves the battle for good (a recovery): normal time scale, no enemies counted, and the audio
    // listener detached from the battle's objects so that it survives their destruction.
    void OnBreakOff();

    void Awake() override { m_instance = this; }
    void OnDestroy() override {
        if (m_instance == this) m_instance.Reset();
    }

private:
    static inline engine::Ref<GameBattle> m_instance;
};

}  // namespace VornQel
