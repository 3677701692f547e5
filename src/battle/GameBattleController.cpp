// The battle controller's set-up and its frame: the start sequence, the build of the squad from the
// player model and the level record, the handicap, and the in-game frame in its fixed order.
#include <algorithm>

#include "battle/CharacterBuilder.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "battle/Tutorial.h"
#include "battle_ui/BUIInputManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "combat/AIStatePVPGuard.h"
#include "combat/WeaponBuilder.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "data/PlayerData.h"
#include "data/SpecialAttribute.h"
#include "data/TeamData.h"
#include "data/UserData.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sound/BAudioManager.h"
#include "sound/BackgroundMusicManager.h"
#include "ui/FadeInfoScript.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using Id = BattleUIEvent::UIControlID;

void Show(const engine::Ref<engine::SceneObject>& widget, bool show) {
    if (engine::SceneObject* w = widget.Get()) w->SetActive(show);
}

engine::SceneObject* Widget(Id id) { return UIControlManager::Instance()->GetControl(static_cast<int>(id)); }

// The handicap of the squad's combat power against the level's recommendation.
float CombatHandicap(DataSave& save) {
    if (const auto& drop = save.selectLevelDropData()) {
        const float c = static_cast<float>(save.GetTeamData().GetTeamCombat());
        const float r = static_cast<float>(drop->recommendCombat);
        if (c < 0.5f * r) return 0.75f;
        if (c < 0.75f * r) return 0.5f;
        if (c < r) return 0.25f;
    }
    return 0.0f;
}

int TeamHeroCount(DataSave& save) {
    int heroes = 0;
    for (const TeamSiteData& site : save.GetTeamData().teamSitesData)
        if (site.playerData) heroes += 1;
    return heroes;
}

void LoadGround() {
    if (engine::SceneObject* ground = engine::AssetDocument::LoadTemplate("Models/Scenes/Ground")) {
        engine::Instantiate(*ground, {}, engine::Quaternion::Identity())->Name("Ground");
    } else {
        engine::Log::Error("GameBattle: no ground template Models/Scenes/Ground");
    }
}

// The developer's enemies by time.
void AddTimedEnemies(const DataSave& save) {
    if (!save.m_bRefreshEnemyByTime) return;
    engine::SceneObject* general = engine::SceneObject::Find("EnemySpawnPointGeneral");
    if (!general) return;
    auto* timed = general->GetComponent<EnemySpawnPointByTime>();
    if (!timed) timed = general->AddComponent<EnemySpawnPointByTime>();
    timed->triggerDistance = 2.5f;
    timed->type = save.m_ifreshEnemyByTime_EnemyType;
    timed->frequency = save.m_ffreshEnemyByTime_TimeRate;
    timed->spawnOneTime = static_cast<int>(save.m_ffreshEnemyByTime_EnemyCount);
}

}  // namespace

void GameBattle::Awake() {
    s_statics.instance = this;
    if (Util::s_statics.debug) DataCenter::Save().LoadGameData();
}

void GameBattle::Start() {
    DataSave& save = DataCenter::Save();
    DataState& state = DataCenter::State();
    UIUtil::HideMoravl();
    state.battleReviveTimes(1);
    if (save.bNewUser && !Util::s_statics.debug) save.CreateTeamForTutorial();
    Initialze();
    if (!m_cameraLocked) m_cameraState = CameraState::AdjustWideAngle;
    FindWidgets();
    // Music.
    if (BackgroundMusicManager* music = BackgroundMusicManager::Instance()) {
        auto level = DataCenter::Conf().GetCurrentGameLevelData();
        if (level && level->battleMode == Defined::BattleMode::Boss) {
            music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::BGM_BOSS);
        } else if (level) {
            music->PlayBackgroundMusic(level->sBGM);
        }
    }
    save.m_iNewAreaLevelUnlocked = -1;
    save.m_iNewWorldLevelUnlocked = -1;
    save.m_iNewLevelModeUnlocked = -1;
    state.lastSceneType(Defined::SceneType::Battle);
    // The developer plays without the tutorial.
    if (Util::s_statics.debug) {
        save.BattleTutorialFinished = true;
        GameState(State::Ready);
    }
    // The first state.
    Tutorial* tutorial = Tutorial::Instance();
    if (save.BattleTutorialFinished) {
        if (save.tutorialChangeMode) {
            if (tutorial->IsInScene()) tutorial->GetObject().SetActive(false);
        } else {
            Show(m_UIChangeMode, false);
        }
        auto level = DataCenter::Conf().GetCurrentGameLevelData();
        // Only a level with a start dialogue asks for its stars: the arena's record is no level of the
        // world's progress and has none.
        const bool hasDialog = level && level->dialogStart && !level->dialogStart->empty();
        if (hasDialog && save.GetLevelStars(state.selectWorldNode(), state.selectLevelMode(),
                                            state.selectAreaNode()) == 0) {
            GameState(State::DialogStart);
        } else {
            GameState(State::Ready);
        }
    } else {
        Show(m_UIChangeMode, false);
        tutorial->TutorialPahseMove(Tutorial::TutorialPhaseState::InProgress);
        GameState(State::Ready);
    }
}

