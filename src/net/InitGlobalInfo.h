#pragma once
// Placed in the boot scene: on its first frame it initialises the start-up advert stack, which loads
// one interstitial.
#include "engine/core/SceneObject.h"

namespace VornQel {

class InitGlobalInfo : public engine::Component {
    ENGINE_COMPONENT(InitGlobalInfo)

protected:
    void Start() override;
};

}  // namespace VornQel
