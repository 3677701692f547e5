/*
 * Handles the dialog's two buttons, which Awake wires to their handlers. Both handlers write the
 * shared flag UIConstant::s_statics.bNeedLoseConnect and then hide the dialog: rating sets it to
 * false, closing sets it to true.
 */
#include "net/UtilUIReviewDialog.h"

#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/OpenUrl.h"

namespace VornQel {

void UtilUIReviewDialog::Awake() {
    if (rateBtn) rateBtn->onClick.Add(this, [this] { HandleButtonClickedEvent(); });
    if (closeBtn) closeBtn->onClick.Add(this, [this] { HandleCloseButtonClickedEvent(); });
}

void UtilUIReviewDialog::HandleButtonClickedEvent() {
    const std::string store = engine::Config::GetOr("StoreUrl", "");
    // An empty address skips only the opening; the dialog still hides.
    if (store.empty())
        engine::Log::Warning("UtilUIReviewDialog: no store page is configured");
    else
        engine::OpenUrl(store);
    UIConstant::s_statics.bNeedLoseConnect = false;
    Hide();
}

void UtilUIReviewDialog::HandleCloseButtonClickedEvent() {
    UIConstant::s_statics.bNeedLoseConnect = true;
    Hide();
}

}  // namespace VornQel
