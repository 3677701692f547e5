#pragma once
// A marker on templates (an attachment point); it does nothing at run time.
#include "engine/core/SceneObject.h"

namespace VornQel {

class JointPoint : public engine::Component {
    ENGINE_COMPONENT(JointPoint)
};

}  // namespace VornQel
