// The battle's states with their entry effects, the win with its stars and result request, the loss,
// the retry, and the switch between squad mode and manual control.
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/HttpRequestHandle.h"
#include "sound/BackgroundMusicManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

// An empty reference is skipped silently, so the state changes below can switch widgets a scene
// lacks without checking each one first.
void Show(const engine::Ref<engine::SceneObject>& widget, bool show) {
    if (engine::SceneObject* w = widget.Get()) w->SetActive(show);
}

// Gives null both when the widget is gone and when it lacks the component, logging either case, so
// the caller still has to test the result.
BattleUIEvent* EventOf(const engine::Ref<engine::SceneObject>& widget, const char* what) {
    engine::SceneObject* w = widget.Get();
    BattleUIEvent* event = w ? w->GetComponent<BattleUIEvent>() : nullptr;
    if (!event) engine::Log::Error(std::string("GameBattle: no ") + what + " widget");
    return event;
}

void PlayMusic(BackgroundMusicManager::MusicType type) {
    if (BackgroundMusicManager* music = BackgroundMusicManager::Instance()) music->PlayBackgroundMusic(type);
}

// The result goes to the server once the battle tutorial is done: the arena's end in arena battles. An
// encounter is fought as an arena battle but is a level of the world map: its result is the level's, so
// that winning it opens the next level, and its built-in team, no arena rival, wins or loses no rank.
void SendResult() {
    // Without a request handler the result is dropped here: nothing is queued or tried again.
    if (!DataCenter::Save().BattleTutorialFinished || !HttpRequestHandle::s_statics.instance) return;
    const DataState& state = DataCenter::State();
    HttpRequestHandle::s_statics.instance->SendRequest(state.isPVPMode() && !state.isEncounterLevel()
                                                           ? HttpRequestHandle::RequestType::PVP_BATTLE_END
                                                           : HttpRequestHandle::RequestType::BattleResult,
                                                       nullptr);
}

bool HasLines(const std::optional<std::vector<DataConf::GameLevelDialogData>>& lines) {
    return lines && !lines->empty();
}

// Reads the saved stars of the selected level; GameState takes 0 as a level not yet won, which is
// what lets its end dialogue play.
int LevelStars() {
    const DataState& state = DataCenter::State();
    return DataCenter::Save().GetLevelStars(state.selectWorldNode(), state.selectLevelMode(),
                                            state.selectAreaNode());
}

}  // namespace

void GameBattle::IsPause(bool pause) {
    if (pause) {
        // A second pause finds the scale already at 0 and must not store it, or resuming would
        // leave the game frozen. At scale 2, pausing twice keeps 2 and resuming gives 2 back.
        if (engine::Clock::TimeScale() > 0.0f) s_statics.timeScale = engine::Clock::TimeScale();
        engine::Clock::TimeScale(0.0f);
    } else {
        engine::Clock::TimeScale(s_statics.timeScale);
    }
    m_bPause = pause;
}

