#pragma once
// The level's room bookkeeper: the kill-in-time window of each room for the reward chest, the drop-box
// count-down the HUD reads, and the golden goblin of the levels that drop one.
#include "engine/core/SceneObject.h"

namespace VornQel {

class EnemySpawnPointMain;

class EnemySpawnManager : public engine::Component {
    ENGINE_COMPONENT(EnemySpawnManager)
public:
    // The scene's manager, or nullptr: every caller copes without one.
    static EnemySpawnManager* Instance() { return s_statics.instance.Get(); }

    int iMaxRound = 0;  // main points with a door: one room each
    int enterRoundTimes = 0;
    float startThisRoundTime = -1.0f;  // battle clock at which the running room's window opened
    bool bAlreadySpawn = false;        // the golden goblin came
    bool m_dropBoxTipsShown = false;   // the HUD's drop-box count-down is up

    void StartChain(EnemySpawnPointMain& point);
    void EnterChainTrigger(EnemySpawnPointMain& point, float delay);
    void EndChain(EnemySpawnPointMain& point);
    void WaitShowDropBoxTips();
    void CheckDropRewardBox();
    // Seconds left of the running room's window, on the scaled battle clock.
    float CountDownAboutDropRewardBox() const;

    void Awake() override { s_statics.instance = this; }
    void Update() override;

private:
    float m_showTipsAt = -1.0f;  // battle clock of the pending WaitShowDropBoxTips

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<EnemySpawnManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline EnemySpawnManager::Statics EnemySpawnManager::s_statics;
inline void EnemySpawnManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
