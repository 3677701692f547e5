#pragma once
// What a headless run plays, one line each on its sink: a scene entered, a battle fought (its level,
// result, stars, kills and game time; a battle left before its end as "Retreat"), a long battle's
// progress every 30 s of its game time (enemies left, the boss's hp) and a reward the server granted (a
// battle's, a mail's attachments, an achievement's). It listens to the scene loader, the battle's end, the
// request dispatcher and the frames from its construction to its destruction.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qelapp {

class PlayLog {
public:
    using Sink = std::function<void(const std::string&)>;

    // Without a sink the lines go to standard output.
    explicit PlayLog(Sink sink = nullptr);
    ~PlayLog();
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    struct Battle {
        std::string level;  // "level 1-2 (Normal)", "arena"
        std::string result;
        int stars = 0;
        int kills = 0;
        float seconds = 0.0f;
    };
    // (what, amount), in the order granted; zero amounts are left out.
    using Amounts = std::vector<std::pair<std::string, int>>;

    static std::string SceneLine(const std::string& name);
    static std::string BattleLine(const Battle& battle);
    // A running battle's state: its game time so far, the enemies that still stand, the boss's hp when
    // one fights (bossHpMax 0: none).
    struct Progress {
        std::string level;
        float seconds = 0.0f;
        int enemies = 0;
        int bossHp = 0, bossHpMax = 0;
    };
    static std::string ProgressLine(const Progress& progress);
    // Game seconds between two progress lines of a battle.
    static constexpr float kProgressSeconds = 30.0f;
    // Empty when every amount is zero: nothing was granted.
    static std::string RewardLine(const std::string& source, const Amounts& amounts);

    // The tour's end: done, or stopped short for the reason given.
    void TourEnded(const std::string& error);

    int Lines() const { return m_lines; }

private:
    struct Quest {
        std::string title;
        Amounts amounts;
    };

    void Put(const std::string& line);
    void OnBattleEnded(float seconds);
    void OnAnswered(int type, int code);
    void OnFrame();

    Sink m_sink;
    int m_lines = 0;
    int m_sceneHandler = 0, m_battleHandler = 0, m_answerHandler = 0, m_frameHandler = 0;
    // The battle under way, as the frames see it.
    struct Running {
        bool on = false;     // a battle scene is running
        bool ended = false;  // its end was told (and written)
        std::string level;
        int kills = 0;
        float seconds = 0.0f;  // game time in play (the battle's state Game)
        float nextProgress = kProgressSeconds;
    };
    Running m_running;
    // Every achievement seen on a page, so that a claim (which takes it off the page) still names it.
    std::map<std::string, Quest> m_quests;
};

}  // namespace qelapp
