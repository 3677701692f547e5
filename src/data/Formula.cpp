/*
 * Evaluates the random and the power formula; only the first can differ between equal calls.
 */
#include "data/Formula.h"

#include <cmath>

#include "engine/core/Random.h"

namespace VornQel {

float Formula::A_x_X_plus_S(float x) const {
    return a * x + static_cast<float>(engine::Random::Range(section.left, section.right));
}

float Formula::A_plus_B_power_E_x_C() const { return a + std::pow(b, e) * c; }

}  // namespace VornQel
