/*
 * Draws a hero's detail page (base figures, weapon and skill block, three equipment trees with
 * their detail panes) and runs the requests its buttons start. SetData looks up the hero and its
 * config records, which the draw methods then read, so it has to come before them. A request puts
 * its parameters into the shared DataState and goes out through Send under a busy id. Its
 * completion handler ends that busy state and, on code 0, redraws the affected part and reports
 * the kind of change to the callback given to Init. BuildTrees fills two maps that lead from a
 * toggled scene object to an equip index and from there to the upgrade record behind it.
 */
#include "team/UtilUITeamPlayerDetailInfo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/TeamData.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "net/HttpRequestHandle.h"
#include "sound/UISoundManager.h"
#include "ui/TeamTexts.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

using C = UtilUITeamPlayerDetailInfo;
using RT = HttpRequestHandle::RequestType;
using EffectType = UIEffectManager::EffectType;
using BreakType = Defined::TeamEquipmentBreakType;

namespace {

std::string Float(float value) { return UIUtil::GeneralFloatText(value); }

// A percentage row's text: the fraction times 100 in float form.
std::string Percent(float fraction) { return Float(fraction * 100.0f) + "%"; }

// Change adds this number to an enum value, so the numeric order of EQUIP_TYPE matters and not
// just its names.
int KindIndex(Defined::EQUIP_TYPE kind) { return static_cast<int>(kind); }

}  // namespace

// ---- Items ----

C::ITEMINFO::ITEMINFO(engine::SceneObject* object, std::shared_ptr<UpgradeData> owner, std::size_t position,
                      EquipType kind)
    : go(object), equipType(kind), m_owner(std::move(owner)), m_position(position) {
    // Stays empty when there is no object or the object lacks the component, so users of ui test
    // it first.
    if (object) ui = object->GetComponent<UtilUITeamPlayerDetailItem>();
}

// Looks the record up again on each call instead of keeping a pointer, so a vector that grows or
// shrinks leaves nothing dangling. The shared owner keeps the vectors alive. A missing owner or a
// position past the end gives a blank record that all such calls share, so a write through it
// would show up in later ones.
EquipUpgradeData& C::ITEMINFO::data() const {
    static EquipUpgradeData s_none;
    if (!m_owner) return s_none;
    std::vector<EquipUpgradeData>& records = equipType == EquipType::Head   ? m_owner->helmsUpgrade
                                             : equipType == EquipType::Body ? m_owner->ArmorsUpgrade
                                                                            : m_owner->ornamentsUpgrade;
    return m_position < records.size() ? records[m_position] : s_none;
}

// The strings are independent of the member identifiers: renaming a member leaves its registered
// name as it was, odd spelling included.
void C::Describe(engine::TypeDescriber<C>& d) {
    d.Param("m_scriptTPDetailDataInfo", &C::m_scriptTPDetailDataInfo);
    d.Param("m_scriptTPDetailExDataInfo", &C::m_scriptTPDetailExDataInfo);
    d.Param("m_scriptUIExhibition", &C::m_scriptUIExhibition);
    d.Param("lsHelmsGOS", &C::lsHelmsGOS);
    d.Param("lsArmorsGOS", &C::lsArmorsGOS);
    d.Param("lsOmamentsGOS", &C::lsOmamentsGOS);
    d.Param("stateChangeGO", &C::stateChangeGO);
}

// ---- Shared helpers ----

std::shared_ptr<const engine::Texture> C::EquipTexture(const std::string& fileName) {
    std::shared_ptr<const engine::Material> material = UIUtil::GetEquipTextureMaterial(fileName);
    if (!material) return nullptr;
    // The material maps a texture slot to something Load accepts. No material or no such slot
    // gives null, which the callers hand on to the widget as the picture.
    auto main = material->m_textures.find("_MainTex");
    return main == material->m_textures.end() ? nullptr : engine::Texture::Load(main->second);
}

// Captures a Ref and resolves it at call time, so a widget or dialog that fires after the page is
// gone does nothing instead of calling through a dead pointer.
std::function<void()> C::Bound(void (C::*fn)()) {
    return [self = engine::Ref<C>(this), fn] {
        if (C* page = self.Get()) (page->*fn)();
    };
}

// Only the request type is passed on, so whatever else the request needs must be in DataState
// before this call. The loading effect and the input block go up before the request leaves, and
// the done method has to call EndBusy with the same busyId to take both down again.
void C::Send(int busyId, int requestType, void (C::*done)(int)) {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->ShowEffect(EffectType::E_Loading, busyId);
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowBlock(busyId);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
        handle->SendRequest(static_cast<RT>(requestType), [self = engine::Ref<C>(this), done](int code) {
            if (C* page = self.Get()) (page->*done)(code);
        });
}

// The completion handlers call this before they look at the code, so a failed request releases the
// page just as a successful one does.
void C::EndBusy(int busyId) {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->HideEffect(EffectType::E_Loading, busyId);
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->HideBlock(busyId);
}

