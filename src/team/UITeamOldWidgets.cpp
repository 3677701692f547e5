/*
 * Formats an own/total experience pair and derives its slider share, which is not clamped to the
 * range 0 to 1.
 */
#include "team/UITeamOldWidgets.h"

#include "ui/UIUtil.h"

namespace VornQel::OldTeamWidgets {

std::string ExpText(float expOwn, float expTotal) {
    return UIUtil::GeneralFloatText(expOwn) + "/" + UIUtil::GeneralFloatText(expTotal);
}

float ExpShare(float expOwn, float expTotal) { return expTotal == 0.0f ? 0.0f : expOwn / expTotal; }

}  // namespace VornQel::OldTeamWidgets
