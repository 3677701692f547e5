// The panels of the battle states: the start count-down, pause with its music, sound, camera and
// hero-switch options, the story dialogue, the win panel with its counters and stars, the failure
// panel, the arena win label, the quit sequence back to the home side and the developer's buttons.
// Ids that have no case here answer false, and the widget then does nothing for that moment.
#include <cmath>
#include <string>

#include "battle/GameBattle.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/HudLookups.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "sound/BAudioManager.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/IBAudioEvent.h"
#include "ui/FadeInfoScript.h"
#include "ui/SceneLoadingManager.h"
#include "ui/TypewriterEffectEx.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using Id = BattleUIEvent::UIControlID;
using State = GameBattle::State;
using Hud::Entry;
using Hud::LabelIn;
using Hud::Show;

// The knob and its word stand at opposite stops, one at -17 and the other at +17. With the option
// on, the knob is at -17 and the word reads OFF; with it off, the knob is at +17 and the word
// reads ON.
constexpr float kKnobX = 17.0f;      // the option knob's two stops
// The step is not scaled by frame time. The way of 34 units takes seven frames, the last one cut
// short at the stop, so a higher frame rate makes the knob faster.
constexpr float kKnobStep = 5.0f;    // units a frame
constexpr float kLineHold = 2.0f;    // seconds a typed dialogue line stays
constexpr float kWinWait = 3.5f;     // seconds before the win panel's counters
constexpr float kFailedWait = 3.0f;  // seconds before the failure panel quits
constexpr float kQuitFade = 1.0f;

engine::SceneObject* Control(Id id) { return UIControlManager::Instance()->GetControl(static_cast<int>(id)); }

// Depth first search: the object itself is asked first, then each child with its whole subtree,
// and the first sound found wins. Null means that neither the object nor its descendants have one,
// so callers test the result.
IBAudioEvent* SoundIn(engine::SceneObject* o) {
    if (!o) return nullptr;
    if (auto* sound = o->GetComponent<IBAudioEvent>()) return sound;
    for (int i = 0; i < o->GetTransform().ChildCount(); ++i)
        if (auto* sound = SoundIn(&o->GetTransform().GetChild(i)->GetObject())) return sound;
    return nullptr;
}

void SetLocalX(engine::SceneObject* o, float x) {
    if (!o) return;
    engine::Vector3 p = o->GetTransform().LocalPosition();
    p.x = x;
    o->GetTransform().LocalPosition(p);
}

// A missing object reads as 0, which is also the resting place of the arena win label. Without
// that label the panel therefore counts as arrived and its quit timer still runs.
float LocalX(engine::SceneObject* o) { return o ? o->GetTransform().LocalPosition().x : 0.0f; }

// An object without a Button component, or no object at all, counts as enabled. Only a button that
// was switched off on purpose blocks a press.
bool ButtonEnabled(engine::SceneObject* o) {
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    return !button || button->IsEnabled();
}

void DisableButton(engine::SceneObject* o) {
    if (auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr) button->IsEnabled(false);
}

// Without a battle the answer is Ready, so InDialog is false and PressPanel does not take the
// widget for one in a running fight.
State BattleState() {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->GameState() : State::Ready;
}

void SetState(State state) {
    if (GameBattle* battle = GameBattle::Instance()) battle->GameState(state);
}

// The lines of the dialogue the battle is in (a copy: the level record is shared).
std::vector<DataConf::GameLevelDialogData> DialogLines() {
    auto level = DataCenter::Conf().GetCurrentGameLevelData();
    if (!level) return {};
    // The state picks the list: the opening lines in DialogStart, the closing lines in DialogEnd.
    // A missing list or any other state gives an empty vector, which ShowDialogLine treats as a
    // finished dialogue.
    const State state = BattleState();
    if (state == State::DialogStart && level->dialogStart) return *level->dialogStart;
    if (state == State::DialogEnd && level->dialogEnd) return *level->dialogEnd;
    return {};
}

bool InDialog() {
    const State state = BattleState();
    return state == State::DialogStart || state == State::DialogEnd;
}

// The dialogue ends: its panel goes and the battle goes on to the count-down or to the win.
void LeaveDialog() {
    Show(Control(Id::Dialog), false);
    // The next state depends on the current one, so the two tests must stay exclusive. Outside
    // both dialogue states only the panel is hidden and the battle state is left alone.
    if (BattleState() == State::DialogStart) {
        SetState(State::Ready);
    } else if (BattleState() == State::DialogEnd) {
        SetState(State::Win);
    }
}