void GameBattle::FindWidgets() {
    const bool arena = DataCenter::State().isPVPMode();
    m_UIScreenPause = Widget(Id::Panel_GamePause);
    m_UIScreenResurgence = Widget(Id::Panel_Resurgence);
    if (arena) {
        m_UIScreenWin = Widget(Id::PVP_PanelGameWin);
        m_UIScreenFailed = Widget(Id::PVP_PanelGameFailed);
        if (engine::SceneObject* gui = engine::SceneObject::Find("GUI_PVP"))
            if (FadeInfoScript* fade = FadeInfoScript::Instance())
                fade->GetTransform().Position(gui->GetTransform().Position());
    } else {
        if (engine::SceneObject* gui = engine::SceneObject::Find("GUI")) {
            gui->GetTransform().Position({});
            if (FadeInfoScript* fade = FadeInfoScript::Instance())
                fade->GetTransform().Position(gui->GetTransform().Position());
        }
        m_UIScreenWin = Widget(Id::Panel_GameWin);
        m_UIScreenFailed = Widget(Id::Panel_GameFailed);
        m_UISkill = Widget(Id::BT_Skill);
        m_UITargetPanel = Widget(Id::Panel_Target);
        m_UIButtonPause = Widget(Id::BT_Pause);
        m_UIDialog = Widget(Id::Dialog);
        m_UIDialogButtonNext = Widget(Id::DialogButtonNext);
        m_UIScreenReady = Widget(Id::Panel_GameReady);
        if (engine::SceneObject* dialog = m_UIDialog.Get()) dialog->SetActive(false);
        m_UIChangeMode = Widget(Id::BT_SwitchToRPG);
    }
    m_UISkillManager = Widget(Id::SkillManager);
    m_UIGamePanel = Widget(Id::Panel_GameUI);
}

void GameBattle::Initialze() {
    DataSave& save = DataCenter::Save();
    ResetBattleCounters();
    combatAffectPercentDamage = CombatHandicap(save);
    // Two or more heroes start in squad mode; a lone hero in manual control, with the stored choice
    // left as the player made it.
    const int heroes = TeamHeroCount(save);
    const bool squad = heroes > 1;
    ChooseBattleMode();
    SpecialAttribute::Init();
    LoadGround();
    FindSpawnPoint();
    FindCamera();
    if (!Util::LoadEquipIconMaterial("armor001"))
        engine::Log::Error("GameBattle: no material EquipMaterial/armor001");
    SetCameraView(save.CameraView());
    CreateSquadLeader();
    CreatePlayerData();
    if (m_squadController) m_squadController->UpdatePointsPosition();
    // The seat ring, sized for this battle's squad (a ring kept from an earlier battle would not fit).
    Player::s_statics.allySeat = AllySeat();
    Player::s_statics.allySeat.Init(static_cast<int>(m_cliquePlayerList.size()));
    HandOutControl(squad);
    PlaceCamera(squad);
    // The lone hero's manual control does not overwrite the stored choice.
    const bool stored = save.squadMode;
    save.squadMode = squad;
    SetSquadMode(squad);
    if (heroes <= 1) save.squadMode = stored;
    m_cameraLocked = false;
    m_cameraState = CameraState::AdjustWideAngle;
    s_statics.bInputLocked = false;
    m_nodeGroupMap.clear();
    m_nearestNodeGroup = nullptr;
    CreateNodeGroup();
    AddTimedEnemies(save);
}

