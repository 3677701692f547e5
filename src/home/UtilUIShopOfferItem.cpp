/*
 * Pushes one offer record into the widgets of a row and passes the row's toggle changes on to a
 * delegate. UpdateUI fills the look, name and price itself, then hands the limit text to
 * UpdateLimit and the reward to UpdateRewardPart. Toggle changes travel from onChange through
 * HandleEvent_ItemToggleStateChange to ItemToggleStateChangeEvent, once BindToggle has attached
 * the handler. Widget references are tested before use, so a row that lacks a part still gets the
 * rest filled.
 */
#include "home/UtilUIShopOfferItem.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/Defined.h"
#include "ui/UIUtil.h"

namespace VornQel {

// The registered names are plain strings, so renaming a member does not rename its entry here. The
// hero part has no label entry because it shows an icon only.
void UtilUIShopOfferItem::Describe(engine::TypeDescriber<UtilUIShopOfferItem>& d) {
    d.Param("m_toggle", &UtilUIShopOfferItem::m_toggle);
    d.Param("m_toggleBackground", &UtilUIShopOfferItem::m_toggleBackground);
    d.Param("m_toggleCheckmark", &UtilUIShopOfferItem::m_toggleCheckmark);
    d.Param("m_icon", &UtilUIShopOfferItem::m_icon);
    d.Param("m_nameLabel", &UtilUIShopOfferItem::m_nameLabel);
    d.Param("m_limitLabel", &UtilUIShopOfferItem::m_limitLabel);
    d.Param("m_priceIcon", &UtilUIShopOfferItem::m_priceIcon);
    d.Param("m_priceLabel", &UtilUIShopOfferItem::m_priceLabel);
    d.Param("rewardPartCurrencyGO1", &UtilUIShopOfferItem::rewardPartCurrencyGO1);
    d.Param("rewardPartCurrencyGO1Icon", &UtilUIShopOfferItem::rewardPartCurrencyGO1Icon);
    d.Param("rewardPartCurrencyGO1Label", &UtilUIShopOfferItem::rewardPartCurrencyGO1Label);
    d.Param("rewardPartCurrencyGO2", &UtilUIShopOfferItem::rewardPartCurrencyGO2);
    d.Param("rewardPartCurrencyGO2Icon", &UtilUIShopOfferItem::rewardPartCurrencyGO2Icon);
    d.Param("rewardPartCurrencyGO2Label", &UtilUIShopOfferItem::rewardPartCurrencyGO2Label);
    d.Param("rewardPartCurrencyGO3", &UtilUIShopOfferItem::rewardPartCurrencyGO3);
    d.Param("rewardPartCurrencyGO3Icon", &UtilUIShopOfferItem::rewardPartCurrencyGO3Icon);
    d.Message("HandleEvent_ItemToggleStateChange", &UtilUIShopOfferItem::HandleEvent_ItemToggleStateChange);
}

void UtilUIShopOfferItem::BindToggle() {
    // Awake and the delegate setter both call this, in either order. The flag stops a second
    // handler, which would report each change twice, and it stays false while m_toggle is empty so
    // that a later call can try again.
    if (m_toggleBound) return;
    if (engine::ui::Toggle* toggle = m_toggle.Get()) {
        toggle->onChange.Add(this, [this] { HandleEvent_ItemToggleStateChange(); });
        m_toggleBound = true;
    }
}

void UtilUIShopOfferItem::Selected() { SetBChecked(true); }

void UtilUIShopOfferItem::SetBChecked(bool on) {
    if (engine::ui::Toggle* toggle = m_toggle.Get()) {
        // A row made while the dialog is hidden wakes later; it keeps its state then.
        toggle->m_startsActive = on;
        toggle->Value(on);
    }
}

void UtilUIShopOfferItem::UpdateUI(const UtilUIShopOfferItemData& offer) {
    // The colour scheme of the background state.
    const bool blue = offer.backgroundState == 1;
    // Any state other than 1, including the default 0, takes the second look: other frames for
    // background and check mark, and an orange name.
    if (m_toggleBackground)
        m_toggleBackground->SpriteName(blue ? "bg_frame054_L0R0T0B0" : "bg_frame055_L0R0T0B0");
    if (m_toggleCheckmark)
        m_toggleCheckmark->SpriteName(blue ? "bg_frame053_L0R0T0B0" : "bg_frame062_L0R0T0B0");
    // Icon and name.
    if (m_icon) m_icon->SpriteName(offer.iconName);
    if (m_nameLabel) {
        m_nameLabel->Text(offer.name);
        // In 0 to 255 terms the blue is about (53, 116, 219) and the orange about (238, 163, 30).
        m_nameLabel->m_color = blue ? engine::Color(0.20784314f, 0.45490196f, 0.85882354f, 1.0f)
                                    : engine::Color(0.93333334f, 0.6392157f, 0.11764706f, 1.0f);
    }
    // The limit: green while some are left, red at none, nothing without a limit.
    if (offer.limitCount > 0) {
        // Only the number is passed with the colour; the "Limit: " prefix stays outside it. A
        // count of 3 gives a green 3, while -1 reaches the last branch.
        const engine::Color& c = UIUtil::UIGreenColor;
        UpdateLimit("Limit: " +
                    UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, std::to_string(offer.limitCount)));
    } else if (offer.limitCount == 0) {
        const engine::Color& c = UIUtil::UIRedColor;
        UpdateLimit("Limit: " + UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, "0"));
    } else {
        // The empty text has to be written, or a row filled again would keep the limit of its
        // former offer.
        UpdateLimit("");
    }
    // The crystal price.
    if (m_priceIcon) m_priceIcon->GetObject().SetActive(true);
    if (m_priceLabel) m_priceLabel->Text(std::to_string(offer.crystal));
    // What the offer gives.
    UpdateRewardPart(0, offer.money, offer.hero);
}

