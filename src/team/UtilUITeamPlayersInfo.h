#pragma once
// The squad's five site toggles on the team info page (site 0 leads), the squad's combat label and the
// team bonus button. Each site object carries "Icon", "Arrow Container", "Enable State" (with "Label"),
// "Unlock State" (with "Price" and its "Label") and "Checkmark"; the drop-target mark swaps the
// checkmark's sprite while a hero is dragged over the site.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUITeamPlayersInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamPlayersInfo)
public:
    static constexpr const char* kMarkSprite = "pic_decal147";
    static constexpr const char* kDropTargetSprite = "pic_decal148";

    std::vector<engine::Ref<engine::ui::Toggle>> m_teamPlayersToggle;
    std::vector<engine::Ref<engine::ui::PlaySound>> m_teamPlayersEquipedSounds;
    engine::Ref<engine::ui::Label> m_teamCombatLabel;
    engine::Ref<engine::ui::ImageButton> m_teamBonusBtn;
    bool bMTSelect = false;
    bool bTeamBounsUnlocked = false;
    int lastAccessFormationSiteIndex = -1;
    std::function<void(bool)> TeamBonusBtnClickEvent;
    std::function<void(int, bool, bool)> TeamPlayersToggleStateChangeEvent;
    std::function<void(int)> TeamPlayerUnlockStateBtnClickEvent;

    engine::SceneObject* GetTeamPlayerGO(int site) const;
    // The site whose toggle object it is; -1 (with a debug line) for any other object.
    int GetTeamPlayerIndex(const engine::SceneObject* object) const;
    void PlayEquipedHeroSound(int site);
    // Checks the site's toggle as code.
    void Select(int site);
    void UpdateTeamCombat(const std::string& text);
    // The icon is hidden (alpha 0) for the empty name.
    void UpdatePlayerIcon(int site, const std::string& spriteName);
    void SetPlayerArrowVisable(int site, bool shown);
    void SetPlayerEnableState(int site, bool locked, const std::string& text);
    // The price shows gold when gold is above 0, else crystals.
    void SetPlayerUnlockState(int site, bool buyable, int crystal, int gold);
    void SetTeamBonusBUnlocked(bool unlocked);
    void SetFormationSiteAccess(int site);
    void SetFormationSiteAccessReset();
    void SetTeamBonusBtnClickDelegate(std::function<void(bool)> f) { TeamBonusBtnClickEvent = std::move(f); }
    void SetTeamPlayersToggleStateChangeDelegate(std::function<void(int, bool, bool)> f) {
        TeamPlayersToggleStateChangeEvent = std::move(f);
    }
    void SetTeamPlayerUnlockStateBtnClickDelegate(std::function<void(int)> f) {
        TeamPlayerUnlockStateBtnClickEvent = std::move(f);
    }

    void HandleEvent_TeamBonusBtnClicked();
    void HandleEvent_TeamPlayer0ToggleStateChange() { ToggleChanged(0); }
    void HandleEvent_TeamPlayer1ToggleStateChange() { ToggleChanged(1); }
    void HandleEvent_TeamPlayer2ToggleStateChange() { ToggleChanged(2); }
    void HandleEvent_TeamPlayer3ToggleStateChange() { ToggleChanged(3); }
    void HandleEvent_TeamPlayer4ToggleStateChange() { ToggleChanged(4); }
    // Bound to every site's unlock button; the site is that of the button's parent.
    void HandleEvent_TeamPlayerUnlockStateBtnClicked(engine::SceneObject* button);
    void HandleEvent_TeamPlayerUnlockStateBtnClickedByCurrent();

    static void Describe(engine::TypeDescriber<UtilUITeamPlayersInfo>& d);

private:
    void ToggleChanged(int site);
    engine::SceneObject* Child(int site, const char* path) const;
    engine::ui::Toggle* ToggleAt(int site) const;
    void RestoreMark(int site);
};

}  // namespace VornQel