void PlayLevelMusic() {
    BackgroundMusicManager* music = BackgroundMusicManager::Instance();
    auto level = DataCenter::Conf().GetCurrentGameLevelData();
    if (!music || !level) return;
    // A boss level ignores its own sBGM entry and takes the shared boss track.
    if (level->isBossLevel()) {
        music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::BGM_BOSS);
    } else {
        music->PlayBackgroundMusic(level->sBGM);
    }
}

// Until drop data exists for the selected level the amount is 0. The win counters then show 0 and
// hide their first scene object.
int LevelExp() {
    const auto& drop = DataCenter::Save().selectLevelDropData();
    return drop ? drop->exp : 0;
}
int LevelMoney() {
    const auto& drop = DataCenter::Save().selectLevelDropData();
    return drop ? drop->money : 0;
}
int BattleCrystals() {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->getCrystalInBattle : 0;
}

}  // namespace

// ---- Dispatch ----

bool BattleUIEvent::StartPanel() {
    engine::SceneObject& self = GetObject();
    const DataSave& save = DataCenter::Save();
    switch (controlId) {
        case Id::Panel_GameReady:
            self.GetTransform().LocalPosition({});
            // These three values are the starting point UpdateReady relies on: the flag asks for
            // the first picture, the timer counts the current second and m_iValue is the number of
            // pictures still to go. All three pictures start hidden.
            m_bRunOnlyOnce = true;
            m_timer = 0.0f;
            m_iValue = 3;
            for (std::size_t i : {2u, 1u, 0u}) Show(Entry(m_sceneObjects, i), false);
            return true;
        case Id::Panel_GamePause:
        case Id::Panel_GameWin:
        case Id::Panel_GameFailed:
        case Id::PVP_PanelGameFailed:
            // The panel is brought to the origin first and then hidden, so it is in place when
            // something else activates it later.
            self.GetTransform().LocalPosition({});
            self.SetActive(false);
            return true;
        case Id::Pause_BT_Music:
        case Id::Pause_BT_SFX: {
            engine::SceneObject* label = self.FindChild("Label");
            m_labelText = label ? label->GetComponent<engine::ui::Label>() : nullptr;
            // The knob becomes entry 0, where UpdateOptionSwitch looks for it. Knob and word are
            // put straight at the stops for the saved setting, so opening the panel does not set
            // off a slide.
            m_sceneObjects = {engine::Ref<engine::SceneObject>(self.FindChild("cusor"))};
            const bool on = Is(Id::Pause_BT_Music) ? save.PlayMusic() : save.PlaySound();
            if (m_labelText) {
                m_labelText->Text(on ? "OFF" : "ON");
                SetLocalX(&m_labelText->GetObject(), on ? kKnobX : -kKnobX);
            }
            SetLocalX(m_sceneObjects[0].Get(), on ? -kKnobX : kKnobX);
            return true;
        }
        case Id::CameraView: {
            const int view = static_cast<int>(save.CameraView());
            for (std::size_t i = 0; i < m_sceneObjects.size(); ++i) {
                engine::SceneObject* o = m_sceneObjects[i].Get();
                auto* toggle = o ? o->GetComponent<engine::ui::Toggle>() : nullptr;
                if (!toggle) continue;
                // The position in m_sceneObjects is compared with the numeric value of the saved
                // view, so the toggles must be listed in the order of the CameraView enumerators.
                // The start flag, the current value and the sprite's alpha are set together so
                // that they agree.
                const bool on = static_cast<int>(i) == view;
                toggle->m_startsActive = on;
                toggle->Value(on);
                if (engine::ui::Widget* active = toggle->m_activeSprite.Get())
                    active->Alpha(on ? 1.0f : 0.0f);
            }
            return true;
        }
        case Id::SwitchPlayer:
            m_labelText = LabelIn(&self);
            if (m_labelText)
                m_labelText->Text(save.m_bCanChangeTeamMember ? "SWITCH PLAYER      ON"
                                                              : "SWITCH PLAYER      OFF");
            return true;
        case Id::DialogButtonNext:
            DialogInit();
            return true;
        case Id::Win_Label_Money:
        case Id::Win_Label_TeamExp:
        case Id::Win_Label_Crystal: {
            m_labelText = LabelIn(&self);
            const int amount = Is(Id::Win_Label_Money)     ? LevelMoney()
                               : Is(Id::Win_Label_TeamExp) ? LevelExp()
                                                           : BattleCrystals();
            m_iValueMax = amount;
            // The speed is twice the amount per second, so a counter takes half a second whatever
            // its size. For 300 it is 600 a second, or 10 a frame at 60 frames.
            m_fDeltaValue = 2.0f * static_cast<float>(amount);
            if (amount < 1) Show(Entry(m_sceneObjects, 0), false);
            playSound = SoundIn(&self);
            // For the counters this flag means that the sound has been triggered. UpdateWinCounter
            // sets it on the first counting frame.
            m_bRunOnlyOnce = false;
            return true;
        }
        case Id::Win_Label_BattleTime:
            m_labelText = LabelIn(&self);
            m_bRunOnlyOnce = true;
            return true;
        case Id::Win_StarIcons:
            // The list is rebuilt from the children, so a second start adds no duplicates.
            // UpdateStars lights the entries from index 0 up, which makes the child order the
            // order of the stars.
            m_sceneObjects.clear();
            for (int i = 0; i < self.GetTransform().ChildCount(); ++i) {
                engine::SceneObject& star = self.GetTransform().GetChild(i)->GetObject();
                m_sceneObjects.emplace_back(&star);
                star.SetActive(false);
            }
            m_timer = 0.0f;
            m_iValue = 0;
            return true;
        case Id::Win_ExtraRewards:
            StartExtraRewards();
            return true;
        case Id::BT_GameFailed_OK:
            // This button and the crystal one test ReviveItem in opposite ways, so one of them
            // stays visible: this one with at least one revive item, the other with none.
            if (save.ReviveItem() <= 0) self.SetActive(false);
            return true;
        case Id::BT_GameFailed_UseCrystal:
            if (save.ReviveItem() > 0) self.SetActive(false);
            return true;
        case Id::PVP_PanelGameWin: {
            self.GetTransform().LocalPosition({});
            self.SetActive(false);
            engine::SceneObject* label = self.FindChild("labelWin");
            m_sceneObjects = {engine::Ref<engine::SceneObject>(label)};
            // The label starts half a screen to the left and UpdatePanel moves it to 0. At a width
            // of 1280 it starts at -640 and moves at about 1422 units a second.
            const float x = -static_cast<float>(engine::Screen::Width() / 2);
            SetLocalX(label, x);
            // Units a second: the label crosses its way in 0.45 s whatever the frame time.
            m_fDeltaValue = std::abs(x / 0.45f);
            return true;
        }
        default:
            return false;
    }
}

