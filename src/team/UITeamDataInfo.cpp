/*
 * Writes a hero's level, experience, stats and gear into the widgets that Describe exposes as
 * parameters. The callers pass finished texts and numbers, and no hero is remembered between
 * calls. The gear updates share their steps: the button is fetched with a null check, LevelText
 * writes its level, and Frame sets the sprites chosen for the rank.
 */
#include "team/UITeamDataInfo.h"

#include "engine/ui/Texture.h"
#include "team/UITeamOldWidgets.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "ui/UIUtil.h"

namespace VornQel {

using namespace OldTeamWidgets;

void UITeamDataInfo::Describe(engine::TypeDescriber<UITeamDataInfo>& d) {
    using C = UITeamDataInfo;
    d.Param("equipmentButtons", &C::equipmentButtons);
    d.Param("lvLabel", &C::lvLabel);
    d.Param("expLabel", &C::expLabel);
    d.Param("lvSlider", &C::lvSlider);
    d.Param("hpLabel", &C::hpLabel);
    d.Param("atkLabel", &C::atkLabel);
    d.Param("defLabel", &C::defLabel);
    d.Param("dredLabel", &C::dredLabel);
    d.Param("critLabel", &C::critLabel);
    d.Param("hitLabel", &C::hitLabel);
    d.Param("resLabel", &C::resLabel);
    d.Param("lvUpdateButton", &C::lvUpdateButton);
    d.Param("weaponButton", &C::weaponButton);
    d.Param("skillButton", &C::skillButton);
}

void UITeamDataInfo::UpdateCharacterLVNUMInfo(const std::string& text) { SetText(lvLabel, "lvLabel", text); }
void UITeamDataInfo::UpdateCharacterEXP(const std::string& text) { SetText(expLabel, "expLabel", text); }
void UITeamDataInfo::UpdateCharacterLVSlider(float percent) {
    if (auto* s = Need(lvSlider, "lvSlider")) s->Value(percent);
}
// Text and bar are derived from the same pair of numbers, so they change together.
void UITeamDataInfo::UpdateCharacterExpInfo(float expOwn, float expTotal) {
    UpdateCharacterEXP(ExpText(expOwn, expTotal));
    UpdateCharacterLVSlider(ExpShare(expOwn, expTotal));
}
void UITeamDataInfo::UpdateCharacterHPNUMInfo(const std::string& text) { SetText(hpLabel, "hpLabel", text); }
void UITeamDataInfo::UpdateCharacterATKInfo(const std::string& text) { SetText(atkLabel, "atkLabel", text); }
void UITeamDataInfo::UpdateCharacterDEFInfo(const std::string& text) { SetText(defLabel, "defLabel", text); }
void UITeamDataInfo::UpdateCharacterDREDInfo(const std::string& text) {
    SetText(dredLabel, "dredLabel", text);
}
void UITeamDataInfo::UpdateCharacterCRITInfo(const std::string& text) {
    SetText(critLabel, "critLabel", text);
}
void UITeamDataInfo::UpdateCharacterHITInfo(const std::string& text) { SetText(hitLabel, "hitLabel", text); }

// Returns null, with a warning, for an index out of range or an empty slot, and the callers then
// skip the update. The sign is tested separately because -1 turns into a huge value in the
// unsigned cast. With four buttons, 3 is the last valid index.
engine::ui::ImageButton* UITeamDataInfo::EquipButton(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= equipmentButtons.size() || !equipmentButtons[i]) {
        engine::Log::Warning("equipmentButtons " + std::to_string(index) + " is null");
        return nullptr;
    }
    return equipmentButtons[i].Get();
}

// kNoLevel blanks the label, while a level of 12 shows "Lv 12". A button without a "Label" child
// is left alone.
void UITeamDataInfo::LevelText(engine::ui::ImageButton& button, int lv) {
    if (auto* label = button.GetObject().FindChild<engine::ui::Label>("Label"))
        label->Text(lv == kNoLevel ? "" : "Lv " + std::to_string(lv));
}

// Hover and pressed share one sprite; the normal state and the background image share the other.
void UITeamDataInfo::Frame(engine::ui::ImageButton& button, const std::string& frame,
                           const std::string& pressed) {
    button.m_normalSprite = frame;
    button.m_hoverSprite = pressed;
    button.m_pressedSprite = pressed;
    if (auto* image = button.GetObject().FindChild<engine::ui::Sprite>("Background Image"))
        image->SpriteName(frame);
    // Disabled and enabled again, so the new sprites show.
    const bool enabled = button.IsEnabled();
    // The button ends in the state it had before: a disabled one is enabled for a moment and then
    // disabled again.
    button.IsEnabled(!enabled);
    button.IsEnabled(enabled);
}

