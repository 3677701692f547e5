/*
 * Keeps a home screen's top bar in step with the save and opens the shop dialog. Closing the shop
 * leads through HandleShopFinishedEvent to ShowSaveAmounts, which reads the amounts from the save
 * afresh.
 */
#include "home/HomeScreen.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "ui/UIDialogManager.h"

namespace VornQel {

void HomeScreen::UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal) {
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->UpdatePropertyInfoPart(name, honor, gold, crystal);
}

void HomeScreen::HandleOpenShopBtnClickEvent() {
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowShopDialogUI([self = engine::Ref<HomeScreen>(this)](int code) {
            if (self) self->HandleShopFinishedEvent(code);
        });
}

// The result code is ignored: the amounts are shown again however the shop ended.
void HomeScreen::HandleShopFinishedEvent(int) { ShowSaveAmounts("null#"); }

void HomeScreen::WireTopBar(bool shopButton) {
    UtilUIPropertyInfo* bar = UIPROPERTYINFO();
    if (!bar) return;
    bar->SetBackBtnClickDelegate([this] { HandleBackBtnClickEvent(); });
    // Without shopButton the bar's shop delegate is left as it was, not cleared.
    if (shopButton) bar->SetShopBtnClickDelegate([this] { HandleOpenShopBtnClickEvent(); });
}

void HomeScreen::ShowSaveAmounts(const std::string& title) {
    const DataSave& save = DataCenter::Save();
    UpdatePropertyInfoPart(title, save.Honor(), save.Money(), save.Crystal());
}

}  // namespace VornQel
