#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop. A routine waits with
// co_await for the next frame, scaled or real seconds, a condition, another routine, or any object with
// a Ready() member (an HTTP request, a background load).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

using RoutineId = std::int64_t;

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> resumeWhen;  // empty: the next frame
        std::int64_t suspendedFrame = -1;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(Routine child);
        template <class T>
        requires requires(T& t) {
            { t.Ready() } -> std::convertible_to<bool>;
        }
        std::suspend_always await_transform(T& awaited) {
            T* p = &awaited;
            return await_transform(WaitUntil{[p] { return p->Ready(); }});
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    // Runs the routine's first stretch (until its first wait).
    void Begin();
    // Resumes the routine when what it waits for has come; true once it has finished.
    bool Tick();

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

}  // namespace engine
