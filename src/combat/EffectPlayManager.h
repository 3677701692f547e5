#pragma once
// The named effects of one active battle object: the children of its "Effects" object, by name. So far
// it places and activates them; starting their emission comes with the visual effects.
#include <map>
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class QelActiveObject;

class EffectPlayManager {
public:
    explicit EffectPlayManager(QelActiveObject* owner);

    // An unknown name does nothing. bind false leaves the effect in the world where it was started
    // (moved under the battle's effect root); true keeps it on the model.
    void PlayEffect(const std::string& effectName, bool bind);
    engine::SceneObject* GetEffect(const std::string& effectName) const;

    QelActiveObject* Owner() const { return m_owner; }

private:
    QelActiveObject* m_owner;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_effects;
};

}  // namespace VornQel
