#pragma once
// Count-down timers by id. Each timer is a scene object with a TimeCalculagraph that ticks on the scaled
// frame time, calls back on every tick and once at time-out. Manager and timers belong to the loaded
// scene: loading another scene destroys them, and the next use of Instance makes a new, empty manager.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VornQel {

class TimeCalculagraph : public engine::Component {
    ENGINE_COMPONENT(TimeCalculagraph)
public:
    using Calculagraph_CallBack = std::function<void()>;
    using Calculagraph_CallBackUp = std::function<void(float remainingSeconds)>;

    int ID() const { return id; }
    // Starts counting from 0 towards MaxTime.
    void Init(int timerId, float MaxTime, Calculagraph_CallBack end, Calculagraph_CallBackUp up);

    int id = -1;  // the caller's id; ids need not be unique
    bool running = false;
    Calculagraph_CallBack CallBack_TimeOut;
    Calculagraph_CallBackUp CallBack_Update;
    float m_fMaxCountDownTimer = -1.0f;  // seconds elapsed; -1 when stopped
    float m_fMaxCountDownTime = 3.0f;    // length of the count-down

    void Update() override;
};

class TimeManager : public engine::Component {
    ENGINE_COMPONENT(TimeManager)
public:
    // The manager; made on a new scene object "TimeManager" when there is none.
    static TimeManager& Instance();

    // Starts a timer on a new scene object "TimeCalculagraph_" + GOName (or + the number of timers + 1
    // when GOName is empty).
    TimeCalculagraph* Init(int id, float MaxTime, TimeCalculagraph::Calculagraph_CallBack CallBack_End,
                           TimeCalculagraph::Calculagraph_CallBackUp CallBack_Up,
                           const std::string& GOName = "");
    // Destroys the first timer with this id, if any.
    void DestroyCalculagraph(int id);
    // Removes the timer from the list and destroys its scene object, when it is in the list.
    void DestroyCalculagraph(TimeCalculagraph* timer);
    bool CheckTimeCalculaIsOwn(int id) const;
    bool Owns(const TimeCalculagraph* timer) const;
    void DestroyAllCalculagraph(int id);

    // The running timers in creation order.
    const std::vector<engine::Ref<TimeCalculagraph>>& Calculagraphs() const { return m_lsTimeCalculagraphs; }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<TimeManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();

    void Awake() override;

private:
    std::vector<engine::Ref<TimeCalculagraph>> m_lsTimeCalculagraphs;
};

inline TimeManager::Statics TimeManager::s_statics;
inline void TimeManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
