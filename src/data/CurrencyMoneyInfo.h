#pragma once
// Shows one currency of the player model in a label, with the currency's icon.
#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class CurrencyMoneyInfo : public engine::Component {
    ENGINE_COMPONENT(CurrencyMoneyInfo)
public:
    Defined::COST_TYPE m_enCostType = Defined::COST_TYPE::Crystal;
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Sprite> icon;
    bool resetIconPixelPerfect = false;

    // The player's amount of that currency; honour and radar show 0, anything else -9999.
    static int GetCurrencyMoneyCount(Defined::COST_TYPE costType);
    // Rewrites the label only when its text changes.
    void UpdateLabel(int num);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeDescriber<CurrencyMoneyInfo>& d);
};

}  // namespace VornQel
