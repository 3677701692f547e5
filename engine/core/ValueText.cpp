/*
 * Turns document text into typed values. The scalar overloads read one whole token, while the
 * vector, colour and number list forms split at blanks and hand each part to those overloads.
 * Results gather in locals and reach out only once everything has parsed, so a caller's default
 * survives a failure.
 */
#include "engine/core/ValueText.h"

#include <charconv>
#include <cmath>

namespace engine {

// The parts are views into text, so its buffer must outlive them. Runs of blanks yield no empty
// parts: " 1  2 " gives "1" and "2", and blank text gives nothing.
std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

bool ParseValue(std::string_view text, bool& out) {
    if (text == "true" || text == "True" || text == "1") return out = true, true;
    if (text == "false" || text == "False" || text == "0") return out = false, true;
    return false;
}

bool ParseValue(std::string_view text, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars skips no blanks and takes no leading plus. Requiring p at the end refuses "12px",
    // where it stops after 12; a number too large for int sets ec.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

bool ParseValue(std::string_view text, float& out) {
    double d;
    if (!ParseValue(text, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ParseValue(std::string_view text, double& out) {
    if (text.empty()) return false;
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan"; isfinite turns them away.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseValue(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

bool ParseFloats(std::string_view text, float* out, std::size_t n) {
    auto parts = SplitBlanks(text);
    if (parts.size() != n) return false;
    // With "1 2 x" and n = 3 the third part fails, and out must not have received 1 and 2 by then.
    float tmp[8];
    for (std::size_t i = 0; i < n && i < 8; ++i)
        if (!ParseValue(parts[i], tmp[i])) return false;
    for (std::size_t i = 0; i < n; ++i) out[i] = tmp[i];
    return true;
}

bool ParseValue(std::string_view text, Vector2& out) {
    float v[2];
    if (!ParseFloats(text, v, 2)) return false;
    out = Vector2(v[0], v[1]);
    return true;
}

bool ParseValue(std::string_view text, Vector3& out) {
    float v[3];
    if (!ParseFloats(text, v, 3)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

bool ParseValue(std::string_view text, Color& out) {
    // Alpha starts at 1, so "1 0 0" becomes (1, 0, 0, 1), while a fourth number replaces it.
    float v[4] = {0, 0, 0, 1};
    std::size_t n = SplitBlanks(text).size();
    if ((n != 3 && n != 4) || !ParseFloats(text, v, n)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

template <class T>
static bool ParseList(std::string_view text, std::vector<T>& out) {
    std::vector<T> values;
    for (auto part : SplitBlanks(text)) {
        T v{};
        if (!ParseValue(part, v)) return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}

bool ParseValue(std::string_view text, std::vector<int>& out) { return ParseList(text, out); }
bool ParseValue(std::string_view text, std::vector<float>& out) { return ParseList(text, out); }
bool ParseValue(std::string_view text, std::vector<std::string>& out) {
    std::vector<std::string> values;
    for (auto part : SplitBlanks(text)) values.emplace_back(part);
    out = std::move(values);
    return true;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of blanks only gives an empty view at its end. Otherwise "  ab " has its first kept
    // character at 2 and its last at 3, so the length is 3 - 2 + 1 = 2.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace engine
