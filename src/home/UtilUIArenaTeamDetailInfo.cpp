/*
 * Shows an opponent's team: the hero models on a carousel, and the stats, weapon, skill and
 * equipment of the hero at the front. Init builds the models, hands them to the carousel and
 * triggers a first finished turn by hand; after that a drag starts a turn, and the carousel's
 * callback moves the highlight and refills the panel. Init builds from its argument, but the
 * callback reads gLSTargetDetailData in UIConstant, so that list must already hold the same team
 * when Init is called.
 */
#include "home/UtilUIArenaTeamDetailInfo.h"

#include <utility>

#include "battle/Player.h"
#include "combat/Weapon.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponPistol.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/FloatText.h"
#include "data/HeroSkill.h"
#include "data/PlayerData.h"
#include "data/UIConstant.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/UITeamModelManager.h"
#include "ui/UIUtil.h"
#include "ui/UtilUIStandbyPlayersInfo.h"

namespace VornQel {
namespace {

// Path from the model's root to the bone the weapon is mounted on. It is looked up by name, so it
// has to match the skeleton's hierarchy step by step.
constexpr const char* kWeaponBone =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";

// The heroes whose weapon is a pair of pistols; the model shows only the right one.
bool HoldsPistolPair(Player::CharacterType type) {
    const int t = static_cast<int>(type);
    return t == 2 || t == 9 || t == 10 || t == 13;
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->Text(text);
}

// The texture is assigned even when no file, material or "_MainTex" entry was found; the null then
// clears the picture left by the previously shown hero. The stars are set independently of the
// icon.
void SetIcon(const engine::Ref<engine::ui::Texture>& icon, const engine::Ref<engine::SceneObject>& stars,
             const std::string& file, int starCount) {
    if (engine::ui::Texture* t = icon.Get()) {
        std::shared_ptr<const engine::Texture> texture;
        // An unknown record has no picture to look up.
        if (auto material = file.empty() ? nullptr : UIUtil::GetEquipTextureMaterial(file)) {
            auto main = material->m_textures.find("_MainTex");
            if (main != material->m_textures.end()) texture = engine::Texture::Load(main->second);
        }
        t->MainTexture(texture);
    }
    if (stars) UIUtil::ShowStars(stars->GetTransform(), starCount);
}

}  // namespace

UtilUIArenaTeamDetailInfo::UtilUIArenaTeamDetailInfo() = default;
// Defined here, where Weapon is a complete type, because destroying the weapons owned by m_weapons
// needs its full definition.
UtilUIArenaTeamDetailInfo::~UtilUIArenaTeamDetailInfo() = default;

void UtilUIArenaTeamDetailInfo::Describe(engine::TypeDescriber<UtilUIArenaTeamDetailInfo>& d) {
    using T = UtilUIArenaTeamDetailInfo;
    d.Param("teamName", &T::teamName);
    d.Param("teamCombat", &T::teamCombat);
    d.Param("heroName", &T::heroName);
    d.Param("heroCombat", &T::heroCombat);
    d.Param("health", &T::health);
    d.Param("damage", &T::damage);
    d.Param("defense", &T::defense);
    d.Param("drduction", &T::drduction);
    d.Param("critRate", &T::critRate);
    d.Param("dodge", &T::dodge);
    d.Param("resilience", &T::resilience);
    d.Param("weaponIcon", &T::weaponIcon);
    d.Param("weaponStarsGO", &T::weaponStarsGO);
    d.Param("skillIcon", &T::skillIcon);
    d.Param("skillStarsGO", &T::skillStarsGO);
    d.Param("helmsIcon", &T::helmsIcon);
    d.Param("helmsStarsGO", &T::helmsStarsGO);
    d.Param("armorIcon", &T::armorIcon);
    d.Param("armorStarsGO", &T::armorStarsGO);
    d.Param("ornamentsIcon", &T::ornamentsIcon);
    d.Param("ornamentsStarsGO", &T::ornamentsStarsGO);
    d.Param("selectPlayerEffectPrefab", &T::selectPlayerEffectPrefab);
    d.Param("arenaTeamModelControl", &T::arenaTeamModelControl);
    d.Message("HandleCloseBtnClicked", &T::HandleCloseBtnClicked);
    d.Message("HandleDragIconsFinished", &T::HandleDragIconsFinished);
}

void UtilUIArenaTeamDetailInfo::Init(const std::vector<TargetPlayerDetailDataInfo>& records) {
    // The models come first, since the carousel is built from the gTeamModels list that this call
    // fills.
    CreateTeamModels(records);
    UtilUIArenaTeamModelControl* carousel = arenaTeamModelControl.Get();
    // Without a carousel Init ends here: the models exist, but no hero is selected and the team
    // texts are not written.
    if (!carousel) return;
    std::vector<engine::SceneObject*> models;
    for (const auto& m : gTeamModels) models.push_back(m.Get());
    const UtilUIArenaTeamModelControl::ITEMINFO* first = carousel->InitTargets(models);
    // Has to be set before the TurnFinished call below, which selects the first hero through this
    // callback. The callback holds a plain this, so the panel must live as long as the carousel
    // can call it.
    carousel->SetTurningFinishedDelegate(
        [this](const UtilUIArenaTeamModelControl::ITEMINFO& item) { HandleTurningFinished(item); });
    // The front hero is selected as if a turn had just ended.
    if (first) carousel->TurnFinished(first->tweenPos.Get());
    carousel->SetVisable(true);
    // The team's name and combat value are carried in the hero records, and the first one supplies
    // them.
    if (!records.empty()) UpdateTeamInfoUI(records[0].teamName, std::to_string(records[0].teamCombat));
}

void UtilUIArenaTeamDetailInfo::CreateTeamModels(const std::vector<TargetPlayerDetailDataInfo>& records) {
    // The last team's models go at once, with the weapons in their hands.
    for (auto& model : gTeamModels)
        if (model) engine::DestroyImmediate(model.Get());
    gTeamModels.clear();
    m_weapons.clear();
    // One model per hero, in team order.
    const DataConf& conf = DataCenter::Conf();
    for (const TargetPlayerDetailDataInfo& record : records) {
        auto hero = conf.GetHeroDataByIndex(record.heroIndex);
        engine::SceneObject* templ =
            hero ? engine::AssetDocument::LoadTemplate("Models/NewCharacters/" + hero->modelFileName)
                 : nullptr;
        // Only the template's "Model" child is copied, not the whole template.
        engine::SceneObject* part = templ ? templ->FindChild("Model") : nullptr;
        // One test covers three cases: an unknown hero, a template that did not load, and a
        // template without a "Model" child. Each is logged, and the loop goes on with the next
        // hero.
        if (!part) {
            engine::Log::Error("UtilUIArenaTeamDetailInfo: no model for hero " +
                               std::to_string(record.heroIndex));
            continue;
        }
        engine::SceneObject* model =
            engine::Instantiate(*part, engine::Vector3::Zero(), engine::Quaternion::Identity());
        engine::Transform& t = model->GetTransform();
        // Half a turn about the world's vertical axis, applied to the unrotated copy, so the model
        // faces the opposite way from its template.
        t.Rotate({0.0f, 180.0f, 0.0f}, engine::Transform::Space::World);
        // When the builder returns no weapon, the hero is still added, only empty-handed.
        if (std::unique_ptr<Weapon> weapon = WeaponBuilder::CreateWeaponPlayer(hero->weaponType, 0)) {
            weapon->SetActive(true);
            weapon->Mount(&t, t.Find(kWeaponBone), nullptr);
            // Hero type and weapon class are tested separately, so a listed hero whose weapon is
            // not a WeaponPistol keeps that weapon unchanged.
            if (HoldsPistolPair(hero->characterType))
                if (auto* pair = dynamic_cast<WeaponPistol*>(weapon.get()))
                    if (WeaponPistolSingle* left = pair->GetLeftGun()) left->SetActive(false);
            // Ownership moves to the panel; otherwise the weapon would be destroyed at the end of
            // this block while the model is still on show. It lives until the next
            // CreateTeamModels call or the panel's end.
            m_weapons.push_back(std::move(weapon));
        }
        // The idle clip plays only when the component, the configured name and a matching state
        // all exist. Looping is set before Play, so the clip repeats from its first run.
        if (auto* clips = model->GetComponent<engine::Animation>())
            if (auto idle = conf.GetNewCharacterAnim(hero->name, "Idle"))
                if (engine::AnimationState* state = clips->GetState(idle->name)) {
                    state->WrapMode(engine::WrapMode::Loop);
                    clips->Play(idle->name);
                }
        gTeamModels.emplace_back(model);
    }
}

// Gets one carousel item whose turn has ended; site 0 is the front. In a team of three, the item
// going from 0 to 1 loses the highlight, the one going from 2 to 0 gains it and fills the panel,
// and the one going from 1 to 2 changes nothing.
void UtilUIArenaTeamDetailInfo::HandleTurningFinished(const UtilUIArenaTeamModelControl::ITEMINFO& item) {
    engine::SceneObject* model = item.go.Get();
    if (!model) return;
    // The hero leaving the front loses its highlight; the one arriving gets it and is shown.
    if (item.nowSiteIndex == 0) {
        UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(false, model,
                                                                  selectPlayerEffectPrefab.Get());
        UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(false, model, 0.02f);
    }
    // Tested after the removal above, so an item with both indexes 0 ends up highlighted instead
    // of cleared.
    if (item.nextSiteIndex == 0) {
        UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(true, model,
                                                                  selectPlayerEffectPrefab.Get());
        UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(true, model, 0.02f);
        const auto& records = UIConstant::s_statics.gLSTargetDetailData;
        const std::size_t site = static_cast<std::size_t>(item.siteIndexInTeam);
        // The list may be absent or shorter than the site index. A negative index has become a
        // huge unsigned value and fails the same test.
        if (records && site < records->size()) SelectPlayer((*records)[site]);
    }
}

// Fills the panel from one record: the base data comes from the configuration, the levels and
// stars from the record. An unknown hero returns early and leaves the previous hero's details on
// show.
void UtilUIArenaTeamDetailInfo::SelectPlayer(const TargetPlayerDetailDataInfo& r) {
    const DataConf& conf = DataCenter::Conf();
    auto hero = conf.GetHeroDataByIndex(r.heroIndex);
    if (!hero) return;
    auto weapon = conf.GetWeaponDataByType(hero->weaponType);
    // Only the icon's file name is used from this record; the stars shown come from the player's
    // own skillStar.
    auto skill = DataCenter::Conf().GetHeroSkillInfo(hero->characterType, 0, 0);
    // An empty slot (index -1) has no record and adds nothing to the stats: it is not looked up.
    auto worn = [&conf](int index) { return index < 0 ? nullptr : conf.GetEquipDataByIndex(index); };
    auto helm = worn(r.helmsEquipIndex);
    auto armor = worn(r.armorEquipIndex);
    auto ornament = worn(r.ornamentEquipIndex);
    // Holds (index, level) pairs for the worn pieces only. A helm 12 at level 3, no armor (-1) and
    // an ornament 7 at level 1 give {12, 3} and {7, 1}, and each stat below is computed from that
    // same list.
    PlayerData::EquipPairs equips;
    for (const auto& [index, level] :
         {std::pair{r.helmsEquipIndex, r.helmsEquipLevel}, std::pair{r.armorEquipIndex, r.armorEquipLevel},
          std::pair{r.ornamentEquipIndex, r.ornamentEquipLevel}})
        if (index >= 0) equips.emplace_back(index, level);
    const int hp = PlayerData::CalacHp(r.heroIndex, equips);
    const float dmg =
        PlayerData::CalacDamage(r.heroIndex, r.weaponLevel, r.weaponStar, r.weaponMaxLevel, equips);
    const float def = PlayerData::CalacDefense(r.heroIndex, equips);
    const int crit = PlayerData::CalacCritRate(r.heroIndex, equips);
    const int dodgeRate = PlayerData::CalacDodge(r.heroIndex, equips);
    UpdateHeroDetailDataInfoUI(hero->name, std::to_string(r.combat), std::to_string(hp), FloatText(dmg),
                               FloatText(def), "", std::to_string(crit), std::to_string(dodgeRate), "");
    UpdateWSInfoUI(weapon ? weapon->iconFileName : "", r.weaponStar, skill ? skill->fileName : "",
                   r.skillStar);
    // The equipment levels are passed on as star counts, so a helm at level 3 asks for 3 stars. An
    // empty slot passes an empty file name, which clears its icon.
    UpdateEquipmentInfoUI(helm ? helm->fileName : "", r.helmsEquipLevel, armor ? armor->fileName : "",
                          r.armorEquipLevel, ornament ? ornament->fileName : "", r.ornamentEquipLevel);
}

void UtilUIArenaTeamDetailInfo::UpdateTeamInfoUI(const std::string& name, const std::string& combat) {
    SetText(teamName, name);
    SetText(teamCombat, combat);
}

// Callers pass bare numbers for the rates, because the percent sign is added here: a defense of
// "12" is shown as "12%". Combat, health and damage are written as given.
void UtilUIArenaTeamDetailInfo::UpdateHeroDetailDataInfoUI(
    const std::string& name, const std::string& combat, const std::string& hp, const std::string& dmg,
    const std::string& def, const std::string& dreduction, const std::string& critR,
    const std::string& dodgeRate, const std::string& resilienceRate) {
    SetText(heroName, name);
    SetText(heroCombat, combat);
    SetText(health, hp);
    SetText(damage, dmg);
    SetText(defense, def + "%");
    SetText(drduction, dreduction + "%");
    SetText(critRate, critR + "%");
    SetText(dodge, dodgeRate + "%");
    SetText(resilience, resilienceRate + "%");
}

void UtilUIArenaTeamDetailInfo::UpdateWSInfoUI(const std::string& weaponTexture, int weaponStars,
                                               const std::string& skillTexture, int skillStars) {
    SetIcon(weaponIcon, weaponStarsGO, weaponTexture, weaponStars);
    SetIcon(skillIcon, skillStarsGO, skillTexture, skillStars);
}

void UtilUIArenaTeamDetailInfo::UpdateEquipmentInfoUI(const std::string& helmTexture, int helmLevel,
                                                      const std::string& armorTexture, int armorLevel,
                                                      const std::string& ornamentTexture, int ornamentLevel) {
    SetIcon(helmsIcon, helmsStarsGO, helmTexture, helmLevel);
    SetIcon(armorIcon, armorStarsGO, armorTexture, armorLevel);
    SetIcon(ornamentsIcon, ornamentsStarsGO, ornamentTexture, ornamentLevel);
}

// The carousel is switched by its own call, so hiding the panel does not depend on the models
// standing under this object.
void UtilUIArenaTeamDetailInfo::SetVisable(bool show) {
    GetObject().SetActive(show);
    if (arenaTeamModelControl) arenaTeamModelControl->SetVisable(show);
}

void UtilUIArenaTeamDetailInfo::HandleDragIconsFinished(engine::Vector2 delta) {
    // A drag without horizontal movement is dropped; otherwise 0 would count as a drag to the
    // right. With x at -30 the carousel gets true, with 30 it gets false, and the vertical part is
    // not used.
    if (delta.x == 0.0f) return;
    if (arenaTeamModelControl) arenaTeamModelControl->Turning(delta.x < 0.0f);
}

}  // namespace VornQel
