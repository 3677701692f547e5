/*
 * Starts and stops the active child effects together and plays or stops one shared sound with them
 * when the save allows sound. Both calls run Collect first, which gathers the children only once.
 */
#include "combat/EffectPlayCombie.h"

#include "combat/EffectAudioBehaviour.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"

namespace VornQel {

void EffectPlayCombie::Awake() { Collect(); }

void EffectPlayCombie::Collect() {
    if (m_collected) return;
    m_collected = true;
    for (EffectControl* e : GetObject().GetComponentsInChildren<EffectControl>(false))
        m_effects.emplace_back(e);
    // Unlike the effects, the sound component is also taken from an inactive child.
    m_audio = GetObject().GetComponentInChildren<EffectAudioBehaviour>(true);
}

void EffectPlayCombie::StartEmit(bool playAudio) {
    // A group added to an inactive object has not woken yet.
    Collect();
    for (auto& e : m_effects)
        if (e) e->StartEmit(true);
    GetObject().SetActive(true);
    if (playAudio && DataCenter::Save().PlaySound() && m_audio) m_audio->PlaySFX();
}

void EffectPlayCombie::StopEmit() {
    Collect();
    for (auto& e : m_effects)
        if (e) e->StopEmit();
    if (DataCenter::Save().PlaySound() && m_audio) m_audio->StopSFX();
    GetObject().SetActive(false);
}

void EffectPlayCombie::Update() {
    // Written again each frame, since a turning parent carries the group with it.
    if (lockDirection) GetTransform().Rotation(engine::Quaternion::Identity());
}

}  // namespace VornQel
