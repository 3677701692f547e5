#pragma once
// How a screen sends its request: the loading overlay and the input block under the request's busy id
// while it is out, then the completion, which runs only while the screen that asked still exists (a reply
// may come after its scene has gone).
#include <functional>

#include "engine/core/Object.h"
#include "net/HttpRequestHandle.h"

namespace VornQel::ScreenRequest {

using Type = HttpRequestHandle::RequestType;

// The busy id of a request the player does not wait for: no overlay, no input block.
inline constexpr int kNoBusy = -1;

// A call that reaches the screen only while it exists; for a completion or a dialog's button.
template <class T, class... Args>
std::function<void(Args...)> WhileAlive(T* screen, void (T::*handler)(Args...)) {
    return [keep = engine::Ref<T>(screen), handler](Args... args) {
        if (T* live = keep.Get()) (live->*handler)(args...);
    };
}

namespace detail {
bool Send(Type type, int busyId, HttpRequestHandle::OnRequestFinish done);
}

// Sends with the busy id shown; on the reply the id is hidden, then done(code) runs if the screen still
// exists. Without a dispatcher nothing is sent: an error line, the id hidden at once, done never run.
// Returns whether the request went out.
template <class T>
bool Send(Type type, int busyId, T* screen, void (T::*done)(int)) {
    return detail::Send(type, busyId, WhileAlive(screen, done));
}

// A report no screen waits for (a tutorial lesson): no overlay and no completion, and a completion a
// screen is waiting on for the same type stays.
bool Send(Type type);

// The dialog layer's message of a server result code, for a refused or failed reply.
void ShowResultCode(int code);

}  // namespace VornQel::ScreenRequest
