#include "battle_ui/UtilUIBattleBuffsManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

namespace VornQel {

float UtilUIBattleBuffsManager::BuffIcon::Alpha() const {
    const float left = duration - elapsed;
    if (left >= kFadeTime) return 1.0f;
    return std::clamp(left / kFadeTime, 0.0f, 1.0f);
}

void UtilUIBattleBuffsManager::CreateBuffControl(const engine::Vector3& chestPosition, int rewardType,
                                                 float duration, const std::string& iconName) {
    BuffIcon icon;
    icon.rewardType = rewardType;
    icon.iconName = iconName;
    icon.duration = duration;
    const engine::Camera* camera = engine::Camera::Main();
    icon.from = camera ? camera->WorldToScreenPoint(chestPosition) : chestPosition;
    m_icons.push_back(std::move(icon));
}

void UtilUIBattleBuffsManager::Update() {
    const float dt = engine::Clock::DeltaTime();
    for (BuffIcon& icon : m_icons) icon.elapsed += dt;
    std::erase_if(m_icons, [](const BuffIcon& icon) { return icon.elapsed >= icon.duration; });
}

}  // namespace VornQel
