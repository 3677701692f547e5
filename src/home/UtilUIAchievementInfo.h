#pragma once
// One achievement row: title, description, progress bar, the claim button whose look follows the
// achievement's state, and the reward parts (a hero, or up to two currencies).
#include <functional>
#include <string>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIAchievementInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIAchievementInfo)
public:
    struct Rewards {
        engine::Ref<engine::SceneObject> go;
        engine::Ref<engine::SceneObject> H1;
        engine::Ref<engine::ui::Sprite> H1Icon;
        engine::Ref<engine::ui::Label> H1Label;
        engine::Ref<engine::SceneObject> R1;
        engine::Ref<engine::ui::Sprite> R1Icon;
        engine::Ref<engine::ui::Label> R1Label;
        engine::Ref<engine::SceneObject> R2;
        engine::Ref<engine::ui::Sprite> R2Icon;
        engine::Ref<engine::ui::Label> R2Label;
    };

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> content;
    engine::Ref<engine::ui::ProgressBar> slider;
    engine::Ref<engine::ui::Label> sliderSchedule;
    engine::Ref<engine::ui::Button> claimBtn;
    Rewards rewards;
    // The row object.
    std::function<void(engine::SceneObject*)> claimEvent;

    void UpdateTitle(const std::string& text);
    void UpdateContent(const std::string& text);
    void UpdateSlider(int progress, int goal);
    void UpdateClaimBtnState(int state);
    void SetClaimBtnEnable(bool enabled);
    void SetClaimBtnVisable(bool show);
    void HideRewardsPart();
    void UpdateRewardHero(const std::string& icon, const std::string& name);
    void UpdateRewardCurrency(Defined::COST_TYPE type1, int count1, Defined::COST_TYPE type2, int count2);
    void UpdateReward(int money, int crystal, int honor, int hero);
    void BlindFunction(std::function<void(engine::SceneObject*)> callback) {
        claimEvent = std::move(callback);
    }
    void HandleClaimBtnClickEvent();

    static void Describe(engine::TypeDescriber<UtilUIAchievementInfo>& d);

protected:
    void Awake() override;

private:
    // The rewards object of the layout; its parts are found by name ("H1", "R1", "R2", each with "Icon"
    // and "Label") when the row wakes.
    engine::Ref<engine::SceneObject> m_rewardsRoot;
    // The claim button's own sprites, as the layout gives them.
    std::string m_hoverSprite, m_disabledSprite;
};

}  // namespace VornQel
