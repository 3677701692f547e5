/*
 * Shows each collected buff as an icon that flies from its box into a grid, fades near its end and
 * is removed. The manager copies the template, converts the box's position to HUD coordinates and
 * hands the icon two callbacks, one for arrival and one for expiry. The icon runs its own timers
 * and reports back through these, while the manager owns the list and the grid's layout.
 */
#include "battle_ui/UtilUIBattleBuffsManager.h"

#include <algorithm>

#include "battle/GameBattle.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "ui/UIUtil.h"

namespace VornQel {

// ---- One icon ----

void UtilUIBattleBuffControl::Init(const engine::Vector3& uiPoint, int rewardType, float duration,
                                   const std::string& iconName, engine::SceneObject* gridObject,
                                   Delegate tweenFinished, Delegate needDestroy) {
    eRewardType = rewardType;
    fMaxDurcationTime = duration;
    parent = gridObject;
    TweenFinishEvent = std::move(tweenFinished);
    NeedDestroyEvent = std::move(needDestroy);
    if (engine::ui::Sprite* icon = iconSprite.Get()) icon->SpriteName(iconName);
    engine::Transform& self = GetTransform();
    // The flight starts outside the grid: three levels above it, as high as the HUD goes.
    engine::Transform* holder = gridObject ? &gridObject->GetTransform() : nullptr;
    // Stops early at the topmost ancestor when there are fewer than three levels.
    for (int i = 0; i < 3 && holder && holder->Parent(); ++i) holder = holder->Parent();
    if (holder) self.SetParent(holder, false);
    // Scale and position are local values, so they are set after the change of parent.
    self.LocalScale({1.0f, 1.0f, 1.0f});
    self.LocalPosition(uiPoint);
    if (gridObject) {
        auto* fly = GetObject().AddComponent<engine::ui::TweenTransform>();
        fly->m_to = gridObject;
        fly->m_duration = kFlyTime;
        // The weak reference matters when the buff ends before the flight does: the callback then
        // finds no icon and does nothing.
        engine::Ref<UtilUIBattleBuffControl> me(this);
        fly->onFinished.Add([me] {
            if (UtilUIBattleBuffControl* icon = me.Get()) icon->OnTweenFinishedEvent();
        });
    }
    // The fade fills the last kFadeTime of the buff. A buff no longer than that starts fading at
    // once.
    if (duration - kFadeTime <= 0.0f) {
        DisappearSoon();
    } else {
        Invoke([this] { DisappearSoon(); }, duration - kFadeTime, "DisappearSoon");
    }
    Invoke([this] { OnDestroyEvent(); }, duration, "OnDestroyEvent");
}

void UtilUIBattleBuffControl::OnTweenFinishedEvent() {
    if (TweenFinishEvent) {
        TweenFinishEvent(this);
    } else {
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
    }
}

void UtilUIBattleBuffControl::DisappearSoon() {
    // The fade runs by enabling its tween; one already enabled is left to go on.
    if (engine::ui::TweenAlpha* fade = alphaTween.Get(); fade && !fade->Enabled()) fade->Enabled(true);
}

void UtilUIBattleBuffControl::OnDestroyEvent() {
    if (NeedDestroyEvent) {
        NeedDestroyEvent(this);
    } else {
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
    }
}

// ---- The manager ----

void UtilUIBattleBuffsManager::CreateBuffControl(const engine::Vector3& boxWorldPosition, int rewardType,
                                                 float durcation, const std::string& iconName) {
    engine::SceneObject* original = bufferTemplate.Get();
    if (!original) {
        engine::Log::Warning("UtilUIBattleBuffsManager: no icon template");
        return;
    }
    engine::SceneObject* copy =
        engine::Instantiate(*original, engine::Vector3{}, engine::Quaternion::Identity());
    copy->SetActive(true);
    auto* icon = copy->GetComponent<UtilUIBattleBuffControl>();
    // An icon component added here has no sprite or fade tween assigned; Init() and
    // DisappearSoon() skip what is unset.
    if (!icon) icon = copy->AddComponent<UtilUIBattleBuffControl>();
    GameBattle* battle = GameBattle::Instance();
    engine::Camera* camera = battle ? battle->GetCamera() : engine::Camera::Main();
    // Without a camera the world position is used as if it were a screen point.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(boxWorldPosition) : boxWorldPosition;
    engine::ui::Grid* layout = grid.Get();
    // Icons can outlive the manager, so both callbacks hold a reference that they check instead of
    // a plain pointer.
    engine::Ref<UtilUIBattleBuffsManager> me(this);
    icon->Init(
        Util::ScreenPointToUI(screen), rewardType, durcation, iconName,
        layout ? &layout->GetObject() : nullptr,
        [me](UtilUIBattleBuffControl* arrived) {
            UtilUIBattleBuffsManager* manager = me.Get();
            if (!manager) return;
            if (engine::ui::Grid* g = manager->grid.Get())
                arrived->GetTransform().SetParent(&g->GetTransform(), false);
            // An icon in flight is not yet a child of the grid, so its place opens only now.
            manager->Reposition();
        },
        [me](UtilUIBattleBuffControl* done) {
            UtilUIBattleBuffsManager* manager = me.Get();
            if (manager)
                std::erase_if(manager->lsBuffControls, [done](const engine::Ref<UtilUIBattleBuffControl>& r) {
                    return r.Get() == done || !r.Get();
                });
            // Runs even when the manager is gone, so the icon does not stay on screen. The
            // destroyed icon also holds this callback, so after this line only the local manager
            // may be used, not the captures.
            engine::DestroyImmediate(&done->GetObject());
            if (manager) manager->Reposition();
        });
    lsBuffControls.emplace_back(icon);
}

void UtilUIBattleBuffsManager::RemoveAllBuff() {
    // The icons are destroyed directly and not through OnDestroyEvent(), whose callback would
    // erase from the list during this loop.
    for (const engine::Ref<UtilUIBattleBuffControl>& icon : lsBuffControls)
        if (UtilUIBattleBuffControl* live = icon.Get()) engine::DestroyImmediate(&live->GetObject());
    lsBuffControls.clear();
    Reposition();
}

// Skips icons destroyed elsewhere, whose entries stay in the list until the next expiry or
// RemoveAllBuff().
std::vector<UtilUIBattleBuffControl*> UtilUIBattleBuffsManager::Icons() const {
    std::vector<UtilUIBattleBuffControl*> live;
    for (const engine::Ref<UtilUIBattleBuffControl>& icon : lsBuffControls)
        if (UtilUIBattleBuffControl* i = icon.Get()) live.push_back(i);
    return live;
}

void UtilUIBattleBuffsManager::Reposition() {
    if (engine::ui::Grid* g = grid.Get()) g->Reposition();
}

}  // namespace VornQel