// The callback arrives with Init; a change reported without one is only logged.
void C::Report(EquipmentChangedType kind) {
    if (_equipmentChangedEvent)
        _equipmentChangedEvent(kind);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

int C::TeamLevel() const {
    // No team data counts as level 0, so any positive level requirement then reads as not yet
    // reached.
    const auto& team = DataCenter::Save().m_teamData;
    return team ? team->teamLevel : 0;
}

// ---- Set-up ----

void C::Init(std::function<void(EquipmentChangedType)> equipmentUsedEvent,
             std::function<void()> detailPageStateBtnClick,
             std::function<void(EquipType)> exTitleChangedStateEvent) {
    _equipmentChangedEvent = std::move(equipmentUsedEvent);
    if (UtilUITeamPlayerDetailDataInfo* base = m_scriptTPDetailDataInfo.Get())
        base->PageStateBtnClickEvent = std::move(detailPageStateBtnClick);
    // The title handler reads _exTitleStateChangedEvent when a toggle happens, not when it is
    // bound, so storing that callback on the next line is early enough as long as binding itself
    // raises no toggle.
    BindingFunction();
    _exTitleStateChangedEvent = std::move(exTitleChangedStateEvent);
}

// Handlers are assigned rather than added, so a second Init replaces them and a click still runs
// its action once.
void C::BindingFunction() {
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    if (face) {
        face->TitleToggleStateChangeEvent = [self = engine::Ref<C>(this)](int index, bool on) {
            if (C* page = self.Get()) page->HandleExTitleStateChangeEVent(index, on);
        };
        face->WSWeaponUpgradeBtnClickEvent = Bound(&C::HandleWSWeaponUpgradeBtnClickEvent);
        face->WSWeaponBreakBtnClickEvent = Bound(&C::HandleWSWeaponBreakBtnClickEvent);
        face->WSWeaponBreakFailBtnClickEvent = Bound(&C::HandleWSWeaponBreakFailBtnClickEvent);
        face->WSSkillUpgradeBtnClickEvent = Bound(&C::HandleWSSkillUpgradeBtnClickEvent);
        face->WSSkillBreakBtnClickEvent = Bound(&C::HandleWSSkillBreakBtnClickEvent);
        face->WSSkillBreakFailBtnClickEvent = Bound(&C::HandleWSSkillBreakFailBtnClickEvent);
        // The three panes share the handlers; the kind is the tab last opened.
        face->HelmsDetailUpgradeBtnClickEvent = face->ArmorDetailUpgradeBtnClickEvent =
            face->OrnamentsDetailUpgradeBtnClickEvent = Bound(&C::HandleEquipItemDetailUpgradeBtnClickEvent);
        face->HelmsDetailUnlockBtnClickEvent = face->ArmorDetailUnlockBtnClickEvent =
            face->OrnamentsDetailUnlockBtnClickEvent = Bound(&C::HandleEquipItemDetailUnlockBtnClickEvent);
        face->HelmsDetailEquipBtnClickEvent = face->ArmorDetailEquipBtnClickEvent =
            face->OrnamentsDetailEquipBtnClickEvent = Bound(&C::HandleEquipItemDetailEquipBtnClickEvent);
    }
    // Every item of the three lists gets the same handler; the scene object it passes tells them
    // apart. The handler finds that object in the map filled by BuildTrees, so a toggle raised
    // before the trees are built has no effect.
    for (auto* list : {&lsHelmsGOS, &lsArmorsGOS, &lsOmamentsGOS})
        for (const auto& go : *list)
            if (go)
                if (auto* item = go->GetComponent<UtilUITeamPlayerDetailItem>())
                    item->ItemToggleStateChangeEvent = [self = engine::Ref<C>(this)](engine::SceneObject* o,
                                                                                     bool on) {
                        if (C* page = self.Get()) page->HandleEquipItemStateChangedEvent(o, on);
                    };
}

// Each lookup depends on the one before: player data gives the hero record, and that gives weapon
// and skill. A miss leaves the later pointers null, which the draw methods test. Nothing is drawn
// here, so a redraw has to follow for the page to show the new hero.
void C::SetData(int heroIndex) {
    DataConf& conf = DataCenter::Conf();
    playdata = DataCenter::Save().GetPlayerData(heroIndex);
    heroConf = playdata ? conf.GetHeroDataByIndex(playdata->heroIndex) : nullptr;
    weaponConf = heroConf ? conf.GetWeaponDataByType(heroConf->weaponType) : nullptr;
    skillConf = heroConf && playdata ? conf.GetHeroSkillInfo(heroConf->characterType, playdata->skillLevel,
                                                             playdata->skillStar)
                                     : nullptr;
}

void C::UpdateDetailUIInfo(const std::string& name, const std::string& iconName, const std::string& health,
                           const std::string& damage, const std::string& defense, const std::string& crit,
                           const std::string& speed, const std::string& hit, const std::string& dodge,
                           const std::string& combat, const std::string& intro, const std::string& heroType,
                           std::shared_ptr<const engine::Texture> wTex,
                           std::shared_ptr<const engine::Texture> sTex) {
    // The texts arrive ready for display and are passed on unchanged; either of the two widgets
    // may be absent without holding up the other.
    if (UtilUITeamPlayerDetailDataInfo* base = m_scriptTPDetailDataInfo.Get()) {
        base->UpdatePlayerIcon(iconName);
        base->UpdateName(name);
        base->UpdateHealth(health);
        base->UpdateDamage(damage);
        base->UpdateArmor(defense);
        base->UpdateCrit(crit);
        base->UpdateSpeed(speed);
        base->UpdateHit(hit);
        base->UpdateDodge(dodge);
        base->UpdateCombat(combat);
        base->UpdatTipsInfo(iconName, name, intro, wTex, sTex);
    }
    // The textures are moved away here, so this has to remain their last use; the tips above still
    // need them.
    if (UtilUITeamExhibitionInfo* demo = m_scriptUIExhibition.Get())
        demo->UpdateHeroInfo(iconName, name, intro, heroType, std::move(wTex), std::move(sTex));
}

// Redraws the whole extended page. An exception ends the sequence where it was thrown: a hero
// without upgrade data throws in the weapon block, so prices, skill and trees are skipped and only
// a log entry remains. All panels are left active, and SetExSelectTitle or a tab toggle brings
// them back to one.
void C::UpdatExDetailUIInfo() {
    try {
        // 1. Every panel active, so that each widget exists before it is written.
        if (UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get())
            for (const auto& panel : face->m_conentsPanel)
                if (panel) panel->SetActive(true);
        // 2.-3. The weapon and the skill block, each with its price part.
        UpdateWSWeaponUIInfo();
        UpdateWPricePart();
        UpdateWSSkillUIInfo();
        UpdateSPricePart();
        // 4. The equipment trees.
        BuildTrees();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("UpdatExDetailUIInfo: ") + error.what());
    }
}

