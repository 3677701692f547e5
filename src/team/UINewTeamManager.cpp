/*
 * Runs the team screen: it fills the site row, the hero roster, the detail panel and the top bar
 * from DataCenter and answers their events. Handlers put the chosen hero or site into
 * DataCenter::State and send a request; its reply method reads that choice back and redraws the
 * parts concerned. nowPageType decides what the back and page buttons do, and
 * lastSelectTeamSitenum is the site to return to when an empty one is picked. Alongside, a chain
 * of tutorial courses moves a cursor from target to target, each step starting only when the one
 * before it was in progress. Widgets are scene references that may be null, so they are tested
 * before use.
 */
#include "team/UINewTeamManager.h"

#include <algorithm>
#include <cmath>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/ScrollView.h"
#include "sound/BAudioManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/TeamTexts.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using Phase = UtilUICourseInfo::CoursePhaseState;
using Course = UtilUICourseInfo::CourseId;

// May be null, so each caller tests the result before using it.
UIDialogManager* Dialog() { return UIDialogManager::Instance(); }

void ShowCode(int code) {
    if (UIDialogManager* dialog = Dialog()) dialog->ShowHttpFeedBackMsg(code);
}

void LogSelectedHero(int heroIndex) {
    engine::Log::Info("DataCenter.State().selectHeroIndex " + std::to_string(heroIndex));
}

}  // namespace

// ---- First frame ----

void UINewTeamManager::Start() {
    DataSave& save = DataCenter::Save();
    // The team scene hears its sounds from far above the models.
    if (BAudioManager* audio = BAudioManager::instance())
        if (engine::AudioListener* listener = audio->AudioListener())
            listener->GetTransform().Position(engine::Vector3(0.0f, 10000.0f, 0.0f));
    // The tutorial phase of this visit.
    switch (save.tutorialStep) {
        // Phase 0 asks the player to buy site 1, which makes sense only while that site is still
        // for sale. In any other state the mismatch is logged and the phase becomes -1, which
        // StartTutorialPhase ignores.
        case Defined::TutorialStep::CreateNameFinish: {
            const Defined::ItemState state = save.GetTeamSiteData(1).state;
            if (state == Defined::ItemState::Purchase) {
                coureseType = 0;
            } else {
                engine::Log::Error("Error: TeamSite1 is not purchase. It was " + TeamText::StateName(state));
                coureseType = -1;
            }
            break;
        }
        case Defined::TutorialStep::UnlockedTeamSite:
            coureseType = 1;
            break;
        // Both steps resume at the same place, the cursor on the equipment button.
        case Defined::TutorialStep::EnterBattle:
        case Defined::TutorialStep::FinishStageOneWaveOne:
            coureseType = 2;
            break;
        // Any other step leaves coureseType as it was, so no phase is chosen here.
        default:
            break;
    }
    // UpdatePropertyInfoPart draws the balances through the dialog manager, so the manager gets
    // the bar before the first update below.
    if (UIDialogManager* dialog = Dialog()) dialog->SetPropertyScript(m_scriptUIPropertyInfo.Get());
    // With false the notices are shown but stay listed; they are taken off the list when the
    // player presses one of the page buttons.
    CheckNewThingsUnlocked(false);
    // The reply fills the site row and the bonus pages. The roster and the detail panel are filled
    // further down from the save and do not wait for it.
    ScreenRequest::Send(ScreenRequest::Type::Team_GetListGeniusInfos, kGeniusListBusyId, this,
                        &UINewTeamManager::OnGetListGeniusInfoFinished);
    BlindPropertyInfoPartFunction();
    UpdatePropertyInfoPart("Base");
    BlindTeamInfoPartFunction();
    BlindStandbyPlayerInfoPartFunction();
    InitStandbyPlayerInfo();
    InitTeamPlayerDetailInfo();
    // Comes last because phase 1 looks up the tutorial hero's item in the roster, which
    // InitStandbyPlayerInfo has to fill first.
    StartTutorialPhase();
}

// The callbacks capture a plain this, so the bar must not fire them once this object is gone. The
// same holds for the other bindings below.
void UINewTeamManager::BlindPropertyInfoPartFunction() {
    UtilUIPropertyInfo* bar = m_scriptUIPropertyInfo.Get();
    if (!bar) return;
    bar->BackBtnClickEvent = [this] { HandlePropertyInfoPartBackBtnClick(); };
    bar->ShopBtnClickEvent = [this] { HandlePropertyInfoPartShopBtnClick(); };
}

void UINewTeamManager::BlindTeamInfoPartFunction() {
    UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get();
    if (!sites) return;
    // The flag tells whether the bonus page is unlocked; the handler opens the page or shows the
    // unlock condition accordingly.
    sites->TeamBonusBtnClickEvent = [this](bool unlocked) { HandleTeamInfoPartTeamBounsBtnClick(unlocked); };
    sites->TeamPlayersToggleStateChangeEvent = [this](int site, bool checked, bool byCode) {
        HandleTeamInfoPartToggleStateChange(site, checked, byCode);
    };
    sites->TeamPlayerUnlockStateBtnClickEvent = [this](int site) {
        HandleTeamInfoPartPlayerUnlcokStateBtnClick(site);
    };
}

void UINewTeamManager::BlindStandbyPlayerInfoPartFunction() {
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    if (!roster) return;
    roster->ItemClickedEvent = [this](PLAYERINFO& entry) { HandletandbyPlayerItemClicked(entry); };
    roster->ItemUnlockClickedEvent = [this](PLAYERINFO& entry) {
        HandletandbyPlayerItemUnlockClicked(entry);
    };
    // The four callbacks follow one drag in order: press, drag start, movement, release. The first
    // two get the roster entry, the last two the dragged object.
    roster->BlindFunction(
        [this](PLAYERINFO& entry, bool pressed) {
            HandleStandbyPlayerFormationControlPressEvent(entry, pressed);
        },
        [this](PLAYERINFO& entry) { HandleStandbyPlayerFormationControlDragStartEvent(entry); },
        [this](engine::SceneObject* o, engine::Vector2 d) {
            HandleStandbyPlayerFormationControlDragMovedEvent(o, d);
        },
        [this](engine::SceneObject* o) { HandleStandPlayerFormationControlDragReleasedEvent(o); });
}

