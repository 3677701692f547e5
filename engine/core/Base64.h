#pragma once
// Standard-alphabet Base64 with "=" padding and no line breaks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// Empty when the text is not canonical padded Base64 (wrong length, foreign characters, misplaced "=").
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