// Gives a partial redraw the same handling as the full one. In the completion handlers this means
// that a failed redraw is logged while the sound, the effect and the report to the owner still
// follow.
void C::UpdatExDetailGuarded(const std::function<void()>& redraw) {
    try {
        redraw();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("UpdatExDetailUIInfo: ") + error.what());
    }
}

// Hides every panel, checks the title and then shows the one panel at index. An index outside the
// list, or an empty slot, leaves them all hidden.
void C::SetExSelectTitle(int index) {
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    if (!face) return;
    for (const auto& panel : face->m_conentsPanel)
        if (panel) panel->SetActive(false);
    face->SetTitleChecked(index);
    // A negative index turns into a huge unsigned value here, which is why the next condition
    // tests the signed index first.
    const auto i = static_cast<std::size_t>(index);
    if (index >= 0 && i < face->m_conentsPanel.size() && face->m_conentsPanel[i])
        face->m_conentsPanel[i]->SetActive(true);
}

// ---- Weapon and skill tab ----

void C::UpdateWSWeaponUIInfo() {
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    // Missing widgets or records end the drawing quietly, but missing upgrade data throws below,
    // so that the try blocks around the calls record which hero it was.
    if (!face || !playdata || !weaponConf) return;
    if (!playdata->upgradeData)
        throw std::runtime_error("hero " + std::to_string(playdata->heroIndex) + " has no upgrade data");
    const DataConf::WeaponData& weapon = *weaponConf;
    const PlayerData& hero = *playdata;
    face->UpdateWSWeaponName(weapon.name);
    face->UpdateWSWeaponIcon(EquipTexture(weapon.iconFileName));
    face->UpdateWSWeaponCombat(std::to_string(hero.upgradeData->weaponCombat));
    face->UpdateWSWeaponStars(hero.weaponStar);
    // Both stored levels read one lower: stored 1 of 10 is "0/9".
    face->UpdateWSWeaponLevel(std::to_string(hero.weaponLevel - 1) + "/" +
                              std::to_string(hero.weaponMaxLevel - 1));
    face->UpdateWSWeaponIncrementLevel("");
    // The last argument selects between the current value (false) and the one to compare it with
    // (true). If these are 120 and 132, the increment row shows a plus sign and the difference of
    // 12. At the maximum level the row is cleared, so an increment drawn earlier does not linger.
    const float damage = weapon.GetDamage(hero.weaponLevel, hero.weaponStar, hero.weaponMaxLevel, false);
    face->UpdateWSWeaponDamage(Float(damage));
    face->UpdateWSWeaponIncrementDamage(
        hero.weaponLevel < hero.weaponMaxLevel
            ? "+" + Float(weapon.GetDamage(hero.weaponLevel, hero.weaponStar, hero.weaponMaxLevel, true) -
                          damage)
            : "");
    const int ammo = weapon.Ammo(hero.weaponLevel);
    // Zero and negative counts both mean unlimited ammunition and show the infinity sign instead
    // of a number.
    if (ammo < 1)
        face->UpdateWSWeaponAmmo("\u221e", 32);
    else
        face->UpdateWSWeaponAmmo(std::to_string(ammo), 16);
    face->UpdateWSWeaponIncrementAmmo("");
    // A weapon without a pause between shots has no finite rate to show.
    const float perMinute = 60.0f / weapon.FireFrequence(hero.weaponLevel);
    // With a value of 0.35 the division gives 171.4 and the row reads 171. A value of zero gives
    // infinity, which lround cannot turn into an integer, hence the test before rounding.
    face->UpdateWSWeaponRPM(std::isfinite(perMinute) ? std::to_string(std::lround(perMinute)) : "0");
    face->UpdateWSWeaponIncrementRPM("");
}

void C::UpdateWSSkillUIInfo() {
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    // Unlike the weapon block, this one reads nothing from the upgrade data and so does not throw
    // when that is missing.
    if (!face || !playdata || !skillConf || !heroConf) return;
    const PlayerData& hero = *playdata;
    face->UpdateWSSkillName(skillConf->name);
    face->UpdateWSSkillIcon(EquipTexture(skillConf->fileName));
    face->UpdateWSSkillStars(hero.skillStar);
    face->UpdateWSSkillLevel(std::to_string(hero.skillLevel - 1) + "/" +
                             std::to_string(hero.skillMaxLevel - 1));
    // The loop below continues one character after each replacement. Two breaks in a row are
    // therefore both converted: the first shrinks to one character at position 0, and the second
    // is then found at position 1.
    std::string intro = UIUtil::GetHeroSkillInfo(heroConf->characterType, hero.skillLevel, hero.skillStar,
                                                 skillConf->description);
    // The tables write a line break as backslash and "n".
    for (std::size_t at = intro.find("\\n"); at != std::string::npos; at = intro.find("\\n", at + 1))
        intro.replace(at, 2, "\n");
    face->UpdateWSSkillIntroduce(intro);
}

