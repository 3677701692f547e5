/*
 * Shows one skill's upgrade data as handed in by the caller, including which of the two action
 * buttons is visible and what the materials cost. Single widgets are written through Need or
 * SetText and skipped with a warning when unlinked. The material slots live in three parallel
 * vectors, where one index addresses the background, picture and count of the same slot. Filling a
 * slot also activates it, so hide them all first and then fill those the skill needs.
 */
#include "team/UITeamSkillUpdateMsgBox.h"

#include "team/UITeamOldWidgets.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "ui/UIUtil.h"

namespace VornQel {

using namespace OldTeamWidgets;

void UITeamSkillUpdateMsgBox::Describe(engine::TypeDescriber<UITeamSkillUpdateMsgBox>& d) {
    using C = UITeamSkillUpdateMsgBox;
    d.Param("updateButton", &C::updateButton);
    d.Param("breakButton", &C::breakButton);
    d.Param("skillIconImage", &C::skillIconImage);
    d.Param("skillNameLabel", &C::skillNameLabel);
    d.Param("introLabel", &C::introLabel);
    d.Param("baseSkillLV", &C::baseSkillLV);
    d.Param("priceLabel", &C::priceLabel);
    d.Param("iconMaterialBGImage", &C::iconMaterialBGImage);
    d.Param("iconMaterialImage", &C::iconMaterialImage);
    d.Param("iconMaterialCountLabel", &C::iconMaterialCountLabel);
}

void UITeamSkillUpdateMsgBox::Hide() { MoveY(GetTransform(), 10000.0f); }

void UITeamSkillUpdateMsgBox::Show() { MoveY(GetTransform(), 0.0f); }

// Sets both buttons from one flag, so that they are not offered together.
void UITeamSkillUpdateMsgBox::ShowUpdateBtn(bool show) {
    UpdateBtnVisable(show);
    BreakBtnVisable(!show);
}

void UITeamSkillUpdateMsgBox::UpdateBtnVisable(bool show) {
    if (auto* b = Need(updateButton, "updateButton")) b->GetObject().SetActive(show);
}

void UITeamSkillUpdateMsgBox::BreakBtnVisable(bool show) {
    if (auto* b = Need(breakButton, "breakButton")) b->GetObject().SetActive(show);
}

void UITeamSkillUpdateMsgBox::UpdateIconImage(const std::string& name) {
    engine::ui::Texture* icon = Need(skillIconImage, "skillIconImage");
    if (!icon) return;
    icon->MainTexture(UtilUITeamPlayerDetailInfo::EquipTexture(name));
    // Comes after the texture is set, so that the sizing works on the new picture and not on the
    // previous one.
    icon->MakePixelPerfect();
}

void UITeamSkillUpdateMsgBox::UpdateSkillName(const std::string& text) {
    engine::ui::Label* label = Need(skillNameLabel, "skillNameLabel");
    if (!label) return;
    label->Text(text);
    // Puts the tint back to white along with the text, so a colour given to the label earlier does
    // not carry over to the new name.
    label->m_color = engine::Color(1, 1, 1, 1);
}

void UITeamSkillUpdateMsgBox::UpdateIntro(const std::string& text) {
    SetText(introLabel, "introLabel", text);
}

void UITeamSkillUpdateMsgBox::UpdatePrice(const std::string& text) {
    SetText(priceLabel, "priceLabel", text);
}

void UITeamSkillUpdateMsgBox::UpdateLV(int nowLV, int maxLV) {
    // Levels 3 and 10 give "LV3/[00ff00]10[-]": the colour code covers the maximum alone.
    SetText(baseSkillLV, "baseSkillLV",
            "LV" + std::to_string(nowLV) + "/[00ff00]" + std::to_string(maxLV) + "[-]");
}

// Clears what an earlier skill left visible: a skill with two materials shown after one with three
// would otherwise keep the third slot. Unlinked entries are passed over silently.
void UITeamSkillUpdateMsgBox::SetMatericalPartAllHidden() {
    for (const auto& w : iconMaterialBGImage)
        if (w) w->GetObject().SetActive(false);
    for (const auto& w : iconMaterialImage)
        if (w) w->GetObject().SetActive(false);
    for (const auto& w : iconMaterialCountLabel)
        if (w) w->GetObject().SetActive(false);
}

void UITeamSkillUpdateMsgBox::UpdateMaterialsInfo(int index, const std::string& strbgIcon,
                                                  const std::string& strIcon, int ownCount, int needCount) {
    const auto i = static_cast<std::size_t>(index);
    // Tests all three parts before touching any, so a slot is either filled whole or left
    // unchanged. The negative test comes first, so the converted index is not used for a value
    // such as -1.
    if (index < 0 || i >= iconMaterialBGImage.size() || i >= iconMaterialImage.size() ||
        i >= iconMaterialCountLabel.size() || !iconMaterialBGImage[i] || !iconMaterialImage[i] ||
        !iconMaterialCountLabel[i]) {
        engine::Log::Warning("Material slot " + std::to_string(index) + " is null");
        return;
    }
    iconMaterialBGImage[i]->GetObject().SetActive(true);
    iconMaterialBGImage[i]->SpriteName(strbgIcon);
    iconMaterialImage[i]->GetObject().SetActive(true);
    iconMaterialImage[i]->MainTexture(UtilUITeamPlayerDetailInfo::EquipTexture(strIcon));
    // Owning 3 of 5 colours the 3 red, and 5 of 5 is enough for green; the needed count stays
    // uncoloured.
    const engine::Color& c = ownCount < needCount ? UIUtil::UIRedColor : UIUtil::UIGreenColor;
    iconMaterialCountLabel[i]->GetObject().SetActive(true);
    iconMaterialCountLabel[i]->Text(
        UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, std::to_string(ownCount)) + "/" +
        std::to_string(needCount));
}

}  // namespace VornQel
