#include "battle_ui/UtilUIBattleDropboxManager.h"

#include <cmath>
#include <cstdio>

#include "battle/EnemySpawnManager.h"

namespace VornQel {

void UtilUIBattleDropboxManager::SetVisable(bool show) {
    if (UtilUIBattleDropboxManager* widget = s_instance.Get()) widget->GetObject().SetActive(show);
}

void UtilUIBattleDropboxManager::Awake() {
    s_instance = this;
    // Hidden until a room's window opens.
    GetObject().SetActive(false);
}

void UtilUIBattleDropboxManager::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void UtilUIBattleDropboxManager::Update() {
    EnemySpawnManager* manager = EnemySpawnManager::Instance();
    const float left = manager ? manager->CountDownAboutDropRewardBox() : 0.0f;
    if (left <= 0.0f) {
        GetObject().SetActive(false);
        return;
    }
    const int seconds = static_cast<int>(std::ceil(left));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    m_text = text;
    m_blink = left <= 5.0f;
}

}  // namespace VornQel
