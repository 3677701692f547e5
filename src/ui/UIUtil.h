#pragma once
// Static UI utilities. So far: the flags and helpers the data layer uses; the dialog layer, the review
// prompt and the recovery join them with the UI framework.
#include <span>
#include <string>
#include <utility>

#include "data/Defined.h"
#include "engine/math/Color.h"

namespace VornQel {

class UIUtil {
public:
    UIUtil() = delete;

    // When true, the home map rebuilds its stage points the next time it starts.
    static inline bool bStageMapChangedUI = false;
    // The cross-promotion advert overlay is showing.
    static inline bool bMoravlShow = false;

    // The UI's green: 8, 207, 8 of 255 at alpha 0.85.
    static inline const engine::Color UIGreenColor{8.0f / 255.0f, 207.0f / 255.0f, 8.0f / 255.0f, 0.85f};

    // Hides the cross-promotion advert overlay and clears bMoravlShow.
    static void HideMoravl();

    // The atlas sprite of a currency icon; "" for Radar and any other value.
    static std::string GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE type);

    // Rows of (id, weight): draws r in [0, sum of weights) and answers the id of the first row whose
    // cumulative range holds r, the first row's id when none does, -9999 for an empty table.
    static int GetIDByPercent(std::span<const std::pair<int, int>> rows);
};

}  // namespace VornQel
