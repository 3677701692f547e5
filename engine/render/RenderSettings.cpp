/*
 * Keeps one ambient colour for the whole process, which starts at the default and returns to it on
 * Reset.
 */
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

constexpr Color kDefaultAmbient(0.2f, 0.2f, 0.2f, 1.0f);
Color g_ambient = kDefaultAmbient;

}  // namespace

Color RenderSettings::AmbientLight() { return g_ambient; }
void RenderSettings::AmbientLight(const Color& color) { g_ambient = color; }
void RenderSettings::Reset() { g_ambient = kDefaultAmbient; }

}  // namespace engine
