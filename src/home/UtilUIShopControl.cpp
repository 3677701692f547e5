/*
 * Builds the shop's offer rows, tracks which one is selected and runs the exchange of crystals for
 * gold. Each row is kept in two maps, one from id to row and data, the other from row object back
 * to id, so that a toggle event can be traced to its offer. A purchase goes from the buy button
 * through the confirming popup to the request, and its reply ends in the opener's hook.
 * bNeedLoseConnect is switched off when the purchase starts and on again by the reply or by
 * closing. The item grid in the second half follows the same pattern of create, bind, update and
 * select.
 */
#include "home/UtilUIShopControl.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "engine/core/Random.h"
#include "net/HttpRequestHandle.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIShopControl::Describe(engine::TypeDescriber<UtilUIShopControl>& d) {
    d.Param("offerGrid", &UtilUIShopControl::offerGrid);
    d.Param("offerAutoCreat", &UtilUIShopControl::offerAutoCreat);
    d.Param("buyBtn", &UtilUIShopControl::buyBtn);
    d.Param("StoreGrid", &UtilUIShopControl::StoreGrid);
    d.Param("storeAutoCreat", &UtilUIShopControl::storeAutoCreat);
    d.Param("storeRPageName", &UtilUIShopControl::storeRPageName);
    d.Param("storeRPageIcon", &UtilUIShopControl::storeRPageIcon);
    d.Param("storeRPageIntro", &UtilUIShopControl::storeRPageIntro);
    d.Param("storeRPageBuyBtn", &UtilUIShopControl::storeRPageBuyBtn);
    d.Param("closeBtn", &UtilUIShopControl::closeBtn);
    d.Message("HandleBuyOfferItemBtnClickEvent", &UtilUIShopControl::HandleBuyOfferItemBtnClickEvent);
    d.Message("HandleCloseBtn", &UtilUIShopControl::HandleCloseBtn);
    d.Message("HandleBuyStoreItemBtnClickEvent", &UtilUIShopControl::HandleBuyStoreItemBtnClickEvent);
}

void UtilUIShopControl::Awake() {
    if (buyBtn) buyBtn->onClick.Add(this, [this] { HandleBuyOfferItemBtnClickEvent(); });
    if (closeBtn) closeBtn->onClick.Add(this, [this] { HandleCloseBtn(); });
    if (storeRPageBuyBtn) storeRPageBuyBtn->onClick.Add(this, [this] { HandleBuyStoreItemBtnClickEvent(); });
}

void UtilUIShopControl::SetVisable(bool show) { GetObject().SetActive(show); }

// ---- Offers ----

void UtilUIShopControl::InitOfferShop(const std::vector<UtilUIShopOfferItemData>& offers,
                                      ShopFinished finished) {
    // A fresh list of rows, the first offer selected.
    ClearOfferItems();
    // Offers() returns this copy, which also holds offers whose row could not be created.
    m_offers = offers;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        UtilUIShopOfferItem* row = CreateOfferItem(offers[i]);
        if (!row) continue;
        // The handler is attached before Selected() is called below, so that the toggle change of
        // the first row can reach HandleOfferItemSelectEvent and set the current offer.
        SerializeOfferItem(offers[i].id);
        UpdateOfferItemUI(offers[i].id);
        if (i == 0) row->Selected();
    }
    // Rows in place, and the opener's hook.
    if (offerGrid) offerGrid->Reposition();
    // Replaces the hook of the previous opener. An empty hook is allowed: a finished exchange then
    // only writes a debug message.
    shopFinishedEvent = std::move(finished);
}

// Destroys the row objects while the map can still reach them, then empties both maps together,
// since the keys of dictMapOfferItems are plain pointers to those objects. With the selected id
// empty as well, no offer of the old list stays chosen.
void UtilUIShopControl::ClearOfferItems() {
    for (auto& [id, item] : dictOfferItems)
        if (item.ui) engine::DestroyImmediate(&item.ui->GetObject());
    dictOfferItems.Clear();
    dictMapOfferItems.clear();
    nowSelectOfferItemIndex.clear();
}

UtilUIShopOfferItem* UtilUIShopControl::CreateOfferItem(const UtilUIShopOfferItemData& offer) {
    if (!offerAutoCreat) return nullptr;
    engine::SceneObject* go = offerAutoCreat->CreateCopy(offer.index);
    if (!go) return nullptr;
    go->SetActive(true);
    UtilUIShopOfferItem* row = go->GetComponent<UtilUIShopOfferItem>();
    // A copy without the row component could not be filled or selected, so it is removed at once
    // and does not take up a place in the grid.
    if (!row) {
        engine::DestroyImmediate(go);
        return nullptr;
    }
    // Both maps must get the row: the first serves lookups by offer id, the second turns the
    // object passed by a toggle event into that id.
    dictOfferItems.Set(offer.id, OFFERITEM{row, offer});
    dictMapOfferItems[go] = offer.id;
    return row;
}