namespace {

// One block's prices and the setters of its widgets.
struct PriceSteps {
    // A cost of zero or less means that this price does not exist. belowMax is a bool held as 0 or
    // 1. Both callers fill the struct by position, and these six are all int, so swapping two of
    // them would still compile and show the wrong price.
    int upgradeCost, belowMax, bkTeamLevel, bkHonor, bkMoney, bkCrystal;
    std::function<void(bool)> goldVisible;
    std::function<void(const std::string&)> goldPrice;
    // Honor and crystal share one widget; the second flag says which of them it stands for, true
    // for crystal and false for honor.
    std::function<void(bool, bool)> itemVisible;
    std::function<void(const std::string&)> itemPrice;
    std::function<void(bool)> upgradeBtn, breakBtn, breakFailBtn;
};

// Later steps overwrite earlier ones, so their order decides what is seen. Take an upgrade cost of
// 500, a breakthrough cost of 2000 gold and 5 crystals, and a sufficient team level: gold first
// reads 500 and then 2000, the item price reads 5, and the break button is on. With only the 500
// set, the gold price stays at 500 and the upgrade button shows if the level is below its cap.
void RunPriceSteps(const PriceSteps& p, int teamLevel) {
    // 1. Everything hidden.
    p.goldVisible(false);
    p.itemVisible(false, true);
    p.upgradeBtn(false);
    p.breakBtn(false);
    p.breakFailBtn(false);
    // 2. The upgrade price; the button only below the cap.
    if (p.upgradeCost > 0) {
        // The price appears even at the level cap; only the button depends on belowMax.
        p.goldVisible(true);
        p.goldPrice(std::to_string(p.upgradeCost));
        if (p.belowMax) p.upgradeBtn(true);
    }
    // 3. Too low a team level: the break-fail button, and no breakthrough price.
    if (teamLevel < p.bkTeamLevel) {
        // Team level 8 with 10 required ends here, while 10 with 10 goes on. Whatever the upgrade
        // step has shown stays visible next to the break-fail button.
        p.breakFailBtn(true);
        return;
    }
    // 4.-6. The breakthrough prices: honor, then gold (over the upgrade price), then crystal (over honor).
    if (p.bkHonor > 0) {
        p.itemVisible(true, false);
        p.itemPrice(std::to_string(p.bkHonor));
        p.breakBtn(true);
    }
    if (p.bkMoney > 0) {
        p.goldVisible(true);
        p.goldPrice(std::to_string(p.bkMoney));
        p.breakBtn(true);
    }
    // Has to come after the honor step because both write the same widget: with 30 honor and 5
    // crystals the price ends up as 5, marked as crystal.
    if (p.bkCrystal > 0) {
        p.itemVisible(true, true);
        p.itemPrice(std::to_string(p.bkCrystal));
        p.breakBtn(true);
    }
}

}  // namespace

void C::UpdateWPricePart() {
    UtilUITeamPlayerDetailExDataInfo* f = m_scriptTPDetailExDataInfo.Get();
    if (!f || !playdata || !playdata->upgradeData) return;
    const UpgradeData& up = *playdata->upgradeData;
    // The values have to follow the field order of PriceSteps. The lambdas hold the raw widget
    // pointer, which is fine because RunPriceSteps calls them before it returns and keeps none of
    // them.
    RunPriceSteps({up.weaponUpgradeCost, playdata->weaponLevel < playdata->weaponMaxLevel,
                   up.weaponBkTeamLevel, up.weaponUBreakCostHonor, up.weaponBreakCostMoney,
                   up.weaponUBreakCostCrystal, [f](bool b) { f->SetWSWeaponGoldVisable(b); },
                   [f](const std::string& t) { f->UpdateWSWeaponGoldPrice(t); },
                   [f](bool b, bool crystal) { f->SetWSWeaponItemVisable(b, crystal); },
                   [f](const std::string& t) { f->UpdateWSWeaponItemPrice(t); },
                   [f](bool b) { f->SetWSWeaponUpgradeBtnVisable(b); },
                   [f](bool b) { f->SetWSWeaponBreakBtnVisable(b); },
                   [f](bool b) { f->SetWSWeaponBreakFailBtnVisable(b); }},
                  TeamLevel());
}

void C::UpdateSPricePart() {
    UtilUITeamPlayerDetailExDataInfo* f = m_scriptTPDetailExDataInfo.Get();
    // Without upgrade data the price widgets keep what they showed, since the hiding is itself the
    // first step of RunPriceSteps.
    if (!f || !playdata || !playdata->upgradeData) return;
    const UpgradeData& up = *playdata->upgradeData;
    RunPriceSteps(
        {up.skillUpgradeCost, playdata->skillLevel < playdata->skillMaxLevel, up.skillBkTeamLevel,
         up.skillBreakCostHonor, up.skillBreakCostMoney, up.skillBreakCostCrystal,
         [f](bool b) { f->SetWSSkillGoldVisable(b); },
         [f](const std::string& t) { f->UpdateWSSkillGoldPrice(t); },
         [f](bool b, bool crystal) { f->SetWSSkillItemVisable(b, crystal); },
         [f](const std::string& t) { f->UpdateWSSkillItemPrice(t); },
         [f](bool b) { f->SetWSSkillUpgradeBtnVisable(b); }, [f](bool b) { f->SetWSSkillBreakBtnVisable(b); },
         [f](bool b) { f->SetWSSkillBreakFailBtnVisable(b); }},
        TeamLevel());
}

// The crystal flag goes into DataState before Send, which has no parameter for it. The same holds
// for the other requests that take useCystal.
void C::RequestLevelupWeapon(int useCystal) {
    DataCenter::State().protocoUseCrystal(useCystal);
    Send(kWeaponUpgradeBusyId, static_cast<int>(RT::Team_LevelUpWeapon), &C::OnLevelupWeaponFinished);
}

void C::RequestLevelupSkill(int useCystal) {
    DataCenter::State().protocoUseCrystal(useCystal);
    Send(kSkillUpgradeBusyId, static_cast<int>(RT::Team_LevelUpSkill), &C::OnLevelupSkillFinished);
}

// Weapon and skill breakthroughs share one request type and one busy id. Only the break type in
// DataState tells them apart, and OnEquipmentBreakFinished reads it back, so it has to stay
// unchanged until the reply.
void C::RequestBreakEquipment(int useCystal, BreakType bt) {
    DataState& state = DataCenter::State();
    state.protocoUseCrystal(useCystal);
    state.selectEquipBreakType(bt);
    Send(kBreakBusyId, static_cast<int>(RT::Team_BreakEquipment), &C::OnEquipmentBreakFinished);
}

// Sends no request; it only tells the player which team level is needed, for example "Break Weapon
// at Team Level 10".
void C::HandleWSWeaponBreakFailBtnClickEvent() {
    if (!playdata || !playdata->upgradeData) return;
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowDriftMsgInfoUI("Break Weapon at Team Level " +
                                   std::to_string(playdata->upgradeData->weaponBkTeamLevel));
}

