/*
 * Formats through std::to_chars, which ignores the locale, and gives "0" should the conversion
 * fail.
 */
#include "data/FloatText.h"

#include <charconv>

namespace VornQel {

std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace VornQel