bool BattleUIEvent::UpdatePanel() {
    switch (controlId) {
        case Id::Panel_GameReady:
            UpdateReady();
            return true;
        case Id::Pause_BT_Music:
        case Id::Pause_BT_SFX:
            UpdateOptionSwitch();
            return true;
        case Id::DialogButtonNext:
            UpdateDialog();
            return true;
        case Id::Panel_GameWin:
            UpdateWinPanel();
            return true;
        case Id::Win_Label_Money:
        case Id::Win_Label_TeamExp:
        case Id::Win_Label_Crystal:
            UpdateWinCounter();
            return true;
        case Id::Win_Label_BattleTime:
            // The text is written on the first update and not at the start, then left alone. The
            // cast drops fractions, so 95.8 seconds count as 95.
            if (m_bRunOnlyOnce) {
                m_bRunOnlyOnce = false;
                // The controller has turned the fight's start stamp into its duration when the win came.
                const auto seconds = static_cast<std::int64_t>(DataCenter::State().battleTime());
                if (m_labelText) m_labelText->Text("BATTLE TIME:" + UIUtil::TimeLeft(seconds));
            }
            return true;
        case Id::Win_StarIcons:
            UpdateStars();
            return true;
        case Id::Panel_GameFailed:
        case Id::PVP_PanelGameFailed:
            UpdateQuitTimer();
            return true;
        case Id::PVP_PanelGameWin: {
            engine::SceneObject* label = Entry(m_sceneObjects, 0);
            const float step = m_fDeltaValue * engine::Clock::DeltaTime();
            const float x = LocalX(label);
            // The step is clamped at 0 from both sides, so the label cannot overshoot. The test
            // for exactly 0 below depends on that, as it is what lets the quit timer begin.
            if (x < 0.0f) {
                SetLocalX(label, std::min(0.0f, x + step));
            } else if (x > 0.0f) {
                SetLocalX(label, std::max(0.0f, x - step));
            }
            if (LocalX(label) == 0.0f) UpdateQuitTimer();
            return true;
        }
        default:
            return false;
    }
}

