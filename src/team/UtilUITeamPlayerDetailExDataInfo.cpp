/*
 * Fills the equipment face and turns its tab and button events into callbacks. The weapon and
 * skill blocks are written through small helpers that skip unset widgets. Operations on the three
 * equipment panes first ask PaneOf for pointers to the fields of the given kind, so one body
 * serves all three. Describe registers fields and handlers by name, and its macros build those
 * names from the same words as the header's field macro, so the two lists have to change together.
 * No hero data is kept here: the widgets show what the page last passed in.
 */
#include "team/UtilUITeamPlayerDetailExDataInfo.h"

#include <cstdlib>

#include "engine/ui/Layout.h"
#include "ui/UIUtil.h"

namespace VornQel {

using C = UtilUITeamPlayerDetailExDataInfo;

// #field takes the spelling of the member, so the registered name follows the member name;
// renaming a member also renames its key.
#define QEL_DESCRIBE(field) d.Param(#field, &C::field)
// Registers one pane. With helms and Helms, ls##Upper##Propertys becomes lsHelmsPropertys, and the
// adjacent string pieces join to "HandleEvent_HelmsUpgradeBtnClicked". Both spellings are passed
// because the preprocessor cannot change case. The last line has no semicolon, as the place of use
// supplies it.
#define QEL_DESCRIBE_PANE(lower, Upper)                                                               \
    QEL_DESCRIBE(m_##lower##ArrTreeContainerGOS);                                                     \
    QEL_DESCRIBE(m_##lower##ArrTreeLinesLockedStateGO);                                               \
    QEL_DESCRIBE(m_##lower##DetailNameLabel);                                                         \
    QEL_DESCRIBE(m_##lower##DetailIconTexture);                                                       \
    QEL_DESCRIBE(m_##lower##DetailCombatLabel);                                                       \
    QEL_DESCRIBE(ls##Upper##Propertys);                                                               \
    QEL_DESCRIBE(m_##lower##DetailLevelStarsGO);                                                      \
    QEL_DESCRIBE(m_##lower##DetailIncrementLevelStarsLabel);                                          \
    QEL_DESCRIBE(m_##lower##DetailUpgradePartGO);                                                     \
    QEL_DESCRIBE(m_##lower##DetailUpgradePartGoldLabel);                                              \
    QEL_DESCRIBE(m_##lower##DetailUpgradePartUpgradeBtn);                                             \
    QEL_DESCRIBE(m_##lower##DetailUnlockPartGO);                                                      \
    QEL_DESCRIBE(m_##lower##DetailUnlockPartGoldLabel);                                               \
    QEL_DESCRIBE(m_##lower##DetailUnlockPartItemImg);                                                 \
    QEL_DESCRIBE(m_##lower##DetailUnlockPartItemLabel);                                               \
    QEL_DESCRIBE(m_##lower##DetailUnlockPartUnlockBtn);                                               \
    QEL_DESCRIBE(m_##lower##DetailEquipPartGO);                                                       \
    QEL_DESCRIBE(m_##lower##DetailEquipPartEquipBtn);                                                 \
    d.Message("HandleEvent_" #Upper "UpgradeBtnClicked", &C::HandleEvent_##Upper##UpgradeBtnClicked); \
    d.Message("HandleEvent_" #Upper "UnlockBtnClicked", &C::HandleEvent_##Upper##UnlockBtnClicked);   \
    d.Message("HandleEvent_" #Upper "EquipBtnClicked", &C::HandleEvent_##Upper##EquipBtnClicked)

void C::Describe(engine::TypeDescriber<C>& d) {
    QEL_DESCRIBE(m_titlesToggle);
    QEL_DESCRIBE(m_titlesToggleTips);
    QEL_DESCRIBE(m_conentsPanel);
    QEL_DESCRIBE(m_levelUpEffectTemplate);
    QEL_DESCRIBE(m_breakEffectTemplate);
    QEL_DESCRIBE(m_unlockEffectTemplate);
    QEL_DESCRIBE(m_wsWeaponNameLabel);
    QEL_DESCRIBE(m_wsWeaponIconTexture);
    QEL_DESCRIBE(m_wsWeaponCombatLabel);
    QEL_DESCRIBE(m_wsWeaponStarsGO);
    QEL_DESCRIBE(m_wsWeaponLevelLabel);
    QEL_DESCRIBE(m_wsWeaponIncrementLevelLabel);
    QEL_DESCRIBE(m_wsWeaponDamageLabel);
    QEL_DESCRIBE(m_wsWeaponIncrementDamageLabel);
    QEL_DESCRIBE(m_wsWeaponAmmoLabel);
    QEL_DESCRIBE(m_wsWeaponIncrementAmmoLabel);
    QEL_DESCRIBE(m_wsWeaponRPMLabel);
    QEL_DESCRIBE(m_wsWeaponIncrementRPMLabel);
    QEL_DESCRIBE(m_wsWeaponGoldGO);
    QEL_DESCRIBE(m_wsWeaponGoldLabel);
    QEL_DESCRIBE(m_wsWeaponItemGO);
    QEL_DESCRIBE(m_wsWeaponItemLabel);
    QEL_DESCRIBE(m_wsWeaponUpgradeBtn);
    QEL_DESCRIBE(m_wsWeaponBreakBtn);
    QEL_DESCRIBE(m_wsWeaponBreakFailBtn);
    QEL_DESCRIBE(m_wsSkillNameLabel);
    QEL_DESCRIBE(m_wsSkillIconTexture);
    QEL_DESCRIBE(m_wsSkillStarsGO);
    QEL_DESCRIBE(m_wsSkillLevelLabel);
    QEL_DESCRIBE(m_wsSkillIntroLabel);
    QEL_DESCRIBE(m_wsSkillGoldGO);
    QEL_DESCRIBE(m_wsSkillGoldLabel);
    QEL_DESCRIBE(m_wsSkillItemGO);
    QEL_DESCRIBE(m_wsSkillItemLabel);
    QEL_DESCRIBE(m_wsSkillUpgradeBtn);
    QEL_DESCRIBE(m_wsSkillBreakBtn);
    QEL_DESCRIBE(m_wsSkillBreakFailBtn);
    // Each use registers a pane's 18 widget fields and three click handlers; the callbacks are
    // left out, as they are set from code.
    QEL_DESCRIBE_PANE(helms, Helms);
    QEL_DESCRIBE_PANE(armor, Armor);
    QEL_DESCRIBE_PANE(ornaments, Ornaments);
    // The handlers take no argument, so the tab index is carried by the choice of handler.
    d.Message("HandleEvent_TeamPlayer0ToggleStateChange", &C::HandleEvent_TeamPlayer0ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer1ToggleStateChange", &C::HandleEvent_TeamPlayer1ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer2ToggleStateChange", &C::HandleEvent_TeamPlayer2ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer3ToggleStateChange", &C::HandleEvent_TeamPlayer3ToggleStateChange);
    d.Message("HandleEvent_WSWeaponUpgradeBtnClicked", &C::HandleEvent_WSWeaponUpgradeBtnClicked);
    d.Message("HandleEvent_WSWeaponBreakBtnClicked", &C::HandleEvent_WSWeaponBreakBtnClicked);
    d.Message("HandleEvent_WSWeaponBreakFailedBtnClicked", &C::HandleEvent_WSWeaponBreakFailedBtnClicked);
    d.Message("HandleEvent_WSSkillUpgradeBtnClicked", &C::HandleEvent_WSSkillUpgradeBtnClicked);
    d.Message("HandleEvent_WSSkillBreakBtnClicked", &C::HandleEvent_WSSkillBreakBtnClicked);
    d.Message("HandleEvent_WSSkillBreakFailBtnClicked", &C::HandleEvent_WSSkillBreakFailBtnClicked);
}

#undef QEL_DESCRIBE_PANE
#undef QEL_DESCRIBE

// Shared end of the click handlers: an empty slot is reported, since calling it would throw
// std::bad_function_call. The callback runs through a reference to the stored slot, so it must not
// assign a new delegate to that same slot while it is running.
void C::Run(const std::function<void()>& callback) {
    if (callback)
        callback();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// The colour is written with each text and replaces whatever the label had; an empty text is
// written too and leaves the label blank.
void C::SetGreen(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (!label) return;
    label->Text(text);
    label->m_color = UIUtil::UIGreenColor;
}

void C::Stars(const engine::Ref<engine::SceneObject>& row, int count) {
    if (row) UIUtil::ShowStars(row->GetTransform(), count);
}

void C::ShowItem(const engine::Ref<engine::SceneObject>& group, bool show, bool crystal) {
    if (!group) return;
    group->SetActive(show);
    // The icon is chosen even when the group is being hidden, so it is already right if the group
    // is shown later by other means. A group without a "Sprite" child is only shown or hidden.
    if (auto* sprite = group->FindChild<engine::ui::Sprite>("Sprite"))
        sprite->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(
            crystal ? Defined::COST_TYPE::Crystal : Defined::COST_TYPE::Honor));
}

// ---- Tab strip ----

void C::TitleChanged(int index) {
    if (!TitleToggleStateChangeEvent) {
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // The event carries no state, so it is read back from the toggle; a missing toggle counts as
    // off. For index 2 with a checked toggle the callback gets (2, true).
    const bool on = i < m_titlesToggle.size() && m_titlesToggle[i] && m_titlesToggle[i]->Value();
    TitleToggleStateChangeEvent(index, on);
}

void C::SetToggleTipsVisable(int index, bool show) {
    const auto i = static_cast<std::size_t>(index);
    // An index outside the list, on either side, is ignored.
    if (index >= 0 && i < m_titlesToggleTips.size()) Show(m_titlesToggleTips[i], show);
}

void C::HideAllToggleTips() {
    for (const auto& tip : m_titlesToggleTips) Show(tip, false);
}

void C::SetTitleChecked(int index) {
    const auto i = static_cast<std::size_t>(index);
    // The other toggles are not touched here.
    if (index >= 0 && i < m_titlesToggle.size() && m_titlesToggle[i]) m_titlesToggle[i]->Value(true);
}

// A missing parent or a missing effect manager makes this do nothing, so callers may pass a
// transform they could not find.
void C::SetEffectVisable(engine::Transform* parent, EffectType type) {
    if (!parent) return;
    if (UIEffectManager* effects = UIEffectManager::Instance()) effects->ShowEffectParticle(*parent, type);
}

void C::UpdateWSWeaponAmmo(const std::string& text, int fontSize) {
    if (!m_wsWeaponAmmoLabel) return;
    m_wsWeaponAmmoLabel->Text(text);
    // The size stays until the next call, whatever text is shown by then.
    m_wsWeaponAmmoLabel->m_fontSize = fontSize;
}

// The effect is placed at the weapon picture's transform; without the picture none is played.
void C::ShowWeaponEffect(EffectType type) {
    if (m_wsWeaponIconTexture) SetEffectVisable(&m_wsWeaponIconTexture->GetObject().GetTransform(), type);
}

void C::ShowSkillEffect(EffectType type) {
    if (m_wsSkillIconTexture) SetEffectVisable(&m_wsSkillIconTexture->GetObject().GetTransform(), type);
}

// ---- Equipment panes ----

#define QEL_PANE(lower, Upper)                                                                             \
    Pane {                                                                                                 \
        &m_##lower##ArrTreeLinesLockedStateGO, &m_##lower##DetailNameLabel, &m_##lower##DetailIconTexture, \
            &m_##lower##DetailCombatLabel, &ls##Upper##Propertys, &m_##lower##DetailLevelStarsGO,          \
            &m_##lower##DetailIncrementLevelStarsLabel, &m_##lower##DetailUpgradePartGO,                   \
            &m_##lower##DetailUpgradePartGoldLabel, &m_##lower##DetailUpgradePartUpgradeBtn,               \
            &m_##lower##DetailUnlockPartGO, &m_##lower##DetailUnlockPartGoldLabel,                         \
            &m_##lower##DetailUnlockPartItemImg, &m_##lower##DetailUnlockPartItemLabel,                    \
            &m_##lower##DetailUnlockPartUnlockBtn, &m_##lower##DetailEquipPartGO                           \
    }

// Maps a kind to the addresses of its fields, so writing through a Pane changes the real widgets.
// QEL_PANE initialises by position: its list must follow the order of Pane's members, and since
// several members share a type, swapping two of them, such as name and combat, would still compile
// and send text to the wrong label.
C::Pane C::PaneOf(EquipType kind) {
    switch (kind) {
        case EquipType::Body:
            return QEL_PANE(armor, Armor);
        case EquipType::Acc:
            return QEL_PANE(ornaments, Ornaments);
        // Head and any kind without a case of its own land on the helmet pane, so a new kind with
        // its own pane needs a case here.
        default:
            return QEL_PANE(helms, Helms);
    }
}

#undef QEL_PANE

engine::SceneObject* C::Row(const Pane& pane, PropertyIndex row) {
    // The enum value is the list position: E_atkRange is 14, so the list needs at least 15 entries
    // to reach it. A shorter list gives nullptr, so callers test the result.
    const auto i = static_cast<std::size_t>(row);
    return i < pane.rows->size() ? (*pane.rows)[i].Get() : nullptr;
}

void C::SetTreeLockedStateVisable(EquipType kind, int index, bool show, int unlockLevel) {
    Pane pane = PaneOf(kind);
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= pane.lockTags->size()) return;
    engine::SceneObject* tag = (*pane.lockTags)[i].Get();
    if (!tag) return;
    tag->SetActive(show);
    if (auto* text = tag->FindChild<engine::ui::Label>("Label"))
        text->Text("UNLOCK AT TEAM LEVEL " + std::to_string(unlockLevel));
}

void C::UpdateDetailName(EquipType kind, const std::string& text) { Set(*PaneOf(kind).name, text); }

void C::UpdateDetailIcon(EquipType kind, std::shared_ptr<const engine::Texture> texture) {
    Set(*PaneOf(kind).icon, std::move(texture));
}

void C::UpdateDetailCombat(EquipType kind, const std::string& text) { Set(*PaneOf(kind).combat, text); }

void C::SetAllPropertyVisable(EquipType kind, bool show) {
    // The Pane is only a temporary, but the vector it points to is a member of this object, so the
    // loop's reference stays valid.
    for (const auto& row : *PaneOf(kind).rows) Show(row, show);
}

void C::SetPropertyVisable(EquipType kind, PropertyIndex row, bool show) {
    // E_level is looked up as row 0 here, unlike in the two text setters below, which send it to
    // widgets of its own.
    if (engine::SceneObject* go = Row(PaneOf(kind), row)) go->SetActive(show);
}

void C::UpdateDetailProperty(EquipType kind, PropertyIndex row, const std::string& text) {
    Pane pane = PaneOf(kind);
    if (row == PropertyIndex::E_level) {
        // atoi reads the leading whole number: "3" lights three stars, and text that does not
        // begin with a number gives 0.
        Stars(*pane.stars, std::atoi(text.c_str()));
        return;
    }
    engine::SceneObject* go = Row(pane, row);
    // A missing row must not be searched, hence the conditional; a row without a "Value" child is
    // left unchanged.
    if (auto* value = go ? go->FindChild<engine::ui::Label>("Value") : nullptr) value->Text(text);
}

void C::UpdateDetailIncrementProperty(EquipType kind, PropertyIndex row, const std::string& text) {
    Pane pane = PaneOf(kind);
    if (row == PropertyIndex::E_level) {
        // The level increase is shown as given, without the "+ " the other rows get.
        SetGreen(*pane.incrementLevel, text);
        return;
    }
    engine::SceneObject* go = Row(pane, row);
    engine::ui::Label* increment = go ? go->FindChild<engine::ui::Label>("Increment") : nullptr;
    if (!increment) return;
    // An empty text means no increase, so the label is blanked rather than left with a lone "+ ".
    // With "12" it reads "+ 12".
    if (text.empty()) {
        increment->Text("");
        return;
    }
    increment->Text("+ " + text);
    increment->m_color = UIUtil::UIGreenColor;
}

void C::Reposition(EquipType kind) {
    Pane pane = PaneOf(kind);
    // The grid is found through the first row's parent, so the first entry must be set, and only
    // rows under that parent are laid out. Call this after showing or hiding rows, since those
    // calls do not touch the grid.
    if (pane.rows->empty() || !pane.rows->front()) return;
    if (engine::Transform* parent = pane.rows->front()->GetTransform().Parent())
        if (auto* grid = parent->GetObject().GetComponent<engine::ui::Grid>()) grid->Reposition();
}

void C::SetDetailUpgradePartVisable(EquipType kind, bool show) { Show(*PaneOf(kind).upgradePart, show); }

void C::UpdateDetailUpgradePartGoldPrice(EquipType kind, const std::string& text) {
    Set(*PaneOf(kind).upgradeGold, text);
}

void C::SetDetailUnlockPartVisable(EquipType kind, bool show) { Show(*PaneOf(kind).unlockPart, show); }

void C::UpdateDetailUnlockPartGoldPrice(EquipType kind, const std::string& text) {
    Set(*PaneOf(kind).unlockGold, text);
}

void C::UpdateDetailUnlockPartItemPrice(EquipType kind, const std::string& text, bool crystal) {
    Pane pane = PaneOf(kind);
    Set(*pane.unlockItemLabel, text);
    // Text and icon are independent: the price is already written when the image is missing.
    if (*pane.unlockItemImg)
        (*pane.unlockItemImg)
            ->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(
                crystal ? Defined::COST_TYPE::Crystal : Defined::COST_TYPE::Honor));
}

void C::SetDetailEquipPartVisable(EquipType kind, bool show) { Show(*PaneOf(kind).equipPart, show); }

void C::SetDetailUnlockPartEnable(EquipType kind, bool enable) {
    // This changes only the button's enabled state; the part around it is shown or hidden by
    // SetDetailUnlockPartVisable. Both PaneOf calls give the address of the same field.
    if (*PaneOf(kind).unlockBtn) (*PaneOf(kind).unlockBtn)->IsEnabled(enable);
}

void C::ShowDetailEffect(EquipType kind, engine::Transform* at, EffectType type) {
    if (!at) {
        Pane pane = PaneOf(kind);
        // If the picture is unset too, the transform stays null and SetEffectVisable returns
        // without playing anything.
        if (*pane.icon) at = &(*pane.icon)->GetObject().GetTransform();
    }
    SetEffectVisable(at, type);
}

}  // namespace VornQel
