#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct InvokeEntry {
    Ref<Component> owner;
    std::function<void()> fn;
    double due;
    std::uint64_t seq;
    std::string tag;
    bool cancelled = false;
};

struct TimedDestroy {
    std::shared_ptr<ObjectHandle> target;
    double due;
};

struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    std::unique_ptr<Routine> routine;
    bool stopped = false;
};

struct PhaseHandler {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};

// Callbacks may add or destroy components, so passes walk a snapshot of Refs.
std::vector<Ref<Component>> Snapshot(const SceneObject& o) {
    std::vector<Ref<Component>> comps;
    comps.reserve(o.Components().size());
    for (const auto& c : o.Components()) comps.emplace_back(c.get());
    return comps;
}

// A few Refs in place, more on the heap: activation passes mostly take one object of a handful of
// components, and run often enough (pools) that a heap vector each time shows.
template <class T, std::size_t N>
class SmallRefs {
public:
    void Add(T* t) {
        if (m_count < N)
            m_inline[m_count] = Ref<T>(t);
        else
            m_more.emplace_back(t);
        ++m_count;
    }
    std::size_t Size() const { return m_count; }
    const Ref<T>& operator[](std::size_t i) const { return i < N ? m_inline[i] : m_more[i - N]; }

private:
    std::array<Ref<T>, N> m_inline;
    std::vector<Ref<T>> m_more;
    std::size_t m_count = 0;
};

// Components in creation order; destroyed ones leave an empty slot until the next compaction. A slot
// whose bit in `maybe` is clear holds a component that could not be called (not started, disabled or
// inactive) when the frame last looked at it, and nothing has changed that since, so the walk skips it;
// pooled objects lie inactive in numbers.
struct CallList {
    std::vector<Component*> items;
    std::vector<std::uint64_t> maybe;
    std::size_t holes = 0;
};

void Mark(CallList& list, int slot) {
    if (slot >= 0) list.maybe[static_cast<std::size_t>(slot) >> 6] |= std::uint64_t{1} << (slot & 63);
}

struct State {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::size_t objectHoles = 0;
    // Components not started yet, in creation order; destroyed and started ones leave empty slots.
    std::vector<Component*> startQueue;
    std::size_t startHoles = 0;
    // Slots of the start queue whose component may have become ready to start (woken, enabled or
    // activated) since it was last looked at; the others cannot start, so the frame skips them.
    std::vector<int> startCandidates;
    CallList update, fixed, late, gui;
    std::vector<std::shared_ptr<ObjectHandle>> pendingDestroy;
    std::vector<TimedDestroy> timedDestroy;
    std::vector<InvokeEntry> invokes;
    std::uint64_t invokeSeq = 0;
    std::vector<RoutineEntry> routines;
    RoutineId nextRoutineId = 1;
    int activeScene = 1;
    int constructing = 0;
    double fixedAccumulator = 0.0;
    Runtime::Teardown* teardown = nullptr;  // the destroy in progress
};

State& S() {
    static State s;
    return s;
}

std::vector<PhaseHandler>& Handlers() {
    static std::vector<PhaseHandler> handlers;
    return handlers;
}
int s_nextHandlerId = 1;

void RunPhase(FramePhase phase) {
    auto& hs = Handlers();
    for (std::size_t i = 0; i < hs.size(); ++i)
        if (hs[i].phase == phase) {
            auto fn = hs[i].fn;
            fn();
        }
}

void AddTo(CallList& list, Component* c, int& slot) {
    slot = static_cast<int>(list.items.size());
    list.items.push_back(c);
    if (list.items.size() > list.maybe.size() * 64) list.maybe.push_back(0);
    Mark(list, slot);
}

void RemoveFrom(CallList& list, int& slot) {
    if (slot < 0) return;
    list.items[static_cast<std::size_t>(slot)] = nullptr;
    ++list.holes;
    slot = -1;
}

