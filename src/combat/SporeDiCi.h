#pragma once
// A ground spike of the spore boss: its warning mark shows for the appear time, then the spike rises,
// blocks walkers and hurts whoever touches it for its life time, then it hides.
#include "battle/QelActiveObject.h"

namespace engine {
class CapsuleCollider;
class NavObstacle;
}  // namespace engine

namespace VornQel {

class AttackColliderSimple;

class SporeDiCi : public QelActiveObject {
public:
    SporeDiCi();

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    void Update(float deltaTime) override;

    // Shows the mark and lists the spike; it rises after appearTime and hurts for lifeTime.
    void DiCiAppear(const std::shared_ptr<HitInfo>& hitInfo, float appearTime, float lifeTime);

    float m_appearTime = 0.0f;
    float m_lifeTime = 0.0f;
    bool m_appeared = false;
    float m_diciTime = 0.0f;
    engine::Ref<engine::SceneObject> m_attackIndicate;
    engine::Ref<engine::NavObstacle> m_navMeshObstacle;
    engine::Ref<engine::CapsuleCollider> m_capsuleCollider;
    engine::Ref<AttackColliderSimple> m_attackCollider;

private:
    void SetBlocking(bool on);
};

}  // namespace VornQel