// Site 0 is the leader's. With a leader, roster, detail panel, stats and marks all start on that
// hero. Without one, the roster starts on the first hero of the list and the detail panel is
// blanked, so that it shows no leftover texts.
void UINewTeamManager::InitStandbyPlayerInfo() {
    DataSave& save = DataCenter::Save();
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    const std::shared_ptr<PlayerData>& leader = save.GetTeamSiteData(0).playerData;
    if (leader) {
        if (roster) roster->Init(save.GetHeroList(), save.GetTeamData(), leader->heroIndex);
        if (detail) detail->SetData(leader->heroIndex);
        FillStats(leader->heroIndex);
        ShowMarksFor(leader->heroIndex);
        return;
    }
    const std::vector<std::shared_ptr<PlayerData>> heroes = save.GetHeroList();
    // An empty list or an empty first entry gives -1, meaning no hero to select.
    const int first = heroes.empty() || !heroes.front() ? -1 : heroes.front()->heroIndex;
    if (roster) roster->Init(heroes, save.GetTeamData(), first);
    if (detail) detail->UpdateDetailUIInfo("", "", "", "", "", "", "", "", "", "", "", "", nullptr, nullptr);
    engine::Log::Warning("###### Team Leader is Null");
}

// The kind of equipment change is passed on as a plain int, and OnEquipmentChanged_Delegate
// switches on its numbers. Reordering EquipmentChangedType would therefore break the tutorial
// steps that hang on 0, 2 and 4.
void UINewTeamManager::InitTeamPlayerDetailInfo() {
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    if (!detail) return;
    detail->Init(
        [this](UtilUITeamPlayerDetailInfo::EquipmentChangedType kind) {
            OnEquipmentChanged_Delegate(static_cast<int>(kind));
        },
        [this] { HandleTeamPlayerDetailInfoStateChangeBtnClickEvent(); },
        [this](Defined::EQUIP_TYPE type) { HandleExTitleStateChangeEvent(type); });
}

// Turns the phase found in Start into the first cursor: 0 points at the site to buy, 1 at the
// tutorial hero in the roster, 2 at the equipment button. Other values start nothing. A course
// begins only when AddCursor returns one.
void UINewTeamManager::StartTutorialPhase() {
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    if (!overlay) return;
    switch (coureseType) {
        case 2:
            // If the button is not set, the cursor gets a null target and the zero position
            // instead of a dereference of null.
            if (auto* course = overlay->AddCursor(
                    Course::EquipmentButton, equipmentBtnGO.Get(),
                    equipmentBtnGO ? equipmentBtnGO->GetTransform().Position() : engine::Vector3())) {
                course->SetMoveToUnderTargetTrans(equipmentBtnGO ? equipmentBtnGO->FindChild("CoureseTrans")
                                                                 : nullptr);
                course->STATE(Phase::InProgress);
            }
            break;
        case 1:
            StartRosterCourse();
            break;
        case 0:
            if (auto* course = overlay->AddCursor(
                    Course::BuyTeamSite, teamSiteBtnGO.Get(),
                    teamSiteBtnGO ? teamSiteBtnGO->GetTransform().Position() : engine::Vector3()))
                course->STATE(Phase::InProgress);
            break;
        default:
            break;
    }
}

// ---- Replies of the start ----

void UINewTeamManager::OnGetListGeniusInfoFinished(int code) {
    // Zero means success. On any other code the message is shown and the bonus pages and site row
    // are left unfilled.
    if (code != 0) {
        ShowCode(code);
        return;
    }
    InitTeamBounsInfo();
    InitTeamInfoPlayersInfo();
}

// Both bonus pages get the same shared record, which may be null; in that case the evolution page
// is set to locked.
void UINewTeamManager::InitTeamBounsInfo() {
    std::shared_ptr<DataSave::TeamAttributeSaveData> data = DataCenter::Save().teamAttributeSaveData;
    if (UtilUITeamBonusTalent* talent = m_scriptUITeamBonusTalent.Get())
        talent->Init(data, [this] { OnTeamTalentChaned(); });
    if (UtilUITeamBonusEvolve* evolve = m_scriptUITeamBonusEvolve.Get()) {
        evolve->Init(data, [this] { OnTeamEvolveChaned(); });
        evolve->SetTeamEnvolBUnlocked(data && data->teamEvolutionUnLocked);
    }
}

void UINewTeamManager::InitTeamInfoPlayersInfo() {
    DataSave& save = DataCenter::Save();
    UpdateTeamUI();
    // Starts on the leader's site: the list of showing arrows is computed for site 0 and the
    // remembered site is reset to match.
    lsShowingArrows = GetCanEnqueueList(0, false);
    lastSelectTeamSitenum = 0;
    const std::shared_ptr<PlayerData>& leader = save.GetTeamSiteData(0).playerData;
    // With no leader the selected hero stays as it was, while the selected site still becomes 0.
    if (leader) DataCenter::State().selectHeroIndex(leader->heroIndex);
    DataCenter::State().selectTeamSiteIndex(0);
    if (UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get())
        sites->SetTeamBonusBUnlocked(save.teamAttributeSaveData &&
                                     save.teamAttributeSaveData->teamGeniusUnLocked);
}

// ---- Drawing ----