template <class SlotOf>
void Compact(CallList& list, SlotOf slotOf) {
    if (list.holes == 0) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (Component* c = list.items[i]) {
            const bool maybe = (list.maybe[i >> 6] >> (i & 63)) & 1u;
            const std::uint64_t bit = std::uint64_t{1} << (w & 63);
            list.maybe[w >> 6] = maybe ? list.maybe[w >> 6] | bit : list.maybe[w >> 6] & ~bit;
            slotOf(c) = static_cast<int>(w);
            list.items[w++] = c;
        }
    list.items.resize(w);
    list.maybe.resize((w + 63) / 64);
    list.holes = 0;
}

}  // namespace

void Runtime::MarkCallable(Component* c) {
    State& s = S();
    Mark(s.update, c->m_updateSlot);
    Mark(s.fixed, c->m_fixedSlot);
    Mark(s.late, c->m_lateSlot);
    Mark(s.gui, c->m_guiSlot);
}

void Runtime::MarkStartCandidate(Component* c) {
    if (c->m_startSlot < 0 || c->m_startCandidate) return;
    c->m_startCandidate = true;
    S().startCandidates.push_back(c->m_startSlot);
}

const std::vector<std::unique_ptr<SceneObject>>& Runtime::Objects() { return S().objects; }
int Runtime::ActiveScene() { return S().activeScene; }
bool Runtime::Constructing() { return S().constructing > 0; }
Runtime::HoldWake::HoldWake() { ++S().constructing; }
Runtime::HoldWake::~HoldWake() { --S().constructing; }

std::size_t Runtime::LiveObjectCount() {
    std::size_t n = 0;
    for (auto& o : S().objects)
        if (o && !o->IsTemplate()) ++n;
    return n;
}

int Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    int id = s_nextHandlerId++;
    Handlers().push_back({id, phase, std::move(handler)});
    return id;
}

void Runtime::RemovePhaseHandler(int id) {
    std::erase_if(Handlers(), [id](const PhaseHandler& h) { return h.id == id; });
}

SceneObject* Runtime::NewObject(std::string name, SceneObject* parent, int scene) {
    State& s = S();
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    raw->m_index = s.objects.size();
    raw->m_scene = parent ? parent->m_scene : scene;
    s.objects.push_back(std::move(obj));
    if (parent) {
        raw->m_transform.m_parent = &parent->m_transform;
        parent->m_transform.m_children.push_back(&raw->m_transform);
    }
    raw->m_activeInHierarchy = raw->m_scene != kTemplateScene && (!parent || parent->m_activeInHierarchy);
    return raw;
}

void Runtime::OnComponentAdded(Component* c) {
    State& s = S();
    SceneObject* o = c->m_object;
    if (o->IsTemplate()) return;
    unsigned cb = c->m_type->callbacks;
    if (cb & kHasUpdate) AddTo(s.update, c, c->m_updateSlot);
    if (cb & kHasFixedUpdate) AddTo(s.fixed, c, c->m_fixedSlot);
    if (cb & kHasLateUpdate) AddTo(s.late, c, c->m_lateSlot);
    if (cb & kHasOnGUI) AddTo(s.gui, c, c->m_guiSlot);
    c->m_startSlot = static_cast<int>(s.startQueue.size());
    s.startQueue.push_back(c);
    if (Constructing() || !o->m_activeInHierarchy) return;
    // Added to a live, active object: it wakes at once.
    Ref<Component> ref(c);
    c->m_awoken = true;
    MarkStartCandidate(c);
    c->Awake();
    if (ref && c->m_enabled && c->m_object->m_activeInHierarchy && !c->m_enableCalled) {
        c->m_enableCalled = true;
        c->OnEnable();
    }
}

void Runtime::WakeTogether(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<SceneObject>> refs(objects.begin(), objects.end());
    // Every Awake first: each object and component is re-checked, since earlier callbacks may have
    // destroyed or deactivated it.
    for (auto& r : refs) {
        if (!r || !r->m_activeInHierarchy) continue;
        std::vector<Ref<Component>> comps = Snapshot(*r);
        for (auto& c : comps) {
            if (!c || !r || !r->m_activeInHierarchy) continue;
            if (!c->m_awoken && !c->m_destroying) {
                c->m_awoken = true;
                MarkStartCandidate(c.Get());
                c->Awake();
            }
        }
    }
    for (auto& r : refs) {
        if (!r || !r->m_activeInHierarchy) continue;
        std::vector<Ref<Component>> comps = Snapshot(*r);
        for (auto& c : comps) {
            if (!c || !r || !r->m_activeInHierarchy) continue;
            if (c->m_awoken && c->m_enabled && !c->m_enableCalled && !c->m_destroying) {
                c->m_enableCalled = true;
                c->OnEnable();
            }
        }
    }
}

