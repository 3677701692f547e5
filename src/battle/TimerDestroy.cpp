/*
 * Delays a hide or destroy through one named pending call, with m_active marking it as armed so
 * that Start and Update do not arm it twice.
 */
#include "battle/TimerDestroy.h"

namespace VornQel {

namespace {
constexpr const char* kDestroyCall = "Destroy";
}

void TimerDestroy::Start() {
    if (!m_active) TimeDestroy(time, destroy);
}

void TimerDestroy::TimeDestroy(float seconds, bool destroyObject) {
    time = seconds;
    destroy = destroyObject;
    m_active = true;
    // Drops any pending call, so a repeated TimeDestroy restarts the delay.
    CancelInvoke();
    Invoke([this] { Destroy(); }, time, kDestroyCall);
}

void TimerDestroy::Destroy() {
    m_active = false;
    CancelInvoke(kDestroyCall);
    if (destroy) {
        engine::Destroy(&GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

void TimerDestroy::Update() {
    if (!m_active) TimeDestroy(time, destroy);
}

}  // namespace VornQel