void UINewTeamManager::UpdateTeamUI() {
    // Redraws every site from the save, so it can be called after any change to the team. A site
    // shows a price, a required team level or a hero icon, depending on its state.
    UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get();
    if (!sites) return;
    DataSave& save = DataCenter::Save();
    for (int i = 0; i < Defined::TEAM_SITE_MAX_COUNT; ++i) {
        const TeamSiteData& site = save.GetTeamSiteData(i);
        // Both overlays are cleared first, because the row keeps what was drawn last. A site just
        // bought, for example, would otherwise still show its price over the icon.
        sites->SetPlayerEnableState(i, false, "");
        sites->SetPlayerUnlockState(i, false, -1, -1);
        switch (site.state) {
            case Defined::ItemState::Purchase:
                sites->SetPlayerUnlockState(i, true, site.unlockSitePrice, site.unlockSiteMoney);
                break;
            case Defined::ItemState::Locked:
                sites->SetPlayerEnableState(i, true, "team level " + std::to_string(site.unlockSiteLevel));
                break;
            default: {
                // Stays empty when the site has no hero or the hero has no record; the empty name
                // is still passed on, so an earlier icon is replaced.
                std::string icon;
                if (site.playerData)
                    if (auto record = DataCenter::Conf().GetHeroDataByIndex(site.playerData->heroIndex))
                        icon = record->iconFileName;
                sites->UpdatePlayerIcon(i, icon);
                break;
            }
        }
    }
    // The combat value belongs to the whole team, so it is written once after the loop.
    sites->UpdateTeamCombat(std::to_string(save.GetTeamData().GetTeamCombat()));
}

// Hands the current honor, money and crystal to the dialog manager. The name is passed through
// unchanged; without a dialog manager nothing is drawn.
void UINewTeamManager::UpdatePropertyInfoPart(const std::string& name) {
    UIDialogManager* dialog = Dialog();
    if (!dialog) return;
    const DataSave& save = DataCenter::Save();
    dialog->UpdatePropertyInfoPart(name, save.Honor(), save.Money(), save.Crystal());
}

// Needs the detail panel, the player's hero data and the hero's record together. If one is
// missing, the panel keeps its earlier contents, so an index of -1 without a matching hero is
// harmless here.
void UINewTeamManager::FillStats(int heroIndex) {
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    DataConf& conf = DataCenter::Conf();
    std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(heroIndex);
    auto record = conf.GetHeroDataByIndex(heroIndex);
    if (!detail || !hero || !record) return;
    // Each texture stays null when its weapon or skill record is not found, and the panel is
    // updated all the same.
    std::shared_ptr<const engine::Texture> weaponTexture, skillTexture;
    if (auto weapon = conf.GetWeaponDataByType(record->weaponType))
        weaponTexture = UtilUITeamPlayerDetailInfo::EquipTexture(weapon->iconFileName);
    if (auto skill = conf.GetHeroSkillInfo(record->characterType, hero->skillLevel, hero->skillStar))
        skillTexture = UtilUITeamPlayerDetailInfo::EquipTexture(skill->fileName);
    // Damage is rounded up, so 12.1 is shown as 13. Defense is held as a fraction and multiplied
    // by 100, so 0.25 gives 25 before the percent sign; crit rate, hit and dodge get the sign
    // without scaling.
    detail->UpdateDetailUIInfo(record->name, record->iconFileName, std::to_string(hero->Hp()),
                               std::to_string(static_cast<int>(std::ceil(hero->Damage()))),
                               TeamText::General(hero->Defense() * 100.0f) + "%",
                               std::to_string(hero->CritRate()) + "%", TeamText::OneDecimal(hero->Speed()),
                               std::to_string(hero->Hit()) + "%", std::to_string(hero->Dodge()) + "%",
                               std::to_string(hero->combat), record->description, record->profession,
                               weaponTexture, skillTexture);
}

// Draws the marks at once if the hero's upgrade data is loaded, otherwise asks for it and lets
// OnLoadHeroEquipmentInfoFinished draw them. The request path also makes this hero the selected
// one in DataCenter::State.
void UINewTeamManager::ShowMarksFor(int heroIndex) {
    std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(heroIndex);
    if (!hero) return;
    if (hero->upgradeData)
        UpdateAllEquipsmentCanUpgradeTips(*hero);
    else
        RequestLoadHeroEquipment(heroIndex);
}

// Mark 0 stands for weapon and skill together, marks 1 to 3 for head, body and accessory. If only
// the worn helmet can be upgraded, mark 0 goes off, mark 1 goes on, and any becomes true, which
// lights the tip on the equipment button.
void UINewTeamManager::UpdateAllEquipsmentCanUpgradeTips(const PlayerData& hero) {
    if (!hero.upgradeData) return;
    const UpgradeData& data = *hero.upgradeData;
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    bool any = data.weaponCanUpgrade || data.weaponCanBk || data.skillCanUpgrade || data.skillCanBk;
    UtilUITeamPlayerDetailExDataInfo* marks = detail ? detail->TPDETAILEXDATAINFOSCRIPT() : nullptr;
    if (marks) marks->SetToggleTipsVisable(0, any);
    const std::pair<Defined::EQUIP_TYPE, const std::vector<EquipUpgradeData>*> parts[] = {
        {Defined::EQUIP_TYPE::Head, &data.helmsUpgrade},
        {Defined::EQUIP_TYPE::Body, &data.ArmorsUpgrade},
        {Defined::EQUIP_TYPE::Acc, &data.ornamentsUpgrade}};
    // Marks count from 1 while the table counts from 0, so mark 2 reads parts[1], the body piece.
    for (int mark = 1; mark <= 3; ++mark) {
        const auto& [type, list] = parts[mark - 1];
        const UserEquipData* worn = hero.equips.Find(type);
        // With nothing worn in this slot the search looks for -1.
        const int wornIndex = worn ? worn->currEquipIndex : -1;
        auto it = std::find_if(list->begin(), list->end(),
                               [wornIndex](const EquipUpgradeData& e) { return e.equipIndex == wornIndex; });
        // Without the worn piece the mark stays as it was.
        if (it == list->end()) continue;
        if (marks) marks->SetToggleTipsVisable(mark, it->canUpgrade);
        // Collected even without a marks widget, because the button tip below depends on it.
        any = any || it->canUpgrade;
    }
    // The tip also requires the hero to be available, so a hero not yet unlocked shows none even
    // when upgrades are listed.
    if (EquipmentBtnUBNewTipsGO)
        EquipmentBtnUBNewTipsGO->SetActive(any && hero.state == Defined::ItemState::Available);
}

