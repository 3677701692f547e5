#pragma once
// The timed black hole a black-hole bullet carries: it flies until it meets a wall, hits everything of
// the other side within its radius every damage interval (the first tick at once), and ends after its
// life with its end effect.
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class Bullet;
class SkillShepard;
class HitInfo;

class BulletBlackholeLogic : public engine::Component {
    ENGINE_COMPONENT(BulletBlackholeLogic)
public:
    bool m_hitStage = false;
    float m_life = 0.0f;
    float m_dealDmgDelta = 1.0f;
    Bullet* m_bullet = nullptr;
    int clique = 0;
    float radius = 3.0f;
    float life = 6.0f;
    float damageInterval = 0.5f;

    // The one black-hole bullet of a Shepard, hero or zombie: hidden under the bullet root, hitting for
    // that side with the given record itself (not a copy), as the skill record sets it; nullptr without
    // its table row or template.
    static std::unique_ptr<Bullet> MakeBullet(const SkillShepard& record, int clique,
                                              std::shared_ptr<HitInfo> hitInfo);

    static void Describe(engine::TypeDescriber<BulletBlackholeLogic>& d) {
        d.Param("radius", &BulletBlackholeLogic::radius);
        d.Param("life", &BulletBlackholeLogic::life);
        d.Param("damageInterval", &BulletBlackholeLogic::damageInterval);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Tick();
};

}  // namespace VornQel
