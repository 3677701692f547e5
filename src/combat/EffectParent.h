#pragma once
// Developer preview triggers for effect templates: the comma key (EffectParent) or the full-stop key
// (EffectParent_Other) plays the first continuous effect below the object once per press.
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace VornQel {

class EffectPreviewTrigger : public engine::Component {
public:
    bool result = false;  // the key is held

protected:
    explicit EffectPreviewTrigger(engine::KeyCode key) : m_key(key) {}
    void Update() override;

private:
    engine::KeyCode m_key;
};

class EffectParent : public EffectPreviewTrigger {
    ENGINE_COMPONENT(EffectParent)
public:
    EffectParent() : EffectPreviewTrigger(engine::KeyCode::Comma) {}
};

class EffectParent_Other : public EffectPreviewTrigger {
    ENGINE_COMPONENT(EffectParent_Other)
public:
    EffectParent_Other() : EffectPreviewTrigger(engine::KeyCode::Period) {}
};

}  // namespace VornQel
