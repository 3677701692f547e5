#include "sound/AudioManager.h"

#include "battle/Character.h"
#include "engine/core/SceneObject.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

AudioManager::AudioManager(Character* owner) {
    engine::Transform* root = owner ? owner->GetTransform() : nullptr;
    engine::Transform* audios = root ? root->Find("Audios") : nullptr;
    if (!audios) return;
    for (engine::Transform* child : audios->Children())
        if (auto* event = child->GetObject().GetComponent<IBAudioEvent>())
            m_audios.emplace(child->GetObject().Name(), engine::Ref<IBAudioEvent>(event));
}

void AudioManager::PlayAudio(const std::string& eventName) {
    auto it = m_audios.find(eventName);
    if (it != m_audios.end() && it->second) it->second->Trigger();
}

}  // namespace VornQel