void UtilUIShopControl::SerializeOfferItem(const std::string& id) {
    if (OFFERITEM* item = dictOfferItems.Find(id); item && item->ui)
        item->ui->SetItemToggleStateChangeDelegate(
            [this](engine::SceneObject* row, bool on) { HandleOfferItemSelectEvent(row, on); });
}

void UtilUIShopControl::UpdateOfferItemUI(const std::string& id) {
    if (OFFERITEM* item = dictOfferItems.Find(id); item && item->ui) item->ui->UpdateUI(item->data);
}

// Only switching on counts. When the selection moves from one row to another, the old row's "off"
// is ignored and the new row's "on" overwrites the id, whichever comes first.
void UtilUIShopControl::HandleOfferItemSelectEvent(engine::SceneObject* row, bool on) {
    if (!on) return;
    auto found = dictMapOfferItems.find(row);
    if (found == dictMapOfferItems.end()) return;
    const OFFERITEM* item = dictOfferItems.Find(found->second);
    if (!item) return;
    nowSelectOfferItemIndex = found->second;
    // A used-up offer greys the button; it stays clickable.
    if (engine::ui::Button* button = buyBtn.Get()) {
        // Only a limitCount of exactly 0 means used up; 3 gives the normal sprites, and so would a
        // negative count.
        const bool left = item->data.limitCount != 0;
        const std::string normal =
            left ? "btn_classic01on_192x43_b__L15R15T0B0" : "btn_classic03on_192x43_b__L15R15T0B0";
        button->m_normalSprite = normal;
        button->m_hoverSprite = normal;
        button->m_pressedSprite =
            left ? "btn_classic01_on_192x43_s__L15R15T0B0" : "btn_classic03_on_192x43_s__L15R15T0B0";
        button->IsEnabled(false);
        button->IsEnabled(true);
    }
}

void UtilUIShopControl::HandleBuyOfferItemBtnClickEvent() {
    // Nothing to buy while no listed offer is selected (an empty catalogue).
    const OFFERITEM* item = dictOfferItems.Find(nowSelectOfferItemIndex);
    if (!item) return;
    // A long pause while the player decides does not restart the game.
    UIConstant::s_statics.bNeedLoseConnect = false;
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowPopupA(item->data.describe, engine::ui::Pivot::Center, "icon_crystal",
                           std::to_string(item->data.crystal), true,
                           [this] { RequsetCrystalExchangMoneyBySelectItem(); });
}

// Reads the selected id when the popup is confirmed, not when it was opened.
void UtilUIShopControl::RequsetCrystalExchangMoneyBySelectItem() {
    RequsetCrystalExchangMoney(nowSelectOfferItemIndex);
}

// The offer id travels through the shared state, so it has to be set before Send, which is given
// only the request type, the busy id and the callback.
void UtilUIShopControl::RequsetCrystalExchangMoney(const std::string& offerId) {
    DataCenter::State().selectOfferID(offerId);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Store_CrystalExchangMoney, kExchangeBusyId, this,
                        &UtilUIShopControl::OnStoreCrystalExchangMoneyFinished);
}

// The flag is restored before the code is checked, so a failed exchange switches it back on too. A
// failure shows its result code and does not run the hook, which therefore only receives 0 from
// here.
void UtilUIShopControl::OnStoreCrystalExchangMoneyFinished(int code) {
    UIConstant::s_statics.bNeedLoseConnect = true;
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        return;
    }
    // The reply stored the new amounts; the opener rewrites its top bar. The dialog stays open.
    if (shopFinishedEvent)
        shopFinishedEvent(0);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// Hides the dialog without touching rows or selection; they last until InitOfferShop or
// ClearOfferItems runs. Setting the flag here covers a popup that was opened but never confirmed.
void UtilUIShopControl::HandleCloseBtn() {
    SetVisable(false);
    UIConstant::s_statics.bNeedLoseConnect = true;
}

// ---- The item grid (nothing fills it) ----

void UtilUIShopControl::InitStoreShop(const std::vector<std::shared_ptr<const DataConf::StuffData>>& items) {
    // Null entries and items whose copy fails are skipped, so the grid may have fewer rows than
    // the list has items.
    ClearStoreItems();
    for (const auto& item : items) {
        if (!item || !CreateStoreItem(*item)) continue;
        SerializeStoreItem(item->index);
        UpdateStoreItemUI(item->index);
    }
    if (StoreGrid) StoreGrid->Reposition();
}