void Runtime::BuildAndWake(const std::function<std::vector<SceneObject*>()>& build) {
    ++S().constructing;
    std::vector<SceneObject*> made;
    try {
        made = build();
    } catch (...) {
        --S().constructing;
        throw;
    }
    --S().constructing;
    if (!Constructing()) WakeTogether(made);
}

namespace {

void CollectPreOrder(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->GetTransform().Children()) CollectPreOrder(&c->GetObject(), out);
}

void CollectPostOrder(SceneObject* o, std::vector<SceneObject*>& out) {
    for (Transform* c : o->GetTransform().Children()) CollectPostOrder(&c->GetObject(), out);
    out.push_back(o);
}

}  // namespace

void Runtime::RefreshActive(SceneObject* root) {
    // Which objects of the subtree change state, parents before children.
    SmallRefs<SceneObject, 4> changed;
    bool nowActive = false;
    auto visit = [&](auto& self, SceneObject* o) -> void {
        SceneObject* p = o->Parent();
        bool active = !o->IsTemplate() && o->m_activeSelf && (!p || p->m_activeInHierarchy);
        if (active != o->m_activeInHierarchy) {
            o->m_activeInHierarchy = active;
            nowActive = active;
            changed.Add(o);
            if (active)
                for (auto& c : o->m_components) {
                    MarkStartCandidate(c.get());
                    MarkCallable(c.get());
                }
        }
        for (Transform* c : o->GetTransform().Children()) self(self, &c->GetObject());
    };
    visit(visit, root);
    if (Constructing()) return;
    for (std::size_t i = 0; i < changed.Size(); ++i) {
        const Ref<SceneObject>& r = changed[i];
        if (!r) continue;
        SmallRefs<Component, 8> comps;
        for (const auto& c : r->Components()) comps.Add(c.get());
        if (nowActive) {
            for (std::size_t k = 0; k < comps.Size(); ++k) {
                const Ref<Component>& c = comps[k];
                if (c && r && r->m_activeInHierarchy && !c->m_awoken && !c->m_destroying) {
                    c->m_awoken = true;
                    MarkStartCandidate(c.Get());
                    c->Awake();
                }
            }
            for (std::size_t k = 0; k < comps.Size(); ++k) {
                const Ref<Component>& c = comps[k];
                if (c && r && r->m_activeInHierarchy && c->m_awoken && c->m_enabled && !c->m_enableCalled &&
                    !c->m_destroying) {
                    c->m_enableCalled = true;
                    c->OnEnable();
                }
            }
        } else {
            for (std::size_t k = 0; k < comps.Size(); ++k) {
                const Ref<Component>& c = comps[k];
                if (!c) continue;
                StopRoutines(c.Get());
                if (c->m_enableCalled && !r->m_activeInHierarchy) {
                    c->m_enableCalled = false;
                    c->OnDisable();
                }
            }
        }
    }
}

void Runtime::SetEnabled(Component* c, bool enabled) {
    if (c->m_enabled == enabled) return;
    c->m_enabled = enabled;
    if (enabled) {
        MarkStartCandidate(c);
        MarkCallable(c);
    }
    if (Constructing() || c->m_object->IsTemplate()) return;
    if (enabled) {
        if (c->m_awoken && c->m_object->m_activeInHierarchy && !c->m_enableCalled && !c->m_destroying) {
            c->m_enableCalled = true;
            c->OnEnable();
        }
    } else if (c->m_enableCalled) {
        c->m_enableCalled = false;
        c->OnDisable();
    }
}

void Runtime::RequestDestroy(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        if (so->m_destroyPending) return;
        so->m_destroyPending = true;
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->m_destroyPending) return;
        c->m_destroyPending = true;
    }
    S().pendingDestroy.push_back(o->Handle());
}