// Returning here on a bad index also skips UpdateBackground, which would look the button up again
// and log a second warning.
void UITeamDataInfo::UpdateEquipIcon(int index, const std::string& spriteName, Defined::RANK_TYPE colorType,
                                     int lv) {
    engine::ui::ImageButton* button = EquipButton(index);
    if (!button) return;
    LevelText(*button, lv);
    if (auto* icon = button->GetObject().FindChild<engine::ui::Texture>("Sprite (guanbi_guanbi)"))
        icon->MainTexture(UtilUITeamPlayerDetailInfo::EquipTexture(spriteName));
    UpdateBackground(index, colorType);
}

// The rank yields two sprite names, one for the normal frame and one for hover and pressed, which
// UpdateBackgroundImage then applies.
void UITeamDataInfo::UpdateBackground(int index, Defined::RANK_TYPE rank) {
    std::string frame, pressed;
    UIUtil::GetBackgroundSpriteNameByRankType(rank, frame, pressed);
    UpdateBackgroundImage(index, frame, pressed);
}

void UITeamDataInfo::UpdateBackgroundImage(int index, const std::string& bks, const std::string& bkCS) {
    if (engine::ui::ImageButton* button = EquipButton(index)) Frame(*button, bks, bkCS);
}

void UITeamDataInfo::UpdateWeaponInfo(const std::string& spriteName, Defined::RANK_TYPE colorType,
                                      int weaponLV) {
    engine::ui::ImageButton* button = Need(weaponButton, "weaponButton");
    if (!button) return;
    engine::Log::Warning(spriteName);
    LevelText(*button, weaponLV);
    if (auto* icon = button->GetObject().FindChild<engine::ui::Texture>("Sprite (guanbi_guanbi)")) {
        // An empty name is replaced by "4x4tou" before the texture is looked up; the equipment and
        // skill icons pass their names on unchanged.
        icon->MainTexture(
            UtilUITeamPlayerDetailInfo::EquipTexture(spriteName.empty() ? "4x4tou" : spriteName));
        // Has to come before the scaling, since it sets the size back to the texture's own. A
        // width of 100 becomes 80 on every update; without the reset a second update would shrink
        // it to 64. The cast drops fractions, so 33 gives 26.
        icon->MakePixelPerfect();
        icon->Width(static_cast<int>(static_cast<float>(icon->Width()) * 0.8f));
        icon->Height(static_cast<int>(static_cast<float>(icon->Height()) * 0.8f));
    }
    std::string frame, pressed;
    UIUtil::GetBackgroundSpriteNameByRankType(colorType, frame, pressed);
    Frame(*button, frame, pressed);
}

// Changes only the icon; the level is written by UpdateSkillLVLabel, and the frame is not touched.
void UITeamDataInfo::UpdateSkillImage(const std::string& name) {
    engine::ui::ImageButton* button = Need(skillButton, "skillButton");
    if (!button) return;
    if (auto* icon = button->GetObject().FindChild<engine::ui::Texture>("Sprite (guanbi_guanbi)"))
        icon->MainTexture(UtilUITeamPlayerDetailInfo::EquipTexture(name));
}

void UITeamDataInfo::UpdateSkillLVLabel(int lv) {
    if (engine::ui::ImageButton* button = Need(skillButton, "skillButton")) LevelText(*button, lv);
}

// Hides the whole button object, whereas the weapon and skill setters below keep theirs visible
// and only change whether it is enabled.
void UITeamDataInfo::SetLevelupBtnVisable(bool show) {
    if (auto* b = Need(lvUpdateButton, "lvUpdateButton")) b->GetObject().SetActive(show);
}

void UITeamDataInfo::SetWeaponBtnEnable(bool enable) {
    if (auto* b = Need(weaponButton, "weaponButton")) b->IsEnabled(enable);
}

void UITeamDataInfo::SetSkillBtnEnable(bool enable) {
    if (auto* b = Need(skillButton, "skillButton")) b->IsEnabled(enable);
}

// All three buttons follow the same flag in both directions, so passing false shows the level-up
// button and enables the other two again.
void UITeamDataInfo::SetIsPVPUI(bool bIsPVP) {
    SetLevelupBtnVisable(!bIsPVP);
    SetWeaponBtnEnable(!bIsPVP);
    SetSkillBtnEnable(!bIsPVP);
}

}  // namespace VornQel