bool BattleUIEvent::PressPanel(bool isDown) {
    // Presses count only outside the running fight. Resume acts when the finger goes down, the two
    // option switches when it comes up.
    if (BattleState() == State::Game) return false;
    if (Is(Id::Pause_BT_Resume) && isDown) {
        // ClickQuitButton disables the resume button. The press is still reported as handled here,
        // but the fight does not start again while the scene fades out.
        if (!ButtonEnabled(&GetObject())) return true;
        Show(Control(Id::Panel_GamePause), false);
        UIUtil::HideMoravl();
        SetState(State::Game);
        ClearButtonFlags();
        return true;
    }
    if ((Is(Id::Pause_BT_Music) || Is(Id::Pause_BT_SFX)) && !isDown) {
        ReleaseOptionSwitch();
        return true;
    }
    return false;
}

bool BattleUIEvent::ClickPanel() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return false;
    if (battle->GameState() == State::Game) {
        // While input is locked during the fight, neither pause nor the developer buttons react.
        if (GameBattle::s_statics.bInputLocked) return false;
        if (Is(Id::BT_Pause)) {
            battle->GameState(State::Pause);
            return true;
        }
        // The answer stays false even when a developer button did something, so the caller sees
        // the click as not handled.
        ClickDebugButton();
        return false;
    }
    DataSave& save = DataCenter::Save();
    switch (controlId) {
        case Id::SwitchPlayer: {
            save.m_bCanChangeTeamMember = !save.m_bCanChangeTeamMember;
            // The two settings are exact opposites: hero switching on means manual skills off. The
            // skill buttons in m_sceneObjects follow the manual setting, so they vanish when
            // switching is turned on.
            save.m_bManualUseSkill = !save.m_bCanChangeTeamMember;
            for (const auto& button : m_sceneObjects) Show(button.Get(), save.m_bManualUseSkill);
            if (m_labelText)
                m_labelText->Text(save.m_bCanChangeTeamMember ? "SWITCH PLAYER      ON"
                                                              : "SWITCH PLAYER      OFF");
            return true;
        }
        case Id::DialogButtonOK:
            LeaveDialog();
            return true;
        case Id::BT_GameFailed_OK:
        case Id::BT_GameFailed_UseCrystal:
            // Both revive buttons take the same path: the failure screen goes, the state returns
            // to Game, and then Restart runs with that state already set.
            Show(battle->m_UIScreenFailed.Get(), false);
            battle->GameState(State::Game);
            battle->Restart();
            return true;
        case Id::Pause_BT_Quit:
        case Id::Win_BT_OK:
        case Id::BT_GameFailed_Quit:
            ClickQuitButton();
            return true;
        default:
            return false;
    }
}

// ---- Start count-down ----

void BattleUIEvent::UpdateReady() {
    // The picture for the first second is shown here, because StartPanel has hidden all three.
    if (m_bRunOnlyOnce) {
        m_bRunOnlyOnce = false;
        Show(Entry(m_sceneObjects, 2), true);
    }
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < 1.0f) return;
    m_timer = 0.0f;
    // m_iValue is one above the index of the visible picture. At 3 the first full second hides
    // entry 2 and shows entry 1, the next shows entry 0, and the third brings m_iValue to 0 and
    // starts the fight.
    Show(Entry(m_sceneObjects, static_cast<std::size_t>(std::max(0, m_iValue - 1))), false);
    m_iValue -= 1;
    if (m_iValue > 0) {
        Show(Entry(m_sceneObjects, static_cast<std::size_t>(m_iValue - 1)), true);
        return;
    }
    GetObject().SetActive(false);
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    battle->GameState(State::Game);
    // With the battle tutorial still open, the fight enters the Game state already paused.
    if (!DataCenter::Save().BattleTutorialFinished) battle->IsPause(true);
    // At this point battleTime holds a moment, the real time at the start of the fight, and not a
    // length. The win panel may read it as seconds only after it has been turned into a duration.
    DataCenter::State().battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()));
}

// ---- Music and sound switches ----