// Shows one kind of notice at a time: hero first, then equipment, then genius or evolution. With
// an evolution and an equipment notice listed, a call with remove lights the equipment tip and
// erases that entry; the next call lights the team buff tip. A hero notice lights neither, and
// holds the others back until it is removed.
void UINewTeamManager::CheckNewThingsUnlocked(bool remove) {
    ShowPage(TeamBuffBtnNewTipsGO, false);
    ShowPage(EquipmentBtnNewTipsGO, false);
    using Kind = NewUnlockData::E_NewUnlockType;
    std::vector<Kind>& notices = UIConstant::s_statics.gLsNewUnlockedInfo;
    auto has = [&](Kind kind) { return std::find(notices.begin(), notices.end(), kind) != notices.end(); };
    Kind found = Kind::E_None;
    if (has(Kind::E_Hero)) {
        found = Kind::E_Hero;
    } else if (has(Kind::E_Equipment)) {
        found = Kind::E_Equipment;
        ShowPage(EquipmentBtnNewTipsGO, true);
    } else if (has(Kind::E_Genius) || has(Kind::E_Evolution)) {
        found = has(Kind::E_Genius) ? Kind::E_Genius : Kind::E_Evolution;
        ShowPage(TeamBuffBtnNewTipsGO, true);
    } else {
        return;
    }
    // found was just seen in the list, so find cannot return end(), which erase must not be given.
    // Only the first entry of that kind goes; duplicates need further calls.
    if (remove) notices.erase(std::find(notices.begin(), notices.end(), found));
}

// ---- Selecting ----

void UINewTeamManager::HandleTeamInfoPartToggleStateChange(int site, bool, bool) {
    // The two flags of the event are ignored, so a selection made by code is handled like one made
    // by the player.
    UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get();
    if (site < 0 || site >= Defined::TEAM_SITE_MAX_COUNT) return;
    const std::shared_ptr<PlayerData> hero = DataCenter::Save().GetTeamSiteData(site).playerData;
    if (!hero) {
        // A site without a hero cannot be the selected one, so the row is set back to the last
        // site that had been accepted.
        if (sites) sites->Select(lastSelectTeamSitenum);
        return;
    }
    if (UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get())
        detail->SetData(hero->heroIndex);
    DataCenter::State().selectHeroIndex(hero->heroIndex);
    DataCenter::State().selectTeamSiteIndex(site);
    LogSelectedHero(hero->heroIndex);
    FillStats(hero->heroIndex);
    // Brings the same hero into view in the roster, so that site row, detail panel and roster
    // agree.
    if (UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get())
        roster->SelectPlayerInTheCenterOfTheView(hero->heroIndex);
    if (UtilUITeamPlayerDetailDataInfo* base = DetailBase())
        base->UpdatePageStateBtn(hero->state == Defined::ItemState::Available);
    // Stored only after the hero was found; this is what keeps the fallback above from pointing at
    // the empty site just picked.
    lastSelectTeamSitenum = site;
    ShowMarksFor(hero->heroIndex);
}

// The counterpart of the site toggle, coming from the roster. It shows the clicked hero in the
// detail panel and, if the hero is in the team, moves the site row along.
void UINewTeamManager::HandletandbyPlayerItemClicked(PLAYERINFO& entry) {
    if (!entry.data || !entry.data->playData) return;
    const std::shared_ptr<PlayerData> hero = entry.data->playData;
    const int heroIndex = hero->heroIndex;
    // A site number of 0 or more means the hero stands in the team. For 2, site 2 is selected and
    // remembered; for a negative number the site row stays as it is.
    if (hero->siteNum >= 0) {
        if (UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get()) sites->Select(hero->siteNum);
        lastSelectTeamSitenum = hero->siteNum;
    }
    lsShowingArrows = GetCanEnqueueList(hero->siteNum, true);
    if (UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get()) detail->SetData(heroIndex);
    DataCenter::State().selectHeroIndex(heroIndex);
    LogSelectedHero(heroIndex);
    FillStats(heroIndex);
    if (UtilUITeamPlayerDetailDataInfo* base = DetailBase())
        base->UpdatePageStateBtn(hero->state == Defined::ItemState::Available);
    ShowMarksFor(heroIndex);
}

// ---- Buying ----

void UINewTeamManager::HandleTeamInfoPartPlayerUnlcokStateBtnClick(int site) {
    // The site is not an argument of the request, so it is left in DataCenter::State, where the
    // reply also finds it for its question.
    DataCenter::State().selectTeamSiteIndex(site);
    RequestBuyTeamSite(0);
}

// Whether to pay with crystal goes through DataCenter::State as well and has to be set before
// Send. The first try uses 0.
void UINewTeamManager::RequestBuyTeamSite(int useCrystal) {
    DataCenter::State().protocoUseCrystal(useCrystal);
    ScreenRequest::Send(ScreenRequest::Type::Team_BuyTeamSite, kBuySiteBusyId, this,
                        &UINewTeamManager::OnTeamBuyTeamSiteFinished);
}

