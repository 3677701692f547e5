#pragma once
// Keeps its object at height 0.2 above the ground, whatever its parent does (a unit's ground point).
#include "engine/core/SceneObject.h"

namespace VornQel {

class AutoOnLand : public engine::Component {
    ENGINE_COMPONENT(AutoOnLand)
protected:
    void Update() override {
        engine::Transform& t = GetTransform();
        engine::Vector3 p = t.Position();
        if (p.y != 0.2f) t.Position({p.x, 0.2f, p.z});
    }
};

}  // namespace VornQel
