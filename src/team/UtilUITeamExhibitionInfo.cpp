#include "team/UtilUITeamExhibitionInfo.h"

#include "battle/CharacterBuilder.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "combat/WeaponBuilder.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Defined.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "ui/UIWidgetRelays.h"

namespace VornQel {

UtilUITeamExhibitionInfo::UtilUITeamExhibitionInfo() = default;
UtilUITeamExhibitionInfo::~UtilUITeamExhibitionInfo() = default;

void UtilUITeamExhibitionInfo::Describe(engine::TypeDescriber<UtilUITeamExhibitionInfo>& d) {
    using C = UtilUITeamExhibitionInfo;
    d.Param("icon", &C::icon);
    d.Param("name", &C::name);
    d.Param("intro", &C::intro);
    d.Param("weaponBtn", &C::weaponBtn);
    d.Param("weaponIcon", &C::weaponIcon);
    d.Param("skillBtn", &C::skillBtn);
    d.Param("skillIcon", &C::skillIcon);
    d.Param("heroType", &C::heroType);
    d.Param("exhibitionCamera", &C::exhibitionCamera);
    d.Message("HandlePressFiringBtn", &C::HandlePressFiringBtn);
    d.Message("HandeleReleaseFiringBtn", &C::HandeleReleaseFiringBtn);
    d.Message("HandleUseSkillBtn", &C::HandleUseSkillBtn);
}

void UtilUITeamExhibitionInfo::Awake() {
    engine::ui::ImageButton* button = weaponBtn.Get();
    if (!button) return;
    UIPointerEventListener* listener = UIPointerEventListener::Get(button->GetObject());
    listener->on_pointer_down = [self = engine::Ref<UtilUITeamExhibitionInfo>(this)](const auto&) {
        if (UtilUITeamExhibitionInfo* demo = self.Get()) demo->HandlePressFiringBtn();
    };
    listener->on_pointer_up = [self = engine::Ref<UtilUITeamExhibitionInfo>(this)](const auto&) {
        if (UtilUITeamExhibitionInfo* demo = self.Get()) demo->HandeleReleaseFiringBtn();
    };
}

void UtilUITeamExhibitionInfo::Enter(int heroIndex) {
    // The squad and the hero.
    DataSave& save = DataCenter::Save();
    std::shared_ptr<PlayerData> hero = save.GetPlayerData(heroIndex);
    if (!hero || !save.m_teamData) {
        engine::Log::Error("The demo has no hero " + std::to_string(heroIndex));
        return;
    }
    // A second Enter would leave the first hero standing with nothing to remove it.
    RemoveHero();
    // Far above the scene. A zero quaternion is no rotation at all, so the hero starts unturned.
    std::unique_ptr<Player> player = CharacterBuilder::CreatePlayerByCharacterType(
        *save.m_teamData, *hero, engine::Vector3(0.0f, 10000.0f, 0.0f), engine::Quaternion::Identity(),
        kHeroLayer);
    if (!player) return;
    // Its own weapon, loaded and in hand; it is the controlled hero and shows its halo.
    if (std::unique_ptr<Weapon> weapon =
            WeaponBuilder::CreateWeaponPlayer(player->getWeaponType(), hero->weaponLevel)) {
        weapon->DoReload();
        player->AddWeapon(0, std::move(weapon));
        player->UseWeapon(0);
    }
    player->UpdateAnimationSpeed();
    player->CurrentController(true);
    player->SetHalo(true);
    gPlayer = std::move(player);
    // The camera behind it.
    if (exhibitionCamera) exhibitionCamera->Enabled(true);
    PlaceCamera();
    // Turned towards the camera's side, moving and facing where it now looks.
    if (engine::Transform* t = gPlayer->GetTransform()) {
        t->Rotate(engine::Vector3(0.0f, -135.0f, 0.0f));
        gPlayer->MoveDirection(t->Forward());
        gPlayer->FaceDirection(t->Forward());
    }
}

void UtilUITeamExhibitionInfo::PlaceCamera() {
    engine::Transform* hero = gPlayer ? gPlayer->GetTransform() : nullptr;
    if (!exhibitionCamera || !hero) return;
    engine::Transform& camera = exhibitionCamera->GetObject().GetTransform();
    camera.Position(hero->Position() + engine::Vector3(0.0f, Defined::CAMERA_DISTANCE_UIExhibition_CLOSE_Y,
                                                       -Defined::CAMERA_DISTANCE_UIExhibition_CLOSE_Z));
    camera.LookAt(*hero);
}

void UtilUITeamExhibitionInfo::Update() {
    if (!gPlayer) return;
    const float dt = engine::Clock::DeltaTime();
    // The hero's own step, as in battle.
    gPlayer->Update(dt);
    // The camera follows.
    PlaceCamera();
    // What its weapon and skill placed.
    BattleBufferManager::Instance()->UpdateInteractObjListForUIExhibition(dt);
    // The fire is held a while after the button is let go.
    if (keyReleaseTime != -1.0f) {
        keyReleaseTime += dt;
        if (keyReleaseTime >= kFireHoldSeconds) {
            keyReleaseTime = -1.0f;
            gPlayer->SetFire(false, gPlayer->FaceDirection());
        }
    }
}

void UtilUITeamExhibitionInfo::HandlePressFiringBtn() {
    keyReleaseTime = -1.0f;
    if (gPlayer) gPlayer->SetFire(true, gPlayer->FaceDirection());
}

void UtilUITeamExhibitionInfo::HandeleReleaseFiringBtn() { keyReleaseTime = 0.0f; }

void UtilUITeamExhibitionInfo::HandleUseSkillBtn() {
    if (gPlayer) gPlayer->UseSkill(0);
}

void UtilUITeamExhibitionInfo::RemoveHero() {
    if (!gPlayer) return;
    gPlayer->Destroy(true);
    // The showcase objects go while the hero that placed them still exists.
    if (BattleBufferManager::HasInstance())
        BattleBufferManager::Instance()->RemoveAllObjFromActiveObjectListForUIExhibition();
    gPlayer.reset();
}

void UtilUITeamExhibitionInfo::Exit() {
    RemoveHero();
    if (exhibitionCamera) exhibitionCamera->Enabled(false);
    engine::Clock::TimeScale(1.0f);
}

void UtilUITeamExhibitionInfo::OnDestroy() { RemoveHero(); }

void UtilUITeamExhibitionInfo::UpdateHeroInfo(const std::string& heroIcon, const std::string& heroName,
                                              const std::string& heroIntro, const std::string& heroTypeText,
                                              std::shared_ptr<const engine::Texture> heroWeapon,
                                              std::shared_ptr<const engine::Texture> heroSkill) {
    if (icon) icon->SpriteName(heroIcon);
    if (name) name->Text(heroName);
    if (intro) intro->Text(heroIntro);
    if (heroType) heroType->Text(heroTypeText);
    if (weaponIcon) weaponIcon->MainTexture(std::move(heroWeapon));
    if (skillIcon) skillIcon->MainTexture(std::move(heroSkill));
}

}  // namespace VornQel