void GameBattle::GameState(State state) {
    // Kept before any branch changes m_gameState, because Game and Win act differently depending
    // on the state they are entered from.
    const State previous = m_gameState;
    DataState& data = DataCenter::State();
    switch (state) {
        case State::Ready:
            m_gameState = state;
            Show(m_UIGamePanel, false);
            Show(m_UIScreenResurgence, false);
            Show(m_UIScreenReady, true);
            break;
        case State::Game:
            m_gameState = state;
            // Runs on each entry, so time moves again whether the fight begins or resumes after a
            // pause.
            IsPause(false);
            // Only the fight's start clears the hero-death marker: a pause, a retry or a revive keeps it.
            if (previous == State::Ready) data.battleStars(0);
            Show(m_UIButtonPause, true);
            Show(m_UIGamePanel, true);
            break;
        case State::Pause:
            m_gameState = state;
            Show(m_UIGamePanel, false);
            Show(m_UIButtonPause, false);
            Show(m_UIScreenPause, true);
            if (!m_bPause) IsPause(true);
            break;
        case State::Win: {
            // The result is computed and sent once, however many times the win is asked for.
            if (previous == State::Win) return;
            auto level = DataCenter::Conf().GetCurrentGameLevelData();
            // A first win with closing lines takes a detour: the state becomes DialogEnd and the
            // win is left unfinished. Asking for Win again from DialogEnd fails the first test
            // here and goes on to OnWin.
            if (previous != State::DialogEnd && DataCenter::Save().BattleTutorialFinished && level &&
                HasLines(level->dialogEnd) && LevelStars() == 0) {
                // Until now battleTime holds the moment the fight started; this turns it into a
                // length. Started at 100 and won at 190, it becomes 90.
                data.battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()) -
                                data.battleTime());
                GameState(State::DialogEnd);
                return;
            }
            // After the dialogue battleTime is already a length, so subtracting again would spoil
            // it: with 90 stored and the clock at 250 it would become 160.
            if (previous != State::DialogEnd)
                data.battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()) -
                                data.battleTime());
            OnWin(previous);
            break;
        }
        // Offers the revive first: the loss is neither recorded nor sent here. DoFaid does that
        // and brings up the failed screen hidden below.
        case State::Failed:
            m_gameState = state;
            Show(m_UIGamePanel, false);
            Show(m_UIButtonPause, false);
            Show(m_UIScreenFailed, false);
            Show(m_UIScreenResurgence, true);
            if (engine::SceneObject* revive = m_UIScreenResurgence.Get())
                if (auto* control = revive->GetComponent<UtilUIBattleResurgenceControl>())
                    control->UpdateConsume();
            if (UtilUIBattleBuffsManager::s_statics.instance)
                UtilUIBattleBuffsManager::s_statics.instance->RemoveAllBuff();
            break;
        case State::Retreat:
            m_gameState = state;
            break;
        case State::DialogStart:
        case State::DialogEnd:
            m_gameState = state;
            Show(m_UIGamePanel, false);
            Show(m_UIScreenResurgence, false);
            Show(m_UIScreenReady, false);
            Show(m_UIDialog, true);
            Show(m_UIDialogButtonNext, true);
            if (BattleUIEvent* next = EventOf(m_UIDialogButtonNext, "dialogue button")) next->DialogInit();
            break;
    }
}

// Finishes the win and expects battleTime to be a length already, as both paths through GameState
// leave it. The state is set first, so another request for Win returns early and sends nothing
// twice.
void GameBattle::OnWin(State previous) {
    (void)previous;
    DataState& data = DataCenter::State();
    DataSave& save = DataCenter::Save();
    m_gameState = State::Win;
    data.battleResult(Defined::BattleResult::Win);
    // Stars.
    const bool flawless = m_player &&
                          static_cast<float>(m_player->Hp()) > 0.5f * static_cast<float>(m_player->hpMax) &&
                          data.battleStars() != 1;
    // The time limit is this many minutes plus 30 seconds: 270 seconds by default, 330 on Hard and
    // 390 on Hell.
    int minutes = 4;
    if (data.selectLevelMode() == Defined::LevelMode::Hard) minutes = 5;
    if (data.selectLevelMode() == Defined::LevelMode::Hell) minutes = 6;
    const float limit = static_cast<float>(minutes * 60 + 30);
    // On a 270 second limit, 60 of 100 health with no hero-death marker earns 3 stars at 200
    // seconds and 2 at 300. Exactly 50 of 100 is not above half, so it earns 1 however fast the
    // win. Before the tutorial is finished the win always gives 3.
    int stars = flawless ? 2 : 1;
    if ((flawless && data.battleTime() < limit) || !save.BattleTutorialFinished) stars = 3;
    // Replaces the hero-death marker held in the same value, so it must come after the flawless
    // test has read it.
    data.battleStars(stars);
    // Everyone of the player side stands.
    for (std::size_t i = 0; i < m_cliquePlayerList.size(); ++i) {
        // Empty slots and the dead are passed over, so a fallen unit is not put back into its idle
        // state.
        QelActiveObject* obj = m_cliquePlayerList[i];
        if (!obj || !obj->Alive()) continue;
        if (std::shared_ptr<AIState> idle = obj->GetAIState("Idle")) obj->SwitchFSM(idle);
        if (auto* hero = PlayerOf(obj)) hero->SetMove(false, hero->MoveDirection());
    }
    Show(m_UIGamePanel, false);
    Show(m_UIButtonPause, false);
    // Arena battles just show the win screen; elsewhere its event component opens it, with plain
    // activation as the fallback when that component is absent.
    if (data.isPVPMode()) {
        Show(m_UIScreenWin, true);
    } else if (engine::SceneObject* win = m_UIScreenWin.Get()) {
        if (auto* event = win->GetComponent<BattleUIEvent>()) {
            event->EnableScreenGameWin();
        } else {
            win->SetActive(true);
        }
    }
    // The level first: the tutorial battle of a new player comes before any world progress to ask.
    if (data.selectWorldNode() == 0 && data.selectAreaNode() == 1 &&
        data.selectLevelMode() == Defined::LevelMode::Normal &&
        save.GetLevelStars(0, Defined::LevelMode::Normal, 1) == 0)
        UIUtil::ShowReviewMessageBox();
    // SendResult would return without sending during the tutorial, so the flag is raised directly
    // instead.
    if (save.BattleTutorialFinished) {
        SendResult();
    } else {
        bGetBattleResultData = true;
    }
    PlayMusic(BackgroundMusicManager::MusicType::BGM_Victory);
    Ended().Invoke(data.battleTime());
}