void BattleUIEvent::UpdateOptionSwitch() {
    engine::SceneObject* knob = Entry(m_sceneObjects, 0);
    if (!knob) return;
    const DataSave& save = DataCenter::Save();
    // The saved setting is the target and is read afresh each frame. ReleaseOptionSwitch only has
    // to flip it and the knob follows, even if it is flipped back halfway.
    const bool on = Is(Id::Pause_BT_Music) ? save.PlayMusic() : save.PlaySound();
    const float x = LocalX(knob);
    if (on && x > -kKnobX) {
        const float next = x - kKnobStep;
        // Going from 17 in steps of 5 the knob passes -13 and would land on -18, so it is set to
        // exactly -17. The word changes and jumps to the other side only on arrival. At the stop
        // neither branch is entered any more.
        if (next <= -kKnobX) {
            SetLocalX(knob, -kKnobX);
            if (m_labelText) {
                m_labelText->Text("OFF");
                SetLocalX(&m_labelText->GetObject(), kKnobX);
            }
        } else {
            SetLocalX(knob, next);
        }
    } else if (!on && x < kKnobX) {
        const float next = x + kKnobStep;
        if (next >= kKnobX) {
            SetLocalX(knob, kKnobX);
            if (m_labelText) {
                m_labelText->Text("ON");
                SetLocalX(&m_labelText->GetObject(), -kKnobX);
            }
        } else {
            SetLocalX(knob, next);
        }
    }
}

void BattleUIEvent::ReleaseOptionSwitch() {
    DataSave& save = DataCenter::Save();
    if (Is(Id::Pause_BT_SFX)) {
        // Written with the rest at the quit.
        save.PlaySound(!save.PlaySound());
        return;
    }
    // The setting is flipped before the test, so the branch acts on the new value: on restarts the
    // track for this level, off stops the music. Unlike the sound effects setting, this one is
    // written to the save at once.
    save.PlayMusic(!save.PlayMusic());
    if (save.PlayMusic()) {
        PlayLevelMusic();
    } else if (BackgroundMusicManager* music = BackgroundMusicManager::Instance()) {
        music->StopBG();
    }
    save.SaveGameData();
}

// ---- Camera views ----

void BattleUIEvent::SetCameraView() {
    if (m_sceneObjects.empty()) return;
    engine::ui::Toggle* toggle = engine::ui::Toggle::Current();
    // A toggle being switched off is ignored, so a change of view is handled once, by the toggle
    // that has come on.
    if (!toggle || !toggle->Value()) return;
    const std::string& name = toggle->GetObject().Name();
    Defined::CameraView view;
    // The view is chosen by the object's name in the scene, compared exactly. Renaming one of
    // these objects makes its toggle do nothing.
    if (name == "Far") {
        view = Defined::CameraView::Far;
    } else if (name == "Default") {
        view = Defined::CameraView::Default;
    } else if (name == "Close") {
        view = Defined::CameraView::Close;
    } else {
        return;
    }
    DataSave& save = DataCenter::Save();
    // Choosing the view that is already saved ends here, with no camera move and no write to the
    // save.
    if (view == save.CameraView()) return;
    save.CameraView(view);
    if (GameBattle* battle = GameBattle::Instance()) {
        // The view is set before the offsets are read, so the target uses the distances in force
        // after the change. The target lies above the focus by the Y distance and behind it along
        // z by the Z distance.
        battle->SetCameraView(view);
        if (QelObject* focus = battle->m_cameraFocusOn; focus && focus->GetTransform()) {
            const engine::Vector3 f = focus->GetTransform()->Position();
            battle->SetCameraMove({f.x, f.y + battle->m_cameraViewDisY, f.z - battle->m_cameraViewDisZ},
                                  15.0f, focus, true);
        }
    }
    save.SaveGameData();
}

// ---- Hero switching and manual skills ----

void BattleUIEvent::SetManualSkill(int count) {
    const bool manual = DataCenter::Save().m_bManualUseSkill;
    // Entry 0 is left untouched. With count 3 and manual skills on, entries 1 and 2 are shown and
    // later ones hidden; with manual skills off, all from entry 1 on are hidden.
    for (std::size_t i = 1; i < m_sceneObjects.size(); ++i)
        Show(m_sceneObjects[i].Get(), static_cast<int>(i) < count && manual);
}

// ---- Story dialogue ----

void BattleUIEvent::DialogInit() {
    engine::SceneObject* portrait = Entry(m_sceneObjects, 0);
    m_sprite = portrait ? portrait->GetComponent<engine::ui::Sprite>() : nullptr;
    m_labelText = LabelIn(Entry(m_sceneObjects, 1));
    // In the dialogue this flag means that the last line has been reached, and m_iValue is the
    // index of the line on show. Both must be reset before ShowDialogLine, which reads the index
    // and may set the flag at once.
    m_bRunOnlyOnce = false;
    m_iValue = 0;
    m_timer = 0.0f;
    if (InDialog()) {
        ShowDialogLine(true);
    } else if (m_labelText) {
        if (auto* typewriter = m_labelText->GetObject().GetComponent<TypewriterEffectEx>())
            typewriter->Reset();
    }
}

