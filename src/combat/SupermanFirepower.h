#pragma once
// An air strike a hero calls in: a target mark shows on the ground for 1 s, then a shell falls on it at
// 40 units per second and blasts the other side around the mark with the hero's skill record itself.
#include <memory>

#include "battle/HitInfo.h"
#include "battle/QelHalfStaticObject.h"

namespace VornQel {

class EffectParticleContinuous;
class LinearMoveToDestroy;
class Player;

class SupermanFirepower : public QelHalfStaticObject {
public:
    enum class FirepowerPhase { Lock = 0, Fire = 1 };

    static constexpr float kLockTime = 1.0f;
    static constexpr float kFallSpeed = 40.0f;

    explicit SupermanFirepower(Player* creator);

    // Wraps the instance and finds the mark, the shell and their effects.
    void Initialize(engine::SceneObject* sceneObject) override;
    using QelHalfStaticObject::Initialize;
    // Shows it with the shell back in place and the mark on; or hides it.
    void SetActive(bool active);
    void Update(float deltaTime) override;
    void Destroy(bool destroy) override;

    // The hero's skill record itself, shared with the hero.
    std::shared_ptr<HitInfo> hitInfo() const;

    Player* m_creator = nullptr;
    engine::Ref<engine::SceneObject> m_firepowerLock;
    engine::Ref<engine::SceneObject> m_firepowerBullet;
    engine::Ref<EffectParticleContinuous> m_effectFirepowerLock;
    engine::Ref<EffectParticleContinuous> m_effectFirepowerBullet;
    engine::Vector3 m_bulletOriginalLocalPosition;
    float m_timer = 0.0f;
    float damageRadius = 2.5f;
    FirepowerPhase m_phase = FirepowerPhase::Lock;

private:
    void EnterLock();
    void EnterFire();
    void Blast();

    engine::Ref<LinearMoveToDestroy> m_mover;
};

}  // namespace VornQel
