#pragma once
// Progress in one world: unlocked levels per level mode, the highest unlocked mode, stars per level.
#include <array>
#include <cstdint>
#include <vector>

#include "data/Defined.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class GameProgressData {
public:
    // Per LevelMode: a level is unlocked when its index is below this number.
    std::array<std::uint16_t, 3> levelProgress{0, 0, 0};
    std::uint16_t modeProgress = 0;  // highest unlocked LevelMode
    engine::OrderedMap<Defined::LevelMode, std::vector<std::uint16_t>> levelStars;
};

}  // namespace VornQel
