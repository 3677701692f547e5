#pragma once
// Ends the battle object bound to its scene object after a delay: parks it (m_destroy false) or ends it.
// A pooled object that is taken out again ends itself again after the same delay.
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelObject;

class QelObjectDestroy : public engine::Component {
    ENGINE_COMPONENT(QelObjectDestroy)
public:
    void TimeDestroy(float time, bool destroy);
    void TimeDestroy();
    // Ends the bound object now, with m_destroy.
    void Destroy();
    // Parks the given object now.
    void Destroy(QelObject* obj);

    bool m_destroy = true;
    bool m_active = true;  // armed, or the object ended and not yet re-armed
    float m_time = 1.0f;   // seconds

    static void Describe(engine::TypeDescriber<QelObjectDestroy>& d) {
        d.Param("destroy", &QelObjectDestroy::m_destroy);
        d.Param("active", &QelObjectDestroy::m_active);
        d.Param("time", &QelObjectDestroy::m_time);
    }

protected:
    void Update() override;
};

}  // namespace VornQel
