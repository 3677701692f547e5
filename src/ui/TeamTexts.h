#pragma once
// Texts and the crystal offer shared by the squad screens: the grouped amount pattern, the float forms
// of the stats, the names of item states, and the crystal fallback that offers to pay a gold or honor
// shortfall with crystals.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/Defined.h"

namespace VornQel::TeamText {

// The pattern "###,###": commas between groups of three, and the empty text for 0 (1234 -> "1,234").
std::string Grouped(std::int64_t amount);
// The general form: the shortest text with at most 7 significant digits, no trailing zeros.
std::string General(float value);
// One decimal ("0.0").
std::string OneDecimal(float value);
// "Locked", "Purchase", "Available", else the number.
std::string StateName(Defined::ItemState state);

// ceil((shortMoney + shortHonor) / rate) in single-precision floats, the sum taken in 64 bits so that no
// pair of shortfalls overflows, and an offer beyond an int clamped to the int range; nothing for a rate of
// 0 or less, where no conversion is defined. Every squad screen prices its offer here.
std::optional<int> CrystalOffer(int shortMoney, int shortHonor, int rate);
// The refusal of a paid request with the shortfalls of UIConstant: the dialog layer shows the two-button
// offer for a shortage (its right button, labelled " " + the offer, runs retry) and the plain message
// for every other code. Without an exchange rate only the plain message shows.
void ShowCrystalFallback(int code, const std::string& question, std::function<void()> retry);

}  // namespace VornQel::TeamText
