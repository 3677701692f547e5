/*
 * Fills numbered placeholders in texts and intersects rectangles, with functions that keep no
 * state. The localised form looks its text up and passes it to StringFormat, and the yes-or-no
 * test is decided by the size of the computed overlap.
 */
#include "ui/UICommon.h"

#include <algorithm>

#include "engine/ui/Localization.h"

namespace VornQel {

// Works on a copy, one index at a time from 0, so "{1} of {0}" with "9" and "4" becomes "4 of 9".
// A placeholder without a value stays in the text.
std::string UICommon::StringFormat(const std::string& format, std::span<const std::string> values) {
    std::string text = format;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string placeholder(1, '{');
        placeholder += std::to_string(i);
        placeholder += '}';
        // The search goes on behind the inserted value; a value 0 that itself contains "{0}" would
        // otherwise be replaced without end.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + values[i].size()))
            text.replace(at, placeholder.size(), values[i]);
    }
    return text;
}

std::string UICommon::LocalizationStringFormat(const std::string& key, std::span<const std::string> values) {
    return StringFormat(engine::ui::Localization::Get(key), values);
}

engine::Rect UICommon::RectIntersect(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Right edge minus left edge: spans 0 to 10 and 6 to 16 give 10 - 6 = 4. For a second span
    // starting at 12 the result is -2, which the return turns into 0.
    const float width = std::min(a.x + a.width, b.x + b.width) - x;
    const float height = std::min(a.y + a.height, b.y + b.height) - y;
    return engine::Rect(x, y, width > 0.0f ? width : 0.0f, height > 0.0f ? height : 0.0f);
}

bool UICommon::IsRectIntersect(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect r = RectIntersect(a, b);
    // Rectangles that only share an edge have an overlap of size 0 and don't count as
    // intersecting.
    return r.width > 0.0f && r.height > 0.0f;
}

}  // namespace VornQel
