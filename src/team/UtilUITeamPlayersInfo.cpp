/*
 * Turns a site number into that site's toggle object and its named children, and writes sprites,
 * labels and visibility into them. Lookups of site objects pass the bounds check in ToggleAt, so
 * an unknown site or a missing child ends as a null pointer and the updaters skip the write. In
 * the other direction, the handlers bound in Describe work out the site and hand it to the
 * delegate that was set. Two fields link separate calls: bMTSelect goes from Select to the next
 * checked report, and lastAccessFormationSiteIndex remembers which site was last given the
 * drop-target mark.
 */
#include "team/UtilUITeamPlayersInfo.h"

#include "engine/core/Log.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

void MissingDelegate() { UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4"); }

// Accepts null so that the result of Child can be passed straight in: a missing site, child or
// widget all come out as one null to test.
template <class W>
W* WidgetOf(engine::SceneObject* object) {
    return object ? object->GetComponent<W>() : nullptr;
}

}  // namespace

// Valid sites run from 0 to size - 1, so with five toggles both -1 and 5 give null.
engine::ui::Toggle* UtilUITeamPlayersInfo::ToggleAt(int site) const {
    if (site < 0 || static_cast<std::size_t>(site) >= m_teamPlayersToggle.size()) return nullptr;
    return m_teamPlayersToggle[static_cast<std::size_t>(site)].Get();
}

engine::SceneObject* UtilUITeamPlayersInfo::GetTeamPlayerGO(int site) const {
    engine::ui::Toggle* toggle = ToggleAt(site);
    return toggle ? &toggle->GetObject() : nullptr;
}

engine::SceneObject* UtilUITeamPlayersInfo::Child(int site, const char* path) const {
    engine::SceneObject* go = GetTeamPlayerGO(site);
    return go ? go->FindChild(path) : nullptr;
}

int UtilUITeamPlayersInfo::GetTeamPlayerIndex(const engine::SceneObject* object) const {
    // The test of object keeps null from matching: GetTeamPlayerGO gives null for a slot without a
    // toggle, and comparing null with null would report that slot as the site.
    for (std::size_t i = 0; i < m_teamPlayersToggle.size(); ++i)
        if (object && GetTeamPlayerGO(static_cast<int>(i)) == object) return static_cast<int>(i);
    UIUtil::PDebug("Can't find the GO!!!", "1-4");
    return -1;
}

void UtilUITeamPlayersInfo::PlayEquipedHeroSound(int site) {
    // The sounds are a list of their own, so the site is checked against its length and not that
    // of the toggles; a shorter list leaves the later sites silent.
    if (site < 0 || static_cast<std::size_t>(site) >= m_teamPlayersEquipedSounds.size()) return;
    if (engine::ui::PlaySound* sound = m_teamPlayersEquipedSounds[static_cast<std::size_t>(site)].Get())
        sound->Play();
}

void UtilUITeamPlayersInfo::Select(int site) {
    // Set before the toggle is switched, so that a change report raised inside Value(true) already
    // finds it in ToggleChanged.
    bMTSelect = true;
    if (engine::ui::Toggle* toggle = ToggleAt(site)) toggle->Value(true);
}

void UtilUITeamPlayersInfo::UpdateTeamCombat(const std::string& text) {
    if (m_teamCombatLabel) m_teamCombatLabel->Text(text);
}

void UtilUITeamPlayersInfo::UpdatePlayerIcon(int site, const std::string& spriteName) {
    if (auto* icon = WidgetOf<engine::ui::Sprite>(Child(site, "Icon"))) {
        icon->SpriteName(spriteName);
        icon->Alpha(spriteName.empty() ? 0.0f : 1.0f);
    }
}

void UtilUITeamPlayersInfo::SetPlayerArrowVisable(int site, bool shown) {
    engine::SceneObject* arrow = Child(site, "Arrow Container");
    if (!arrow) return;
    // Rewound before the arrow is shown, so that it starts from the beginning of its movement and
    // not from where it was last left.
    if (auto* tween = arrow->GetComponent<engine::ui::TweenPosition>()) tween->ResetToBeginning();
    arrow->SetActive(shown);
}

void UtilUITeamPlayersInfo::SetPlayerEnableState(int site, bool locked, const std::string& text) {
    if (engine::SceneObject* state = Child(site, "Enable State")) {
        state->SetActive(locked);
        if (auto* label = WidgetOf<engine::ui::Label>(Child(site, "Enable State/Label"))) label->Text(text);
    }
}

void UtilUITeamPlayersInfo::SetPlayerUnlockState(int site, bool buyable, int crystal, int gold) {
    engine::SceneObject* state = Child(site, "Unlock State");
    if (!state) return;
    state->SetActive(buyable);
    auto* price = WidgetOf<engine::ui::Sprite>(Child(site, "Unlock State/Price"));
    auto* label = WidgetOf<engine::ui::Label>(Child(site, "Unlock State/Price/Label"));
    // One currency is shown and gold goes first: crystal 50 with gold 200 shows 200 and the Money
    // sprite, crystal 50 with gold 0 shows 50 and the Crystal sprite.
    const bool gold_shown = gold > 0;
    if (price)
        price->SpriteName(UIUtil::GetCurrencyNameByCurrencyType(gold_shown ? Defined::COST_TYPE::Money
                                                                           : Defined::COST_TYPE::Crystal));
    if (label) label->Text(std::to_string(gold_shown ? gold : crystal));
}

