/*
 * Checks each template once on waking; an empty reference or a name already present is skipped.
 */
#include "ui/UIPersistentObjects.h"

namespace VornQel {

void UIPersistentObjects::Awake() {
    for (const auto& templ : m_templates) {
        if (!templ || engine::SceneObject::Find(templ->Name())) continue;
        const std::string name = templ->Name();
        if (engine::SceneObject* copy = engine::Instantiate(*templ)) copy->Name(name);
    }
}

}  // namespace VornQel