void Runtime::RequestDestroy(Object* o, float delay) {
    if (!o || !o->IsAlive()) return;
    if (delay <= 0.0f) return RequestDestroy(o);
    S().timedDestroy.push_back({o->Handle(), Clock::Time() + delay});
}

// One destroy at once with everything that joined it, in the order of its callbacks: one object (its
// components) or one component on its own.
struct Runtime::Teardown {
    struct Doomed {
        Ref<SceneObject> object;
        Ref<Component> component;
    };
    std::vector<Doomed> doomed;

    // Adds the target: a component on its own, or an object with every descendant not in yet, children first.
    void Join(Object* target) {
        if (auto* c = dynamic_cast<Component*>(target)) {
            if (c->m_destroying || c->m_object->m_destroying) return;
            c->m_destroying = true;
            doomed.push_back({nullptr, Ref<Component>(c)});
            return;
        }
        auto* root = dynamic_cast<SceneObject*>(target);
        if (!root || root->m_destroying) return;
        std::vector<SceneObject*> order;
        CollectPostOrder(root, order);
        for (SceneObject* o : order) {
            if (o->m_destroying) continue;
            o->m_destroying = true;
            for (auto& c : o->m_components) c->m_destroying = true;
            doomed.push_back({Ref<SceneObject>(o), nullptr});
        }
    }

    // Every OnDisable of what has joined runs before the next OnDestroy, so what a callback adds still
    // sees OnDisable before OnDestroy; each callback runs at most once.
    void RunCallbacks() {
        std::size_t disabled = 0, destroyed = 0;
        for (;;) {
            // OnDisable of everything that joined since.
            while (disabled < doomed.size()) {
                Doomed d = doomed[disabled++];
                if (Component* c = d.component.Get()) Disable(c);
                if (SceneObject* o = d.object.Get())
                    for (auto& c : Snapshot(*o))
                        if (c) Disable(c.Get());
            }
            // OnDestroy of the next entry.
            if (destroyed < doomed.size()) {
                Doomed d = doomed[destroyed++];
                if (Component* c = d.component.Get()) CallOnDestroy(c);
                if (SceneObject* o = d.object.Get()) {
                    o->m_activeInHierarchy = false;
                    for (auto& c : Snapshot(*o))
                        if (c) CallOnDestroy(c.Get());
                }
                continue;
            }
            // An object made below a doomed one meanwhile goes with it.
            if (!JoinNewChildren()) return;
        }
    }

    static void Disable(Component* c) {
        StopRoutines(c);
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            c->OnDisable();
        }
    }

    static void CallOnDestroy(Component* c) {
        if (!c->m_awoken || c->m_destroyCalled) return;
        c->m_destroyCalled = true;
        c->OnDestroy();
    }

    bool JoinNewChildren() {
        std::vector<SceneObject*> found;
        for (auto& d : doomed)
            if (SceneObject* o = d.object.Get())
                for (Transform* child : o->GetTransform().Children())
                    if (!child->GetObject().m_destroying) found.push_back(&child->GetObject());
        for (SceneObject* o : found) Join(o);
        return !found.empty();
    }

    // Takes a component out of the per-frame lists before it is freed.
    static void Unlist(State& s, Component* c) {
        RemoveFrom(s.update, c->m_updateSlot);
        RemoveFrom(s.fixed, c->m_fixedSlot);
        RemoveFrom(s.late, c->m_lateSlot);
        RemoveFrom(s.gui, c->m_guiSlot);
        if (c->m_startSlot >= 0) {
            s.startQueue[static_cast<std::size_t>(c->m_startSlot)] = nullptr;
            ++s.startHoles;
        }
        c->m_startSlot = -1;
    }

    void Free(State& s) {
        // Components destroyed on their own, whose object stays.
        for (auto& d : doomed) {
            Component* c = d.component.Get();
            if (!c || c->m_object->m_destroying) continue;
            Unlist(s, c);
            auto& list = c->m_object->m_components;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> gone = std::move(*it);
                list.erase(it);
            }
        }
        // Doomed objects leave the parents that stay; each subtree is freed children first.
        std::vector<SceneObject*> tops;
        for (auto& d : doomed) {
            SceneObject* o = d.object.Get();
            if (!o) continue;
            SceneObject* p = o->Parent();
            if (p && p->m_destroying) continue;
            if (p) {
                auto& sib = p->m_transform.m_children;
                sib.erase(std::remove(sib.begin(), sib.end(), &o->m_transform), sib.end());
                o->m_transform.m_parent = nullptr;
                o->m_transform.Moved();
            }
            tops.push_back(o);
        }
        std::vector<SceneObject*> order;
        for (SceneObject* top : tops) CollectPostOrder(top, order);
        for (SceneObject* o : order) {
            for (auto& c : o->m_components) Unlist(s, c.get());
            o->m_components.clear();
            o->m_transform.m_children.clear();
            std::unique_ptr<SceneObject> gone = std::move(s.objects[o->m_index]);
            ++s.objectHoles;
        }
    }
};

