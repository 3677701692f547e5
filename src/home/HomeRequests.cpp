/*
 * Lets the home screens use the effect, dialog and request singletons without checking for
 * themselves whether those exist.
 */
#include "home/HomeRequests.h"

#include "engine/core/Log.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace VornQel {

// Both managers are given busyId, so HideBusy has to be called with the same id. Each is checked
// by itself, and one still works when the other is absent.
void ShowBusy(int busyId) {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->ShowEffect(UIEffectManager::EffectType::E_Loading, busyId);
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowBlock(busyId);
}

void HideBusy(int busyId) {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->HideEffect(UIEffectManager::EffectType::E_Loading, busyId);
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->HideBlock(busyId);
}

bool SendHomeRequest(HttpRequestHandle::RequestType type, HttpRequestHandle::OnRequestFinish callback) {
    HttpRequestHandle* dispatcher = HttpRequestHandle::s_statics.instance;
    // The callback is dropped uncalled here, so a screen that hides its busy state in the callback
    // must act on the false result instead.
    if (!dispatcher) {
        engine::Log::Error("No request dispatcher for " + HttpRequestHandle::Name(type));
        return false;
    }
    dispatcher->SendRequest(type, std::move(callback));
    return true;
}

void ShowResultCode(int code) {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
}

}  // namespace VornQel
