#pragma once
// Member names of enums numbered 0, 1, 2 ... for log lines.
#include <initializer_list>
#include <string>
#include <string_view>

namespace VornQel {

// The name at the value's position; a value that is no member gives its number.
template <class E>
std::string SequentialName(E value, std::initializer_list<std::string_view> names) {
    const int v = static_cast<int>(value);
    if (v >= 0 && static_cast<std::size_t>(v) < names.size()) return std::string(*(names.begin() + v));
    return std::to_string(v);
}

}  // namespace VornQel