void GameBattle::ResetBattleCounters() {
    s_statics.enemyCount = 0;
    s_statics.enemyLimitCount = 0;
    s_statics.storyPoint = 0;
    s_statics.envetProcessingCount = 0;
    s_statics.enemyWaitToVisibleList.clear();
    s_statics.objectWaitToTeleport.clear();
    s_statics.bInputLocked = false;
    // A button of the last battle's HUD pressed as that battle left (its result panel's OK) never
    // heard its release: the flag would keep this battle's sticks still.
    BattleUIEvent::ClearButtonFlags();
    s_statics.timeScale = 1.0f;
    s_statics.debugCameraMode = 2;
    bGameStateToWin = false;
    m_gameStateToWinTimer = 0.0f;
    getMoneyInBattle = getCrystalInBattle = 0;
    KillEnemiesCount(0);
}

void GameBattle::ChooseBattleMode() {
    DataState& state = DataCenter::State();
    if (state.isPVPMode()) {
        state.isEncounterLevel(false);
        return;
    }
    auto level = DataCenter::Conf().GetCurrentGameLevelData();
    state.isEncounterLevel(level && level->battleMode == Defined::BattleMode::Encounter);
    // An encounter is fought as an arena battle against the level's built-in team.
    if (auto* encounter = dynamic_cast<const DataConf::GameLevelEncounterModeData*>(level.get());
        encounter && state.isEncounterLevel()) {
        DataCenter::Conf().LoadEncounterEnemyTeam(encounter->enenyTeamID);
        state.isPVPMode(true);
    }
}

void GameBattle::FindSpawnPoint() {
    engine::SceneObject* spawn = engine::SceneObject::FindWithTag("PlayerSpawnPoint");
    if (!spawn) {
        engine::Log::Error("GameBattle: no object tagged PlayerSpawnPoint");
        return;
    }
    engine::Vector3 p = spawn->GetTransform().Position();
    spawn->GetTransform().Position({p.x, 0.195f, p.z});
    Character::s_statics.spawnTransform = spawn;
    if (DataCenter::State().isPVPMode())
        if ((m_targetSpawnTransform = engine::SceneObject::Find("TargetSpawnPoint")))
            m_targetSpawnTransform->SetActive(false);
    spawn->SetActive(false);
}

void GameBattle::FindCamera() {
    engine::SceneObject* camera = engine::SceneObject::Find("Main Camera");
    if (!camera) return;
    mainCamera = camera;
    engine::SceneObject* model = camera->FindChild("Model");
    if (!model) return;
    mainCameraModel = model;
    if (auto* quake = model->GetComponent<engine::Animator>()) {
        m_cameraQuakeControl = quake;
        quake->Enabled(false);
    }
    if (engine::SceneObject* point = model->FindChild("CameraPoint")) m_cameraPoint = point;
}

void GameBattle::CreateSquadLeader() {
    engine::Transform* spawn = Character::GetSpawnTransform();
    const engine::Vector3 spawnAt = spawn ? spawn->Position() : engine::Vector3{};
    engine::SceneObject* leaderTemplate = engine::AssetDocument::LoadTemplate("Game/SquadController");
    if (!leaderTemplate) return;
    auto leader = std::make_unique<SquadController>();
    leader->Initialize(*leaderTemplate, "SquadController", spawnAt, engine::Quaternion::Identity(), 0);
    leader->clique = QelActiveObject::Clique::Player;
    m_squadController = Own(std::move(leader));
}

void GameBattle::HandOutControl(bool squad) {
    // In manual control the first hero is the controlled one; in squad mode none is.
    bool first = true;
    for (QelActiveObject* obj : m_cliquePlayerList)
        if (auto* hero = PlayerOf(obj)) {
            hero->CurrentController(!squad && first);
            first = false;
        }
}

void GameBattle::PlaceCamera(bool squad) {
    CameraFocus(squad && m_squadController ? static_cast<QelObject*>(m_squadController) : m_player);
    engine::SceneObject* camera = mainCamera.Get();
    if (!camera) return;
    if (DataCenter::State().isPVPMode() && !Util::s_statics.pvp_atutoPlay && m_player &&
        m_player->GetTransform()) {
        const engine::Vector3 p = m_player->GetTransform()->Position();
        camera->GetTransform().Position({p.x, p.y + 17.0f, p.z - 12.7f});
    } else if (m_cameraFocusOn && m_cameraFocusOn->GetTransform()) {
        const engine::Vector3 f = m_cameraFocusOn->GetTransform()->Position();
        camera->GetTransform().Position({f.x, f.y + m_cameraViewDisY, f.z - m_cameraViewDisZ});
    }
}