void Runtime::DestroyNow(Object* target) {
    if (!target || !target->IsAlive()) return;
    State& s = S();
    // A destroy asked for inside a teardown joins it; nothing is freed before its callbacks are over.
    if (s.teardown) {
        s.teardown->Join(target);
        return;
    }
    Teardown t;
    s.teardown = &t;
    struct EndTeardown {
        State& s;
        ~EndTeardown() { s.teardown = nullptr; }
    } end{s};
    t.Join(target);
    t.RunCallbacks();
    s.teardown = nullptr;
    t.Free(s);
}

void Runtime::AddInvoke(Component* owner, std::function<void()> fn, float delay, std::string tag) {
    State& s = S();
    s.invokes.push_back({Ref<Component>(owner), std::move(fn), Clock::Time() + std::max(0.0f, delay),
                         s.invokeSeq++, std::move(tag)});
}

void Runtime::CancelInvokes(Component* owner, const std::string* tag) {
    for (auto& e : S().invokes)
        if (e.owner.Get() == owner && (!tag || e.tag == *tag)) e.cancelled = true;
}

bool Runtime::HasInvoke(const Component* owner, std::string_view tag) {
    for (auto& e : S().invokes)
        if (!e.cancelled && e.owner.Get() == owner && (tag.empty() || e.tag == tag)) return true;
    return false;
}

RoutineId Runtime::AddRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!owner->m_object->m_activeInHierarchy) {
        Log::Error("Routine cannot start: " + owner->m_object->Name() + " is inactive");
        return 0;
    }
    State& s = S();
    RoutineId id = s.nextRoutineId++;
    auto r = std::make_unique<Routine>(std::move(routine));
    Routine* raw = r.get();
    s.routines.push_back({id, Ref<Component>(owner), std::move(r)});
    raw->Begin();
    return id;
}

void Runtime::StopRoutine(Component* owner, RoutineId id) {
    for (auto& e : S().routines)
        if (e.id == id && e.owner.Get() == owner) e.stopped = true;
}

void Runtime::StopRoutines(Component* owner) {
    for (auto& e : S().routines)
        if (e.owner.Get() == owner) e.stopped = true;
}

void Runtime::MoveToScene(SceneObject* root, int scene) {
    std::vector<SceneObject*> all;
    CollectPreOrder(root, all);
    for (SceneObject* o : all) o->m_scene = scene;
}

void Runtime::ApplicationPause(bool paused) {
    std::vector<Ref<Component>> comps;
    for (auto& o : S().objects)
        if (o && !o->IsTemplate() && o->m_activeInHierarchy)
            for (auto& c : o->m_components)
                if (c->m_enabled && c->m_awoken) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) c->OnApplicationPause(paused);
}

