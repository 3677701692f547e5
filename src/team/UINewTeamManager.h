#pragma once
// The controller of the team scene "UITeam": it wires the top bar, the squad sites, the hero roster,
// the hero detail page, the bonus page and the live demo together, keeps the page shown, stages the team
// requests in DataState and sends them, re-reads the player model after each accepted reply, and runs
// the team scene's share of the new-player tutorial. It also handles the drag formation: a roster hero
// held for more than 0.1 s (or dragged) shows a cursor that can be dropped on a site.
#include <optional>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "team/UtilUITeamBonusTalent.h"
#include "team/UtilUITeamExhibitionInfo.h"
#include "team/UtilUITeamFormation.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "team/UtilUITeamPlayersInfo.h"
#include "ui/UtilUICourseInfo.h"
#include "ui/UtilUIPropertyInfo.h"
#include "ui/UtilUIStandbyPlayersInfo.h"

namespace VornQel {

class UINewTeamManager : public engine::Component {
    ENGINE_COMPONENT(UINewTeamManager)
public:
    enum class PageType {
        E_TeamInfoPage = 0,
        E_PlayerDetailInfoPage = 1,
        E_BonusPage = 2,
        E_ExhibitionPage = 3
    };
    using PLAYERINFO = UtilUIStandbyPlayersInfo::PLAYERINFO;

    static constexpr int kGeniusListBusyId = 1;
    static constexpr int kBuySiteBusyId = 2;
    static constexpr int kBuyHeroBusyId = 3;
    static constexpr int kEquipHeroBusyId = 4;
    static constexpr int kDetailEquipmentBusyId = 6;
    static constexpr int kMarksEquipmentBusyId = 48;
    static constexpr float kHoldSeconds = 0.1f;  // a press held longer starts the drag

    // Panels.
    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    engine::Ref<UtilUITeamPlayersInfo> m_scriptUITeamPlayersInfo;
    engine::Ref<UtilUIStandbyPlayersInfo> m_scriptUIStandbyPlayersInfo;
    engine::Ref<UtilUITeamPlayerDetailInfo> m_scriptUITeamPlayerDetailInfo;
    engine::Ref<UtilUITeamBonusTalent> m_scriptUITeamBonusTalent;
    engine::Ref<UtilUITeamBonusEvolve> m_scriptUITeamBonusEvolve;
    engine::Ref<UtilUITeamExhibitionInfo> m_scriptUIExhibition;
    engine::Ref<UtilUICourseInfo> m_scriptUIBaseCourseInfo;
    engine::Ref<UITeamTeamInfoTweenPosReset> resetTeamInfoTweenScript;
    engine::Ref<UtilUITeamCursorInfo> cursorInfo;
    engine::Ref<engine::SceneObject> cursorGO;
    engine::Ref<engine::ui::Sprite> cursorIcon;

    engine::Ref<engine::SceneObject> mBackgroundGO;
    engine::Ref<engine::SceneObject> mTeamInfoContentGO;
    engine::Ref<engine::SceneObject> mTeamBonusContentGO;
    engine::Ref<engine::SceneObject> mExhibitionContentGO;
    engine::Ref<engine::SceneObject> TeamBuffBtnNewTipsGO;
    engine::Ref<engine::SceneObject> EquipmentBtnNewTipsGO;
    engine::Ref<engine::Camera> gExhibitionCamera;
    engine::Ref<engine::SceneObject> EquipmentBtnUBNewTipsGO;
    int lastSelectTeamSitenum = 0;
    std::vector<int> lsShowingArrows;
    PageType nowPageType = PageType::E_TeamInfoPage;
    // Tutorial targets.
    engine::Ref<engine::SceneObject> teamSiteBtnGO;
    engine::Ref<engine::SceneObject> equipmentBtnGO;
    engine::Ref<engine::SceneObject> weaponUpgradeBtnGO;
    engine::Ref<engine::SceneObject> skillUpgradeBtnGO;
    engine::Ref<engine::SceneObject> helmsToggleGO;
    engine::Ref<engine::SceneObject> helmsEquipmentUpgradeGO;
    engine::Ref<engine::SceneObject> backGO;
    engine::Ref<engine::SceneObject> armorsToggleGO;
    engine::Ref<engine::SceneObject> armorsEquipmentUpgradeGO;
    engine::Ref<engine::SceneObject> ornamentsToggleGO;
    engine::Ref<engine::SceneObject> ornamentsEquipmentUpgradeGO;
    // -1 none, 0 buy the first teammate site, 1 put the tutorial hero on it, 2 upgrade equipment.
    int coureseType = -1;
    // Drag state: the game time of the press (-1 none), the pressed hero, the drag of an owned hero.
    double pressTime = -1.0;
    int gPlayerInfo = -1;
    bool bStartDragAvibalCharacter = false;
    engine::Vector2 currentStartPos;