void C::HandleWSSkillBreakFailBtnClickEvent() {
    if (!playdata || !playdata->upgradeData) return;
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowDriftMsgInfoUI("Break Skill at Team Level " +
                                   std::to_string(playdata->upgradeData->skillBkTeamLevel));
}

// Code 0 is success. The redraw takes level, stars and costs from playdata again, so the new
// values must be stored there by the time this runs. Any other code leaves the block as it was,
// reports nothing, and passes on the question text together with the crystal variant of the
// request.
void C::OnLevelupWeaponFinished(int code) {
    EndBusy(kWeaponUpgradeBusyId);
    engine::Log::Warning("######### " + std::to_string(code));
    if (code != 0) {
        TeamText::ShowCrystalFallback(code, "update " + (weaponConf ? weaponConf->name : std::string()) + "?",
                                      Bound(&C::RequestLevelupWeaponUseCrystal));
        return;
    }
    // Level and prices are redrawn together because a new level can change the cost and also reach
    // the cap, which takes the upgrade button away.
    UpdatExDetailGuarded([this] {
        UpdateWSWeaponUIInfo();
        UpdateWPricePart();
    });
    if (UISoundManager* sound = UISoundManager::Instance()) sound->PlayLevelUpSound();
    if (auto* face = m_scriptTPDetailExDataInfo.Get()) face->ShowWeaponEffect(EffectType::E_Team_LevelUp);
    Report(EquipmentChangedType::E_WeaponUpgrade);
}

// Same course as for the weapon, but on the skill block; the effect is shown on the skill and the
// owner gets E_SkillUpgrade.
void C::OnLevelupSkillFinished(int code) {
    EndBusy(kSkillUpgradeBusyId);
    if (code != 0) {
        TeamText::ShowCrystalFallback(code, "update " + (skillConf ? skillConf->name : std::string()) + "?",
                                      Bound(&C::RequestLevelupSkillUseCrystal));
        return;
    }
    UpdatExDetailGuarded([this] {
        UpdateWSSkillUIInfo();
        UpdateSPricePart();
    });
    if (UISoundManager* sound = UISoundManager::Instance()) sound->PlayLevelUpSound();
    if (auto* face = m_scriptTPDetailExDataInfo.Get()) face->ShowSkillEffect(EffectType::E_Team_LevelUp);
    Report(EquipmentChangedType::E_SkillUpgrade);
}

void C::OnEquipmentBreakFinished(int code) {
    EndBusy(kBreakBusyId);
    // Decides everything that follows: the name in the question, the request to repeat, the block
    // to redraw and the change to report.
    const bool weapon = DataCenter::State().selectEquipBreakType() == BreakType::Weapon;
    if (code != 0) {
        const std::string name =
            weapon ? (weaponConf ? weaponConf->name : "") : (skillConf ? skillConf->name : "");
        // Bound takes a method without arguments, so the break type cannot be passed along and
        // weapon and skill each need their own retry method.
        TeamText::ShowCrystalFallback(code, "break " + name + "?",
                                      Bound(weapon ? &C::RequestBreakEquipmentWeaponUseCrystal
                                                   : &C::RequestBreakEquipmentSkillUseCrystal));
        return;
    }
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    // A breakthrough shows its effect before its sound.
    if (weapon) {
        UpdatExDetailGuarded([this] {
            UpdateWSWeaponUIInfo();
            UpdateWPricePart();
        });
        if (face) face->ShowWeaponEffect(EffectType::E_Team_Break);
    } else {
        UpdatExDetailGuarded([this] {
            UpdateWSSkillUIInfo();
            UpdateSPricePart();
        });
        if (face) face->ShowSkillEffect(EffectType::E_Team_Break);
    }
    if (UISoundManager* sound = UISoundManager::Instance()) sound->PlayBreakSound();
    Report(weapon ? EquipmentChangedType::E_WeaponBreak : EquipmentChangedType::E_SkillBreak);
}

// ---- Equipment trees ----

std::vector<engine::Ref<engine::SceneObject>>& C::ItemsOf(EquipType kind) {
    // Anything other than Head and Body falls through to the third list; LastEquipedOf and
    // NowSelectOf follow the same rule, so the three stay in step for a given kind.
    return kind == EquipType::Head ? lsHelmsGOS : kind == EquipType::Body ? lsArmorsGOS : lsOmamentsGOS;
}

// Returns a reference because UpdateEquipItemUI assigns through it.
int& C::LastEquipedOf(EquipType kind) {
    return kind == EquipType::Head   ? lastEqiupedHelmsItemIndex
           : kind == EquipType::Body ? lastEquipedArmorsItemIndex
                                     : lastEquipedOmamentsItemIndex;
}

// Holds an equip index, not a place in the list; SelectedItem uses it as the key for
// dictEquipItemsInfo.
int& C::NowSelectOf(EquipType kind) {
    return kind == EquipType::Head   ? nowSelectHelmsItemIndex
           : kind == EquipType::Body ? nowSelectArmorsItemIndex
                                     : nowSelectOmamentsItemIndex;
}

// A hero without data, or without an entry for this kind, wears nothing of it.
bool C::IsWorn(EquipType kind, int equipIndex) const {
    if (!playdata) return false;
    const UserEquipData* worn = playdata->equips.Find(kind);
    return worn && worn->currEquipIndex == equipIndex;
}

