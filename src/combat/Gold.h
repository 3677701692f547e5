#pragma once
// The pick-up component of the coin and crystal models: a dropped pick-up that is collected when a
// hero comes near.
#include "engine/core/Component.h"

namespace VornQel {

class Gold : public engine::Component {
    ENGINE_COMPONENT(Gold)
};

}  // namespace VornQel
