#pragma once
// How the squad screens send their requests: the loading overlay and the input block under the
// request's busy id first, then the dispatcher; the completion runs only while the screen that asked
// still exists.
#include <functional>

#include "engine/core/Object.h"
#include "net/HttpRequestHandle.h"

namespace VornQel::TeamRequest {

using Type = HttpRequestHandle::RequestType;

void ShowBusy(int busyId);
void HideBusy(int busyId);

// Sends with the busy id shown; done(code) runs after the id is hidden again. Without a dispatcher
// nothing is sent and the id is hidden at once.
template <class T>
void Send(Type type, int busyId, T* owner, void (T::*done)(int)) {
    ShowBusy(busyId);
    HttpRequestHandle* dispatcher = HttpRequestHandle::s_statics.instance;
    if (!dispatcher) {
        HideBusy(busyId);
        return;
    }
    dispatcher->SendRequest(type, [keep = engine::Ref<T>(owner), busyId, done](int code) {
        HideBusy(busyId);
        if (T* self = keep.Get()) (self->*done)(code);
    });
}

// A request sent without a callback or overlay (the tutorial's Lesson report).
void SendQuiet(Type type);

}  // namespace VornQel::TeamRequest
