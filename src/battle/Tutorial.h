#pragma once
// The in-battle tutorial: five lessons (move, fire, skill, change mode, change hero), each pausing the
// battle under a dark cover with the one control to learn lifted above it and pointed at. Battle events
// start the lessons and the taught controls end them; completion across battles comes from the two saved
// tutorial flags.
#include <memory>

#include "engine/core/SceneObject.h"

namespace VornQel {

class Tutorial : public engine::Component {
    ENGINE_COMPONENT(Tutorial)
public:
    enum class TutorialPhaseState { None = 0, InProgress = 1, Done = 2 };

    // The scene's tutorial; without one, an empty instance without panels.
    static Tutorial* Instance();

    // The first three answer Done once the battle tutorial is finished, the last two once the change-mode
    // lesson is saved; InProgress runs the lesson's entry, Done its end, any other value is only stored.
    TutorialPhaseState TutorialPahseMove() const;
    void TutorialPahseMove(TutorialPhaseState state);
    TutorialPhaseState TutorialPahseFire() const;
    void TutorialPahseFire(TutorialPhaseState state);
    TutorialPhaseState TutorialPahseSkill() const;
    void TutorialPahseSkill(TutorialPhaseState state);
    TutorialPhaseState TutorialPahseChangeMode() const;
    void TutorialPahseChangeMode(TutorialPhaseState state);
    TutorialPhaseState TutorialPahseChangePlayer() const;
    void TutorialPahseChangePlayer(TutorialPhaseState state);
    bool TutorialInProgress() const { return m_tutorialInProgress; }
    void TutorialInProgress(bool value) { m_tutorialInProgress = value; }
    bool NextStep() const { return m_timer <= 0.0f; }
    // False for the empty instance of a scene without a tutorial.
    bool IsInScene() const { return this == s_statics.instance.Get(); }

    engine::Ref<engine::SceneObject> covePanel;
    engine::Ref<engine::SceneObject> indicatePanel;
    engine::Ref<engine::SceneObject> movePanel, firePanel, skillPanel, changeModePanel, minimapPanel,
        changePlayerPanel;
    engine::Ref<engine::SceneObject> moveExplain, fireExplain, skillExplain, changeModeExplain,
        minimapExplain, changePlayerExplain;
    TutorialPhaseState m_tutorialPahseMove = TutorialPhaseState::None;
    TutorialPhaseState m_tutorialPahseFire = TutorialPhaseState::None;
    TutorialPhaseState m_tutorialPahseSkill = TutorialPhaseState::None;
    TutorialPhaseState m_tutorialPahseChangeMode = TutorialPhaseState::None;
    TutorialPhaseState m_tutorialPahseChangePlayer = TutorialPhaseState::None;
    bool m_tutorialInProgress = false;
    float m_timer = 0.0f;  // seconds until the next lesson may start

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeDescriber<Tutorial>& d);

private:
    enum class Lesson { Move, Fire, Skill, ChangeMode, ChangePlayer };
    void Enter(Lesson lesson);
    void End(Lesson lesson);
    engine::SceneObject* PanelOf(Lesson lesson) const;
    engine::SceneObject* ExplainOf(Lesson lesson) const;
    void SetState(Lesson lesson, TutorialPhaseState& field, TutorialPhaseState state);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<Tutorial> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline Tutorial::Statics Tutorial::s_statics;
inline void Tutorial::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
