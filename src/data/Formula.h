#pragma once
// A small record of coefficients with five closed formulas.
#include "data/NumberSection.h"

namespace VornQel {

class Formula {
public:
    Formula() = default;
    Formula(float a_, float b_, float c_) : a(a_), b(b_), c(c_) {}

    float A_x_X_plus_B(float x) const { return a * x + b; }
    // a * x plus a whole number drawn from section.left (included) to section.right (excluded).
    float A_x_X_plus_S(float x) const;
    // a + b^e * c.
    float A_plus_B_power_E_x_C() const;
    float A_x_squaX_plus_B(float x) const { return x * x * a + b; }
    float A_x_Xminus1_plus_B(float x) const { return (x - 1.0f) * a + b; }

    float a = 0, b = 0, c = 0, d = 0, e = 0;  // d is read by no formula
    NumberSection<int> section;
};

}  // namespace VornQel
