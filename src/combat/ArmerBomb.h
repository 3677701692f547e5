#pragma once
// A hero's walking bomb: it stands ready, chases the nearest target of the other side from 0.3 s on and
// blows up on contact, at the end of its pursuit time, or where it stands when nothing comes within
// its idle time. Its blast deals the hero's skill record itself; the bomb takes no damage.
#include <memory>

#include "battle/Character.h"

namespace VornQel {

class AIStateChase;
class EffectParticleContinuous;
class Player;

class ArmerBomb : public Character {
public:
    static constexpr float kChaseDelay = 0.3f;
    static constexpr float kIdleExtraTime = 3.0f;
    static constexpr float kBlastDelay = 0.1f;
    static constexpr float kContactMargin = 0.3f;
    static constexpr float kContactDistance = 4.0f;  // to a target that is no character

    explicit ArmerBomb(Player* creator);

    // Builds the bomb and its states "Idle", "Chase" and "Death" from the hero's own skill record.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Character::Initialize;
    void LoadResources() override;
    // Keeps the frame time for the state callbacks, then the character's update.
    void Update(float deltaTime) override;
    void Destroy(bool destroy) override;
    // Counts as a hit and takes nothing.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // The bomb steers itself with its navigation agent.
    IPathFinding* GetPathFinding() override { return this; }

    // Shows it on its hero's side and starts it in "Idle"; or hides it.
    void SetActive(bool active);
    void StateToChase() {}

    std::shared_ptr<AIStateChase> stateChase;
    float m_explodeWaitTime = 4.0f;
    float m_timer = 0.0f;
    Player* m_creator = nullptr;
    engine::Ref<EffectParticleContinuous> m_effectGlitter;
    float m_damageRadius = 2.5f;

private:
    void OnIdle(AIState::AIPhase phase);
    void OnChase(AIState::AIPhase phase);
    void OnBomb(AIState::AIPhase phase);
    bool TargetAvailable();
    // The target the pursuit holds: it writes its choice into the bomb's locked target, and in an arena
    // battle falls back to the nearest object of the other side.
    QelActiveObject* ChaseTarget() const;
    void Blast();

    float m_frameTime = 0.0f;
};

}  // namespace VornQel
