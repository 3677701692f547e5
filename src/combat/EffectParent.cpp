#include "combat/EffectParent.h"

#include "combat/EffectControl.h"

namespace VornQel {

void EffectPreviewTrigger::Update() {
    if (!engine::Input::GetKey(m_key)) {
        result = false;
        return;
    }
    // Once per press: holding the key does not restart the preview.
    if (result) return;
    result = true;
    if (auto* effect = GetObject().GetComponentInChildren<EffectParticleContinuous>()) effect->PlayEffect();
}

}  // namespace VornQel
