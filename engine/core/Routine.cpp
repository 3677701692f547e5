/*
 * Runs coroutines in steps: each co_await passes through an await_transform, which records in the
 * promise what to wait for, and Tick resumes the body once that has come. A nested routine is
 * owned by its parent's promise and ticked through it.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

// The exception ends here: the coroutine goes on to its final suspend, Done() turns true, and a
// waiting parent continues as after a normal finish.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    resumeWhen = nullptr;
    suspendedFrame = Clock::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    // The due time is fixed when the wait begins, so the condition only compares it with the
    // clock.
    double due = Clock::Time() + wait.seconds;
    resumeWhen = [due] { return Clock::IsDue(due, Clock::Time()); };
    suspendedFrame = Clock::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    double due = Clock::RealtimeSinceStartup() + wait.seconds;
    resumeWhen = [due] { return Clock::IsDue(due, Clock::RealtimeSinceStartup()); };
    suspendedFrame = Clock::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    resumeWhen = std::move(wait.condition);
    suspendedFrame = Clock::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine c) {
    child = std::make_unique<Routine>(std::move(c));
    // The child runs to its first wait at once, inside the parent's co_await.
    child->Begin();
    resumeWhen = nullptr;
    suspendedFrame = Clock::FrameCount();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Frees the frame held so far, and with it any child its promise owns.
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::Begin() {
    if (m_handle && !m_handle.done()) m_handle.resume();
}

bool Routine::Tick() {
    if (Done()) return true;
    promise_type& p = m_handle.promise();
    if (p.child) {
        if (!p.child->Done()) {
            p.child->Tick();
            if (!p.child->Done()) return false;
        }
        // Must precede the resume: the body may co_await another routine, which stores a new child
        // in this same field.
        p.child.reset();
        // A finished child hands control back in the same frame.
        m_handle.resume();
        return Done();
    }
    // Every wait lasts at least until the next frame.
    if (Clock::FrameCount() <= p.suspendedFrame) return false;
    // Reached only in a later frame: a wait begun in frame 10 is first tested in frame 11, even if
    // its condition already holds.
    if (p.resumeWhen && !p.resumeWhen()) return false;
    // Cleared before resuming, since the body's next wait sets it anew.
    p.resumeWhen = nullptr;
    m_handle.resume();
    return Done();
}

}  // namespace engine
