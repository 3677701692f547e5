#pragma once
// The arena's main screen. So far only what the opponent search leaves for it: the player's rank, the
// reward of that rank and the time until it is paid; the screen itself comes with the arena screens.
#include <cstdint>

namespace VornQel {

class UtilUIArenaMainScreenInfo {
public:
    static inline int gMyRank = 0;
    static inline int gMyReward = 0;
    static inline std::int64_t gMyLeftRewardTime = 0;  // milliseconds until the next reward
};

}  // namespace VornQel