void BattleUIEvent::ShowDialogLine(bool first) {
    const std::vector<DataConf::GameLevelDialogData> lines = DialogLines();
    const int count = static_cast<int>(lines.size());
    if (m_iValue >= count) {
        // Nothing (more) to say: the dialogue is over.
        m_bRunOnlyOnce = true;
        return;
    }
    const DataConf::GameLevelDialogData& line = lines[static_cast<std::size_t>(m_iValue)];
    std::string text = line.dialog;
    // A playerID of -1 marks a line without a speaker, shown as plain text. For a known hero the
    // portrait is set and the name put in front, as in "name:line"; for an unknown index the text
    // stays plain and the portrait unchanged.
    const bool speaker = line.playerID != -1;
    if (speaker) {
        if (auto hero = DataCenter::Conf().GetHeroDataByIndex(line.playerID)) {
            if (m_sprite) m_sprite->SpriteName(hero->iconFileName);
            text = hero->name + ":" + line.dialog;
        }
    }
    // The first line leaves entry 2 and the portrait as the scene has them. From the second line
    // on, entry 2 is shown only for a speaker, and a line without one clears the portrait.
    if (!first) {
        Show(Entry(m_sceneObjects, 2), speaker);
        if (!speaker && m_sprite) m_sprite->SpriteName("");
    }
    // The flag is raised while the last line is being shown, not after it. With three lines that
    // happens at index 2.
    if (m_iValue >= count - 1) m_bRunOnlyOnce = true;
    if (!m_labelText) return;
    m_labelText->Text(text);
    engine::SceneObject& labelObject = m_labelText->GetObject();
    auto* typewriter = labelObject.GetComponent<TypewriterEffectEx>();
    if (!typewriter) typewriter = labelObject.AddComponent<TypewriterEffectEx>();
    // The reset comes after the new text is set, so that the typing starts over with this line.
    typewriter->Reset();
}

void BattleUIEvent::UpdateDialog() {
    TypewriterEffectEx* typewriter =
        m_labelText ? m_labelText->GetObject().GetComponent<TypewriterEffectEx>() : nullptr;
    // The hold time starts only when the typing is done, so a long line gets its full two seconds
    // as well. Without a typewriter it starts at once.
    if (typewriter && !typewriter->ShowFinish()) return;
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < kLineHold) return;
    if (m_bRunOnlyOnce) {
        m_timer = 0.0f;
        if (InDialog()) LeaveDialog();
        return;
    }
    m_timer = 0.0f;
    m_iValue += 1;
    if (InDialog()) {
        ShowDialogLine(false);
    } else if (typewriter) {
        // Outside a dialogue state there is no next line, and the typewriter just types the
        // present text again.
        typewriter->Reset();
    }
}

// ---- Win panel ----

void BattleUIEvent::EnableScreenGameWin() {
    GetObject().SetActive(true);
    Show(Entry(m_sceneObjects, 0), true);
    Show(Entry(m_sceneObjects, 1), false);
    Show(Control(Id::Win_ExtraRewards), false);
    Show(Control(Id::Win_BT_OK), false);
    const int stars = DataCenter::State().battleStars();
    // The star pictures are entries 2 to 4. With two stars, entries 2 and 3 are shown and entry 4
    // is hidden. Entries 0 and 1 are the two stages of the panel, which UpdateWinPanel swaps.
    for (std::size_t i = 0; i < 3; ++i) Show(Entry(m_sceneObjects, 2 + i), static_cast<int>(i) < stars);
}