void GameBattle::CreatePlayerData() {
    DataSave& save = DataCenter::Save();
    const bool arena = DataCenter::State().isPVPMode();
    TeamData& team = save.GetTeamData();
    engine::Transform* spawn = Character::GetSpawnTransform();
    const engine::Vector3 spawnAt = spawn ? spawn->Position() : engine::Vector3{};
    const engine::Quaternion rotation = spawn ? spawn->Rotation() : engine::Quaternion::Identity();
    const engine::Vector3 forward = spawn ? spawn->Forward() : engine::Vector3::Forward();
    float slowest = 9999.0f;
    int k = 0;
    for (std::size_t site = 0; site < team.teamSitesData.size(); ++site) {
        const auto& data = team.teamSitesData[site].playerData;
        if (!data) continue;
        const auto& offsets = arena ? Defined::TEAMMATE_POSTION_OFFSET_PVP : Defined::TEAMMATE_POSTION_OFFSET;
        const engine::Vector3 at{spawnAt.x + static_cast<float>(offsets[site][0]), spawnAt.y,
                                 spawnAt.z + static_cast<float>(offsets[site][1])};
        Player* hero = Own(CharacterBuilder::CreatePlayerByCharacterType(team, static_cast<int>(site), at,
                                                                         rotation, GameLayer::Player));
        if (!hero) continue;
        hero->playerData = data;
        hero->heroIndex = data->heroIndex;
        if (arena) {
            // The arena squad faces the opponents (sideways with the auto-play switch).
            const engine::Vector3 face = Util::s_statics.pvp_atutoPlay && spawn ? spawn->Right() : forward;
            hero->FaceDirection(face);
            if (engine::Transform* t = hero->GetTransform()) t->Forward(face);
        } else {
            hero->FaceDirection(forward);
        }
        // Every member of a squad needs a formation point of its own, in the arena as well: sharing
        // the first one would give every hero the leader's role and stack them on one spot.
        hero->m_squadSite = k;
        hero->m_orginalSquadSite = k;
        if (auto record = DataCenter::Conf().GetHeroDataByIndex(data->heroIndex)) {
            hero->AddWeapon(0, WeaponBuilder::CreateWeaponPlayer(record->weaponType, data->weaponLevel));
            hero->UseWeapon(0);
            hero->UpdateAnimationSpeed();
        }
        if (arena && site != 0) hero->AnimationPlay(hero->GetAnimationNameByWeapon("Idle", 1), true, false);
        AddObjToPlayerList(hero);
        if (site == 0) {
            ChangeCurrentContorlPlayer(hero);
        } else {
            AddToTeammateList(hero);
        }
        m_teammateOriginalList.push_back(hero);
        hero->SetHalo(true);
        slowest = std::min(slowest, hero->MoveSpeed());
        k += 1;
    }
    // The squad moves at the speed of its slowest hero. The arena leaves each hero its own speed, but
    // its leader needs one too: without it squad mode would hold the whole squad still.
    if (m_squadController) m_squadController->m_originalSpeed = slowest;
    if (arena) {
        CreateOpponents();
        return;
    }
    for (QelActiveObject* obj : m_cliquePlayerList)
        if (auto* hero = PlayerOf(obj)) {
            hero->baseAttribute.moveSpeed = slowest;
            hero->MoveSpeed(slowest);
        }
}

void GameBattle::CreateOpponents() {
    auto target = DataCenter::User().PVP_SelectTarget();
    if (!target || !target->team) {
        engine::Log::Error("GameBattle: the arena has no opponent team");
        return;
    }
    engine::SceneObject* point = m_targetSpawnTransform.Get();
    const engine::Vector3 at = point ? point->GetTransform().Position() : engine::Vector3{};
    const engine::Quaternion rotation =
        point ? point->GetTransform().Rotation() : engine::Quaternion::Identity();
    engine::Vector3 face = point ? point->GetTransform().Forward() : engine::Vector3::Forward();
    if (Util::s_statics.pvp_atutoPlay && point) face = point->GetTransform().Right();
    const engine::Vector3 back{-face.x, -face.y, -face.z};
    TeamData& team = *target->team;
    for (std::size_t site = 0; site < team.teamSitesData.size(); ++site) {
        const auto& data = team.teamSitesData[site].playerData;
        if (!data) continue;
        const auto& offsets = Defined::TEAMMATE_POSTION_OFFSET_PVP;
        const engine::Vector3 p{at.x + static_cast<float>(offsets[site][0]), at.y,
                                at.z + static_cast<float>(offsets[site][1])};
        Player* opponent = Own(CharacterBuilder::CreatePlayerByCharacterType(team, static_cast<int>(site), p,
                                                                             rotation, GameLayer::Enemy));
        if (!opponent) continue;
        opponent->playerData = data;
        opponent->heroIndex = data->heroIndex;
        opponent->FaceDirection(back);
        if (engine::Transform* t = opponent->GetTransform()) t->Forward(back);
        if (auto record = DataCenter::Conf().GetHeroDataByIndex(data->heroIndex)) {
            opponent->AddWeapon(0, WeaponBuilder::CreateWeaponPlayer(record->weaponType, data->weaponLevel));
            opponent->UseWeapon(0);
        }
        AddObjToComputerList(opponent);
        // No one steers an opponent: it fights from its team site, and falls back to that after every
        // reaction instead of standing in the last one.
        if (auto guard = std::dynamic_pointer_cast<AIStatePVPGuard>(opponent->GetAIState("GuardPVP"))) {
            guard->SetGuard(static_cast<int>(site), 3.0f, 6.0f);
            opponent->SetDefaultAIState(guard);
            opponent->SwitchFSM(guard);
        }
    }
}

