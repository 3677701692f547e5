/*
 * Runs count-down timers, each on a scene object of its own, under one manager that lists them.
 * The manager creates and lists a timer; the timer then drives itself from Update, adding the
 * frame time, reporting what remains and, at time-out, asking the manager to unlist and destroy
 * it. Both sides find each other through the static reference to the manager, which can be empty
 * once a scene has gone, so it is tested before use.
 */
#include "data/TimeManager.h"

#include <algorithm>
#include <charconv>

#include "data/FloatText.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace VornQel {
void TimeCalculagraph::Init(int timerId, float MaxTime, Calculagraph_CallBack end,
                            Calculagraph_CallBackUp up) {
    id = timerId;
    CallBack_TimeOut = std::move(end);
    CallBack_Update = std::move(up);
    // Moves the elapsed time off its stopped value of -1; Update ignores the timer while it is
    // negative.
    m_fMaxCountDownTimer = 0.0f;
    running = true;
    m_fMaxCountDownTime = MaxTime;
}

void TimeCalculagraph::Update() {
    if (!running || m_fMaxCountDownTimer < 0.0f) return;
    m_fMaxCountDownTimer += engine::Clock::DeltaTime();
    // The last tick can report a negative remainder, and it comes before the time-out in the same
    // frame. With a length of 1 s and frames of 0.4 s the callback gets 0.6, 0.2 and -0.2, and
    // then the time-out fires.
    if (CallBack_Update) CallBack_Update(m_fMaxCountDownTime - m_fMaxCountDownTimer);
    // Without a time-out callback the timer keeps counting and ticking with negative remaining time.
    if (m_fMaxCountDownTimer >= m_fMaxCountDownTime && CallBack_TimeOut) {
        CallBack_TimeOut();
        engine::Log::Warning("CallBack_TimeOut " + std::to_string(id) + "|" + FloatText(m_fMaxCountDownTime));
        running = false;
        m_fMaxCountDownTimer = -1.0f;
        // The callback may already have removed this timer, or the manager may be gone with its scene;
        // either way the timer's own object must not outlive it.
        TimeManager* manager = TimeManager::s_statics.mInstance.Get();
        // The static reference is read directly because Instance() would make a new manager just
        // to end an old timer. Owns is asked first because DestroyCalculagraph does nothing for a
        // timer that is not in the list, which would leave the object alive.
        if (manager && manager->Owns(this))
            manager->DestroyCalculagraph(this);
        else
            engine::Destroy(&GetObject());
    }
}

TimeManager& TimeManager::Instance() {
    if (!s_statics.mInstance) {
        engine::SceneObject* object = engine::SceneObject::Create("TimeManager");
        TimeManager* manager = object->AddComponent<TimeManager>();
        s_statics.mInstance = manager;
    }
    return *s_statics.mInstance;
}

void TimeManager::Awake() {
    // A manager that finds another already registered leaves that one in place.
    if (!s_statics.mInstance) s_statics.mInstance = this;
}

TimeCalculagraph* TimeManager::Init(int id, float MaxTime,
                                    TimeCalculagraph::Calculagraph_CallBack CallBack_End,
                                    TimeCalculagraph::Calculagraph_CallBackUp CallBack_Up,
                                    const std::string& GOName) {
    engine::Log::Warning("Init TimeCountDown " + std::to_string(id));
    // Timers destroyed by their scene drop out of the count.
    std::erase_if(m_lsTimeCalculagraphs, [](const engine::Ref<TimeCalculagraph>& t) { return !t; });
    // The number only labels the object and can repeat: when the first of three timers has gone,
    // the next one is again called "_3". Nothing here looks a timer up by name.
    const std::string suffix = GOName.empty() ? std::to_string(m_lsTimeCalculagraphs.size() + 1) : GOName;
    engine::SceneObject* object = engine::SceneObject::Create("TimeCalculagraph_" + suffix);
    TimeCalculagraph* timer = object->AddComponent<TimeCalculagraph>();
    timer->Init(id, MaxTime, std::move(CallBack_End), std::move(CallBack_Up));
    m_lsTimeCalculagraphs.emplace_back(timer);
    return timer;
}

void TimeManager::DestroyCalculagraph(int id) {
    for (const auto& t : m_lsTimeCalculagraphs)
        if (t && t->id == id) {
            // Erasing from the list invalidates this loop's iterators and the reference t, so the
            // method must return straight after the call.
            DestroyCalculagraph(t.Get());
            return;
        }
}

bool TimeManager::Owns(const TimeCalculagraph* timer) const {
    return timer && std::any_of(m_lsTimeCalculagraphs.begin(), m_lsTimeCalculagraphs.end(),
                                [timer](const engine::Ref<TimeCalculagraph>& t) { return t.Get() == timer; });
}

void TimeManager::DestroyCalculagraph(TimeCalculagraph* timer) {
    auto it = std::find_if(m_lsTimeCalculagraphs.begin(), m_lsTimeCalculagraphs.end(),
                           [timer](const engine::Ref<TimeCalculagraph>& t) { return t.Get() == timer; });
    // The null test matters because a null pointer could match an entry whose object has already
    // gone.
    if (it == m_lsTimeCalculagraphs.end() || !timer) return;
    m_lsTimeCalculagraphs.erase(it);
    engine::Destroy(&timer->GetObject());
}

bool TimeManager::CheckTimeCalculaIsOwn(int id) const {
    return std::any_of(m_lsTimeCalculagraphs.begin(), m_lsTimeCalculagraphs.end(),
                       [id](const engine::Ref<TimeCalculagraph>& t) { return t && t->id == id; });
}

// The check and the removal use the same test, so each pass takes one matching entry off the list
// and the loop ends.
void TimeManager::DestroyAllCalculagraph(int id) {
    while (CheckTimeCalculaIsOwn(id)) DestroyCalculagraph(id);
}

}  // namespace VornQel
