#pragma once
// A limit beside a sound event: the event asks isCanPlay before it plays and reports every play to
// OnAudioTrigger.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VornQel {

class IBAudioLimit : public engine::Component {
public:
    virtual bool isCanPlay() = 0;
    // The clip that was played; none for an event that plays other events.
    virtual void OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>& clip) = 0;
};

// Reports one play to every limit of an event. The list is copied first: a limit may change it.
inline void ReportAudioTrigger(std::vector<engine::Ref<IBAudioLimit>> limits,
                               const std::shared_ptr<const engine::AudioClip>& clip) {
    for (const auto& limit : limits)
        if (limit) limit->OnAudioTrigger(clip);
}

}  // namespace VornQel