void C::BuildTrees() {
    // Both maps are emptied before the early return, so a hero without upgrade data does not keep
    // the entries of the one shown before.
    dictEquipItemsInfo.Clear();
    dictMapEquipItemsInfo.clear();
    if (!playdata || !playdata->upgradeData) return;
    const std::shared_ptr<UpgradeData> owner = playdata->upgradeData;
    const int teamLevel = TeamLevel();
    for (EquipType kind : {EquipType::Head, EquipType::Body, EquipType::Acc}) {
        std::vector<EquipUpgradeData>& records = kind == EquipType::Head   ? owner->helmsUpgrade
                                                 : kind == EquipType::Body ? owner->ArmorsUpgrade
                                                                           : owner->ornamentsUpgrade;
        const std::vector<engine::Ref<engine::SceneObject>>& items = ItemsOf(kind);
        // Remembers the worn item so that the detail pane is drawn once, after the whole tree, and
        // only when this kind has a worn item in it.
        std::optional<int> worn;
        for (std::size_t p = 0; p < records.size(); ++p) {
            // The record's tree position names its item; a record without one has nothing to draw on.
            const int position = records[p].index - 1;
            if (position < 0 || static_cast<std::size_t>(position) >= items.size() || !items[position]) {
                engine::Log::Warning("No tree item " + std::to_string(records[p].index) + " of kind " +
                                     std::to_string(KindIndex(kind)));
                continue;
            }
            engine::SceneObject* go = items[static_cast<std::size_t>(position)].Get();
            // The entry keeps p, the record's place in the vector, and not its place in the tree.
            // A record at p = 0 with index 3 is drawn on items[2], but its data is still read from
            // records[0].
            ITEMINFO ii(go, owner, p, kind);
            UpdateEquipItemUI(ii);
            UpdateTreeItemLockedStateTagVisable(teamLevel, ii);
            const int equipIndex = records[p].equipIndex;
            // The three kinds share this map, so equip indices must be unique across them for each
            // item to keep its own entry.
            dictEquipItemsInfo.Set(equipIndex, ii);
            dictMapEquipItemsInfo[go] = equipIndex;
            if (IsWorn(kind, equipIndex)) {
                // Both maps and the selection are set before Selected is called, so a toggle event
                // raised by that call would already find its item.
                NowSelectOf(kind) = equipIndex;
                if (ii.ui) ii.ui->Selected(true);
                worn = equipIndex;
            }
        }
        if (worn)
            if (const ITEMINFO* entry = dictEquipItemsInfo.Find(*worn)) UpdateExDetailUI(*entry);
    }
}

void C::UpdateEquipItemUI(const ITEMINFO& ii) {
    const EquipUpgradeData& data = ii.data();
    std::shared_ptr<const DataConf::EquipData> record =
        DataCenter::Conf().GetEquipDataByIndex(data.equipIndex);
    UtilUITeamPlayerDetailItem* item = ii.ui.Get();
    // Leaves before the worn item is noted, so an item without its component does not change
    // LastEquipedOf.
    if (!item) return;
    item->UpdateTreeItemState(data.state);
    const bool worn = IsWorn(ii.equipType, data.equipIndex);
    item->SetEquipTagVisable(worn);
    // Drawing a worn item also records it as the last one worn. OnEquipmentUsedFinished relies on
    // this to find the item whose tag has to go.
    if (worn) LastEquipedOf(ii.equipType) = data.equipIndex;
    item->UpdateIcon(record ? EquipTexture(record->fileName) : nullptr);
    item->UpdateStars(data.level, data.maxLevel);
}

// Only the records with index 2, 4 and 8 have a lock tag in the tree, numbered 0 to 2; the others
// return without drawing. For index 4 with a required team level of 20, tag 1 is visible at team
// level 19 and hidden at 20.
void C::UpdateTreeItemLockedStateTagVisable(int teamLevel, const ITEMINFO& ii) {
    const EquipUpgradeData& data = ii.data();
    int tag = -1;
    switch (data.index) {
        case 2:
            tag = 0;
            break;
        case 4:
            tag = 1;
            break;
        case 8:
            tag = 2;
            break;
        default:
            return;
    }
    if (UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get())
        face->SetTreeLockedStateVisable(ii.equipType, tag, teamLevel < data.unlockNeedTeamLevel,
                                        data.unlockNeedTeamLevel);
}

