/*
 * Start fills m_testObjs once from testObjs, so a template added to the list later gets no copy,
 * and Update works on the copies alone.
 */
#include "sound/TestAudio.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

void TestAudio::Describe(engine::TypeDescriber<TestAudio>& d) { d.Param("testObjs", &TestAudio::testObjs); }

void TestAudio::Start() {
    for (const auto& tmpl : testObjs) {
        // Empty entries get no copy, so positions in the two lists can differ.
        if (!tmpl) continue;
        engine::SceneObject* copy = engine::Instantiate(*tmpl, &GetObject());
        copy->GetTransform().LocalPosition({0.0f, 0.0f, 0.0f});
        m_testObjs.emplace_back(copy);
    }
}

void TestAudio::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    for (const auto& copy : m_testObjs)
        if (copy)
            if (auto* evt = copy->GetComponent<IBAudioEvent>()) evt->Trigger();
}

}  // namespace VornQel