// One pass over the start queue in its order, looking only at the candidates: a candidate behind the
// pass (marked by a Start) waits for the next frame, as it would in a walk of the whole queue.
void Runtime::StartReady() {
    State& s = S();
    if (s.startCandidates.empty()) return;
    std::vector<int> ahead;
    ahead.swap(s.startCandidates);
    std::vector<int> behind;
    const auto later = std::greater<int>();
    std::make_heap(ahead.begin(), ahead.end(), later);
    int pos = 0;
    for (;;) {
        for (int slot : s.startCandidates) {
            if (slot < pos) {
                behind.push_back(slot);
            } else {
                ahead.push_back(slot);
                std::push_heap(ahead.begin(), ahead.end(), later);
            }
        }
        s.startCandidates.clear();
        if (ahead.empty()) break;
        std::pop_heap(ahead.begin(), ahead.end(), later);
        const int slot = ahead.back();
        ahead.pop_back();
        pos = slot + 1;
        Component* c = s.startQueue[static_cast<std::size_t>(slot)];
        if (!c) continue;
        c->m_startCandidate = false;
        if (!c->m_awoken || c->m_started || !c->m_enabled || !c->m_object->m_activeInHierarchy) continue;
        s.startQueue[static_cast<std::size_t>(slot)] = nullptr;
        ++s.startHoles;
        c->m_startSlot = -1;
        c->m_started = true;
        MarkCallable(c);
        c->Start();
    }
    s.startCandidates = std::move(behind);
    // Squeezing out the empty slots moves the candidates' slots along.
    if (s.startHoles <= 64 || s.startHoles * 2 <= s.startQueue.size()) return;
    std::vector<Component*> marked;
    for (int slot : s.startCandidates)
        if (Component* c = s.startQueue[static_cast<std::size_t>(slot)]) marked.push_back(c);
    std::size_t w = 0;
    for (Component* c : s.startQueue)
        if (c) {
            c->m_startSlot = static_cast<int>(w);
            s.startQueue[w++] = c;
        }
    s.startQueue.resize(w);
    s.startHoles = 0;
    s.startCandidates.clear();
    for (Component* c : marked) s.startCandidates.push_back(c->m_startSlot);
}