// The same teardown as for the offers; here -1 stands for no selection, as the keys are numbers.
void UtilUIShopControl::ClearStoreItems() {
    for (auto& [index, item] : dictStoreItems)
        if (item.go) engine::DestroyImmediate(item.go.Get());
    dictStoreItems.Clear();
    dictMapStoreItems.clear();
    nowSelectStoreItemIndex = -1;
}

// Id, name, currency, price and the buyable flag are test values, partly random, so they can
// differ with each build. Only the owned count is real: it comes from the player's bag and stays 0
// when the bag has no entry for the index.
engine::SceneObject* UtilUIShopControl::CreateStoreItem(const DataConf::StuffData& item) {
    if (!storeAutoCreat) return nullptr;
    engine::SceneObject* go = storeAutoCreat->CreateCopy(item.index);
    if (!go) return nullptr;
    go->SetActive(true);
    STOREITEM row;
    row.go = go;
    row.index = item.index;
    row.id = "Store ID Test";
    row.name = "Name Test " + std::to_string(item.index);
    row.costType = engine::Random::Range(0, 2) == 0 ? Defined::COST_TYPE::Money : Defined::COST_TYPE::Crystal;
    row.price = engine::Random::Range(0, 999);
    const auto& bag = DataCenter::Save().GetBagData().otherItems;
    if (const auto* owned = bag.Find(item.index); owned && *owned) row.owned = (*owned)->count;
    row.buyable = engine::Random::Range(0, 3) != 0;
    dictStoreItems.Set(item.index, row);
    dictMapStoreItems[go] = item.index;
    return go;
}

void UtilUIShopControl::SerializeStoreItem(int index) {
    const STOREITEM* item = dictStoreItems.Find(index);
    if (!item || !item->go) return;
    if (engine::ui::Toggle* toggle = item->go->GetComponent<engine::ui::Toggle>()) {
        engine::SceneObject* go = item->go.Get();
        // The change event passes no arguments, so the lambda carries the row object and reads the
        // toggle's new value itself.
        toggle->onChange.Add(this, [this, go, toggle] { HandleStoreItemSelectEvent(go, toggle->Value()); });
    }
}

void UtilUIShopControl::UpdateStoreItemUI(int index) {
    const STOREITEM* item = dictStoreItems.Find(index);
    if (!item || !item->go) return;
    engine::Transform& t = item->go->GetTransform();
    // Both helpers skip a child that is absent or lacks the widget, so a row template may leave
    // out any of these parts.
    auto text = [&](const char* path, const std::string& value) {
        if (engine::Transform* child = t.Find(path))
            if (auto* label = child->GetObject().GetComponent<engine::ui::Label>()) label->Text(value);
    };
    auto sprite = [&](const char* path, const std::string& value) {
        if (engine::Transform* child = t.Find(path))
            if (auto* s = child->GetObject().GetComponent<engine::ui::Sprite>()) s->SpriteName(value);
    };
    // The icon name comes from the configuration record of the same index; without a record the
    // row keeps the template's icon.
    if (auto record = DataCenter::Conf().GetStuffDataByIndex(index)) sprite("Icon", record->fileName);
    text("Own", "Own: " + std::to_string(item->owned));
    sprite("PriceIcon", UIUtil::GetCurrencyIconSpriteNameByCurrencyType(item->costType));
    text("Price", std::to_string(item->price));
}

void UtilUIShopControl::HandleStoreItemSelectEvent(engine::SceneObject* row, bool on) {
    if (!on) return;
    auto found = dictMapStoreItems.find(row);
    if (found == dictMapStoreItems.end()) return;
    const STOREITEM* item = dictStoreItems.Find(found->second);
    if (!item) return;
    nowSelectStoreItemIndex = found->second;
    // The side page shows the scene object's own name as the title, not the name field of the
    // row's data.
    if (storeRPageName) storeRPageName->Text(row->Name());
    if (storeRPageIcon)
        if (auto record = DataCenter::Conf().GetStuffDataByIndex(item->index))
            storeRPageIcon->SpriteName(record->fileName);
    if (storeRPageIntro) storeRPageIntro->Text(item->intro);
    // Unlike the offers' buy button, which stays clickable, this one is disabled for an item that
    // cannot be bought.
    if (storeRPageBuyBtn) storeRPageBuyBtn->IsEnabled(item->buyable);
}

}  // namespace VornQel
