#pragma once
// A behaviour attached to a scene object. The engine calls the lifecycle callbacks in the order of the
// frame (see FrameLoop); a component refers to other objects across frames only through Ref.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;

// Placed first in every component class: names the type for documents and records which per-frame
// callbacks the class overrides, so that idle components cost nothing per frame.
#define ENGINE_COMPONENT(T)                                                                                  \
public:                                                                                                      \
    static constexpr std::string_view TypeName() { return #T; }                                              \
    static constexpr unsigned CallbackMask() {                                                               \
        return (::engine::detail::Overrides<decltype(&T::Update)>() ? ::engine::kHasUpdate : 0u) |           \
               (::engine::detail::Overrides<decltype(&T::FixedUpdate)>() ? ::engine::kHasFixedUpdate : 0u) | \
               (::engine::detail::Overrides<decltype(&T::LateUpdate)>() ? ::engine::kHasLateUpdate : 0u) |   \
               (::engine::detail::Overrides<decltype(&T::OnGUI)>() ? ::engine::kHasOnGUI : 0u);              \
    }                                                                                                        \
                                                                                                             \
private:

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const ComponentType& Type() const { return *m_type; }

    bool Enabled() const { return m_enabled; }
    void Enabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Delayed calls run on scaled time, keep running while the object is inactive, die with the component.
    void Invoke(std::function<void()> fn, float delay, std::string tag = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view tag);
    bool IsInvoking(std::string_view tag) const;

    // Routines stop when the object is deactivated or the component destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    void SendMessage(const std::string& name, MessageArg arg = {}, bool required = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyPending = false;
    bool m_destroying = false;     // part of a teardown: it wakes and enables no more
    bool m_destroyCalled = false;  // OnDestroy ran
    int m_startSlot = -1;
    bool m_startCandidate = false;  // its slot is among the start queue's entries to look at
    int m_updateSlot = -1, m_fixedSlot = -1, m_lateSlot = -1, m_guiSlot = -1;
};

namespace detail {
template <class MemberFn>
constexpr bool Overrides() {
    return !std::is_same_v<MemberFn, void (Component::*)()>;
}

// Its address stands for T in ComponentType::casts.
template <class T>
inline constexpr char TypeKey = 0;

// The component as a T, or nullptr: the answer of dynamic_cast, which runs once per pair of types.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const void* key = &TypeKey<T>;
        for (const auto& [k, is] : c->Type().casts)
            if (k == key) {
                if (!is) return nullptr;
                // A component type is one dynamic type, so a yes holds for every component of it.
                if constexpr (requires { static_cast<T*>(c); })
                    return static_cast<T*>(c);
                else
                    return dynamic_cast<T*>(c);
            }
        T* t = dynamic_cast<T*>(c);
        c->Type().casts.emplace_back(key, t != nullptr);
        return t;
    }
}
}  // namespace detail

}  // namespace engine

#include "engine/core/TypeDescriber.h"
