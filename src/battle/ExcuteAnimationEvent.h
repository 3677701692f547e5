#pragma once
// The animation-event component of a model: clip events reach the battle object that owns the model
// through it. So far it knows its owner's wrap object; the events come with the character factory.
#include "engine/core/SceneObject.h"

namespace VornQel {

class ExcuteAnimationEvent : public engine::Component {
    ENGINE_COMPONENT(ExcuteAnimationEvent)
public:
    engine::Ref<engine::SceneObject> belong;  // the owner's wrap object
};

}  // namespace VornQel
