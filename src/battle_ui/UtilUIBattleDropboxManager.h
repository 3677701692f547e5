#pragma once
// The HUD's drop-box count-down: while shown it reads the room's window left every frame, shows it as
// minutes:seconds (taken up to the next whole second), blinks in the last 5 s and hides itself at 0.
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class UtilUIBattleDropboxManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleDropboxManager)
public:
    // Shows or hides the scene's count-down; nothing without one.
    static void SetVisable(bool show);
    static UtilUIBattleDropboxManager* Instance() { return s_instance.Get(); }

    std::string m_text;    // "m:ss"
    bool m_blink = false;  // 5 s or less left

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static engine::Ref<UtilUIBattleDropboxManager>& s_instance;

public:
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<UtilUIBattleDropboxManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UtilUIBattleDropboxManager::Statics UtilUIBattleDropboxManager::s_statics;
inline decltype(UtilUIBattleDropboxManager::Statics::instance)& UtilUIBattleDropboxManager::s_instance =
    UtilUIBattleDropboxManager::s_statics.instance;
inline void UtilUIBattleDropboxManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
