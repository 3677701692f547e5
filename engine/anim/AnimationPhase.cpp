#include "engine/anim/AnimationPhase.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {
namespace {

struct Entry {
    Component* component;
    AnimationPhase::Advance advance;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void RunPhase() {
    float dt = Clock::DeltaTime();
    // Handlers may create or destroy animated components: walk a snapshot and re-check each one.
    std::vector<std::pair<Ref<Component>, AnimationPhase::Advance>> snapshot;
    snapshot.reserve(Entries().size());
    for (const Entry& e : Entries()) snapshot.emplace_back(e.component, e.advance);
    for (auto& [ref, advance] : snapshot)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) advance(*c, dt);
}

}  // namespace

void AnimationPhase::Add(Component* component, Advance advance) {
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::Animation, &RunPhase);
    (void)s_handler;
    Entries().push_back({component, advance});
}

void AnimationPhase::Remove(Component* component) {
    std::erase_if(Entries(), [component](const Entry& e) { return e.component == component; });
}

}  // namespace engine::detail
