#pragma once
// The revive panel: when the squad has fallen it offers a revive for crystals (free the first time the
// server says so) and asks the game server for it; a granted revive brings the battle's original team
// back at full HP with the leader in control, a refused one (or giving up) loses the battle.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBattleResurgenceControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleResurgenceControl)
public:
    static constexpr int kBusyId = 51;

    engine::Ref<engine::ui::Label> textLabel;
    engine::Ref<engine::ui::Label> consumeItemCountLabel;  // its parent holds the cost's icon
    engine::Ref<engine::ui::Button> resurgenceBtn;
    engine::Ref<engine::ui::Button> cancelBtn;
    std::string originalText = "Revive now, or you won't get any reward.";

    // The cost and the revives used: on entry to the failed state and after each revive.
    void UpdateConsume();
    // The revive button: the request under busy id 51.
    void OnOK();
    // Giving up: the battle is lost.
    void OnCancel();
    // The reply's completion: 0 revives, anything else loses the battle.
    void OnResurgenceFinished(int resultCode);

    static void Describe(engine::TypeDescriber<UtilUIBattleResurgenceControl>& d) {
        d.Param("textLabel", &UtilUIBattleResurgenceControl::textLabel);
        d.Param("consumeItemCountLabel", &UtilUIBattleResurgenceControl::consumeItemCountLabel);
        d.Param("resurgenceBtn", &UtilUIBattleResurgenceControl::resurgenceBtn);
        d.Param("cancelBtn", &UtilUIBattleResurgenceControl::cancelBtn);
        d.Param("originalText", &UtilUIBattleResurgenceControl::originalText);
        d.Message("OnOK", &UtilUIBattleResurgenceControl::OnOK);
        d.Message("OnCancel", &UtilUIBattleResurgenceControl::OnCancel);
    }

protected:
    void Start() override { UpdateConsume(); }
};

}  // namespace VornQel