void C::UpdateExDetailUI(const ITEMINFO& ii) {
    UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get();
    // The pane is redrawn from nothing on each call: rows and parts are hidden first and then
    // shown as needed, so none of the previous item's rows remain. An item without a config record
    // still gets its level row and the part for its state.
    if (!face) return;
    const EquipType kind = ii.equipType;
    const EquipUpgradeData& data = ii.data();
    std::shared_ptr<const DataConf::EquipData> record =
        DataCenter::Conf().GetEquipDataByIndex(data.equipIndex);
    // 1. Name, picture, combat.
    face->UpdateDetailName(kind, record ? record->name : "");
    face->UpdateDetailIcon(kind, record ? EquipTexture(record->fileName) : nullptr);
    face->UpdateDetailCombat(kind, std::to_string(data.combat));
    // 2. Only the level row, with its stars.
    face->SetAllPropertyVisable(kind, false);
    face->SetPropertyVisable(kind, PropertyIndex::E_level, true);
    face->UpdateDetailProperty(kind, PropertyIndex::E_level, std::to_string(data.level));
    face->UpdateDetailIncrementProperty(kind, PropertyIndex::E_level, "");
    // 3. The rows the record has.
    if (record) {
        const auto row = [&](PropertyIndex r, bool shown, const std::string& value,
                             const std::string& increment) {
            // A row that is not wanted needs no hiding here, since all rows were hidden before.
            if (!shown) return;
            face->SetPropertyVisable(kind, r, true);
            face->UpdateDetailProperty(kind, r, value);
            face->UpdateDetailIncrementProperty(kind, r, increment);
        };
        const float factor = heroConf ? heroConf->equipAdditionPercent : 0.0f;
        // One health value per level. An empty list or a first value of 0 means the item gives no
        // health, and the row stays hidden.
        const std::vector<int>& hp = record->hp;
        // Rounds each level up before the difference is taken, so the shown value plus the
        // increment equals what the next level will show. With a factor of 1.5 and values of 101
        // and 125 the results are 152 and 188, giving an increment of 36. The lambda does not
        // check its argument; the condition below does.
        const auto hpAt = [&](std::size_t level) {
            return static_cast<int>(std::ceil(factor * static_cast<float>(hp[level])));
        };
        // A negative level is raised to 0 before the cast, which would otherwise make it a huge
        // index.
        const auto level = static_cast<std::size_t>(std::max(0, data.level));
        // A level beyond the record's list has no health to show.
        if (!hp.empty() && hp[0] != 0 && level < hp.size())
            row(PropertyIndex::E_hp, true, std::to_string(hpAt(level)),
                level + 1 < hp.size() ? std::to_string(hpAt(level + 1) - hpAt(level)) : "");
        // Config values come in two units. Whole points such as 5 read "5%" as they are, while
        // fractions such as 0.05 go through Percent, which multiplies by 100. Using the wrong one
        // for a field is off by a factor of 100.
        const auto points = [](int v) { return std::to_string(v) + "%"; };
        row(PropertyIndex::E_def, record->def != 0, Percent(record->def), "");
        row(PropertyIndex::E_proCrit, record->proCrit != 0, points(record->proCrit), "");
        row(PropertyIndex::E_critDamagePercent, record->critDamagePercent != 0,
            Percent(record->critDamagePercent), "");
        row(PropertyIndex::E_proResilience, record->proResilience != 0, points(record->proResilience), "");
        row(PropertyIndex::E_proHit, record->proHit != 0, points(record->proHit), "");
        row(PropertyIndex::E_hpPercent, record->hpPercent != 0, Percent(record->hpPercent), "");
        row(PropertyIndex::E_proDodge, record->proDodge != 0, points(record->proDodge), "");
        row(PropertyIndex::E_atkPercent, record->atkPercent != 0, Percent(record->atkPercent), "");
        row(PropertyIndex::E_atkFrequencyPercent, record->atkFrequencyPercent != 0,
            Percent(record->atkFrequencyPercent), "");
        row(PropertyIndex::E_reduceDamagePercent, record->reduceDamagePercent != 0,
            Percent(record->reduceDamagePercent), "");
        row(PropertyIndex::E_moveSpeedPercent, record->moveSpeedPercent != 0,
            Percent(record->moveSpeedPercent), "");
        row(PropertyIndex::E_atkRange, record->atkRange != 0, Percent(record->atkRange), "");
    }
    // 4. The visible rows laid out again.
    face->Reposition(kind);
    // 5. No part; the unlock button enabled.
    face->SetDetailUpgradePartVisable(kind, false);
    face->SetDetailUnlockPartVisable(kind, false);
    face->SetDetailEquipPartVisable(kind, false);
    face->SetDetailUnlockPartEnable(kind, true);
    // 6. The part of the state.
    if (data.state == Defined::ItemState::Purchase) {
        face->SetDetailUnlockPartVisable(kind, true);
        face->UpdateDetailUnlockPartGoldPrice(kind, std::to_string(data.unlockMoney));
        // A crystal price of 0 still counts as a crystal price; only a negative one switches to
        // honor. With -1 crystal and 30 honor the pane asks for 30 honor.
        if (data.unlockCrystal >= 0)
            face->UpdateDetailUnlockPartItemPrice(kind, std::to_string(data.unlockCrystal), true);
        else
            face->UpdateDetailUnlockPartItemPrice(kind, std::to_string(data.unlockHonor), false);
    } else if (data.state == Defined::ItemState::Available) {
        // An owned item that is not worn offers only the equip part, so it has to be put on before
        // it can be upgraded. A worn item at its maximum level offers no part at all, and neither
        // do states other than these two.
        if (!IsWorn(kind, data.equipIndex)) {
            face->SetDetailEquipPartVisable(kind, true);
        } else if (data.level < data.maxLevel) {
            face->SetDetailUpgradePartVisable(kind, true);
            face->UpdateDetailUpgradePartGoldPrice(kind, std::to_string(data.cost));
        }
    }
}

void C::HandleEquipItemStateChangedEvent(engine::SceneObject* go, bool bChecked) {
    // Only the toggle that goes on matters; reacting to one going off would select the item being
    // left.
    if (!bChecked) return;
    auto found = dictMapEquipItemsInfo.find(go);
    if (found == dictMapEquipItemsInfo.end()) return;
    const ITEMINFO* entry = dictEquipItemsInfo.Find(found->second);
    if (!entry) return;
    // The button handlers of the pane act on this stored selection, so it has to match the item
    // drawn next.
    NowSelectOf(entry->equipType) = found->second;
    UpdateExDetailUI(*entry);
}

