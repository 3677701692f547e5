#pragma once
// Numbered placeholders in texts and rectangle intersection, shared by the screens.
#include <span>
#include <string>

#include "engine/math/Rect.h"

namespace VornQel {

class UICommon {
public:
    UICommon() = delete;

    // Every "{i}" becomes the text of value i; other braces are left alone.
    static std::string StringFormat(const std::string& format, std::span<const std::string> values);
    // StringFormat over the localised text of key.
    static std::string LocalizationStringFormat(const std::string& key, std::span<const std::string> values);
    // The overlap of two rectangles (x, y the bottom left); a width or height of 0 or less becomes 0.
    static engine::Rect RectIntersect(const engine::Rect& a, const engine::Rect& b);
    static bool IsRectIntersect(const engine::Rect& a, const engine::Rect& b);
};

}  // namespace VornQel
