#pragma once
// What a headless run plays, one line each on its sink: a scene entered, a battle fought (its level,
// result, stars, kills and length) and a reward the server granted (a battle's, a mail's attachments, an
// achievement's). It listens to the scene loader, the battle's end and the request dispatcher from its
// construction to its destruction.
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

    Sink m_sink;
    int m_lines = 0;
    int m_sceneHandler = 0, m_battleHandler = 0, m_answerHandler = 0;
    // Every achievement seen on a page, so that a claim (which takes it off the page) still names it.
    std::map<std::string, Quest> m_quests;
};

}  // namespace qelapp
