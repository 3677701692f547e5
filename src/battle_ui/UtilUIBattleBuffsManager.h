#pragma once
// The reward icons of the HUD: one icon per timed chest reward. A copy of the icon template starts at
// the chest's screen point, flies into the bonus grid in 1.2 s, starts its fade-out 5 s before its
// reward ends (at once for a shorter reward) and goes when the reward ends; a lost battle takes every
// icon away at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBattleBuffControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleBuffControl)
public:
    using Delegate = std::function<void(UtilUIBattleBuffControl*)>;
    static constexpr float kFlyTime = 1.2f;
    static constexpr float kFadeTime = 5.0f;

    int eRewardType = 0;
    float fMaxDurcationTime = 0.0f;
    engine::Ref<engine::ui::Sprite> iconSprite;
    engine::Ref<engine::SceneObject> parent;  // the grid's object
    engine::Ref<engine::ui::TweenAlpha> alphaTween;
    Delegate TweenFinishEvent;
    Delegate NeedDestroyEvent;

    // Takes its place under the grid's great-grandparent at the UI point, flies to the grid and
    // schedules its fade and its end.
    void Init(const engine::Vector3& uiPoint, int rewardType, float duration, const std::string& iconName,
              engine::SceneObject* grid, Delegate tweenFinished, Delegate needDestroy);
    void OnTweenFinishedEvent();
    void DisappearSoon();
    void OnDestroyEvent();

    static void Describe(engine::TypeDescriber<UtilUIBattleBuffControl>& d) {
        d.Param("iconSprite", &UtilUIBattleBuffControl::iconSprite);
        d.Param("alphaTween", &UtilUIBattleBuffControl::alphaTween);
    }
};

class UtilUIBattleBuffsManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleBuffsManager)
public:
    engine::Ref<engine::SceneObject> bufferTemplate;
    engine::Ref<engine::ui::Grid> grid;
    std::vector<engine::Ref<UtilUIBattleBuffControl>> lsBuffControls;

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        UtilUIBattleBuffsManager* instance = nullptr;
    };
    static Statics s_statics;
    static void ResetStatics();

    void CreateBuffControl(const engine::Vector3& boxWorldPosition, int rewardType, float durcation,
                           const std::string& iconName);
    void RemoveAllBuff();
    // The live icons.
    std::vector<UtilUIBattleBuffControl*> Icons() const;

    static void Describe(engine::TypeDescriber<UtilUIBattleBuffsManager>& d) {
        d.Param("bufferTemplate", &UtilUIBattleBuffsManager::bufferTemplate);
        d.Param("grid", &UtilUIBattleBuffsManager::grid);
    }

    void Awake() override { s_statics.instance = this; }
    void OnDestroy() override {
        if (s_statics.instance == this) s_statics.instance = nullptr;
    }

private:
    void Reposition();
};

inline UtilUIBattleBuffsManager::Statics UtilUIBattleBuffsManager::s_statics;
inline void UtilUIBattleBuffsManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