    UtilUIPropertyInfo* UIPROPERTYINFOSCRIPT() const { return m_scriptUIPropertyInfo.Get(); }
    UtilUITeamPlayersInfo* UITEAMPLAYERSINFOSCRIPT() const { return m_scriptUITeamPlayersInfo.Get(); }
    UtilUIStandbyPlayersInfo* UISTANDBYPLAYERSINFOSCRIPT() const {
        return m_scriptUIStandbyPlayersInfo.Get();
    }
    UtilUITeamPlayerDetailInfo* UITEAMPLAYERDETAILINFOSCRIPT() const {
        return m_scriptUITeamPlayerDetailInfo.Get();
    }
    UtilUITeamBonusEvolve* UITEAMBONUSEVOLVESCRIPT() const { return m_scriptUITeamBonusEvolve.Get(); }
    UtilUITeamBonusTalent* UITEAMBONUSTALENTSCRIPT() const { return m_scriptUITeamBonusTalent.Get(); }
    UtilUITeamExhibitionInfo* UITEAMEXHIBITIONSCRIPT() const { return m_scriptUIExhibition.Get(); }
    UtilUICourseInfo* UIBASECOURSEINFO() const { return m_scriptUIBaseCourseInfo.Get(); }

    // ---- Panel callbacks ----
    void HandlePropertyInfoPartBackBtnClick();
    void HandlePropertyInfoPartShopBtnClick();
    void HandleShopFinishedEvent(int code);
    void HandleTeamInfoPartTeamBounsBtnClick(bool unlocked);
    void HandleTeamInfoPartToggleStateChange(int site, bool checked, bool setByCode);
    void HandleTeamInfoPartPlayerUnlcokStateBtnClick(int site);
    void HandletandbyPlayerItemClicked(PLAYERINFO& entry);
    void HandletandbyPlayerItemUnlockClicked(PLAYERINFO& entry);
    void OnEquipmentChanged_Delegate(int kind);
    void HandleTeamPlayerDetailInfoStateChangeBtnClickEvent();
    void HandleExTitleStateChangeEvent(Defined::EQUIP_TYPE type);
    void OnTeamTalentChaned();
    void OnTeamEvolveChaned();
    // Scene buttons.
    void HandleShowTipsBtnClickedEvent();
    void HandleHideTipsBtnClickedEvent();
    void HandleTeamBounsToggleCopyBtnClick();

    // ---- Requests and replies ----
    void RequestBuyTeamSite(int useCrystal);
    void RequestBuyTeamSiteUseCrystal() { RequestBuyTeamSite(1); }
    void RequestUnlockHero(int useCrystal);
    void RequestUnlockHeroUseCrystal() { RequestUnlockHero(1); }
    void RequestLoadHeroEquipment(int heroIndex);
    void OnGetListGeniusInfoFinished(int code);
    void OnTeamBuyTeamSiteFinished(int code);
    void OnTeamBuyHeroFinished(int code);
    void OnTeamLoadEquipmentInfoFinished(int code);
    void OnLoadHeroEquipmentInfoFinished(int code);
    void OnTeamEquipHeroFinished(int code);

    // ---- Drawing ----
    void UpdateTeamUI();
    void UpdatePropertyInfoPart(const std::string& name);
    void FillStats(int heroIndex);
    void UpdateAllEquipsmentCanUpgradeTips(const PlayerData& hero);
    void CheckNewThingsUnlocked(bool remove);
    void ShowTeamPlayerDetailInfo();

    // ---- Drag formation ----
    // The sites a hero on `site` (-1 outside the squad) may be dropped on.
    std::vector<int> GetCanEnqueueList(int site, bool includeFreeSeat) const;
    void SetTeamSiteArrow(int site, bool includeFreeSeat) {
        lsShowingArrows = GetCanEnqueueList(site, includeFreeSeat);
    }
    void UpdateCursorPosition(engine::Vector2 screenPoint);
    void StandbyPlayerDragStart();
    void HandleStandbyPlayerFormationControlPressEvent(PLAYERINFO& entry, bool pressed);
    void HandleStandbyPlayerFormationControlDragStartEvent(PLAYERINFO& entry);
    void HandleStandbyPlayerFormationControlDragMovedEvent(engine::SceneObject* object,
                                                           engine::Vector2 delta);
    void HandleStandPlayerFormationControlDragReleasedEvent(engine::SceneObject* surface);

    static void Describe(engine::TypeDescriber<UINewTeamManager>& d);

protected:
    void Start() override;
    void Update() override;

private:
    void BlindPropertyInfoPartFunction();
    void BlindTeamInfoPartFunction();
    void BlindStandbyPlayerInfoPartFunction();
    void InitStandbyPlayerInfo();
    void InitTeamPlayerDetailInfo();
    void InitTeamBounsInfo();
    void InitTeamInfoPlayersInfo();
    void ShowMarksFor(int heroIndex);
    void StartTutorialPhase();
    void SetPageStateButton(const std::string& label, const std::string& sprite);
    void PlayTweens(engine::SceneObject* root, bool forward);
    // The hero the detail page shows (-1 before any), its base face and its page-state button.
    int DetailHeroIndex() const;
    UtilUITeamPlayerDetailDataInfo* DetailBase() const;
    engine::SceneObject* PageStateButton() const;
    void ShowPage(const engine::Ref<engine::SceneObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    }
    // The tutorial: whether the course is running while the overlay's tutorial flag is set.
    bool CourseInProgress(int course) const;
    UtilUICourseInfo::CourseInfo* Course(int course) const;
    void SetCourse(int course, UtilUICourseInfo::CoursePhaseState state);
    engine::SceneObject* TutorialHeroItem() const;
    // Course 1051 on the tutorial hero's item, its drag handle no longer scrolling the roster.
    void StartRosterCourse();
    void ReportTutorialStep(Defined::TutorialStep step);
    void CancelDrop();
};

}  // namespace VornQel
