#pragma once
// A tornado that circles an elite, carrying an hp aura. So far it takes its value and is shown or hidden
// on its creator's side; its movement comes with the stage objects.
#include "battle/QelActiveObject.h"

namespace VornQel {

class Tornado : public QelActiveObject {
public:
    // The value of the hp aura; negative values hurt.
    void SetDamage(float damage) { m_damage = damage; }
    void SetActive(bool active, QelActiveObject* creator) {
        if (active && creator) clique = creator->clique;
        if (engine::SceneObject* o = GetSceneObject()) o->SetActive(active);
    }

    float m_damage = 0.0f;
    QelActiveObject* m_aroundObj = nullptr;  // the object it circles
};

}  // namespace VornQel
