/*
 * Converts one variant argument to the parameter type a handler expects, choosing the accepted
 * alternatives at compile time and returning false when none fits.
 */
#pragma once
// Arguments of by-name messages and registered handlers.
#include <string>
#include <variant>

#include "engine/math/Vector2.h"

namespace engine {

// Only declared here; code that instantiates the pointer branch needs the full class for
// dynamic_cast.
class Object;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector2, Object*>;

namespace detail {

template <class A>
bool FromMessageArg(const MessageArg& arg, A& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        // The comma operator assigns first, then makes the return value true.
        if (auto* v = std::get_if<bool>(&arg)) return out = *v, true;
        if (auto* v = std::get_if<int>(&arg)) return out = *v != 0, true;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* v = std::get_if<int>(&arg)) return out = *v, true;
        if (auto* v = std::get_if<bool>(&arg)) return out = *v ? 1 : 0, true;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* v = std::get_if<float>(&arg)) return out = *v, true;
        // Int widens to float, but a float offered to an int parameter is rejected, so no fraction
        // is lost silently.
        if (auto* v = std::get_if<int>(&arg)) return out = static_cast<float>(*v), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* v = std::get_if<std::string>(&arg)) return out = *v, true;
    } else if constexpr (std::is_same_v<D, Vector2>) {
        if (auto* v = std::get_if<Vector2>(&arg)) return out = *v, true;
    } else if constexpr (std::is_pointer_v<D>) {
        if (auto* v = std::get_if<Object*>(&arg)) {
            if (!*v) return out = nullptr, true;
            out = dynamic_cast<D>(*v);
            // A non-null object of the wrong class fails, leaving out null.
            return out != nullptr;
        }
        // An absent argument counts as a null pointer; the other parameter types reject it.
        if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
    }
    return false;
}

}  // namespace detail
}  // namespace engine
