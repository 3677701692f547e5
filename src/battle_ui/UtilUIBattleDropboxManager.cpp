/*
 * Drives the chest count-down from the spawn manager's remaining time: SetVisable switches the
 * registered instance's object on, and Update refreshes it until the time is gone and then
 * switches it off.
 */
#include "battle_ui/UtilUIBattleDropboxManager.h"

#include <cmath>

#include "battle/EnemySpawnManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIBattleDropboxManager::SetVisable(bool show) {
    if (UtilUIBattleDropboxManager* widget = s_statics.instance.Get()) widget->Shown().SetActive(show);
}

void UtilUIBattleDropboxManager::Awake() {
    s_statics.instance = this;
    // Hidden until a room's window opens.
    Shown().SetActive(false);
}

void UtilUIBattleDropboxManager::OnDestroy() {
    // A panel destroyed after another has registered leaves the newer one in place.
    if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
}

void UtilUIBattleDropboxManager::Update() {
    EnemySpawnManager* manager = EnemySpawnManager::Instance();
    const float left = manager ? manager->CountDownAboutDropRewardBox() : 0.0f;
    if (left > 0.0f) {
        // With 4.2 s left this gives 00:05, so 00:00 is not shown while time remains.
        const std::string shown = UIUtil::TimeToStr_MS(static_cast<std::int64_t>(std::ceil(left)));
        if (shown != m_text) {
            m_text = shown;
            if (engine::ui::Label* label = text.Get()) label->Text(shown);
        }
    } else {
        Shown().SetActive(false);
    }
    m_blink = left <= 5.0f;
    if (engine::ui::TweenAlpha* blink = tweenAlpha.Get(); blink && blink->Enabled() != m_blink)
        blink->Enabled(m_blink);
}

}  // namespace VornQel
