#pragma once
// The confirm-battle panel over an area map: the level's title, picture, recommended power with the
// difficulty warning, its showcase text, the squad's icons and power, the rewards, and the cancel and
// battle buttons, which the base screen binds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBaseConfirmBattleInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseConfirmBattleInfo)
public:
    // One row of the difficulty warning.
    struct Warning {
        engine::Color colour;
        const char* text;
    };
    // The warning for a team's power against the level's recommended power.
    static Warning DifficultWarning(float scenceCombat, float teamCombat);

    engine::Ref<engine::SceneObject> mGO;
    engine::Ref<engine::ui::Label> titleLabel;
    engine::Ref<engine::ui::Texture> scenceIconTexture;
    engine::Ref<engine::ui::Label> battleCombatLabel;
    engine::Ref<engine::ui::Sprite> difficultBGSprite;
    engine::Ref<engine::ui::Label> difficultLabel;
    engine::Ref<engine::ui::Label> vitalityLabel;
    engine::Ref<engine::ui::Label> showCaseTitleLabel;
    engine::Ref<engine::ui::Label> showCaseConentLabel;
    std::vector<engine::Ref<engine::SceneObject>> teamPlayerGO;  // hero slots, each with a child "Icon"
    engine::Ref<engine::ui::Label> myTeamCombatLabel;
    engine::Ref<engine::ui::Label> expRewardLabel;
    engine::Ref<engine::ui::Label> goldRewardLabel;
    engine::Ref<engine::ui::Sprite> itemRewardIcon;
    engine::Ref<engine::ui::Label> itemRewardLabel;
    engine::Ref<engine::ui::ImageButton> battleBtn;
    std::function<void()> CancelBtnClickedEvent;
    std::function<void()> BattleBtnClickedEvent;

    void HandleEvent_CancelBtnClicked();
    void HandleEvent_BattleBtnClicked();
    void SetVisable(bool visible);
    void SetBattleBtnEnable(bool enabled);
    void UpdateTitel(const std::string& text) { Set(titleLabel, text); }
    void UpdateShowPartTitle(const std::string& text) { Set(showCaseTitleLabel, text); }
    void UpdateShowPartConent(const std::string& text) { Set(showCaseConentLabel, text); }
    void UpdateTeamCombat(const std::string& text) { Set(myTeamCombatLabel, text); }
    void UpdateEXPReward(const std::string& text) { Set(expRewardLabel, text); }
    void UpdateGoldReward(const std::string& text) { Set(goldRewardLabel, text); }
    void UpdateConsumeVitality(const std::string& text) { Set(vitalityLabel, text); }
    void UpdateScenceIconTexture(std::shared_ptr<const engine::Texture> texture);
    void UpdateScenceCombat(const engine::Color& colour, const std::string& text);
    void UpdateDifficultWarningColorAndScenceCombat(float scenceCombat, float teamCombat);
    // An absent entry hides its slot; an empty one shows the slot without a sprite.
    void UpdateTeamPlayerInfo(const std::vector<std::optional<std::string>>& iconNames);
    void UpdateItemRewardIcon(const std::string& spriteName);
    // 0 or less (or no number) hides the item reward part.
    void UpdateItemReward(const std::string& text);
    void SetCancelBtnClickDelegate(std::function<void()> callback) {
        CancelBtnClickedEvent = std::move(callback);
    }
    void SetBattleBtnClickDelegate(std::function<void()> callback) {
        BattleBtnClickedEvent = std::move(callback);
    }

    static void Describe(engine::TypeDescriber<UtilUIBaseConfirmBattleInfo>& d);

private:
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

// The vitality part of the confirm panel: no behaviour.
class UtilUIBaseVitalityInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseVitalityInfo)
};

}  // namespace VornQel
