/*
 * Runs a named delayed call that parks or ends the bound battle object, and arms it again once a
 * parked object's scene object is active.
 */
#include "battle/QelObjectDestroy.h"

#include "battle/QelObject.h"
#include "battle/QelObjectStub.h"

namespace VornQel {

namespace {
constexpr const char* kDestroyCall = "Destroy";
}

void QelObjectDestroy::TimeDestroy(float time, bool destroy) {
    m_time = time;
    m_destroy = destroy;
    TimeDestroy();
}

void QelObjectDestroy::TimeDestroy() {
    m_active = true;
    // Pending calls are dropped so the delay starts over: arming for 1.0 s again at 0.6 s ends the
    // object at 1.6 s.
    CancelInvoke();
    Invoke([this] { Destroy(); }, m_time, kDestroyCall);
}

void QelObjectDestroy::Destroy() {
    CancelInvoke(kDestroyCall);
    m_active = false;
    if (QelObject* obj = QelObjectStub::GetObject<QelObject>(&Component::GetObject()))
        obj->Destroy(m_destroy);
}

void QelObjectDestroy::Destroy(QelObject* obj) {
    m_active = false;
    CancelInvoke(kDestroyCall);
    if (obj) obj->Destroy(false);
}

void QelObjectDestroy::Update() {
    // Runs only while the object is active: the first frame after a re-activation re-arms the delay.
    if (!m_active) {
        m_active = true;
        TimeDestroy(m_time, m_destroy);
    }
}

}  // namespace VornQel
