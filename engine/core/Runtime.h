#pragma once
// The engine's bookkeeping of live objects and the frame loop: lifecycle calls, the per-frame lists,
// delayed calls, routines, the destroy sweep and scene activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// Points of the frame where the engine's modules plug in their work.
enum class FramePhase {
    Input = 0,    // after the clock: the input snapshot
    UIEvents,     // after the waiting Starts: UI event dispatch
    PhysicsStep,  // after each fixed step's FixedUpdate: integration and trigger events
    NetworkPoll,  // after the fixed steps
    Navigation,   // after the delayed calls and routines
    Animation,    // after navigation
    Tweens,       // after LateUpdate: tweens and the audio mixer (unscaled time)
    DebugGui,     // after the GUI calls
    SceneLoad,    // after the destroy sweep: a requested scene load
    Count
};

// Teardown rules (Destroy at the frame's sweep, DestroyImmediate at once, a scene switch):
// - A teardown runs OnDisable for everything it takes (an object's subtree children first), then
//   OnDestroy in the same order. Each callback runs at most once per component, on a live object;
//   nothing is freed until every callback of the teardown has returned.
// - A DestroyImmediate asked for inside a teardown joins it: what it adds gets its OnDisable before the
//   next OnDestroy runs, and is freed with the rest. Asking again for something already in it does nothing.
//   A Destroy asked for inside a teardown stays deferred, to the same frame's sweep.
// - Objects made below a doomed object during the callbacks go with it; objects made in the old scene
//   during a scene switch belong to the old scene and go with it.
// - During the callbacks the doomed components stay findable (GetComponent) and wake or enable no more;
//   the object reads as inactive from its OnDestroy on. Refs read empty once it is freed.
// - Due times (delayed calls, waits, timed destroys, tweens, clip ends) count as come within
//   Clock::kDueTolerance, so a delay that is a whole number of frames fires in that frame.
class Runtime {
public:
    static constexpr int kMaxFixedSteps = 8;
    struct Teardown;  // a destroy in progress, with what joined it (defined in the source)

    // One frame of the given real duration, in the engine's fixed order.
    static void Step(double realSeconds);
    // Destroys every object and forgets all lists (the test world's fresh start).
    static void Reset();

    // Module hooks; they survive Reset.
    static int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    static void RemovePhaseHandler(int id);

    // Replaces the loaded scene: non-persistent objects are destroyed, `build` creates the new scene's
    // objects (which wake together: every Awake, then every OnEnable), then `loaded` runs.
    static void ActivateScene(const std::function<std::vector<SceneObject*>()>& build,
                              const std::function<void()>& loaded);
    static int ActiveScene();
    // Runs `build` with waking held back, then wakes what it made as one pass.
    static void BuildAndWake(const std::function<std::vector<SceneObject*>()>& build);
    // Creates objects without waking them (documents, copies); the caller wakes them afterwards.
    static bool Constructing();
    // Holds waking back while it lives (objects being built from a document).
    struct HoldWake {
        HoldWake();
        ~HoldWake();
        HoldWake(const HoldWake&) = delete;
        HoldWake& operator=(const HoldWake&) = delete;
    };
    static void WakeTogether(const std::vector<SceneObject*>& objects);

    static void ApplicationPause(bool paused);
    static std::size_t LiveObjectCount();

    // Used by the object model.
    static SceneObject* NewObject(std::string name, SceneObject* parent, int scene);
    static void OnComponentAdded(Component* c);
    static void RefreshActive(SceneObject* o);
    static void SetEnabled(Component* c, bool enabled);
    static void RequestDestroy(Object* o);
    static void RequestDestroy(Object* o, float delay);
    static void DestroyNow(Object* o);
    static void AddInvoke(Component* owner, std::function<void()> fn, float delay, std::string tag);
    static void CancelInvokes(Component* owner, const std::string* tag);
    static bool HasInvoke(const Component* owner, std::string_view tag);
    static RoutineId AddRoutine(Component* owner, Routine routine);
    static void StopRoutine(Component* owner, RoutineId id);
    static void StopRoutines(Component* owner);
    static const std::vector<std::unique_ptr<SceneObject>>& Objects();
    static void MoveToScene(SceneObject* root, int scene);

private:
    static void MarkStartCandidate(Component* c);
    static void MarkCallable(Component* c);
    static void StartReady();
};

}  // namespace engine
