#pragma once
// A float as log lines and local files write it: the shortest text that reads back as the same value
// ("-0.2", "1", "0.75").
#include <string>

namespace VornQel {

std::string FloatText(float value);

}  // namespace VornQel