void BattleUIEvent::UpdateWinPanel() {
    // A timer of -1 marks the work as done. The exact comparison holds because the value is
    // assigned and never reached by adding frame times.
    if (m_timer == -1.0f) return;
    m_timer += engine::Clock::DeltaTime();
    GameBattle* battle = GameBattle::Instance();
    // Both conditions must hold: the wait is over and the battle result has come in. If the result
    // is late, the panel stays in its first stage and checks again each frame.
    if (m_timer < kWinWait || !battle || !battle->bGetBattleResultData) return;
    m_timer = -1.0f;
    const struct {
        UIControlID id;
        int amount;
    } counters[] = {{Id::Win_Label_TeamExp, LevelExp()},
                    {Id::Win_Label_Money, LevelMoney()},
                    {Id::Win_Label_Crystal, BattleCrystals()}};
    for (const auto& c : counters) {
        engine::SceneObject* o = Control(c.id);
        auto* counter = o ? o->GetComponent<BattleUIEvent>() : nullptr;
        if (!counter) continue;
        // The counters may have started before the result was there, so their targets and speeds
        // are set again from the present amounts before the second stage is shown.
        counter->m_iValue = 0;
        counter->m_iValueMax = c.amount;
        counter->m_fDeltaValue = 2.0f * static_cast<float>(c.amount);
        if (c.id == Id::Win_Label_TeamExp) counter->m_fValue = 0.0f;
        if (c.amount < 1) Show(Entry(counter->m_sceneObjects, 0), false);
    }
    Show(Entry(m_sceneObjects, 0), false);
    Show(Entry(m_sceneObjects, 1), true);
}

void BattleUIEvent::UpdateWinCounter() {
    const bool sounding = !Is(Id::Win_Label_TeamExp);
    const auto max = static_cast<float>(m_iValueMax);
    // An amount of 0 never enters this block, so the label shows 0 and no sound is triggered. The
    // team experience counter runs without sound.
    if (m_fValue < max) {
        m_fValue += m_fDeltaValue * engine::Clock::DeltaTime();
        if (sounding && !m_bRunOnlyOnce) {
            m_bRunOnlyOnce = true;
            if (playSound) playSound->Trigger();
        }
        if (m_fValue >= max) {
            // The value is clamped to the target, so the last frame cannot show too much, and the
            // sound stops in that same frame.
            m_fValue = max;
            if (sounding && playSound) playSound->Stop();
        }
    }
    m_iValue = static_cast<int>(m_fValue);
    if (m_labelText) m_labelText->Text(std::to_string(m_iValue));
}

void BattleUIEvent::UpdateStars() {
    const int stars = DataCenter::State().battleStars();
    // m_iValue is the number of stars already shown. After one second all earned stars appear
    // together and it jumps to the full number. With no stars this block is skipped and the OK
    // button comes at once.
    if (m_iValue < stars) {
        m_timer += engine::Clock::DeltaTime();
        if (m_timer < 1.0f) return;
        for (int i = 0; i < stars; ++i) Show(Entry(m_sceneObjects, static_cast<std::size_t>(i)), true);
        m_iValue = stars;
        m_timer = 0.0f;
        return;
    }
    if (stars < 3) {
        Show(Control(Id::Win_BT_OK), true);
        return;
    }
    // Only three stars get here. They wait one more second, then the OK button appears, along with
    // the extra rewards if at least one extra amount is above 0.
    if (m_timer == -1.0f) return;
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < 1.0f) return;
    m_timer = -1.0f;
    Show(Control(Id::Win_BT_OK), true);
    const auto& drop = DataCenter::Save().selectLevelDropData();
    if (drop && (drop->extraCrystal > 0 || drop->extraHonor > 0 || drop->extraMoney > 0))
        Show(Control(Id::Win_ExtraRewards), true);
}

void BattleUIEvent::StartExtraRewards() {
    engine::SceneObject& self = GetObject();
    const auto& drop = DataCenter::Save().selectLevelDropData();
    const struct {
        const char* item;
        int amount;
    } items[] = {{"Items/ItemHonor", drop ? drop->extraHonor : 0},
                 {"Items/ItemCrystal", drop ? drop->extraCrystal : 0},
                 {"Items/ItemMoney", drop ? drop->extraMoney : 0}};
    // The slot number advances only for rewards that are shown, so no gap is left. With honor 0,
    // crystals 5 and money 100, the crystals take ItemPos1 and the money ItemPos2.
    int slot = 1;
    for (const auto& entry : items) {
        engine::SceneObject* item = self.FindChild(entry.item);
        if (!item) continue;
        if (entry.amount < 1) {
            item->SetActive(false);
            continue;
        }
        if (engine::SceneObject* pos = self.FindChild("Items/ItemPos" + std::to_string(slot)))
            item->GetTransform().LocalPosition(pos->GetTransform().LocalPosition());
        slot += 1;
        item->SetActive(true);
        if (engine::ui::Label* label = LabelIn(item)) label->Text(std::to_string(entry.amount));
    }
}

// ---- Failure, quit ----

void BattleUIEvent::UpdateQuitTimer() {
    // The failure panels use this timer directly, the arena win panel once its label has arrived.
    // The -1 makes sure that the quit sequence is started once and not in every later frame.
    if (m_timer == -1.0f) return;
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < kFailedWait) return;
    m_timer = -1.0f;
    StartQuitSequence();
}

