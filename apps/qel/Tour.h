#pragma once
// The scripted tour of the whole game that a headless run plays: a new player's first run, a level won
// through the HUD, the team screen, the arena, mail, achievements and the exchange, a level lost. It acts
// only through the screens (touches of engine::ui::TestDriver); the caller steps the engine and calls
// Tick once after every frame.
#include <cstdint>
#include <string>

namespace qelapp {

class Tour {
public:
    enum class Step { FirstRun, WinLevel, Team, Arena, Mail, LoseLevel, Done };

    explicit Tour(std::uint32_t seed = 1);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    // Looks at the screen and acts on it; an action may step frames of its own.
    void Tick();
    bool Done() const { return m_step == Step::Done; }
    Step Current() const { return m_step; }
    // Why the tour stopped short (a button that never showed); empty while it goes on or when it ended.
    const std::string& Error() const { return m_error; }

private:
    std::uint32_t m_seed;
    Step m_step = Step::FirstRun;
    std::string m_error;
};

}  // namespace qelapp
