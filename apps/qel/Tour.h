#pragma once
// The scripted tour of the whole game that a headless run plays: a new player's first run, a level won
// through the HUD (and the next one), the team screen, the arena, mail, achievements and the exchange, a
// level lost. It acts only through the screens, as a player's fingers do: each Tick puts at most one phase
// of each finger into the input the next frame reads. The caller steps the engine and calls Tick once
// after every frame; the tour never steps it itself, so its battles run at the game's own pace.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "qel/WayFollower.h"

namespace engine {
class SceneObject;
}
namespace VornQel {
class Enemy;
class GameBattle;
class QelActiveObject;
}  // namespace VornQel

namespace qelapp {

class Tour {
public:
    // The battle to lose comes before the team screen adds a hero: with one more the heroes' own fire
    // wins it, however badly the player plays.
    enum class Step { FirstRun, WinLevel, LoseLevel, Team, Arena, Mail, Done };
    // Told of every step that ended, before the next one begins.
    using Observer = std::function<void(Step finished)>;

    // A tour may begin at a later step, on the home screen of a player who has been through the ones
    // before (a second round of the same player).
    explicit Tour(std::uint32_t seed = 1, Observer observer = {}, Step first = Step::FirstRun);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    // Looks at the screen and acts on it through the next frame's touches.
    void Tick();
    // Done once the last step ended and no finger is left on the screen.
    bool Done() const { return m_step == Step::Done && m_gesture.empty(); }
    Step Current() const { return m_step; }
    // Why the tour stopped short (a button that never showed); empty while it goes on or when it ended.
    const std::string& Error() const { return m_error; }
    static const char* Name(Step step);

    // What the result panel of the last battle showed.
    struct Result {
        bool won = false;
        bool failPanel = false;  // the fail panel showed after the revive was refused
        std::string money, exp;  // the win panel's counters as shown
        int stars = 0;
    };
    const Result& LastResult() const { return m_result; }
    // Frames of the client's loop the fights took so far.
    long FightFrames() const { return m_fightFrames; }
    // What the screens did not offer and the tour passed over ("team: pressing ...").
    const std::vector<std::string>& Skipped() const { return m_skipped; }
    // The battle lessons the tour followed, in order ("move", "fire", "skill").
    const std::vector<std::string>& Lessons() const { return m_lessons; }

private:
    // One thing to wait for or do: run() is asked every tick until it says it is done; a budget of game
    // seconds bounds the wait, so a screen that makes no progress stops the tour soon.
    static constexpr double kWaitSeconds = 60.0;
    struct Action {
        std::string what;
        std::function<bool()> run;
        double budget = kWaitSeconds;
        bool optional = false;  // on running out, noted in Skipped() and passed over
    };
    enum class FightMode { Win, Lose };

    void Begin(Step step);
    void Plan(Step step);
    // The plans of the steps that take more than a few building blocks.
    void PlanFirstRun();
    void PlanTeam();
    void PlanArena();
    void PlanMail();
    void PlanAchievement();
    void PlanExchange();
    void Add(std::string what, std::function<bool()> run, double budget = kWaitSeconds);
    // An action the tour goes on without, noted as passed over, when it has not happened for a while.
    void AddOffered(std::string what, std::function<bool()> run);
    // From within an action: the step goes on at its last action (the home screen), the rest passed by.
    // False, as the action has not happened.
    bool SkipToLast();
    void Act();

    // The building blocks of the plans.
    void ClickWhenShown(const std::string& path, double budget = kWaitSeconds);
    // A press the tour goes on without when the button never shows.
    void ClickIfOffered(const std::string& path);
    void WaitScene(const std::string& name);
    void WaitIdle();
    void ReachHome();
    void LookAtSquad();
    // lastTry false: a lost level's first try, which may be won (the step then plays on).
    void PlayLevel(int wave, FightMode mode, bool optional = false, bool lastTry = true);
    void LeaveTo(const std::string& back, const std::string& scene);

    int DragHero(int preferred);
    bool FollowCourse();
    // A tap: the press in the next frame, the release in the one after. True once pressed on the object
    // itself (nothing over it takes the touch).
    bool Click(const std::string& path);
    bool Click(engine::SceneObject* object);
    bool TypeInto(engine::SceneObject* object, const std::string& text);
    // A tap at a point of the screen, on whatever takes it there.
    bool TapAt(engine::Vector2 point);
    bool Aim(engine::SceneObject* object, engine::Vector2& point);
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 point);
    // Fingers that are down and were given nothing this tick rest where they are.
    void RestFingers();
    bool FightTick(FightMode mode);
    // The parts of a battle's tick, in the order they are looked at.
    bool BattleLeft();
    void Press(const std::string& path);
    bool AnswerPanels(FightMode mode);
    bool GiveUpWhenDue(VornQel::GameBattle& battle, FightMode mode);
    bool AnswerPause(VornQel::GameBattle& battle, FightMode mode);
    void FollowLesson();
    bool TakeControlToLose(VornQel::GameBattle& battle);
    bool SteerTheFight(const VornQel::GameBattle& battle, FightMode mode);
    // What the two sticks do in the next frame: pushed or let go, and which way.
    struct Sticks {
        bool move = false, fire = false;
        engine::Vector2 moveTo{}, aim{};
    };
    Sticks TowardEnemy(const VornQel::QelActiveObject& enemy, const engine::Vector3& at, float width,
                       long wayFrame, FightMode mode, bool arena);
    void HoldBossInRange(const VornQel::Enemy& boss, float d2, Sticks& sticks);
    // In manual-skill mode: the skill button of a hero whose skill is ready. True when one was pressed.
    bool PressReadySkills();
    void Steer(int finger, const std::string& stick, bool push, engine::Vector2 direction);
    void LiftFingers();
    // Resets what a battle of the tour keeps of itself as one begins.
    void BeginBattle();
    bool BattleShown();

    std::uint32_t m_seed;
    Observer m_observer;
    Step m_step = Step::FirstRun;
    std::string m_error;
    std::vector<Action> m_actions;
    std::size_t m_next = 0;
    int m_ticks = 0;
    bool m_started = false;
    std::deque<std::function<void()>> m_gesture;  // the phases of a touch still to come, one a tick
    std::map<int, engine::Vector2> m_fingers;     // the fingers that are down, where they are
    std::set<int> m_fed;                          // the fingers given a phase for the next frame
    std::string m_touchError;                     // why the last touch found nothing to press
    double m_waited = 0.0;                        // game seconds the current action has waited
    int m_nameTries = 0;                          // squad names offered so far
    bool m_fieldLeft = false;                     // the name field lost the focus of the last try
    bool m_teamDetour = false;                    // an unlock notice took the tour to the team screen
    int m_battles = 0;
    int m_skillSwitch = 0;  // 0 not yet, 1 paused for it, 2 done
    int m_wait = 0;         // ticks before an action may press again
    Result m_result;
    long m_fightFrames = 0;
    double m_battleSeconds = 0.0;  // game time the running battle was in play
    bool m_gaveUp = false;         // the running battle was quit
    double m_giveUpSeconds = 0.0;  // the running battle's own limit; 0: the usual one
    // The boss of the running battle (only compared, never followed): its hp when last harmed, and when.
    const void* m_boss = nullptr;
    int m_bossHp = 0;
    double m_bossHarmedAt = 0.0;
    std::vector<std::string> m_skipped;
    std::vector<std::string> m_lessons;
    WayFollower m_way;  // the move stick's way in the running battle
};

}  // namespace qelapp
