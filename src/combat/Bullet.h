#pragma once
// A pooled projectile with its own hit record. So far it is placed, aimed and started; its flight and
// hits come with the weapons.
#include <memory>

#include "battle/QelActiveObject.h"
#include "data/DataConf.h"

namespace VornQel {

class Character;

class Bullet : public QelActiveObject {
public:
    // Faces the direction; a null record keeps the one it has.
    void SetBullet(Character* creator, std::shared_ptr<const DataConf::BulletData> record,
                   const engine::Vector3& position, const engine::Vector3& direction) {
        m_creator = creator;
        if (record) attribute = std::move(record);
        if (engine::Transform* t = GetTransform()) {
            t->Position(position);
            t->Forward(direction);
        }
        m_direction = direction;
    }
    void SetBullet(Character* creator, const engine::Vector3& position, const engine::Quaternion& rotation) {
        m_creator = creator;
        if (engine::Transform* t = GetTransform()) {
            t->Position(position);
            t->Rotation(rotation);
        }
    }
    // Shows it; it flies until it has travelled that many units.
    void Emit(float distanceLife) {
        m_distanceLife = distanceLife;
        if (engine::SceneObject* o = GetSceneObject()) o->SetActive(true);
    }

    std::shared_ptr<const DataConf::BulletData> attribute;
    Character* m_creator = nullptr;
    engine::Vector3 m_direction;
    float m_distanceLife = 0.0f;
};

}  // namespace VornQel