void BattleUIEvent::StartQuitSequence() {
    FadeInfoScript* fade = FadeInfoScript::Instance();
    if (!fade) {
        // No cover in this scene: leave at once.
        Quit();
        return;
    }
    fade->FadeOut(kQuitFade);
    // Here Quit is given as a string, so the compiler does not link it to the method. A new name
    // for the method has to be carried over to this line by hand.
    fade->SubFinishEvent(&GetObject(), "Quit");
}

void BattleUIEvent::ClickQuitButton() {
    engine::SceneObject& self = GetObject();
    // The flag and the disabled button both stop a second click from starting another fade. Resume
    // is disabled too, so that PressPanel cannot restart the fight during the fade.
    if (m_bQuitDisabled || !ButtonEnabled(&self)) return;
    m_bQuitDisabled = true;
    DisableButton(&self);
    DisableButton(Control(Id::Pause_BT_Resume));
    StartQuitSequence();
}

std::string BattleUIEvent::QuitDestination(bool arena, bool newUser, bool won) {
    // The arena comes before the new user check, so a new user in an arena battle still goes to
    // UIArena. For a new user elsewhere the result of the battle decides.
    if (arena) return "UIArena";
    if (newUser) return won ? "UICaricature" : "UICheckUpdate";
    return "UIBase";
}

void BattleUIEvent::Quit() {
    // The time scale is global and outlives the scene, so it is set back to normal before the home
    // side loads.
    engine::Clock::TimeScale(1.0f);
    GameBattle::s_statics.enemyCount = 0;
    DataSave& save = DataCenter::Save();
    DataState& state = DataCenter::State();
    save.SaveGameData();
    if (BackgroundMusicManager* music = BackgroundMusicManager::Instance())
        music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::UI_BG);
    if (save.bNewUser) {
        save.tutorialStep = Defined::TutorialStep::TutorialBattle;
        save.BattleTutorialFinished = true;
        save.CleanTeamSitePlayerData();
    }
    // An encounter level drops the arena mode before the destination is worked out, so it leads to
    // UIBase, or to a new user's scene, and not to UIArena.
    if (state.isEncounterLevel()) state.isPVPMode(false);
    SceneLoadingManager::SwitchScene(
        QuitDestination(state.isPVPMode(), save.bNewUser, BattleState() == State::Win));
    if (BAudioManager::checkInstance())
        if (engine::AudioListener* listener = BAudioManager::instance()->AudioListener()) {
            // The listener is hung under the audio manager and no longer depends on its parent in
            // the battle scene. Position and scale are reset so that nothing of the old placement
            // remains.
            listener->GetTransform().SetParent(&BAudioManager::instance()->GetTransform(), false);
            listener->GetTransform().LocalPosition({});
            listener->GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
        }
    UIUtil::HideMoravl();
}

// ---- Developer buttons ----

void BattleUIEvent::ClickDebugButton() {
#if QEL_DEVELOPER
    switch (controlId) {
        case Id::BT_CameraMode1:
            // This button switches between modes 0 and 2; from mode 1 it goes to 0.
            GameBattle::s_statics.debugCameraMode = GameBattle::s_statics.debugCameraMode == 0 ? 2 : 0;
            break;
        case Id::BT_CameraMode2:
            GameBattle::s_statics.debugCameraMode = 1;
            break;
        case Id::BT_CameraMode3:
            GameBattle::s_statics.debugCameraMode = 2;
            break;
        case Id::BT_SceneChannel01:
        case Id::BT_SceneChannel02:
        case Id::BT_SceneChannel03:
        case Id::BT_SceneLaboratory01:
        case Id::BT_SceneLaboratory02: {
            static const char* const kScenes[] = {"TestNewScene", "TestSceneChannel02", "TestSceneChannel03",
                                                  "TestSceneLaboratory01", "TestSceneLaboratory02"};
            // The index is the distance from BT_SceneChannel01, so the five ids must be
            // consecutive and in the order of the table. BT_SceneLaboratory01 is the fourth and
            // gives index 3.
            engine::SceneLoader::LoadScene(kScenes[Id() - static_cast<int>(Id::BT_SceneChannel01)]);
            break;
        }
        case Id::BT_SaveData:
            DataCenter::Save().SaveGameData();
            break;
        default:
            break;
    }
#endif
}

}  // namespace VornQel
