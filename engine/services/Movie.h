#pragma once
// Full-screen movie playback. The desktop build shows no movie: a movie ends at once. Tests can script
// what happens instead (a movie that plays, is cancelled by a touch, or ends later).
#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Movie {
public:
    enum class ControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };

    // Returns when the movie has finished, as the platform's blocking playback does.
    static void Play(const std::string& path, const Color& background, ControlMode mode);
    static const std::string& LastPlayed();
    static ControlMode LastMode();
    static int PlayCount();
    // Replaces playback (tests); nullptr restores the default, which ends the movie at once.
    static void SetPlayer(std::function<void(const std::string&, ControlMode)> player);
    static void Reset();
};

}  // namespace engine
