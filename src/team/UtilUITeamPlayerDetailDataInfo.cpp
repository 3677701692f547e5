/*
 * Writes the values it is handed into the widgets of the base face and passes its button clicks
 * on. Describe ties the widget references and the two click handlers to names; the page then
 * pushes finished strings and textures through the setters, which skip a widget that is not set. A
 * click on the page button runs the stored callback, while a click on the catcher shows a message
 * instead.
 */
#include "team/UtilUITeamPlayerDetailDataInfo.h"

#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

void UtilUITeamPlayerDetailDataInfo::Describe(engine::TypeDescriber<UtilUITeamPlayerDetailDataInfo>& d) {
    using C = UtilUITeamPlayerDetailDataInfo;
    // The strings are separate from the member names, so renaming a field in C++ does not change
    // the name it is registered under.
    d.Param("m_iconSprite", &C::m_iconSprite);
    d.Param("m_nameLabel", &C::m_nameLabel);
    d.Param("m_healthLabel", &C::m_healthLabel);
    d.Param("m_damageLabel", &C::m_damageLabel);
    d.Param("m_defenseLabel", &C::m_defenseLabel);
    d.Param("m_critLabel", &C::m_critLabel);
    d.Param("m_speedLabel", &C::m_speedLabel);
    d.Param("m_hitLabel", &C::m_hitLabel);
    d.Param("m_dodgeLabel", &C::m_dodgeLabel);
    d.Param("m_combatLabel", &C::m_combatLabel);
    d.Param("m_tipsGO", &C::m_tipsGO);
    d.Param("m_tipsIconSprite", &C::m_tipsIconSprite);
    d.Param("m_tipsNameLabel", &C::m_tipsNameLabel);
    d.Param("m_tipsIntroLabel", &C::m_tipsIntroLabel);
    d.Param("m_tipsSkillIconTexture", &C::m_tipsSkillIconTexture);
    d.Param("m_tipsWeaponIconTexture", &C::m_tipsWeaponIconTexture);
    d.Param("m_pageStateBtn", &C::m_pageStateBtn);
    d.Message("HandleEvent_PageStateBtnClicked", &C::HandleEvent_PageStateBtnClicked);
    d.Message("HandleEvent_PageStateDisableBtnClicked", &C::HandleEvent_PageStateDisableBtnClicked);
}

void UtilUITeamPlayerDetailDataInfo::UpdatePlayerIcon(const std::string& spriteName) {
    if (m_iconSprite) m_iconSprite->SpriteName(spriteName);
}

void UtilUITeamPlayerDetailDataInfo::UpdatePageStateBtn(bool enable) {
    engine::ui::ImageButton* button = m_pageStateBtn.Get();
    if (!button) return;
    button->IsEnabled(enable);
    // The catcher is looked up on each call; a button without this child still changes its own
    // state.
    if (engine::SceneObject* catcher = button->GetObject().FindChild("Disable Click"))
        catcher->SetActive(!enable);
}

void UtilUITeamPlayerDetailDataInfo::SetTipsVisable(bool show) {
    if (m_tipsGO) m_tipsGO->SetActive(show);
}

// An unset tips box counts as hidden.
bool UtilUITeamPlayerDetailDataInfo::GetTipsVisable() const { return m_tipsGO && m_tipsGO->ActiveSelf(); }

void UtilUITeamPlayerDetailDataInfo::UpdatTipsInfo(const std::string& icon, const std::string& name,
                                                   const std::string& intro,
                                                   std::shared_ptr<const engine::Texture> weaponTex,
                                                   std::shared_ptr<const engine::Texture> skillTex) {
    if (m_tipsIconSprite) m_tipsIconSprite->SpriteName(icon);
    Set(m_tipsNameLabel, name);
    Set(m_tipsIntroLabel, intro);
    // Both textures arrive by value, so they can be moved on to the widgets.
    if (m_tipsWeaponIconTexture) m_tipsWeaponIconTexture->MainTexture(std::move(weaponTex));
    if (m_tipsSkillIconTexture) m_tipsSkillIconTexture->MainTexture(std::move(skillTex));
}

void UtilUITeamPlayerDetailDataInfo::UpdateTipsState(bool upperPart) {
    if (!m_tipsGO) return;
    engine::Transform& t = m_tipsGO->GetTransform();
    engine::Vector3 p = t.LocalPosition();
    // Only y is replaced in the copied position, and the copy has to be written back to take
    // effect.
    p.y = upperPart ? 107.0f : -150.0f;
    t.LocalPosition(p);
}

void UtilUITeamPlayerDetailDataInfo::HandleEvent_PageStateBtnClicked() {
    // Calling an empty std::function would throw, so a missing delegate goes to PDebug instead.
    if (PageStateBtnClickEvent)
        PageStateBtnClickEvent();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

void UtilUITeamPlayerDetailDataInfo::HandleEvent_PageStateDisableBtnClicked() {
    // Without a dialog manager the click passes silently.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowDriftMsgInfoUI("Hero is locked");
}

}  // namespace VornQel
