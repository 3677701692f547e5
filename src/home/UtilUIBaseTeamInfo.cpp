#include "home/UtilUIBaseTeamInfo.h"

#include "data/FloatText.h"

namespace VornQel {

void UtilUIBaseTeamInfo::UpdateExpPercent(float own, float total) {
    // 0 of 0 at the maximum level shows an empty bar rather than a division by zero.
    if (expSlider) expSlider->FillAmount(total > 0 ? own / total : 0.0f);
}

void UtilUIBaseTeamInfo::UpdateDetailInfo(int teamLevel, float own, float total) {
    Set(detailLabel, "Team Level:" + std::to_string(teamLevel) + "\n" +
                         "Exp required to reach the next level:\n" + FloatText(own) + " / " +
                         FloatText(total));
}

void UtilUIBaseTeamInfo::HandleTeamBtnClickEvent() {
    if (detailGO) detailGO->SetActive(!detailGO->ActiveSelf());
}

void UtilUIBaseTeamInfo::SetDetailVisable(bool visible) {
    if (detailGO) detailGO->SetActive(visible);
}

}  // namespace VornQel
