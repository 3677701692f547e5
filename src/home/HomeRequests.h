#pragma once
// How the home screens wrap a request: the loading overlay and the input block under one busy id, and
// the send through the dispatcher set up at boot.
#include "engine/core/Object.h"
#include "net/HttpRequestHandle.h"

namespace VornQel {

void ShowBusy(int busyId);
void HideBusy(int busyId);
// False, with an error line, when no dispatcher is set up (the request is not sent).
bool SendHomeRequest(HttpRequestHandle::RequestType type,
                     HttpRequestHandle::OnRequestFinish callback = nullptr);
// A completion that reaches the screen only while it still exists: a reply may come after its scene
// has gone.
template <class C>
HttpRequestHandle::OnRequestFinish Bound(C* self, void (C::*handler)(int)) {
    return [screen = engine::Ref<C>(self), handler](int code) {
        if (C* c = screen.Get()) (c->*handler)(code);
    };
}
// The dialog layer's message of a server result code.
void ShowResultCode(int code);

}  // namespace VornQel
