#pragma once
// Scene-wide lighting settings, as data: the ambient light (a mid grey until a scene sets it).
#include "engine/math/Color.h"

namespace engine {

class RenderSettings {
public:
    static Color AmbientLight();
    static void AmbientLight(const Color& color);
    // Back to the mid grey (the test world's fresh start).
    static void Reset();
};

}  // namespace engine