// Closes a lost battle after the revive offer: swaps the screens, then records the loss before
// sending it. It leaves m_gameState as it was.
void GameBattle::DoFaid() {
    Show(m_UIGamePanel, false);
    Show(m_UIButtonPause, false);
    Show(m_UIScreenResurgence, false);
    Show(m_UIScreenFailed, true);
    DataState& data = DataCenter::State();
    data.battleResult(Defined::BattleResult::Failed);
    SendResult();
    PlayMusic(BackgroundMusicManager::MusicType::BGM_Failure);
    // A lost battle keeps its start time: its length is measured here.
    Ended().Invoke(static_cast<float>(engine::Clock::RealtimeSinceStartup()) - data.battleTime());
}

// Hands the retry to the player alone; the battle state and screens are untouched, and without a
// player nothing happens.
void GameBattle::Restart() {
    if (m_player) m_player->Restart();
}

// Switches the squad leader, the heroes and the camera together. The order matters: the leader is
// placed first, then its formation points, then the heroes change mode.
void GameBattle::SetSquadMode(bool enable) {
    DataSave& save = DataCenter::Save();
    Util::s_statics.squadMode = enable;
    if (m_squadController) {
        engine::SceneObject* leader = m_squadController->GetSceneObject();
        // The leader starts where the player stands, before it is activated, so the squad gathers
        // there and not at the leader's last position.
        if (enable && leader && m_player && m_player->GetTransform())
            leader->GetTransform().Position(m_player->GetTransform()->Position());
        if (leader) leader->SetActive(enable);
    }
    save.m_bManualUseSkill = true;
    // Members can be swapped only under manual control.
    save.m_bCanChangeTeamMember = !enable;
    if (engine::SceneObject* skills = m_UISkillManager.Get())
        if (auto* event = skills->GetComponent<BattleUIEvent>())
            event->SetManualSkill(static_cast<int>(m_teammateOriginalList.size()));
    // Has to follow the leader's move above, so that the points are updated from its new place.
    if (enable && m_squadController) m_squadController->UpdatePointsPosition();
    for (std::size_t i = 0; i < m_cliquePlayerList.size(); ++i)
        if (auto* hero = PlayerOf(m_cliquePlayerList[i])) {
            // The two flags are opposites: heroes carry the halo only in manual mode. Entries that
            // are not heroes are skipped.
            hero->SetSquadMode(enable);
            hero->SetHalo(!enable);
        }
    if (enable && m_squadController) {
        CameraFocus(m_squadController);
        m_squadController->MoveSpeed(m_squadController->m_originalSpeed);
    } else if (!enable) {
        CameraFocus(m_player);
        if (m_player && m_player->GetTransform()) {
            const engine::Vector3 f = m_player->GetTransform()->Position();
            // The camera goes above the player and back along z. With the player at (10, 0, 20), a
            // height of 8 and a distance of 6, the target is (10, 8, 14).
            SetCameraMove({f.x, f.y + m_cameraViewDisY, f.z - m_cameraViewDisZ}, 15.0f, nullptr, true);
        }
    }
}

}  // namespace VornQel
