#pragma once
// The shop dialog of the dialog layer: the catalogue's offers as rows, the first selected when they are
// built; the buy button confirms the selected offer's crystal price in popup A and exchanges crystals for
// gold, then tells the opener through its completion hook. It also carries an item grid with a side page
// that nothing fills.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/DataConf.h"
#include "data/UtilUIShopOfferItemData.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "home/UtilUIShopOfferItem.h"
#include "ui/AutoCreatByTemplate.h"

namespace VornQel {

class UtilUIShopControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIShopControl)
public:
    // Run with the result code when an exchange has finished.
    using ShopFinished = std::function<void(int)>;

    struct OFFERITEM {
        engine::Ref<UtilUIShopOfferItem> ui;
        UtilUIShopOfferItemData data;
    };
    // One row of the item grid: its object and test values.
    struct STOREITEM {
        engine::Ref<engine::SceneObject> go;
        int index = 0;
        std::string id, name, intro;
        Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
        int price = 0;
        int owned = 0;
        bool buyable = false;
    };

    static constexpr int kExchangeBusyId = 37;

    engine::Ref<engine::ui::Grid> offerGrid;
    engine::Ref<AutoCreatByTemplate> offerAutoCreat;
    engine::Ref<engine::ui::Button> buyBtn;
    ShopFinished shopFinishedEvent;
    engine::OrderedMap<std::string, OFFERITEM> dictOfferItems;
    std::map<const engine::SceneObject*, std::string> dictMapOfferItems;
    std::string nowSelectOfferItemIndex;
    std::vector<engine::Ref<engine::ui::Toggle>> titleToggles;
    // The unfilled item grid and its side page.
    engine::Ref<engine::ui::Grid> StoreGrid;
    engine::Ref<AutoCreatByTemplate> storeAutoCreat;
    engine::OrderedMap<int, STOREITEM> dictStoreItems;
    std::map<const engine::SceneObject*, int> dictMapStoreItems;
    int nowSelectStoreItemIndex = -1;
    engine::Ref<engine::ui::Label> storeRPageName;
    engine::Ref<engine::ui::Sprite> storeRPageIcon;
    engine::Ref<engine::ui::Label> storeRPageIntro;
    engine::Ref<engine::ui::Button> storeRPageBuyBtn;
    engine::Ref<engine::ui::Button> closeBtn;

    // Shows or hides the dialog's object.
    void SetVisable(bool show);
    // Rebuilds the rows from the offers (the first one selected) and keeps the hook.
    void InitOfferShop(const std::vector<UtilUIShopOfferItemData>& offers, ShopFinished finished);
    void ClearOfferItems();
    UtilUIShopOfferItem* CreateOfferItem(const UtilUIShopOfferItemData& offer);
    void SerializeOfferItem(const std::string& id);
    void UpdateOfferItemUI(const std::string& id);
    void HandleOfferItemSelectEvent(engine::SceneObject* row, bool on);
    void HandleBuyOfferItemBtnClickEvent();
    void RequsetCrystalExchangMoneyBySelectItem();
    void RequsetCrystalExchangMoney(const std::string& offerId);
    void OnStoreCrystalExchangMoneyFinished(int code);
    void HandleCloseBtn();

    void InitStoreShop(const std::vector<std::shared_ptr<const DataConf::StuffData>>& items);
    void ClearStoreItems();
    engine::SceneObject* CreateStoreItem(const DataConf::StuffData& item);
    void SerializeStoreItem(int index);
    void UpdateStoreItemUI(int index);
    void HandleStoreItemSelectEvent(engine::SceneObject* row, bool on);
    void HandleBuyStoreItemBtnClickEvent() {}

    // The offers of the last build, in catalogue order.
    const std::vector<UtilUIShopOfferItemData>& Offers() const { return m_offers; }

    static void Describe(engine::TypeDescriber<UtilUIShopControl>& d);

protected:
    // Binds the buy, close and side-page buttons.
    void Awake() override;

private:
    std::vector<UtilUIShopOfferItemData> m_offers;
};

}  // namespace VornQel
