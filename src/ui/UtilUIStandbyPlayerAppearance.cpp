/*
 * Draws the state of one roster item and passes its input on to whoever holds its delegates.
 * UpdatePlayerAppearanceState is the call for a change of state, as it sets the three state tags
 * and the icon's shader together. Clicks, presses and the unlock button arrive as toolkit messages
 * and leave through the std::function members, with the item's own object as argument. Widget
 * references are checked before use, so a partly wired item simply shows less.
 */
#include "ui/UtilUIStandbyPlayerAppearance.h"

#include "engine/render/Shader.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

void MissingDelegate() { UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4"); }

// The second Find picks up a shader that Register has just added, so the first use of a name and
// later uses return by the same route.
engine::Shader NamedShader(const char* name) {
    if (!engine::Shader::Find(name)) engine::Shader::Register(name);
    return engine::Shader::Find(name);
}

}  // namespace

void UtilUIStandbyPlayerAppearance::SetItemVisable(bool shown) {
    // Alpha hides the item without deactivating its object, which therefore stays active while it
    // cannot be seen.
    if (m_widget) m_widget->Alpha(shown ? 1.0f : 0.0f);
}

void UtilUIStandbyPlayerAppearance::UpdateIcon(std::shared_ptr<const engine::Texture> texture) {
    if (m_iconTexture) m_iconTexture->MainTexture(std::move(texture));
}

void UtilUIStandbyPlayerAppearance::UpdateIconUV(const engine::Rect& rect) {
    if (m_iconTexture) m_iconTexture->UvRect(rect);
}

void UtilUIStandbyPlayerAppearance::HideDefaultModelIcon() { Show(m_defaultIconGO, false); }

void UtilUIStandbyPlayerAppearance::UpdateIconGrayType(bool gray) {
    engine::ui::Texture* icon = m_iconTexture.Get();
    if (!icon) return;
    icon->m_shader = NamedShader(gray ? kGrayShader : kColourShader);
    // Enabled again so that the toolkit takes the new shader.
    icon->Enabled(false);
    icon->Enabled(true);
}

void UtilUIStandbyPlayerAppearance::UpdatePlayerAppearanceState(Defined::ItemState state) {
    // Everything is cleared first so that nothing of the former state survives. Going from Locked
    // to Available turns the lock tag and the gray shader off here, and the switch then adds only
    // the combat tag.
    SetLockedTagVisable(false);
    SetInActiveTagVisable(false);
    SetCombatTagVisable(false);
    UpdateIconGrayType(false);
    switch (state) {
        case Defined::ItemState::Locked:
            SetLockedTagVisable(true);
            UpdateIconGrayType(true);
            break;
        case Defined::ItemState::Purchase:
            SetInActiveTagVisable(true);
            break;
        case Defined::ItemState::Available:
            SetCombatTagVisable(true);
            break;
        // Any other state leaves the icon in colour with none of the three tags.
        default:
            break;
    }
}

void UtilUIStandbyPlayerAppearance::OnClick() {
    // Calling an empty std::function throws std::bad_function_call, so an unset delegate is logged
    // instead. The two handlers below follow the same pattern.
    if (ItemClickedEvent)
        ItemClickedEvent(&GetObject());
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerAppearance::OnPress(bool pressed) {
    if (GOPressedEvent)
        GOPressedEvent(&GetObject(), pressed);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerAppearance::HandleEvent_UnlockBtnClicked() {
    if (UnlockBtnClickedEvent)
        UnlockBtnClickedEvent(&GetObject());
    else
        MissingDelegate();
}

// The delegates are not described here; they are set in code.
void UtilUIStandbyPlayerAppearance::Describe(engine::TypeDescriber<UtilUIStandbyPlayerAppearance>& d) {
    d.Param("m_iconTexture", &UtilUIStandbyPlayerAppearance::m_iconTexture);
    d.Param("m_widget", &UtilUIStandbyPlayerAppearance::m_widget);
    d.Param("m_inTeamTagGO", &UtilUIStandbyPlayerAppearance::m_inTeamTagGO);
    d.Param("m_inActiveTagGO", &UtilUIStandbyPlayerAppearance::m_inActiveTagGO);
    d.Param("m_inActiveCostIcon", &UtilUIStandbyPlayerAppearance::m_inActiveCostIcon);
    d.Param("m_inActiveCostLabel", &UtilUIStandbyPlayerAppearance::m_inActiveCostLabel);
    d.Param("m_inActiveUnlockBtn", &UtilUIStandbyPlayerAppearance::m_inActiveUnlockBtn);
    d.Param("m_lockedTagGO", &UtilUIStandbyPlayerAppearance::m_lockedTagGO);
    d.Param("m_lockedLabel", &UtilUIStandbyPlayerAppearance::m_lockedLabel);
    d.Param("m_combatGO", &UtilUIStandbyPlayerAppearance::m_combatGO);
    d.Param("m_combatLabel", &UtilUIStandbyPlayerAppearance::m_combatLabel);
    d.Param("m_defaultIconGO", &UtilUIStandbyPlayerAppearance::m_defaultIconGO);
    d.Message("OnClick", &UtilUIStandbyPlayerAppearance::OnClick);
    d.Message("OnPress", &UtilUIStandbyPlayerAppearance::OnPress);
    d.Message("HandleEvent_UnlockBtnClicked", &UtilUIStandbyPlayerAppearance::HandleEvent_UnlockBtnClicked);
}

}  // namespace VornQel