void UINewTeamManager::OnTeamBuyTeamSiteFinished(int code) {
    if (code != 0) {
        // A failed purchase may be repeated with crystal, so the code goes to the fallback dialog
        // together with the question. The answer can come after the screen has closed, which is
        // why the callback holds a Ref and tests it.
        TeamText::ShowCrystalFallback(
            code, "unlock site " + std::to_string(DataCenter::State().selectTeamSiteIndex()) + "?",
            [keep = engine::Ref<UINewTeamManager>(this)] {
                if (keep) keep->RequestBuyTeamSiteUseCrystal();
            });
        return;
    }
    UpdateTeamUI();
    UpdatePropertyInfoPart("Base");
    // In the tutorial this purchase ends the site course and leads straight on to the roster. The
    // step reported here is the one Start maps to phase 1, so a player who leaves now resumes at
    // the roster course.
    if (CourseInProgress(Course::BuyTeamSite)) {
        SetCourse(Course::BuyTeamSite, Phase::Done);
        ReportTutorialStep(Defined::TutorialStep::UnlockedTeamSite);
        StartRosterCourse();
    }
}

void UINewTeamManager::HandletandbyPlayerItemUnlockClicked(PLAYERINFO& entry) {
    if (!entry.data) return;
    // OnTeamBuyHeroFinished takes the hero from here, both for the name in its question and for
    // the entry it redraws.
    DataCenter::State().selectHeroIndex(entry.data->ID());
    LogSelectedHero(entry.data->ID());
    RequestUnlockHero(0);
}

void UINewTeamManager::RequestUnlockHero(int useCrystal) {
    DataCenter::State().protocoUseCrystal(useCrystal);
    ScreenRequest::Send(ScreenRequest::Type::Team_BuyHero, kBuyHeroBusyId, this,
                        &UINewTeamManager::OnTeamBuyHeroFinished);
}

void UINewTeamManager::OnTeamBuyHeroFinished(int code) {
    const int heroIndex = DataCenter::State().selectHeroIndex();
    if (code != 0) {
        auto record = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
        // A hero without a record gives a question with an empty name rather than a null access.
        TeamText::ShowCrystalFallback(code, "unlock " + (record ? record->name : std::string()) + "?",
                                      [keep = engine::Ref<UINewTeamManager>(this)] {
                                          if (keep) keep->RequestUnlockHeroUseCrystal();
                                      });
        return;
    }
    if (UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get())
        roster->UpdateBaseUI(heroIndex, false);
    std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(heroIndex);
    // The purchase may have changed the hero's state, so the page button is updated with the state
    // now in the save; a hero not found counts as not available.
    if (UtilUITeamPlayerDetailDataInfo* base = DetailBase())
        base->UpdatePageStateBtn(hero && hero->state == Defined::ItemState::Available);
    UpdatePropertyInfoPart("Base");
}

// ---- Upgrade marks and the detail page ----

void UINewTeamManager::RequestLoadHeroEquipment(int heroIndex) {
    // The reply compares this index with the hero in the detail panel before it draws anything.
    DataCenter::State().selectHeroIndex(heroIndex);
    ScreenRequest::Send(ScreenRequest::Type::Team_LoadEquipmentInfo, kMarksEquipmentBusyId, this,
                        &UINewTeamManager::OnLoadHeroEquipmentInfoFinished);
}

void UINewTeamManager::OnLoadHeroEquipmentInfoFinished(int code) {
    if (code != 0) {
        ShowCode(code);
        return;
    }
    const int shown = DetailHeroIndex();
    // A reply for a hero who is no longer shown changes nothing.
    if (shown != DataCenter::State().selectHeroIndex()) return;
    if (std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(shown))
        UpdateAllEquipsmentCanUpgradeTips(*hero);
}

// Label and sprite are set together so that they cannot disagree: EQUIP is shown on the team page
// and BASE on the detail page. A missing child is skipped.
void UINewTeamManager::SetPageStateButton(const std::string& label, const std::string& sprite) {
    engine::SceneObject* button = PageStateButton();
    if (!button) return;
    if (auto* l = button->FindChild<engine::ui::Label>("Label")) l->Text(label);
    if (auto* s = button->FindChild<engine::ui::Sprite>("Sprite")) s->SpriteName(sprite);
}

// Plays all triggers below root in one direction: forward when the detail page opens, reverse when
// it closes again.
void UINewTeamManager::PlayTweens(engine::SceneObject* root, bool forward) {
    if (!root) return;
    for (engine::ui::PlayTween* trigger : root->GetComponentsInChildren<engine::ui::PlayTween>(true))
        trigger->Play(forward ? engine::ui::Tweener::Direction::Forward
                              : engine::ui::Tweener::Direction::Reverse);
}

// One button toggles between the team page and the detail page, with nowPageType deciding the
// direction. On the other pages no switch takes place, though the tips are still hidden and a
// notice is still removed.
void UINewTeamManager::HandleTeamPlayerDetailInfoStateChangeBtnClickEvent() {
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    if (UITeamTeamInfoTweenPosReset* reset = resetTeamInfoTweenScript.Get()) reset->HandleBtnToCheck();
    if (nowPageType == PageType::E_TeamInfoPage) {
        PlayTweens(detail ? detail->stateChangeGO.Get() : nullptr, true);
        const int heroIndex = DataCenter::State().selectHeroIndex();
        LogSelectedHero(heroIndex);
        std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(heroIndex);
        // The page needs the hero's upgrade data. If it is loaded, the page is filled at once; if
        // not, the reply to the request fills it through the same ShowTeamPlayerDetailInfo.
        if (hero && hero->upgradeData)
            ShowTeamPlayerDetailInfo();
        else
            ScreenRequest::Send(ScreenRequest::Type::Team_LoadEquipmentInfo, kDetailEquipmentBusyId, this,
                                &UINewTeamManager::OnTeamLoadEquipmentInfoFinished);
    } else if (nowPageType == PageType::E_PlayerDetailInfoPage) {
        PlayTweens(detail ? detail->stateChangeGO.Get() : nullptr, false);
        SetPageStateButton("EQUIP", "pic_decal041");
        nowPageType = PageType::E_TeamInfoPage;
    }
    if (UtilUITeamPlayerDetailDataInfo* base = DetailBase())
        if (base->GetTipsVisable()) base->SetTipsVisable(false);
    // Pressing the button counts as having seen the notice, hence true: its entry is removed and
    // the next one can show.
    CheckNewThingsUnlocked(true);
}

