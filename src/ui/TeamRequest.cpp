/*
 * Shows and hides the loading effect and the input block together under one id, and sends requests
 * without a completion.
 */
#include "ui/TeamRequest.h"

#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace VornQel::TeamRequest {

// Needs a later HideBusy with the same id. Either manager may be absent without stopping the
// other.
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

// Without a dispatcher the request is dropped silently.
void SendQuiet(Type type) {
    if (HttpRequestHandle* dispatcher = HttpRequestHandle::s_statics.instance) dispatcher->SendRequest(type);
}

}  // namespace VornQel::TeamRequest
