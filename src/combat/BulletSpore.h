#pragma once
// A spore projectile: wherever it ends, by contact or at the end of its flight, it sets off its spore
// blast there, sparing the object it struck. Each projectile owns its blast.
#include <memory>

#include "combat/Bullet.h"
#include "combat/SporeExplode.h"

namespace VornQel {

class BulletSpore : public Bullet {
public:
    using Bullet::Bullet;
    ~BulletSpore() override;

    // The bullet, then its blast from "Models/ActiveObjects/Spore/SporeGreenExplode", parked.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Bullet::Initialize;
    void Emit(float distanceLife) override;
    void TriggerEnter(QelObject* obj) override;
    // An ending of a flying spore blasts first; the disposal of the battle does not.
    void Destroy(bool destroy) override;

    bool crossExplode = false;
    std::unique_ptr<SporeExplode> m_explode;
    QelActiveObject* m_hitObj = nullptr;
};

}  // namespace VornQel
