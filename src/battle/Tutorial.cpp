/*
 * Runs each battle lesson through its phase: a setter stores the new value through SetState, which
 * calls Enter for InProgress and End for Done. All lessons share one cover, one indicator, one
 * pause and one in-progress flag, so ending a lesson also clears what another running lesson had
 * set up. The getters put the saved flags before the live fields, while Awake and Start read the
 * fields directly. In a scene without a tutorial, a setter only stores a value that the next
 * Instance call wipes.
 */
#include "battle/Tutorial.h"

#include "battle/GameBattle.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/ui/Panel.h"
#include "net/HttpRequestHandle.h"

namespace VornQel {
namespace {

using Phase = Tutorial::TutorialPhaseState;

void Show(engine::SceneObject* o, bool show) {
    if (o) o->SetActive(show);
}

// Zero when the object or its Panel is missing, so without a cover Enter puts a lesson's panel at
// depth 1 and End puts it at -1.
int DepthOf(engine::SceneObject* o) {
    auto* panel = o ? o->GetComponent<engine::ui::Panel>() : nullptr;
    return panel ? panel->Depth() : 0;
}

void SetDepth(engine::SceneObject* o, int depth) {
    if (auto* panel = o ? o->GetComponent<engine::ui::Panel>() : nullptr) panel->Depth(depth);
}

void Pause(bool pause) {
    if (GameBattle* battle = GameBattle::Instance()) battle->IsPause(pause);
}

// Lets go of a stick the way a lifted finger would, so a lesson never starts with a stick held.
void ReleaseStick(BUIInputHandle* stick) {
    if (stick) stick->HandleInput(BUIInput{0, BUIInput::InputType::Ended, {0.0f, 0.0f}});
}

bool InGame() {
    GameBattle* battle = GameBattle::Instance();
    return battle && battle->GameState() == GameBattle::State::Game;
}

}  // namespace

Tutorial* Tutorial::Instance() {
    if (Tutorial* t = s_statics.instance.Get()) return t;
    // A scene without a tutorial: the getters answer from the saved flags, nothing ever runs.
    static const std::unique_ptr<Tutorial> s_empty = std::make_unique<Tutorial>();
    // The one empty instance is shared by all callers and wiped on each call, because a caller may
    // have set a phase on it; a lesson marked Done there must not look done to the next caller.
    Tutorial& empty = *s_empty;
    empty.m_tutorialPahseMove = empty.m_tutorialPahseFire = empty.m_tutorialPahseSkill = Phase::None;
    empty.m_tutorialPahseChangeMode = empty.m_tutorialPahseChangePlayer = Phase::None;
    empty.m_tutorialInProgress = false;
    empty.m_timer = 0.0f;
    return &empty;
}

void Tutorial::Describe(engine::TypeDescriber<Tutorial>& d) {
    d.Param("covePanel", &Tutorial::covePanel);
    d.Param("indicatePanel", &Tutorial::indicatePanel);
    d.Param("movePanel", &Tutorial::movePanel);
    d.Param("firePanel", &Tutorial::firePanel);
    d.Param("skillPanel", &Tutorial::skillPanel);
    d.Param("changeModePanel", &Tutorial::changeModePanel);
    d.Param("minimapPanel", &Tutorial::minimapPanel);
    d.Param("changePlayerPanel", &Tutorial::changePlayerPanel);
}

void Tutorial::Awake() {
    // The first tutorial to wake keeps the slot. For a later one IsInScene is false, so its
    // setters store the phase without showing anything.
    if (!s_statics.instance) s_statics.instance = this;
    auto explain = [](const engine::Ref<engine::SceneObject>& panel, engine::Ref<engine::SceneObject>& out,
                      bool show) {
        // A panel without this child leaves its explain field as it was, and Show passes over a
        // null one.
        engine::SceneObject* found = panel ? panel->FindChild("tutorialExplain") : nullptr;
        if (!found) return;
        out = found;
        found->SetActive(show);
    };
    explain(movePanel, moveExplain, m_tutorialPahseMove == Phase::InProgress);
    explain(firePanel, fireExplain, m_tutorialPahseFire == Phase::InProgress);
    explain(skillPanel, skillExplain, m_tutorialPahseSkill == Phase::InProgress);
    explain(changeModePanel, changeModeExplain, m_tutorialPahseChangeMode == Phase::InProgress);
    // No lesson maps to the minimap panel, so its explanation is hidden whatever the phases are.
    explain(minimapPanel, minimapExplain, false);
    explain(changePlayerPanel, changePlayerExplain, m_tutorialPahseChangePlayer == Phase::InProgress);
    // Enter switches the object on again when a lesson begins.
    GetObject().SetActive(false);
}

void Tutorial::OnDestroy() {
    // A second tutorial that never took the slot must not empty it for the first.
    if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
}

void Tutorial::Start() {
    if (m_tutorialPahseMove == Phase::InProgress && InGame()) Show(indicatePanel.Get(), true);
}

void Tutorial::Update() {
    // Counting stops at the first value at or below zero, where NextStep turns true: with 0.02
    // left and a frame of 0.03 the timer rests at -0.01.
    if (m_timer > 0.0f) m_timer -= engine::Clock::DeltaTime();
}

// ---- Phases ----

Phase Tutorial::TutorialPahseMove() const {
    return DataCenter::Save().BattleTutorialFinished ? Phase::Done : m_tutorialPahseMove;
}
Phase Tutorial::TutorialPahseFire() const {
    return DataCenter::Save().BattleTutorialFinished ? Phase::Done : m_tutorialPahseFire;
}
Phase Tutorial::TutorialPahseSkill() const {
    return DataCenter::Save().BattleTutorialFinished ? Phase::Done : m_tutorialPahseSkill;
}
Phase Tutorial::TutorialPahseChangeMode() const {
    // This getter and the next follow the same flag, which End sets only after the change-player
    // lesson. Until then a finished change-mode lesson is known only from its field.
    return DataCenter::Save().tutorialChangeMode ? Phase::Done : m_tutorialPahseChangeMode;
}
Phase Tutorial::TutorialPahseChangePlayer() const {
    return DataCenter::Save().tutorialChangeMode ? Phase::Done : m_tutorialPahseChangePlayer;
}
void Tutorial::TutorialPahseMove(Phase state) { SetState(Lesson::Move, m_tutorialPahseMove, state); }
void Tutorial::TutorialPahseFire(Phase state) { SetState(Lesson::Fire, m_tutorialPahseFire, state); }
void Tutorial::TutorialPahseSkill(Phase state) { SetState(Lesson::Skill, m_tutorialPahseSkill, state); }
void Tutorial::TutorialPahseChangeMode(Phase state) {
    SetState(Lesson::ChangeMode, m_tutorialPahseChangeMode, state);
}
void Tutorial::TutorialPahseChangePlayer(Phase state) {
    SetState(Lesson::ChangePlayer, m_tutorialPahseChangePlayer, state);
}

// The field is stored before Enter or End runs, so code reached from them already reads the new
// phase. A repeated value is not filtered out: setting Done twice runs End twice, which for Skill
// means two requests.
void Tutorial::SetState(Lesson lesson, Phase& field, Phase state) {
    field = state;
    // The empty instance has no scene side to show.
    if (!IsInScene()) return;
    if (state == Phase::InProgress) Enter(lesson);
    if (state == Phase::Done) End(lesson);
}

engine::SceneObject* Tutorial::PanelOf(Lesson lesson) const {
    switch (lesson) {
        case Lesson::Move:
            return movePanel.Get();
        case Lesson::Fire:
            return firePanel.Get();
        case Lesson::Skill:
            return skillPanel.Get();
        case Lesson::ChangeMode:
            return changeModePanel.Get();
        case Lesson::ChangePlayer:
            return changePlayerPanel.Get();
    }
    return nullptr;
}

engine::SceneObject* Tutorial::ExplainOf(Lesson lesson) const {
    switch (lesson) {
        case Lesson::Move:
            return moveExplain.Get();
        case Lesson::Fire:
            return fireExplain.Get();
        case Lesson::Skill:
            return skillExplain.Get();
        case Lesson::ChangeMode:
            return changeModeExplain.Get();
        case Lesson::ChangePlayer:
            return changePlayerExplain.Get();
    }
    return nullptr;
}

// Missing panels, cover or indicator are skipped.
void Tutorial::Enter(Lesson lesson) {
    // The sticks are let go while no lesson runs, so that they accept it.
    m_tutorialInProgress = false;
    // Move lets go of neither stick, Fire only of the move stick, and the other lessons of both. A
    // held stick posts its Up event from here, before the battle is paused further down.
    if (lesson != Lesson::Move) ReleaseStick(BUIButtonJoystickEx::Instance());
    if (lesson != Lesson::Move && lesson != Lesson::Fire) ReleaseStick(BUIButtonJoystick::Instance());
    engine::SceneObject* panel = PanelOf(lesson);
    if (engine::SceneObject* indicator = indicatePanel.Get(); indicator && panel)
        indicator->GetTransform().Position(panel->GetTransform().Position());
    // Drawing order relative to the cover marks the taught control: with the cover at depth 10,
    // the panel goes to 11 here and to 9 in End.
    SetDepth(panel, DepthOf(covePanel.Get()) + 1);
    GetObject().SetActive(true);
    Show(ExplainOf(lesson), true);
    m_tutorialInProgress = true;
    switch (lesson) {
        case Lesson::Move:
            // Move is the one lesson that does not pause the battle. Its indicator waits for the
            // Game state, and Start makes the same test.
            if (InGame()) Show(indicatePanel.Get(), true);
            break;
        case Lesson::Fire:
            Show(indicatePanel.Get(), true);
            Pause(true);
            break;
        case Lesson::Skill:
        case Lesson::ChangePlayer:
            Show(indicatePanel.Get(), true);
            Show(covePanel.Get(), true);
            Pause(true);
            break;
        case Lesson::ChangeMode:
            Show(indicatePanel.Get(), true);
            // End does not hide this control again, so it outlasts the lesson.
            if (GameBattle* battle = GameBattle::Instance()) Show(battle->m_UIChangeMode.Get(), true);
            Pause(true);
            break;
    }
}

void Tutorial::End(Lesson lesson) {
    SetDepth(PanelOf(lesson), DepthOf(covePanel.Get()) - 1);
    Show(ExplainOf(lesson), false);
    // From here on the sticks stop turning away touches on account of a lesson.
    m_tutorialInProgress = false;
    Show(indicatePanel.Get(), false);
    Pause(false);
    switch (lesson) {
        case Lesson::Move:
            GetObject().SetActive(false);
            break;
        case Lesson::Fire:
        case Lesson::ChangeMode:
            // Fire and ChangeMode leave the tutorial object active, unlike the other three, and
            // hold NextStep false until the five seconds have run down.
            Show(covePanel.Get(), false);
            m_timer = 5.0f;
            break;
        case Lesson::Skill:
            GetObject().SetActive(false);
            // Without a request handler the lesson still ends; only the request is left out.
            if (HttpRequestHandle* requests = HttpRequestHandle::s_statics.instance)
                requests->SendRequest(HttpRequestHandle::RequestType::Lesson);
            break;
        case Lesson::ChangePlayer:
            GetObject().SetActive(false);
            // One flag closes both change lessons: once it is set, their getters answer Done
            // whatever the fields hold. It must be set before SaveGameData for the save to include
            // it.
            DataCenter::Save().tutorialChangeMode = true;
            DataCenter::Save().SaveGameData();
            break;
    }
}

}  // namespace VornQel