void UtilUIShopOfferItem::UpdateLimit(const std::string& text) {
    if (m_limitLabel) m_limitLabel->Text(text);
}

// The crystal argument is an amount received, not the price; UpdateUI passes 0 because
// offer.crystal is what the player pays. For crystal and gold 0 or less means no part, whereas
// hero is an index where 0 is valid and a negative value means none.
void UtilUIShopOfferItem::UpdateRewardPart(int crystal, int gold, int hero) {
    auto show = [](const engine::Ref<engine::SceneObject>& part, bool on) {
        if (part) part->SetActive(on);
    };
    auto place = [](const engine::Ref<engine::SceneObject>& part, engine::Vector3 p) {
        if (part) part->GetTransform().LocalPosition(p);
    };
    // All parts are hidden first, so a refilled row drops the rewards of the offer it showed
    // before.
    show(rewardPartCurrencyGO1, false);
    show(rewardPartCurrencyGO2, false);
    show(rewardPartCurrencyGO3, false);
    if (hero >= 0) {
        show(rewardPartCurrencyGO3, true);
        // An index without a record leaves the icon's sprite unchanged.
        if (auto record = DataCenter::Conf().GetHeroDataByIndex(hero); record && rewardPartCurrencyGO3Icon)
            rewardPartCurrencyGO3Icon->SpriteName(record->iconFileName);
    }
    if (crystal > 0) {
        show(rewardPartCurrencyGO1, true);
        if (rewardPartCurrencyGO1Icon)
            rewardPartCurrencyGO1Icon->SpriteName(
                UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE::Crystal));
        if (rewardPartCurrencyGO1Label) rewardPartCurrencyGO1Label->Text(std::to_string(crystal));
    }
    if (gold > 0) {
        show(rewardPartCurrencyGO2, true);
        if (rewardPartCurrencyGO2Icon)
            rewardPartCurrencyGO2Icon->SpriteName(
                UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE::Money));
        if (rewardPartCurrencyGO2Label) rewardPartCurrencyGO2Label->Text(std::to_string(gold));
    }
    // With both currencies the parts are stacked 32 units apart at x = -32; one alone goes to (0,
    // -22). Money 500 without crystals therefore puts the gold part at (0, -22). The hero part is
    // never moved.
    if (crystal > 0 && gold > 0) {
        place(rewardPartCurrencyGO1, {-32, 0, 0});
        place(rewardPartCurrencyGO2, {-32, -32, 0});
    } else if (crystal > 0) {
        place(rewardPartCurrencyGO1, {0, -22, 0});
    } else if (gold > 0) {
        place(rewardPartCurrencyGO2, {0, -22, 0});
    }
}

void UtilUIShopOfferItem::HandleEvent_ItemToggleStateChange() {
    // The state is read from the toggle itself; a row without one reports off.
    const bool on = m_toggle && m_toggle->Value();
    if (ItemToggleStateChangeEvent)
        ItemToggleStateChangeEvent(&GetObject(), on);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

}  // namespace VornQel
