#pragma once
// The HUD's drop-box count-down: while shown it reads the room's reward-chest window left every frame,
// shows it as minutes and seconds (taken up to the next whole second, two digits each), blinks in the
// last 5 s and hides itself at 0.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBattleDropboxManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleDropboxManager)
public:
    // Shows or hides the scene's count-down; nothing without one.
    static void SetVisable(bool show);
    static UtilUIBattleDropboxManager* Instance() { return s_statics.instance.Get(); }

    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;  // the blink
    engine::Ref<engine::SceneObject> sceneObject;    // shown and hidden; its own object when not set

    std::string m_text;    // the text shown, "MM:SS"
    bool m_blink = false;  // 5 s or less left

    static void Describe(engine::TypeDescriber<UtilUIBattleDropboxManager>& d) {
        d.Param("icon", &UtilUIBattleDropboxManager::icon);
        d.Param("text", &UtilUIBattleDropboxManager::text);
        d.Param("tweenAlpha", &UtilUIBattleDropboxManager::tweenAlpha);
        d.Param("sceneObject", &UtilUIBattleDropboxManager::sceneObject);
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::SceneObject& Shown() { return sceneObject ? *sceneObject.Get() : GetObject(); }

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<UtilUIBattleDropboxManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UtilUIBattleDropboxManager::Statics UtilUIBattleDropboxManager::s_statics;
inline void UtilUIBattleDropboxManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
