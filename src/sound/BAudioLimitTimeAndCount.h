#pragma once
// A limit: at most maxCount triggers of one event name within any deltaTime seconds, counted over every
// copy of that event in the game for the whole process.
#include <deque>
#include <string>
#include <unordered_map>

#include "sound/IBAudioLimit.h"

namespace VornQel {

class BAudioLimitTimeAndCount : public IBAudioLimit {
    ENGINE_COMPONENT(BAudioLimitTimeAndCount)
public:
    // The end times of the triggers in the window, oldest first.
    class CountLimit {
    public:
        CountLimit(double time, int max) : m_max(max) { timeBound.push_back(time); }
        // Refuses (false) when more than the maximum remain after dropping the expired ones.
        bool Add(double time);
        // True when the window is full.
        bool Check();

        std::deque<double> timeBound;
        int m_max;

    private:
        void DropExpired();
    };

    // A maxCount of 0 lets the first trigger through and refuses every later one.
    int maxCount = 0;
    float deltaTime = 0.2f;

    bool isCanPlay() override;
    void OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>& clip) override;

    static bool Limit(const std::string& name);
    static void ClearRecords();

    static void Describe(engine::TypeDescriber<BAudioLimitTimeAndCount>& d);

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unordered_map<std::string, CountLimit> records;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BAudioLimitTimeAndCount::Statics BAudioLimitTimeAndCount::s_statics;
inline void BAudioLimitTimeAndCount::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
