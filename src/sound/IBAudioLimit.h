#pragma once
// A limit beside a sound event: the event asks isCanPlay before it plays and reports every play to
// OnAudioTrigger.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace VornQel {

class IBAudioLimit : public engine::Component {
public:
    virtual bool isCanPlay() = 0;
    // The clip that was played; none for an event that plays other events.
    virtual void OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>& clip) = 0;
};

}  // namespace VornQel