void UtilUITeamPlayersInfo::SetTeamBonusBUnlocked(bool unlocked) {
    // Stored before the button is looked up, because the click handler passes this flag to the
    // delegate whether or not the sprites could be changed.
    bTeamBounsUnlocked = unlocked;
    engine::ui::ImageButton* button = m_teamBonusBtn.Get();
    if (!button) return;
    const char* normal = unlocked ? "btn_classic04_145x60_b" : "btn_classic03on_192x43_b__L15R15T0B0";
    button->m_normalSprite = normal;
    button->m_hoverSprite = normal;
    button->m_pressedSprite = unlocked ? "btn_classic04_145x60_s" : "btn_classic03_on_192x43_s__L15R15T0B0";
    if (auto* sprite = button->GetObject().FindChild<engine::ui::Sprite>("Background"))
        sprite->SpriteName(normal);
}

// Brings the checkmark back in line with its toggle. The drop-target mark forces alpha to 1 even
// on an unchecked site, so alpha is taken afresh from the toggle's value.
void UtilUITeamPlayersInfo::RestoreMark(int site) {
    auto* mark = WidgetOf<engine::ui::Sprite>(Child(site, "Checkmark"));
    if (!mark) return;
    mark->SpriteName(kMarkSprite);
    // Has to follow the sprite change, since the size is taken from the sprite now set.
    mark->MakePixelPerfect();
    engine::ui::Toggle* toggle = ToggleAt(site);
    mark->Alpha(toggle && toggle->Value() ? 1.0f : 0.0f);
}

void UtilUITeamPlayersInfo::SetFormationSiteAccess(int site) {
    // Moving from site 1 to site 3 first gives site 1 its own checkmark back, then marks site 3.
    // Passing -1 only clears the old mark, as Child finds nothing for it.
    if (lastAccessFormationSiteIndex != -1) RestoreMark(lastAccessFormationSiteIndex);
    if (auto* mark = WidgetOf<engine::ui::Sprite>(Child(site, "Checkmark"))) {
        mark->SpriteName(kDropTargetSprite);
        mark->MakePixelPerfect();
        mark->Alpha(1.0f);
    }
    lastAccessFormationSiteIndex = site;
}

void UtilUITeamPlayersInfo::SetFormationSiteAccessReset() {
    // Goes over all sites, so the result does not depend on the remembered index.
    for (int site = 0; site < static_cast<int>(m_teamPlayersToggle.size()); ++site) RestoreMark(site);
    lastAccessFormationSiteIndex = -1;
}

void UtilUITeamPlayersInfo::HandleEvent_TeamBonusBtnClicked() {
    if (TeamBonusBtnClickEvent)
        TeamBonusBtnClickEvent(bTeamBounsUnlocked);
    else
        MissingDelegate();
}

void UtilUITeamPlayersInfo::ToggleChanged(int site) {
    engine::ui::Toggle* toggle = ToggleAt(site);
    const bool checked = toggle && toggle->Value();
    if (TeamPlayersToggleStateChangeEvent)
        TeamPlayersToggleStateChangeEvent(site, checked, bMTSelect);
    else
        MissingDelegate();
    // An unchecked report leaves the flag standing. If checking site 2 first unchecks site 0, both
    // reports carry the flag and the checked one ends it.
    if (checked) bMTSelect = false;
}

void UtilUITeamPlayersInfo::HandleEvent_TeamPlayerUnlockStateBtnClicked(engine::SceneObject* button) {
    engine::Transform* parent = button ? button->GetTransform().Parent() : nullptr;
    // With no button, no parent or a parent that is no site object, the site is -1 and the
    // delegate is still called, so a listener must expect that value.
    const int site = GetTeamPlayerIndex(parent ? &parent->GetObject() : nullptr);
    if (TeamPlayerUnlockStateBtnClickEvent)
        TeamPlayerUnlockStateBtnClickEvent(site);
    else
        MissingDelegate();
}

void UtilUITeamPlayersInfo::HandleEvent_TeamPlayerUnlockStateBtnClickedByCurrent() {
    engine::ui::Button* button = engine::ui::Button::Current();
    HandleEvent_TeamPlayerUnlockStateBtnClicked(button ? &button->GetObject() : nullptr);
}

void UtilUITeamPlayersInfo::Describe(engine::TypeDescriber<UtilUITeamPlayersInfo>& d) {
    d.Param("m_teamPlayersToggle", &UtilUITeamPlayersInfo::m_teamPlayersToggle);
    d.Param("m_teamPlayersEquipedSounds", &UtilUITeamPlayersInfo::m_teamPlayersEquipedSounds);
    d.Param("m_teamCombatLabel", &UtilUITeamPlayersInfo::m_teamCombatLabel);
    d.Param("m_teamBonusBtn", &UtilUITeamPlayersInfo::m_teamBonusBtn);
    d.Message("HandleEvent_TeamBonusBtnClicked", &UtilUITeamPlayersInfo::HandleEvent_TeamBonusBtnClicked);
    d.Message("HandleEvent_TeamPlayer0ToggleStateChange",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayer0ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer1ToggleStateChange",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayer1ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer2ToggleStateChange",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayer2ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer3ToggleStateChange",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayer3ToggleStateChange);
    d.Message("HandleEvent_TeamPlayer4ToggleStateChange",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayer4ToggleStateChange);
    // The name of the handler that takes a button is bound to the form without arguments, which
    // gets the button from Button::Current().
    d.Message("HandleEvent_TeamPlayerUnlockStateBtnClicked",
              &UtilUITeamPlayersInfo::HandleEvent_TeamPlayerUnlockStateBtnClickedByCurrent);
}

}  // namespace VornQel
