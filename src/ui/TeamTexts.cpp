/*
 * Turns numbers and item states into short display texts, and a refused payment into an offer in
 * crystals. The text functions depend on their argument alone. ShowCrystalFallback reads the
 * shortfalls and the rate from UIConstant, lets CrystalOffer price them and hands the result to
 * UIDialogManager, so UIConstant must already hold the values of the refusal being shown.
 */
#include "ui/TeamTexts.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "data/EnumName.h"
#include "data/UIConstant.h"
#include "ui/UIDialogManager.h"

namespace VornQel::TeamText {

std::string Grouped(std::int64_t amount) {
    if (amount == 0) return "";
    const bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come form whole groups: 1234567 gets one at i
        // = 1 (6 left) and one at i = 4 (3 left), giving 1,234,567. The sign is added at the end
        // so that it doesn't count as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

std::string StateName(Defined::ItemState state) {
    return PairedName(state, {{0, "Locked"}, {1, "Purchase"}, {2, "Available"}, {11, "FailByReasonOne"}});
}

std::optional<int> CrystalOffer(int shortMoney, int shortHonor, int rate) {
    if (rate <= 0) return std::nullopt;
    const float sum = static_cast<float>(static_cast<std::int64_t>(shortMoney) + shortHonor);
    // Rounded up, so a started crystal is charged whole: 1500 + 300 at a rate of 1000 is 1.8 and
    // costs 2.
    const float crystals = std::ceil(sum / static_cast<float>(rate));
    // A shortfall beyond any price the server makes still converts to a whole number.
    if (crystals >= 2147483520.0f) return std::numeric_limits<int>::max();
    // Casting a float outside the int range is undefined, so both ends are caught before the cast
    // below.
    if (crystals <= -2147483520.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(crystals);
}

void ShowCrystalFallback(int code, const std::string& question, std::function<void()> retry) {
    UIDialogManager* dialog = UIDialogManager::Instance();
    // Without a dialog manager nothing is shown and retry is dropped unrun.
    if (!dialog) return;
    const int money = UIConstant::TradeMoneyNotEnough();
    const int honor = UIConstant::TradeHornorNotEnough();
    const std::optional<int> crystals = CrystalOffer(money, honor, UIConstant::MoneyExchangRate());
    if (!crystals) {
        dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    // Built in two steps, so that the Release build's string checks stay quiet.
    std::string label = " ";
    label += std::to_string(*crystals);
    dialog->ShowHttpFeedBackMsg(code, question, std::move(retry), Defined::COST_TYPE::Money, money,
                                Defined::COST_TYPE::Honor, honor, label);
}

}  // namespace VornQel::TeamText
