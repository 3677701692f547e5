/*
 * Fills one inbox row's widgets, skipping those not set, and reports changes of its select toggle
 * through a single callback that the row's user installs.
 */
#include "home/UtilUIMailInfo.h"

#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIMailInfo::SetMailBReadState(bool read) {
    if (stateIcon) stateIcon->SpriteName(read ? "pic_decal082" : "pic_decal083");
}

void UtilUIMailInfo::SetAccessoryTipsVisable(bool show) {
    if (accessoryIcon) accessoryIcon->SetActive(show);
}

void UtilUIMailInfo::UpdateTitle(const std::string& text) {
    if (title) title->Text(text);
}

void UtilUIMailInfo::UpdateDate(std::int64_t seconds) {
    if (date) date->Text(DateText(seconds));
}

std::string UtilUIMailInfo::DateText(std::int64_t seconds) {
    // Days since 1970 to a civil date (the proleptic Gregorian calendar).
    std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    // Moves day 0 to 1 March of year 0, so a leap day ends its year. The division above rounds
    // down: second -1 is day -1, 1969/12/31.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March. Second 0 gives yoe 369, doy 306 and mp 10, so January; January and
    // February belong to the next civil year, hence 1969 + 1 = 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

void UtilUIMailInfo::HandleMailToggleValueChanged() {
    const bool on = toggle && toggle->Value();
    if (toggleValueChangedEvent)
        toggleValueChangedEvent(&GetObject(), on);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

}  // namespace VornQel