void UINewTeamManager::OnTeamLoadEquipmentInfoFinished(int code) {
    if (code != 0) {
        ShowCode(code);
        return;
    }
    ShowTeamPlayerDetailInfo();
}

// Fills the detail page and only then records it as the current page. Both ways in, directly or
// through the reply, end here, so button, page type and tutorial are handled in one place.
void UINewTeamManager::ShowTeamPlayerDetailInfo() {
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    if (detail) {
        detail->UpdatExDetailUIInfo();
        detail->SetExSelectTitle(0);
        if (std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(DetailHeroIndex()))
            UpdateAllEquipsmentCanUpgradeTips(*hero);
    }
    SetPageStateButton("BASE", "pic_decal040");
    nowPageType = PageType::E_PlayerDetailInfoPage;
    // The equipment course ends here and not at the click, so the cursor moves to the weapon
    // upgrade button only after the page has been filled.
    if (CourseInProgress(Course::EquipmentButton)) {
        SetCourse(Course::EquipmentButton, Phase::Done);
        if (UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get())
            if (auto* course = overlay->AddCursor(
                    Course::WeaponUpgradeButton, weaponUpgradeBtnGO.Get(),
                    weaponUpgradeBtnGO ? weaponUpgradeBtnGO->GetTransform().Position() : engine::Vector3())) {
                course->SetMoveToUnderTargetTrans(
                    weaponUpgradeBtnGO ? weaponUpgradeBtnGO->FindChild("CoureseTrans") : nullptr);
                course->STATE(Phase::InProgress);
            }
    }
}

// Runs after each upgrade: it redraws team combat, the hero's stats, roster entry and marks, and
// the balances, then advances the tutorial if this kind of change was the awaited one.
void UINewTeamManager::OnEquipmentChanged_Delegate(int kind) {
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    // While the roster still slides to the hero it is to select, that hero is the selected one.
    int heroIndex = roster ? roster->nowSelectStoreItemIndex : -1;
    // With nothing selected yet and hero 4 pending, hero 4 is refreshed. If both are negative,
    // only the team combat and the balances are redrawn.
    if (heroIndex < 0 && roster) heroIndex = roster->needSelectStoreItemIndex;
    if (UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get())
        sites->UpdateTeamCombat(std::to_string(DataCenter::Save().GetTeamData().GetTeamCombat()));
    if (heroIndex >= 0) {
        FillStats(heroIndex);
        if (roster) roster->UpdateBaseUI(heroIndex, false);
        ShowMarksFor(heroIndex);
    }
    UpdatePropertyInfoPart("null#");
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    // Closes one course and points the cursor at the next target. It does nothing unless the
    // finished course is in progress, so upgrades outside the tutorial pass through without
    // effect.
    auto next = [this, overlay](int finished, int course, engine::SceneObject* target, bool under) {
        if (!CourseInProgress(finished)) return;
        SetCourse(finished, Phase::Done);
        if (!overlay) return;
        if (auto* c = overlay->AddCursor(course, target,
                                         target ? target->GetTransform().Position() : engine::Vector3())) {
            if (under) c->SetMoveToUnderTargetTrans(target ? target->FindChild("CoureseTrans") : nullptr);
            c->STATE(Phase::InProgress);
        }
    };
    switch (kind) {
        case 0:  // the weapon was upgraded
            next(Course::WeaponUpgradeButton, Course::SkillUpgradeButton, skillUpgradeBtnGO.Get(), true);
            break;
        // The chain runs from weapon to skill to the helmet toggle. HandleExTitleStateChangeEvent
        // takes it from the toggle to the helmet upgrade, which ends it in case 4.
        case 2:  // the skill was upgraded
            next(Course::SkillUpgradeButton, Course::HelmetToggle, helmsToggleGO.Get(), false);
            break;
        case 4:  // the helmet was upgraded
            if (CourseInProgress(Course::HelmetUpgradeButton)) {
                SetCourse(Course::HelmetUpgradeButton, Phase::Done);
                ReportTutorialStep(Defined::TutorialStep::Finish);
                // The final step is set and reported first, so the saved data already contains it.
                DataCenter::Save().SaveGameData();
            }
            break;
        default:
            break;
    }
}

// Reacts only to the head title, and only while the tutorial waits for it. It closes the toggle
// course and places the cursor on the helmet upgrade button.
void UINewTeamManager::HandleExTitleStateChangeEvent(Defined::EQUIP_TYPE type) {
    if (type != Defined::EQUIP_TYPE::Head || !CourseInProgress(Course::HelmetToggle)) return;
    SetCourse(Course::HelmetToggle, Phase::Done);
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    engine::SceneObject* target = helmsEquipmentUpgradeGO.Get();
    if (!overlay) return;
    if (auto* c = overlay->AddCursor(Course::HelmetUpgradeButton, target,
                                     target ? target->GetTransform().Position() : engine::Vector3())) {
        c->SetMoveToUnderTargetTrans(target ? target->FindChild("CoureseTrans") : nullptr);
        c->STATE(Phase::InProgress);
    }
}

// Only the balances are redrawn after a talent change; the evolution handler below does the same.
void UINewTeamManager::OnTeamTalentChaned() { UpdatePropertyInfoPart("null#"); }

void UINewTeamManager::OnTeamEvolveChaned() { UpdatePropertyInfoPart("null#"); }

// ---- Pages and buttons ----

