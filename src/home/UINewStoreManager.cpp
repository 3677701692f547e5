#include "home/UINewStoreManager.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"

namespace VornQel {

void UINewStoreManager::Start() {
    const DataSave& save = DataCenter::Save();
    // 1. The dialog layer refreshes this bar after an exchange.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->SetPropertyScript(UIPROPERTYINFO());
    // 2. Only the back button; the shop is already open here.
    BlindFunction();
    UpdatePropertyInfoPart("Store", save.Honor(), save.Money(), save.Crystal());
    // 3. The shop dialog at once.
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowShopDialogUI([self = engine::Ref<UINewStoreManager>(this)](int code) {
            if (self) self->HandleShopFinishedEvent(code);
        });
}

void UINewStoreManager::BlindFunction() {
    if (UtilUIPropertyInfo* bar = UIPROPERTYINFO())
        bar->SetBackBtnClickDelegate([this] { HandleBackBtnClickEvent(); });
}

void UINewStoreManager::UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal) {
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->UpdatePropertyInfoPart(name, honor, gold, crystal);
}

void UINewStoreManager::HandleShopFinishedEvent(int) {
    const DataSave& save = DataCenter::Save();
    UpdatePropertyInfoPart("Store", save.Honor(), save.Money(), save.Crystal());
}

void UINewStoreManager::HandleBackBtnClickEvent() {
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("");
}

}  // namespace VornQel
