/*
 * Runs whichever callback is currently bound to a top bar button and switches the back button's
 * object on or off.
 */
#include "ui/UtilUIPropertyInfo.h"

#include "ui/UIUtil.h"

namespace VornQel {
namespace {

// Calling an empty std::function would throw, hence the test.
void Run(const std::function<void()>& callback) {
    if (callback)
        callback();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

}  // namespace

void UtilUIPropertyInfo::HandleEvent_BackBtnClicked() { Run(BackBtnClickEvent); }

void UtilUIPropertyInfo::HandleEvent_ShopBtnClicked() { Run(ShopBtnClickEvent); }

void UtilUIPropertyInfo::SetBackBtnVisable(bool visible) {
    if (engine::ui::Button* button = m_backBtn.Get()) button->GetObject().SetActive(visible);
}

}  // namespace VornQel