void UINewTeamManager::HandlePropertyInfoPartBackBtnClick() {
    // Back leaves the scene only from the team page. From the detail and bonus pages it returns to
    // the team page, so nowPageType has to match what is on screen.
    switch (nowPageType) {
        case PageType::E_TeamInfoPage:
            if (SceneManager* scenes = SceneManager::Instance()) scenes->SwitchScene("UIBase");
            if (CourseInProgress(Course::TopBarBackButton)) SetCourse(Course::TopBarBackButton, Phase::Done);
            break;
        case PageType::E_PlayerDetailInfoPage: {
            if (engine::SceneObject* button = PageStateButton())
                for (engine::ui::PlayTween* trigger : button->GetComponents<engine::ui::PlayTween>())
                    trigger->Play(engine::ui::Tweener::Direction::Forward);
            // Restores the button to its team page look, because this way back does not pass
            // through the button's own handler.
            SetPageStateButton("EQUIP", "pic_decal041");
            nowPageType = PageType::E_TeamInfoPage;
            break;
        }
        case PageType::E_BonusPage:
            // The two contents are shown in turn: one is switched on whenever the other is
            // switched off, here and when the bonus page opens.
            nowPageType = PageType::E_TeamInfoPage;
            ShowPage(mTeamInfoContentGO, true);
            ShowPage(mTeamBonusContentGO, false);
            break;
        case PageType::E_ExhibitionPage:
            engine::Log::Error("NOT USED");
            ShowPage(mTeamInfoContentGO, true);
            ShowPage(mBackgroundGO, true);
            ShowPage(mExhibitionContentGO, false);
            if (UtilUITeamExhibitionInfo* demo = m_scriptUIExhibition.Get()) demo->Exit();
            break;
    }
}

void UINewTeamManager::HandlePropertyInfoPartShopBtnClick() {
    // The shop can close after this screen has gone, so its callback tests the Ref before calling
    // back.
    if (UIDialogManager* dialog = Dialog())
        dialog->ShowShopDialogUI([keep = engine::Ref<UINewTeamManager>(this)](int code) {
            if (keep) keep->HandleShopFinishedEvent(code);
        });
}

// The result code is ignored: balances and all roster entries are redrawn however the shop ended.
void UINewTeamManager::HandleShopFinishedEvent(int) {
    UpdatePropertyInfoPart("null#");
    if (UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get())
        roster->UpdateAllStandbyPlayersUI();
}

// Opens the bonus page, or, while it is locked, shows the condition for unlocking it. In both
// cases the press removes a pending notice.
void UINewTeamManager::HandleTeamInfoPartTeamBounsBtnClick(bool unlocked) {
    if (unlocked) {
        nowPageType = PageType::E_BonusPage;
        ShowPage(mTeamBonusContentGO, true);
        ShowPage(mTeamInfoContentGO, false);
    } else if (UIDialogManager* dialog = Dialog()) {
        const auto& data = DataCenter::Save().teamAttributeSaveData;
        dialog->ShowDriftMsgInfoUI(data ? data->teamGeniusUnlockCondition : std::string());
    }
    CheckNewThingsUnlocked(true);
}

// Opens the exhibition for the hero in the detail panel, or for -1 if there is none. nowPageType
// is left alone, so the page underneath is still the current one after hiding.
void UINewTeamManager::HandleShowTipsBtnClickedEvent() {
    ShowPage(mExhibitionContentGO, true);
    if (gExhibitionCamera) gExhibitionCamera->Enabled(true);
    if (UtilUITeamExhibitionInfo* demo = m_scriptUIExhibition.Get()) demo->Enter(DetailHeroIndex());
}

// Undoes the three steps of showing: content, camera and the running exhibition. Something added
// to one of the two handlers needs its opposite in the other.
void UINewTeamManager::HandleHideTipsBtnClickedEvent() {
    ShowPage(mExhibitionContentGO, false);
    if (gExhibitionCamera) gExhibitionCamera->Enabled(false);
    if (UtilUITeamExhibitionInfo* demo = m_scriptUIExhibition.Get()) demo->Exit();
}

void UINewTeamManager::HandleTeamBounsToggleCopyBtnClick() {
    // The record may be null, and the message is then empty.
    const auto& data = DataCenter::Save().teamAttributeSaveData;
    if (UIDialogManager* dialog = Dialog())
        dialog->ShowDriftMsgInfoUI(data ? data->teamEvolutionUnlockCondition : std::string());
}

// ---- The detail page ----

int UINewTeamManager::DetailHeroIndex() const {
    // Returns -1 when the panel is missing or holds no hero, so callers can compare or look up the
    // result without testing the panel themselves.
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    return detail && detail->playdata ? detail->playdata->heroIndex : -1;
}

UtilUITeamPlayerDetailDataInfo* UINewTeamManager::DetailBase() const {
    UtilUITeamPlayerDetailInfo* detail = m_scriptUITeamPlayerDetailInfo.Get();
    return detail ? detail->TPDETAILDATAINFOSCRIPT() : nullptr;
}

// Follows panel, base part and button in turn and returns null if one of them is missing.
engine::SceneObject* UINewTeamManager::PageStateButton() const {
    UtilUITeamPlayerDetailDataInfo* base = DetailBase();
    return base && base->m_pageStateBtn ? &base->m_pageStateBtn->GetObject() : nullptr;
}

// ---- Tutorial ----

UtilUICourseInfo::CourseInfo* UINewTeamManager::Course(int course) const {
    // The dictionary is asked first, so a course never added gives null whatever GetCourse does
    // with an unknown number. Inside the class, Course before :: still means the alias of
    // CourseId, because that lookup skips functions.
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    if (!overlay || !overlay->dictCourseInfo.count(course)) return nullptr;
    return overlay->GetCourse(course);
}

// True only if the tutorial as a whole is running and this course was added and is at InProgress.
// Handlers use it as their guard, so a finished course is not completed twice.
bool UINewTeamManager::CourseInProgress(int course) const {
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    UtilUICourseInfo::CourseInfo* info = Course(course);
    return overlay && overlay->TutorialInProgress() && info && info->STATE() == Phase::InProgress;
}

// Setting the state of a course that was never added has no effect.
void UINewTeamManager::SetCourse(int course, UtilUICourseInfo::CoursePhaseState state) {
    if (UtilUICourseInfo::CourseInfo* info = Course(course)) info->STATE(state);
}

