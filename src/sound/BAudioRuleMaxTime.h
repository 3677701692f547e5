#pragma once
// A rule that caps how many sounds of a group of names may sound at once: Default keeps up to `max`
// slots, each released delayTime after its sound's end; Cutoff lets a newcomer replace the one sound in
// the last judgeTime of it (lower priorities also wait delayTime past its end); Upon plays one sound
// and queues one more that starts when the first has ended.
//
// An entry of evtRefs that carries a rule of its own stands for that rule's evtRefs, so a rule can be
// reused as a named group.
#include <climits>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "sound/IBAudioRule.h"

namespace VornQel {

class BAudioRuleMaxTime : public IBAudioRule {
    ENGINE_COMPONENT(BAudioRuleMaxTime)
public:
    enum class Mode { Default = 0, Cutoff = 1, Upon = 2 };

    static constexpr double kFreeTime = std::numeric_limits<float>::max();

    // A slot; one whose object was destroyed counts as free.
    struct Orbit {
        engine::Ref<engine::SceneObject> evt;
        double time = kFreeTime;  // real time at which the sound ends
        int prior = INT_MAX;
        bool IsFree() const { return !evt; }
    };

    std::vector<engine::Ref<engine::SceneObject>> evtRefs;
    Mode mode = Mode::Default;
    int max = 1;
    float judgeTime = 0.0f;  // milliseconds in documents, seconds once awake
    float delayTime = 0.0f;  // milliseconds in documents, seconds once awake
    bool usePrior = false;

    bool Try(const std::string& sample_name, engine::SceneObject* go, double over_time) override;
    void Stop(engine::SceneObject* go) override;

    // Registers `regist` with the sound manager under the names of evtRefs.
    void RegistRule(BAudioRuleMaxTime* regist);
    // False when the name has a number already.
    bool AddPrior(const std::string& sample_name);
    int QueryPrior(const std::string& sample_name) const;
    static int Compare(const Orbit& l, const Orbit& r);

    const std::vector<Orbit>& Orbits() const { return m_orbits; }

    static void Describe(engine::TypeDescriber<BAudioRuleMaxTime>& d);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // False ends the registration (a repeated priority name).
    bool RegistRule(BAudioRuleMaxTime* regist, std::vector<const BAudioRuleMaxTime*>& walk);

    bool TryDefault(engine::SceneObject* go, double over_time);
    bool TryCutoff(const std::string& sample_name, engine::SceneObject* go, double over_time);
    bool TryUpon(engine::SceneObject* go, double over_time);
    void StopDefault(engine::SceneObject* go);
    void StopCutoff(engine::SceneObject* go);
    void StopUpon(engine::SceneObject* go);
    void UpdateDefault();
    void UpdateUpon();
    static void Free(Orbit& orbit);

    std::vector<Orbit> m_orbits;
    bool m_dirty = false;
    std::unordered_map<std::string, int> m_prior;
    int m_count = 0;
};

}  // namespace VornQel
