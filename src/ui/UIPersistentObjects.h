#pragma once
// Placed in the boot scene: makes the persistent UI objects ("Fade Anchor", "UI Dialog", "Effect
// Dialog") from their templates when it wakes. A recovery reloads the boot scene, so each is made only
// when no object of its name exists yet, and the copy takes the template's own name.
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class UIPersistentObjects : public engine::Component {
    ENGINE_COMPONENT(UIPersistentObjects)
public:
    std::vector<engine::Ref<engine::SceneObject>> m_templates;

    static void Describe(engine::TypeDescriber<UIPersistentObjects>& d) {
        d.Param("templates", &UIPersistentObjects::m_templates);
    }

protected:
    void Awake() override;
};

}  // namespace VornQel
