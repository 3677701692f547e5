#pragma once
// A rule shared by every sound of the sample names it is registered under: the sound manager asks Try
// before such a sound starts and calls Stop when one is stopped.
#include <string>

#include "engine/core/Component.h"

namespace VornQel {

class IBAudioRule : public engine::Component {
public:
    // `over_time` is the real time at which the new sound would end. True lets it start; the rule may
    // take a slot for it either way.
    virtual bool Try(const std::string& sample_name, engine::SceneObject* go, double over_time) = 0;
    virtual void Stop(engine::SceneObject* go) = 0;
};

}  // namespace VornQel
