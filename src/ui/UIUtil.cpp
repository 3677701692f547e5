#include "ui/UIUtil.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {

void UIUtil::HideMoravl() { bMoravlShow = false; }

std::string UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE type) {
    switch (type) {
        case Defined::COST_TYPE::Money:
            return "icon_coin";
        case Defined::COST_TYPE::Crystal:
            return "icon_crystal";
        case Defined::COST_TYPE::Honor:
            return "icon_honor";
        case Defined::COST_TYPE::Element:
            return "nengliang";
        case Defined::COST_TYPE::Exp:
            return "icon_exp02";
        default:
            return "";
    }
}

int UIUtil::GetIDByPercent(std::span<const std::pair<int, int>> rows) {
    if (rows.empty()) {
        engine::Log::Error("Error!!! Function:GetIDByPercent the list is null or count = 0");
        return -9999;
    }
    std::int64_t sum = 0;
    for (const auto& row : rows) sum += row.second;
    const int r =
        sum > 0 ? engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX))) : 0;
    std::int64_t upper = 0;
    for (const auto& [id, weight] : rows) {
        const std::int64_t lower = upper;
        upper += weight;
        if (r >= lower && r < upper) return id;
    }
    return rows.front().first;
}

}  // namespace VornQel