// Looks up the roster entry of the hero named by gCouseHeroId; null if the roster is missing or
// has no such entry.
engine::SceneObject* UINewTeamManager::TutorialHeroItem() const {
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    PLAYERINFO* entry = roster ? roster->GetPlayerInfoById(UIConstant::s_statics.gCouseHeroId) : nullptr;
    return entry ? entry->go.Get() : nullptr;
}

void UINewTeamManager::StartRosterCourse() {
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    engine::SceneObject* item = TutorialHeroItem();
    // Without the hero's item there is nothing to point at, and the roster course does not start.
    if (!overlay || !item) return;
    // Dragging the tutorial hero must not scroll the roster away from the cursor.
    if (auto* scroll = item->FindChild<engine::ui::DragScrollView>("Arrow")) engine::DestroyImmediate(scroll);
    if (auto* course =
            overlay->AddCursor(Course::RosterTutorialHero, item, item->GetTransform().Position())) {
        // Explanation and cursor path are set before the state, so they are in place when the
        // course goes into progress.
        course->SetExplainGO(item->FindChild("ExplainGOPress"));
        course->SetMoveToUnderTargetTrans(item->FindChild("CoureseTrans"));
        course->STATE(Phase::InProgress);
    }
}

// The local save takes the step before the request goes out. No reply handler is given, so the
// tutorial moves on without waiting.
void UINewTeamManager::ReportTutorialStep(Defined::TutorialStep step) {
    DataCenter::Save().tutorialStep = step;
    ScreenRequest::Send(ScreenRequest::Type::Lesson);
}

// Registers members under fixed strings. Whatever looks them up by name depends on the string, odd
// spelling included, so renaming a C++ member does not rename its entry.
void UINewTeamManager::Describe(engine::TypeDescriber<UINewTeamManager>& d) {
    d.Param("m_scriptUIPropertyInfo", &UINewTeamManager::m_scriptUIPropertyInfo);
    d.Param("m_scriptUITeamPlayersInfo", &UINewTeamManager::m_scriptUITeamPlayersInfo);
    d.Param("m_scriptUIStandbyPlayersInfo", &UINewTeamManager::m_scriptUIStandbyPlayersInfo);
    d.Param("m_scriptUITeamPlayerDetailInfo", &UINewTeamManager::m_scriptUITeamPlayerDetailInfo);
    d.Param("m_scriptUITeamBonusTalent", &UINewTeamManager::m_scriptUITeamBonusTalent);
    d.Param("m_scriptUITeamBonusEvolve", &UINewTeamManager::m_scriptUITeamBonusEvolve);
    d.Param("m_scriptUIExhibition", &UINewTeamManager::m_scriptUIExhibition);
    d.Param("m_scriptUIBaseCourseInfo", &UINewTeamManager::m_scriptUIBaseCourseInfo);
    d.Param("resetTeamInfoTweenScript", &UINewTeamManager::resetTeamInfoTweenScript);
    d.Param("cursorInfo", &UINewTeamManager::cursorInfo);
    d.Param("cursorGO", &UINewTeamManager::cursorGO);
    d.Param("cursorIcon", &UINewTeamManager::cursorIcon);
    d.Param("mBackgroundGO", &UINewTeamManager::mBackgroundGO);
    d.Param("mTeamInfoContentGO", &UINewTeamManager::mTeamInfoContentGO);
    d.Param("mTeamBonusContentGO", &UINewTeamManager::mTeamBonusContentGO);
    d.Param("mExhibitionContentGO", &UINewTeamManager::mExhibitionContentGO);
    d.Param("TeamBuffBtnNewTipsGO", &UINewTeamManager::TeamBuffBtnNewTipsGO);
    d.Param("EquipmentBtnNewTipsGO", &UINewTeamManager::EquipmentBtnNewTipsGO);
    d.Param("gExhibitionCamera", &UINewTeamManager::gExhibitionCamera);
    d.Param("EquipmentBtnUBNewTipsGO", &UINewTeamManager::EquipmentBtnUBNewTipsGO);
    d.Param("teamSiteBtnGO", &UINewTeamManager::teamSiteBtnGO);
    d.Param("equipmentBtnGO", &UINewTeamManager::equipmentBtnGO);
    d.Param("weaponUpgradeBtnGO", &UINewTeamManager::weaponUpgradeBtnGO);
    d.Param("skillUpgradeBtnGO", &UINewTeamManager::skillUpgradeBtnGO);
    d.Param("helmsToggleGO", &UINewTeamManager::helmsToggleGO);
    d.Param("helmsEquipmentUpgradeGO", &UINewTeamManager::helmsEquipmentUpgradeGO);
    d.Param("backGO", &UINewTeamManager::backGO);
    d.Param("armorsToggleGO", &UINewTeamManager::armorsToggleGO);
    d.Param("armorsEquipmentUpgradeGO", &UINewTeamManager::armorsEquipmentUpgradeGO);
    d.Param("ornamentsToggleGO", &UINewTeamManager::ornamentsToggleGO);
    d.Param("ornamentsEquipmentUpgradeGO", &UINewTeamManager::ornamentsEquipmentUpgradeGO);
    // These handlers can be called by name. The last one is also passed to the detail panel in
    // InitTeamPlayerDetailInfo, so a change to it affects both routes.
    d.Message("HandleShowTipsBtnClickedEvent", &UINewTeamManager::HandleShowTipsBtnClickedEvent);
    d.Message("HandleHideTipsBtnClickedEvent", &UINewTeamManager::HandleHideTipsBtnClickedEvent);
    d.Message("HandleTeamBounsToggleCopyBtnClick", &UINewTeamManager::HandleTeamBounsToggleCopyBtnClick);
    d.Message("HandleTeamPlayerDetailInfoStateChangeBtnClickEvent",
              &UINewTeamManager::HandleTeamPlayerDetailInfoStateChangeBtnClickEvent);
}

}  // namespace VornQel