void C::HandleExTitleStateChangeEVent(int index, bool bCheck) {
    if (!bCheck) return;
    // The tab shows its own content panel.
    if (UtilUITeamPlayerDetailExDataInfo* face = m_scriptTPDetailExDataInfo.Get())
        for (std::size_t i = 0; i < face->m_conentsPanel.size(); ++i)
            if (face->m_conentsPanel[i]) face->m_conentsPanel[i]->SetActive(static_cast<int>(i) == index);
    DataState& state = DataCenter::State();
    // Tabs 1 to 3 are the equipment kinds, one lower as enum values: tab 2 stores value 1. Any
    // other tab leaves the stored kind alone, so the callback below then receives the one chosen
    // last. The equipment requests take their kind from here.
    if (index >= 1 && index <= 3) state.selectEquipType(static_cast<EquipType>(index - 1));
    if (_exTitleStateChangedEvent)
        _exTitleStateChangedEvent(state.selectEquipType());
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// Null when the selected index has no entry in the current trees, which is why callers test it.
// The pointer leads into the map and must not be kept past the next BuildTrees.
C::ITEMINFO* C::SelectedItem(EquipType kind) { return dictEquipItemsInfo.Find(NowSelectOf(kind)); }

void C::RequestLevelupEquipment(int useCystal) {
    DataState& state = DataCenter::State();
    ITEMINFO* selected = SelectedItem(state.selectEquipType());
    if (!selected) return;
    // The request names the item by its place in the tree, not by its equip index: a record with
    // index 3 and equip index 1203 sends 3. The kind was already stored when the tab was opened.
    state.selectEquipIndex(selected->data().index);
    state.protocoUseCrystal(useCystal);
    Send(kEquipUpgradeBusyId, static_cast<int>(RT::Team_LevelUpEquipment), &C::OnEquipmentLevelupFinished);
}

void C::RequesetUnlockEquipment(int useCystal) {
    DataState& state = DataCenter::State();
    ITEMINFO* selected = SelectedItem(state.selectEquipType());
    if (!selected) return;
    state.selectEquipIndex(selected->data().index);
    state.protocoUseCrystal(useCystal);
    // Each equipment action has its own busy id, and its completion handler has to end that same
    // one.
    Send(kEquipUnlockBusyId, static_cast<int>(RT::Team_UnlockEquipment), &C::OnEquipmentUnlockedFinished);
}

void C::HandleEquipItemDetailEquipBtnClickEvent() {
    DataState& state = DataCenter::State();
    ITEMINFO* selected = SelectedItem(state.selectEquipType());
    if (!selected) return;
    state.selectEquipIndex(selected->data().index);
    Send(kEquipUseBusyId, static_cast<int>(RT::Team_UseEquipment), &C::OnEquipmentUsedFinished);
}

namespace {

using ECT = UtilUITeamPlayerDetailInfo::EquipmentChangedType;

// Relies on the change enum listing the three kinds in a row, in EQUIP_TYPE order, for each
// action. A kind of value 1 gives the entry right after the head one.
ECT Change(ECT head, Defined::EQUIP_TYPE kind) {
    return static_cast<ECT>(static_cast<int>(head) + KindIndex(kind));
}

std::string EquipName(const EquipUpgradeData& data) {
    std::shared_ptr<const DataConf::EquipData> record =
        DataCenter::Conf().GetEquipDataByIndex(data.equipIndex);
    return record ? record->name : "";
}

}  // namespace

void C::OnEquipmentLevelupFinished(int code) {
    EndBusy(kEquipUpgradeBusyId);
    // Kind and selection are read again here and not carried with the request, so they must still
    // be those it was sent for.
    const EquipType kind = DataCenter::State().selectEquipType();
    ITEMINFO* selected = SelectedItem(kind);
    if (code != 0) {
        TeamText::ShowCrystalFallback(code, "update " + (selected ? EquipName(selected->data()) : "") + "?",
                                      Bound(&C::RequestLevelupEquipmentUseCrystal));
        return;
    }
    if (selected) {
        // A copy: the redraws below must not depend on the map keeping its storage.
        const ITEMINFO entry = *selected;
        if (auto* face = m_scriptTPDetailExDataInfo.Get())
            face->ShowDetailEffect(kind, nullptr, EffectType::E_Team_LevelUp);
        UpdateEquipItemUI(entry);
        UpdateTreeItemLockedStateTagVisable(TeamLevel(), entry);
        UpdateExDetailUI(entry);
    }
    // The reply may touch items besides the selected one. Their tree items are redrawn, but not
    // the detail pane, which belongs to the selection; an index without an entry is skipped.
    for (int equipIndex : DataCenter::State().lsUpdatedEquipmentEquipIndexs)
        if (const ITEMINFO* changed = dictEquipItemsInfo.Find(equipIndex)) UpdateEquipItemUI(*changed);
    if (UISoundManager* sound = UISoundManager::Instance()) sound->PlayLevelUpSound();
    Report(Change(ECT::E_EquipHeadUpgrade, kind));
}

void C::OnEquipmentUnlockedFinished(int code) {
    EndBusy(kEquipUnlockBusyId);
    const EquipType kind = DataCenter::State().selectEquipType();
    ITEMINFO* selected = SelectedItem(kind);
    if (code != 0) {
        TeamText::ShowCrystalFallback(code, "unlock " + (selected ? EquipName(selected->data()) : "") + "?",
                                      Bound(&C::RequesetUnlockEquipmentUseCrystal));
        return;
    }
    if (selected) {
        const ITEMINFO entry = *selected;
        // The effect plays at the icon of the unlocked item, so it is left out when the item has
        // no icon widget.
        if (auto* face = m_scriptTPDetailExDataInfo.Get())
            if (entry.ui && entry.ui->m_iconTexture)
                face->ShowDetailEffect(kind, &entry.ui->m_iconTexture->GetObject().GetTransform(),
                                       EffectType::E_Team_Unlock);
        UpdateEquipItemUI(entry);
        UpdateTreeItemLockedStateTagVisable(TeamLevel(), entry);
        // The state has changed, so the pane swaps its unlock part for the one that fits now.
        UpdateExDetailUI(entry);
    }
    Report(Change(ECT::E_EquipHeadUnlock, kind));
}

void C::OnEquipmentUsedFinished(int code) {
    EndBusy(kEquipUseBusyId);
    // Wearing an item offers no crystal retry; a failure only shows the message for its code.
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    const EquipType kind = DataCenter::State().selectEquipType();
    // The item worn before loses its tag, then the new one takes it.
    if (const ITEMINFO* before = dictEquipItemsInfo.Find(LastEquipedOf(kind))) UpdateEquipItemUI(*before);
    // Must follow the redraw of the old item, because drawing the new one overwrites
    // LastEquipedOf. Changing from 101 to 104 first redraws 101, which is no longer worn and loses
    // its tag, then 104, which gains it and is stored as the last one worn. In the reverse order
    // the lookup would give 104 and 101 would keep its tag.
    if (ITEMINFO* selected = SelectedItem(kind)) {
        const ITEMINFO entry = *selected;
        UpdateEquipItemUI(entry);
        UpdateTreeItemLockedStateTagVisable(TeamLevel(), entry);
        UpdateExDetailUI(entry);
    }
    Report(Change(ECT::E_EquipHeadUsed, kind));
}

}  // namespace VornQel