int GameBattle::KillEnemiesCount() const { return Util::DecryptInt(m_killEnemieCount); }

void GameBattle::KillEnemiesCount(int count) { m_killEnemieCount = Util::EncryptInt(count); }

void GameBattle::KillAllEnemy(QelActiveObject::Clique clique) {
    std::vector<QelActiveObject*>* list = clique == QelActiveObject::Clique::Player ? &m_cliqueComputerList
                                          : clique == QelActiveObject::Clique::Computer ? &m_cliquePlayerList
                                                                                        : nullptr;
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (QelActiveObject* obj = (*list)[i]; obj && obj->Alive()) obj->OnDeath();
}

void GameBattle::Update() {
    if (m_bFadeIn) {
        m_bFadeIn = false;
        if (FadeInfoScript* fade = FadeInfoScript::Instance()) fade->FadeIn(1.0f);
    }
    if (m_bPause) return;
    // The developer's delayed win.
    if (bGameStateToWin) {
        m_gameStateToWinTimer += engine::Clock::DeltaTime();
        if (m_gameStateToWinTimer >= 3.0f) {
            bGameStateToWin = false;
            GameState(State::Win);
        }
    }
    if (m_gameState == State::Game) UpdateScene(engine::Clock::DeltaTime());
}

void GameBattle::UpdateScene(float deltaTime) {
    if (m_gameState != State::Game) return;
    DataSave& save = DataCenter::Save();
    if (!Util::s_statics.pvp_atutoPlay) UpdateCamera();
    if (save.squadMode && m_squadController) m_squadController->Update(deltaTime);
    // The listener stays at the focus.
    if (BAudioManager::checkInstance())
        if (engine::AudioListener* listener = BAudioManager::instance()->AudioListener()) {
            engine::Transform& t = listener->GetTransform();
            t.LocalPosition({});
            t.LocalRotation(engine::Quaternion::Identity());
            t.LocalScale({1.0f, 1.0f, 1.0f});
        }
    UpdateBattleObjects(deltaTime);
    DeleteObjectsFromList();
    if (!DataCenter::State().isPVPMode()) UpdateNodeGroup();
    UpdateInput();
    if (m_skillCommonalityCDTime > 0.0f)
        m_skillCommonalityCDTime = std::max(0.0f, m_skillCommonalityCDTime - deltaTime);
    // The tutorial's change-hero lesson.
    Tutorial* tutorial = Tutorial::Instance();
    if (!save.tutorialChangeMode && !save.squadMode && !s_statics.bInputLocked &&
        tutorial->TutorialPahseChangeMode() == Tutorial::TutorialPhaseState::Done &&
        tutorial->TutorialPahseChangePlayer() == Tutorial::TutorialPhaseState::None && tutorial->NextStep())
        tutorial->TutorialPahseChangePlayer(Tutorial::TutorialPhaseState::InProgress);
}

void GameBattle::UpdateInput() {
    if (Tutorial::Instance()->TutorialInProgress() || !DataCenter::Save().m_bCanChangeTeamMember ||
        s_statics.bInputLocked || BattleUIEvent::s_statics.anyButtonDown ||
        BUIHandleManager::s_statics.anyUIButtonDown)
        return;
    if (Player* picked = GetCurrentSelectPlayer(BUIInputManager::GetInput()))
        ChangeCurrentContorlPlayer(picked);
}

}  // namespace VornQel
