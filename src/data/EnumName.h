#pragma once
// Member names of enums for log lines: numbered 0, 1, 2 ..., or with gaps as value/name pairs.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace VornQel {

// The name at the value's position; a value that is no member gives its number.
template <class E>
std::string SequentialName(E value, std::initializer_list<std::string_view> names) {
    const int v = static_cast<int>(value);
    if (v >= 0 && static_cast<std::size_t>(v) < names.size()) return std::string(*(names.begin() + v));
    return std::to_string(v);
}

// The name paired with the value, for enums with gaps; a value that is no member gives its number.
template <class E>
std::string PairedName(E value, std::initializer_list<std::pair<int, std::string_view>> names) {
    const int v = static_cast<int>(value);
    for (const auto& [number, name] : names)
        if (number == v) return std::string(name);
    return std::to_string(v);
}

}  // namespace VornQel
