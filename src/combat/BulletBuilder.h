#pragma once
// Makes a bullet of one of four fixed kinds, inactive and without creator.
#include <memory>

#include "combat/Bullet.h"

namespace VornQel {

class BulletBuilder {
public:
    BulletBuilder() = delete;

    // Any other kind gives an uninitialised bullet without scene object; so does a missing template.
    static std::unique_ptr<Bullet> CreateBullet(Bullet::BULLET_TYPE type, QelActiveObject* creator,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation);
};

}  // namespace VornQel
