#pragma once
// The named effects of one active battle object: the direct children of its "Effects" object, each
// with its first active effect component and its transform as the bind point.
#include <map>
#include <string>

#include "combat/EffectControl.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelActiveObject;

class EffectPlayManager {
public:
    // Every recorded effect is stopped at once.
    explicit EffectPlayManager(QelActiveObject* owner);

    // An unknown name does nothing. bind false leaves the effect in the world where it was started
    // (moved under the battle's effect root at the bind point's pose); true keeps it on the model.
    void PlayEffect(const std::string& effectName, bool bind);
    // Moves the effect to the position; worldPosition also parents it under the battle's effect root.
    void PlayEffect(const std::string& effectName, const engine::Vector3& position, bool worldPosition);
    void StopEffect(const std::string& effectName);
    // nullptr, with a log line, for a name that is not known.
    EffectControl* GetEffectControl(const std::string& effectName) const;
    // The effect's object, or nullptr (quietly).
    engine::SceneObject* GetEffect(const std::string& effectName) const;

    QelActiveObject* Owner() const { return m_object; }

private:
    EffectControl* Find(const std::string& effectName) const;

    QelActiveObject* m_object;
    std::map<std::string, engine::Ref<EffectControl>> m_effects;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_bindObject;
};

}  // namespace VornQel
