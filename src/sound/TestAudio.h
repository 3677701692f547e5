#pragma once
// A developer component for test scenes: it keeps copies of sound event templates under its object and
// triggers them all on every release of the left mouse button.
#include <vector>

#include "engine/core/Component.h"

namespace VornQel {

class TestAudio : public engine::Component {
    ENGINE_COMPONENT(TestAudio)
public:
    std::vector<engine::Ref<engine::SceneObject>> testObjs;
    std::vector<engine::Ref<engine::SceneObject>> m_testObjs;

    static void Describe(engine::TypeDescriber<TestAudio>& d);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VornQel
