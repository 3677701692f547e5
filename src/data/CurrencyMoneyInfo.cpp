/*
 * Polls the player's save on each Update and shows the amount of one currency in a label. The icon
 * is chosen in Start alone, so a later change of m_enCostType changes the number but not the
 * picture.
 */
#include "data/CurrencyMoneyInfo.h"

#include <string>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "ui/UIUtil.h"

namespace VornQel {

int CurrencyMoneyInfo::GetCurrencyMoneyCount(Defined::COST_TYPE costType) {
    // The save is reached through DataCenter, so the first call can build all the shared data.
    DataSave& save = DataCenter::Save();
    switch (costType) {
        case Defined::COST_TYPE::Money:
            return save.Money();
        case Defined::COST_TYPE::Crystal:
            return save.Crystal();
        case Defined::COST_TYPE::Element:
            return save.Element();
        case Defined::COST_TYPE::Honor:
        case Defined::COST_TYPE::Radar:
            return 0;
        default:
            return -9999;
    }
}

void CurrencyMoneyInfo::UpdateLabel(int num) {
    engine::ui::Label* l = label.Get();
    // The label and the icon are each optional: a missing one is skipped and the other still
    // works.
    if (!l) return;
    std::string text = std::to_string(num);
    if (l->Text() != text) l->Text(std::move(text));
}

void CurrencyMoneyInfo::Start() {
    engine::ui::Sprite* s = icon.Get();
    if (!s) return;
    s->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(m_enCostType));
    if (resetIconPixelPerfect) s->MakePixelPerfect();
}

void CurrencyMoneyInfo::Update() { UpdateLabel(GetCurrencyMoneyCount(m_enCostType)); }

void CurrencyMoneyInfo::Describe(engine::TypeDescriber<CurrencyMoneyInfo>& d) {
    using C = Defined::COST_TYPE;
    // The quoted names are separate from the enumerators, so renaming an enumerator leaves the
    // names used by data unchanged.
    d.Param("costType", &CurrencyMoneyInfo::m_enCostType,
            {{"Money", C::Money},
             {"Crystal", C::Crystal},
             {"Honor", C::Honor},
             {"Radar", C::Radar},
             {"Element", C::Element},
             {"Exp", C::Exp}});
    d.Param("label", &CurrencyMoneyInfo::label);
    d.Param("icon", &CurrencyMoneyInfo::icon);
    d.Param("resetIconPixelPerfect", &CurrencyMoneyInfo::resetIconPixelPerfect);
}

}  // namespace VornQel
