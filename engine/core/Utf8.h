#pragma once
// A strict UTF-8 check for text read back from files the engine and the game read.
#include <string_view>

namespace engine {

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF,
// no sequence cut short. Runs of ASCII are checked eight bytes at a time.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
