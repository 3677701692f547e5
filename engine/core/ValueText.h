#pragma once
// Text forms of parameter values in asset documents: numbers, true/false, "x y z" vectors,
// "r g b a" colours. Each parser returns false on malformed text and leaves the value alone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

bool ParseValue(std::string_view text, bool& out);
bool ParseValue(std::string_view text, int& out);
bool ParseValue(std::string_view text, float& out);
bool ParseValue(std::string_view text, double& out);
bool ParseValue(std::string_view text, std::string& out);
bool ParseValue(std::string_view text, Vector2& out);
bool ParseValue(std::string_view text, Vector3& out);
// "r g b a" with channels 0 to 1; "r g b" leaves alpha at 1.
bool ParseValue(std::string_view text, Color& out);
bool ParseValue(std::string_view text, std::vector<int>& out);
bool ParseValue(std::string_view text, std::vector<float>& out);
bool ParseValue(std::string_view text, std::vector<std::string>& out);

// Splits at runs of blanks.
std::vector<std::string_view> SplitBlanks(std::string_view text);
// Parses exactly n blank-separated floats.
bool ParseFloats(std::string_view text, float* out, std::size_t n);

// The text without its leading and trailing characters of `blanks` (by default those of std::isspace
// in the C locale). Callers name their own set where a line or field form fixes one.
std::string_view Trim(std::string_view text, std::string_view blanks = " \t\n\v\f\r");

}  // namespace engine
