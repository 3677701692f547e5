#pragma once
// A sound event that owns copies of other sound event resources and triggers them all at once, or spread
// over a window: child i plays once the fraction delayTimeArray[i] of maxDelayTime has passed.
#include <vector>

#include "sound/IBAudioEvent.h"
#include "sound/IBAudioLimit.h"

namespace VornQel {

class BAudioEffectTogether : public IBAudioEvent {
    ENGINE_COMPONENT(BAudioEffectTogether)
public:
    struct DelayAndIndex {
        DelayAndIndex(int index, float deltaTime) : index(index), deltaTime(deltaTime) {}
        int index;
        float deltaTime;  // fraction of the window
    };

    std::vector<engine::Ref<engine::SceneObject>> audioEffectRefs;
    float maxDelayTime = 0.0f;  // milliseconds
    bool useDelayPlay = false;
    std::vector<float> delayTimeArray;
    std::vector<engine::Ref<IBAudioEvent>> audioEvts;

    void Trigger() override;
    void Stop() override;
    bool isPlaying() const override;
    bool isLoop() const override;
    bool IsSpreading() const { return isPlay; }

    void SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip);
    static int Compare(const DelayAndIndex& l, const DelayAndIndex& r);

    static void Describe(engine::TypeDescriber<BAudioEffectTogether>& d);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Ref<IBAudioLimit>> audioLimits;
    double playTime = 0.0;
    bool isPlay = false;
    int lastPlayIndex = -1;
    bool m_awake = false;
    std::vector<DelayAndIndex> delayAndIndex;
};

}  // namespace VornQel