void Runtime::Step(double realSeconds) {
    State& s = S();
    // Calls in creation order the components of the list that are started, enabled and active when the
    // walk reaches them; those added meanwhile wait for the next frame.
    auto walk = [](CallList& list, auto call) {
        const std::size_t n = list.items.size();
        std::size_t i = 0;
        while (i < n) {
            const std::size_t w = i >> 6;
            const std::uint64_t bits = list.maybe[w] >> (i & 63);
            if (!bits) {
                i = (w + 1) << 6;
                continue;
            }
            i += static_cast<std::size_t>(std::countr_zero(bits));
            if (i >= n) break;
            Component* c = list.items[i];
            if (c && c->m_started && c->m_enabled && c->m_object->m_activeInHierarchy)
                call(c);
            else
                list.maybe[w] &= ~(std::uint64_t{1} << (i & 63));
            ++i;
        }
    };
    // Clock.
    Clock::Advance(realSeconds);
    // Input snapshot.
    RunPhase(FramePhase::Input);
    // Start of components that have not started (also those created by a Start).
    StartReady();
    // UI events.
    RunPhase(FramePhase::UIEvents);
    // Fixed steps on scaled time; what exceeds the cap is dropped.
    s.fixedAccumulator += Clock::DeltaTime();
    float step = Clock::FixedDeltaTime();
    int steps = 0;
    while (s.fixedAccumulator >= step - 1e-7 && steps < kMaxFixedSteps) {
        s.fixedAccumulator -= step;
        ++steps;
        Clock::BeginFixedStep();
        walk(s.fixed, [](Component* c) { c->FixedUpdate(); });
        RunPhase(FramePhase::PhysicsStep);
        Clock::EndFixedStep();
    }
    if (steps == kMaxFixedSteps && s.fixedAccumulator >= step) s.fixedAccumulator = 0.0;
    // Network poll.
    RunPhase(FramePhase::NetworkPoll);
    // Update in creation order.
    walk(s.update, [](Component* c) { c->Update(); });
    // Delayed calls that are due, then routines.
    {
        double now = Clock::Time();
        std::vector<std::size_t> due;
        for (std::size_t i = 0; i < s.invokes.size(); ++i)
            if (!s.invokes[i].cancelled && Clock::IsDue(s.invokes[i].due, now)) due.push_back(i);
        std::stable_sort(due.begin(), due.end(),
                         [&](std::size_t a, std::size_t b) { return s.invokes[a].due < s.invokes[b].due; });
        std::vector<std::uint64_t> seqs;
        for (std::size_t i : due) seqs.push_back(s.invokes[i].seq);
        for (std::uint64_t seq : seqs) {
            auto it =
                std::find_if(s.invokes.begin(), s.invokes.end(), [seq](auto& e) { return e.seq == seq; });
            if (it == s.invokes.end() || it->cancelled) continue;
            it->cancelled = true;
            if (!it->owner) continue;
            auto fn = std::move(it->fn);
            fn();
        }
        std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });

        for (auto it = s.timedDestroy.begin(); it != s.timedDestroy.end();) {
            if (!it->target->target) {
                it = s.timedDestroy.erase(it);
            } else if (Clock::IsDue(it->due, now)) {
                Object* o = it->target->target;
                it = s.timedDestroy.erase(it);
                RequestDestroy(o);
            } else {
                ++it;
            }
        }

        std::size_t n = s.routines.size();
        for (std::size_t i = 0; i < n && i < s.routines.size(); ++i) {
            RoutineEntry& e = s.routines[i];
            if (e.stopped || !e.owner) {
                e.stopped = true;
                continue;
            }
            Routine* r = e.routine.get();
            if (r->Tick()) s.routines[i].stopped = true;
        }
        // Frames of stopped routines are freed here, never while they run.
        std::vector<RoutineEntry> keep;
        std::vector<std::unique_ptr<Routine>> doomed;
        for (auto& e : s.routines) {
            if (e.stopped)
                doomed.push_back(std::move(e.routine));
            else
                keep.push_back(std::move(e));
        }
        s.routines = std::move(keep);
        doomed.clear();
    }
    // Navigation, then animation.
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);
    // LateUpdate.
    walk(s.late, [](Component* c) { c->LateUpdate(); });
    // Tweens and audio, the GUI calls, then the debug GUI.
    RunPhase(FramePhase::Tweens);
    walk(s.gui, [](Component* c) { c->OnGUI(); });
    RunPhase(FramePhase::DebugGui);
    // Destroy sweep; an OnDestroy may ask for more.
    while (!s.pendingDestroy.empty()) {
        auto batch = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (auto& h : batch)
            if (h->target) DestroyNow(h->target);
    }
    Compact(s.update, [](Component* c) -> int& { return c->m_updateSlot; });
    Compact(s.fixed, [](Component* c) -> int& { return c->m_fixedSlot; });
    Compact(s.late, [](Component* c) -> int& { return c->m_lateSlot; });
    Compact(s.gui, [](Component* c) -> int& { return c->m_guiSlot; });
    if (s.objectHoles > 64 && s.objectHoles * 2 > s.objects.size()) {
        std::size_t w = 0;
        for (auto& o : s.objects)
            if (o) {
                o->m_index = w;
                s.objects[w++] = std::move(o);
            }
        s.objects.resize(w);
        s.objectHoles = 0;
    }
    // A requested scene load.
    RunPhase(FramePhase::SceneLoad);
}

void Runtime::ActivateScene(const std::function<std::vector<SceneObject*>()>& build,
                            const std::function<void()>& loaded) {
    State& s = S();
    // What an OnDestroy of the old scene creates belongs to the old scene and goes with it; a chain
    // that keeps making objects is cut after a few rounds.
    constexpr int kMaxRounds = 8;
    for (int round = 0;; ++round) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& o : s.objects)
            if (o && !o->Parent() && o->m_scene != kPersistentScene && o->m_scene != kTemplateScene)
                roots.emplace_back(o.get());
        if (roots.empty()) break;
        if (round == kMaxRounds) {
            Log::Error("Scene switch: objects made while the old scene was destroyed kept making more; " +
                       std::to_string(roots.size()) + " stay");
            break;
        }
        for (auto& r : roots)
            if (r) DestroyNow(r.Get());
    }
    ++s.activeScene;
    BuildAndWake(build);
    if (loaded) loaded();
}

void Runtime::Reset() {
    State& s = S();
    // Destroy live objects with their callbacks, then drop templates silently.
    std::vector<Ref<SceneObject>> roots;
    for (auto& o : s.objects)
        if (o && !o->Parent() && !o->IsTemplate()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (r) DestroyNow(r.Get());
    s.routines.clear();
    for (auto& o : s.objects)
        if (o) o->m_components.clear();
    s.objects.clear();
    s = State{};
}

}  // namespace engine
