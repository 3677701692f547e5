#pragma once
// A sound event: what plays when something of the game asks for a sound. It sits on an object with an
// audio source and plays through the sound manager, so that switches and rules apply.
#include "engine/core/Component.h"

namespace VornQel {

class IBAudioEvent : public engine::Component {
public:
    virtual void Trigger() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isLoop() const = 0;
};

}  // namespace VornQel
