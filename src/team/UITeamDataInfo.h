#pragma once
// The hero data panel of the old squad screen: level and experience, six stat texts, the equipment,
// weapon and skill buttons with their levels, icons and rank frames, and the level-up button (hidden in
// arena mode). Nothing of the current screens calls it.
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UITeamDataInfo : public engine::Component {
    ENGINE_COMPONENT(UITeamDataInfo)
public:
    static constexpr int kNoLevel = -99;

    std::vector<engine::Ref<engine::ui::ImageButton>> equipmentButtons;
    engine::Ref<engine::ui::Label> lvLabel;
    engine::Ref<engine::ui::Label> expLabel;
    engine::Ref<engine::ui::Slider> lvSlider;
    engine::Ref<engine::ui::Label> hpLabel;
    engine::Ref<engine::ui::Label> atkLabel;
    engine::Ref<engine::ui::Label> defLabel;
    engine::Ref<engine::ui::Label> dredLabel;
    engine::Ref<engine::ui::Label> critLabel;
    engine::Ref<engine::ui::Label> hitLabel;
    engine::Ref<engine::ui::Label> resLabel;
    engine::Ref<engine::ui::ImageButton> lvUpdateButton;
    engine::Ref<engine::ui::ImageButton> weaponButton;
    engine::Ref<engine::ui::ImageButton> skillButton;

    void UpdateCharacterLVNUMInfo(const std::string& text);
    void UpdateCharacterEXP(const std::string& text);
    void UpdateCharacterLVSlider(float percent);
    void UpdateCharacterExpInfo(float expOwn, float expTotal);
    void UpdateCharacterHPNUMInfo(const std::string& text);
    void UpdateCharacterATKInfo(const std::string& text);
    void UpdateCharacterDEFInfo(const std::string& text);
    void UpdateCharacterDREDInfo(const std::string& text);
    void UpdateCharacterCRITInfo(const std::string& text);
    void UpdateCharacterHITInfo(const std::string& text);
    void UpdateCharacterRESInfo(const std::string&) {}
    void UpdateEquipIcon(int index, const std::string& spriteName, Defined::RANK_TYPE colorType, int lv);
    void UpdateBackground(int index, Defined::RANK_TYPE rank);
    void UpdateBackgroundImage(int index, const std::string& bks, const std::string& bkCS);
    void UpdateWeaponInfo(const std::string& spriteName, Defined::RANK_TYPE colorType, int weaponLV);
    void UpdateSkillImage(const std::string& name);
    void UpdateSkillLVLabel(int lv);
    void SetLevelupBtnVisable(bool show);
    void SetWeaponBtnEnable(bool enable);
    void SetSkillBtnEnable(bool enable);
    // Arena mode hides the level-up button and disables the weapon and skill buttons.
    void SetIsPVPUI(bool bIsPVP);

    static void Describe(engine::TypeDescriber<UITeamDataInfo>& d);

private:
    engine::ui::ImageButton* EquipButton(int index);
    static void Frame(engine::ui::ImageButton& button, const std::string& frame, const std::string& pressed);
    static void LevelText(engine::ui::ImageButton& button, int lv);
};

}  // namespace VornQel
