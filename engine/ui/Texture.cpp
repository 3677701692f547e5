/*
 * Sizes the widget to its uv rectangle in pixels: a 256-wide texture with a uv width of -0.25
 * gives 64.
 */
#include "engine/ui/Texture.h"

#include <cmath>

namespace engine::ui {

void Texture::MakePixelPerfect() {
    if (!m_mainTexture) return;
    m_width =
        static_cast<int>(std::lround(static_cast<float>(m_mainTexture->m_width) * std::fabs(m_uvRect.width)));
    m_height = static_cast<int>(
        std::lround(static_cast<float>(m_mainTexture->m_height) * std::fabs(m_uvRect.height)));
}

}  // namespace engine::ui
