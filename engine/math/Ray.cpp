/*
 * Prints a ray as its origin and direction, each labelled.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& r) {
    return out << "Origin: " << r.origin << ", Dir: " << r.direction;
}

}  // namespace engine
