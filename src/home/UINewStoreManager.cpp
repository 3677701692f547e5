#include "home/UINewStoreManager.h"

#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"

namespace VornQel {

void UINewStoreManager::Start() {
    // The dialog layer refreshes this bar after an exchange.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->SetPropertyScript(UIPROPERTYINFO());
    // Only the back button; the shop is already open here.
    BlindFunction();
    ShowSaveAmounts("Store");
    // The shop dialog at once.
    HandleOpenShopBtnClickEvent();
}

void UINewStoreManager::BlindFunction() { WireTopBar(false); }

void UINewStoreManager::HandleShopFinishedEvent(int) { ShowSaveAmounts("Store"); }

void UINewStoreManager::HandleBackBtnClickEvent() {
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("");
}

}  // namespace VornQel
