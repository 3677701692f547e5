#pragma once
// The scripted tour of the whole game that a headless run plays: a new player's first run, a level won
// through the HUD, the team screen, the arena, mail, achievements and the exchange, a level lost. It acts
// only through the screens (touches of engine::ui::TestDriver); the caller steps the engine and calls
// Tick once after every frame. A fight steps frames of its own, so that the fingers on the sticks stay
// down between them as on a device.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/TestDriver.h"
#include "qel/WayFollower.h"

namespace engine {
class SceneObject;
}

namespace qelapp {

class Tour {
public:
    enum class Step { FirstRun, WinLevel, Team, Arena, Mail, LoseLevel, Done };
    // Told of every step that ended, before the next one begins.
    using Observer = std::function<void(Step finished)>;

    // A tour may begin at a later step, on the home screen of a player who has been through the ones
    // before (a second round of the same player).
    explicit Tour(std::uint32_t seed = 1, Observer observer = {}, Step first = Step::FirstRun);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    // Looks at the screen and acts on it; an action may step frames of its own.
    void Tick();
    bool Done() const { return m_step == Step::Done; }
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
    // Frames the fights took so far (the sticks' own frames).
    long FightFrames() const { return m_fightFrames; }
    // What the screens did not offer and the tour passed over ("team: pressing ...").
    const std::vector<std::string>& Skipped() const { return m_skipped; }
    // The battle lessons the tour followed, in order ("move", "fire", "skill").
    const std::vector<std::string>& Lessons() const { return m_lessons; }

private:
    // One thing to wait for or do: run() is asked every tick until it says it is done; a budget of ticks
    // bounds the wait.
    struct Action {
        std::string what;
        std::function<bool()> run;
        int budget = 4000;
        bool optional = false;  // on running out, noted in Skipped() and passed over
    };
    enum class FightMode { Win, Lose };

    void Begin(Step step);
    void Plan(Step step);
    void Add(std::string what, std::function<bool()> run, int budget = 4000);

    // The building blocks of the plans.
    void ClickWhenShown(const std::string& path, int budget = 4000);
    // A press the tour goes on without when the button never shows.
    void ClickIfOffered(const std::string& path);
    void WaitScene(const std::string& name);
    void WaitIdle();
    void ReachHome();
    void LookAtSquad();
    void PlayLevel(int wave, FightMode mode);
    void LeaveTo(const std::string& back, const std::string& scene);

    int DragHero(int preferred);
    bool FollowCourse();
    bool Click(const std::string& path);
    bool Click(engine::SceneObject* object);
    bool FightTick(FightMode mode);
    void Steer(int finger, const std::string& stick, bool push, engine::Vector2 direction);
    void LiftFingers();
    // Resets what a battle of the tour keeps of itself as one begins.
    void BeginBattle();

    std::uint32_t m_seed;
    Observer m_observer;
    Step m_step = Step::FirstRun;
    std::string m_error;
    std::vector<Action> m_actions;
    std::size_t m_next = 0;
    int m_ticks = 0;
    bool m_started = false;
    engine::ui::TestDriver m_driver;
    int m_battles = 0;
    int m_skillSwitch = 0;  // 0 not yet, 1 paused for it, 2 done
    int m_wait = 0;         // ticks before an action may press again
    Result m_result;
    long m_fightFrames = 0;
    long m_battleFrames = 0;  // frames of the running battle
    bool m_gaveUp = false;    // the running battle was quit
    long m_giveUpFrames = 0;  // the running battle's own limit; 0: the usual one
    std::vector<std::string> m_skipped;
    std::vector<std::string> m_lessons;
    WayFollower m_way;  // the move stick's way in the running battle
};

}  // namespace qelapp
