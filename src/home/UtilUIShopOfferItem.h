#pragma once
// One offer row of the shop dialog: its toggle with background and check mark, icon, name, limit, crystal
// price and up to three reward parts (crystal, gold, hero).
#include <functional>
#include <string>

#include "data/UtilUIShopOfferItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIShopOfferItem : public engine::Component {
    ENGINE_COMPONENT(UtilUIShopOfferItem)
public:
    engine::Ref<engine::ui::Toggle> m_toggle;
    engine::Ref<engine::ui::Sprite> m_toggleBackground;
    engine::Ref<engine::ui::Sprite> m_toggleCheckmark;
    engine::Ref<engine::ui::Sprite> m_icon;
    engine::Ref<engine::ui::Label> m_nameLabel;
    engine::Ref<engine::ui::Label> m_limitLabel;
    engine::Ref<engine::ui::Sprite> m_priceIcon;
    engine::Ref<engine::ui::Label> m_priceLabel;
    engine::Ref<engine::SceneObject> rewardPartCurrencyGO1;
    engine::Ref<engine::ui::Sprite> rewardPartCurrencyGO1Icon;
    engine::Ref<engine::ui::Label> rewardPartCurrencyGO1Label;
    engine::Ref<engine::SceneObject> rewardPartCurrencyGO2;
    engine::Ref<engine::ui::Sprite> rewardPartCurrencyGO2Icon;
    engine::Ref<engine::ui::Label> rewardPartCurrencyGO2Label;
    engine::Ref<engine::SceneObject> rewardPartCurrencyGO3;
    engine::Ref<engine::ui::Sprite> rewardPartCurrencyGO3Icon;
    // The row object and the toggle's new state.
    std::function<void(engine::SceneObject*, bool)> ItemToggleStateChangeEvent;

    // Turns the row's toggle on (which tells the dialog).
    void Selected();
    void SetBChecked(bool on);
    void UpdateUI(const UtilUIShopOfferItemData& offer);
    void UpdateLimit(const std::string& text);
    void UpdateRewardPart(int crystal, int gold, int hero);
    void HandleEvent_ItemToggleStateChange();
    void SetItemToggleStateChangeDelegate(std::function<void(engine::SceneObject*, bool)> callback) {
        ItemToggleStateChangeEvent = std::move(callback);
        BindToggle();
    }

    static void Describe(engine::TypeDescriber<UtilUIShopOfferItem>& d);

protected:
    void Awake() override { BindToggle(); }

private:
    // The row may be filled while the dialog is hidden, before it wakes.
    void BindToggle();
    bool m_toggleBound = false;
};

}  // namespace VornQel
