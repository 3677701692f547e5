/*
 * Passes requests to the shared dispatcher, either with a busy display and a completion or with
 * neither.
 */
#include "ui/ScreenRequest.h"

#include "engine/core/Log.h"
#include "ui/UIDialogManager.h"

namespace VornQel::ScreenRequest {

namespace {

void SetBusy(int busyId, bool on) {
    if (busyId != kNoBusy) UIDialogManager::ShowBusy(busyId, on);
}

}  // namespace

bool detail::Send(Type type, int busyId, HttpRequestHandle::OnRequestFinish done) {
    // Shown before sending, so that the hide in the completion cannot come first.
    SetBusy(busyId, true);
    HttpRequestHandle* dispatcher = HttpRequestHandle::s_statics.instance;
    if (!dispatcher) {
        engine::Log::Error("No request dispatcher for " + HttpRequestHandle::Name(type));
        SetBusy(busyId, false);
        return false;
    }
    // The id is hidden even if the screen has gone, since that check sits inside done. Hiding
    // comes before done, so a follow-up request that done sends under the same id keeps its
    // overlay.
    dispatcher->SendRequest(type, [busyId, done = std::move(done)](int code) {
        SetBusy(busyId, false);
        if (done) done(code);
    });
    return true;
}

bool Send(Type type) {
    HttpRequestHandle* dispatcher = HttpRequestHandle::s_statics.instance;
    if (!dispatcher) {
        engine::Log::Error("No request dispatcher for " + HttpRequestHandle::Name(type));
        return false;
    }
    dispatcher->SendRequest(type);
    return true;
}

void ShowResultCode(int code) {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
}

}  // namespace VornQel::ScreenRequest
