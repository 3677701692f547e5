#pragma once
// A mine: laid hidden by its owner, it blows up when the other side steps on its trigger or when its
// owner sets it off. Its side comes from the layer it was built on: the computer side's hit-volume layer
// makes a computer mine, any other a hero's.
#include "battle/QelActiveObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class EffectParticleContinuous;

class Mine : public QelActiveObject {
public:
    Mine();

    // The base set-up; the side from the layer; the smoke found and hidden.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;

    // The mine's record becomes `info` with the mine as its source.
    void SetInfo(const HitInfo& info, float explodeRadius);
    // Lays the mine: smoke on, listed for the battle (or the hero preview).
    void SetMine();
    // Shake, blast, hidden, unlisted.
    void Detonate();

    float m_explodeRadius = 2.5f;
    engine::Ref<EffectParticleContinuous> m_mineSmoke;
};

// On the mine's own trigger volume: any entry sets the mine off.
class MineTrigger : public engine::Component {
    ENGINE_COMPONENT(MineTrigger)
public:
    Mine* m_mine = nullptr;

    static void Describe(engine::TypeDescriber<MineTrigger>&) {}

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VornQel
