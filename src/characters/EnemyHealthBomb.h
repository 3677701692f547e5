#pragma once
// The blast an elite's death may leave: armed with its creator's side and twice its creator's damage,
// it bursts after a 3 s fuse on everything of the other side within 2 units, then goes back to its pool.
#include <memory>

#include "battle/QelActiveObject.h"

namespace VornQel {

class AIStateChase;

class EnemyHealthBomb : public QelActiveObject {
public:
    static constexpr float kRadius = 2.0f;

    EnemyHealthBomb();

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    void LoadResources() override;
    // On activation: the creator's side, "Idle" (the fuse), twice the creator's current hit damage.
    void SetActive(bool active, QelActiveObject* creator);
    void OnIdle(AIState::AIPhase phase);
    void OnBomb();
    // The bomb itself takes no hits.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        (void)hit;
        return HitResultInfo();
    }

    std::shared_ptr<AIStateChase> stateChase;  // never set
    float m_explodeWaitTime = 3.0f;
    float m_timer = 0.0f;
    QelActiveObject* m_creator = nullptr;
};

}  // namespace VornQel
