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

struct Entries {
    std::vector<Entry> list;
    int walks = 0;       // RunPhase calls under way
    bool holes = false;  // entries emptied during a walk, erased after it
};

Entries& E() {
    static Entries entries;
    return entries;
}

void RunPhase() {
    float dt = Clock::DeltaTime();
    // Handlers may create or destroy animated components: the walk covers the components there were when
    // it began, and one destroyed meanwhile leaves an empty entry until the walk is over.
    Entries& e = E();
    ++e.walks;
    const std::size_t n = e.list.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry entry = e.list[i];
        if (entry.component && entry.component->IsActiveAndEnabled()) entry.advance(*entry.component, dt);
    }
    if (--e.walks == 0 && e.holes) {
        std::erase_if(e.list, [](const Entry& x) { return x.component == nullptr; });
        e.holes = false;
    }
}

}  // namespace

void AnimationPhase::Add(Component* component, Advance advance) {
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::Animation, &RunPhase);
    (void)s_handler;
    E().list.push_back({component, advance});
}

void AnimationPhase::Remove(Component* component) {
    Entries& e = E();
    if (e.walks == 0) {
        std::erase_if(e.list, [component](const Entry& x) { return x.component == component; });
        return;
    }
    for (Entry& x : e.list)
        if (x.component == component) {
            x.component = nullptr;
            e.holes = true;
        }
}

}  // namespace engine::detail
