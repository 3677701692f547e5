#pragma once
// The blast a spore projectile leaves where it ends: two trigger arms (a line, or a cross in its cross
// form) collect who stands in them for 0.15 s, each once and never the object the projectile struck;
// then they are hit, the blast shows until 2 s and hides the frame after.
#include <vector>

#include "battle/QelActiveObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class SporeExplode;

// On each arm of a spore blast: type 0 is the X arm (only in the cross form), 1 the Z arm.
class SporeExplodeCollider : public engine::Component {
    ENGINE_COMPONENT(SporeExplodeCollider)
public:
    SporeExplode* sporeExplode = nullptr;
    int type = 0;

    static void Describe(engine::TypeDescriber<SporeExplodeCollider>& d) {
        d.Param("type", &SporeExplodeCollider::type);
    }

protected:
    // Without a battle the arms stay hidden.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class SporeExplode : public QelActiveObject {
public:
    static constexpr float kCollectTime = 0.15f;
    static constexpr float kShowTime = 2.0f;

    SporeExplode();

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    void Update(float deltaTime) override;

    // Starts a blast at the position with a copy of the record (no repel); bulletHitObj is spared.
    void Explode(bool crossExplode, const std::shared_ptr<HitInfo>& hitInfo, const engine::Vector3& position,
                 QelActiveObject* bulletHitObj);
    // Lists the object once, unless it is the one the projectile struck.
    void AddHitObject(QelActiveObject* obj);

    std::shared_ptr<HitInfo> m_hitInfo;
    QelActiveObject* m_bulletHitObj = nullptr;
    engine::Ref<SporeExplodeCollider> m_colliderX;
    engine::Ref<SporeExplodeCollider> m_colliderZ;
    AIState::AIPhase m_explodePhase = AIState::AIPhase::Exit;
    float m_explodeTime = 0.0f;
    std::vector<QelActiveObject*> m_explodeHitList;

private:
    void ShowArm(const engine::Ref<SporeExplodeCollider>& arm, bool show);
    void HitListed();
};

}  // namespace VornQel
