#pragma once
// A spore an elite places in the current room. So far it takes its damage and is shown or hidden on its
// creator's side; its burst comes with the stage objects.
#include "battle/QelActiveObject.h"

namespace VornQel {

class Spore : public QelActiveObject {
public:
    enum class SporeType { PusBlood = 0, Bomb = 1, LiquidNitrogen = 2 };

    // The fixed range damage-damage.
    void SetDamage(float damage) {
        if (hitInfo) hitInfo->damage = MakeSection(damage, damage);
        m_damage = damage;
    }
    // Hides it, or shows it on the creator's side.
    void SetActive(bool active, QelActiveObject* creator) {
        if (active && creator) clique = creator->clique;
        m_creator = active ? creator : nullptr;
        if (engine::SceneObject* o = GetSceneObject()) o->SetActive(active);
    }

    float m_damage = 0.0f;
    QelActiveObject* m_creator = nullptr;
};

}  // namespace VornQel
