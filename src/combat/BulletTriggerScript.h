#pragma once
// What a bullet does when another collider enters its trigger volume, by that collider's layer: black
// holes swallow it, walls stop it (area bullets blast there), actors take a single hit or an area blast.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class Bullet;

class BulletTriggerScript : public engine::Component {
    ENGINE_COMPONENT(BulletTriggerScript)
public:
    // Game time of the last contact handled; far in the past until the first one.
    double m_lashTriggerTime = -1.0e9;

    static void Describe(engine::TypeDescriber<BulletTriggerScript>&) {}

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Hits every collider of the other side within the blast radius; the touched one is pushed along the
    // bullet's flight. With `reportHits`, a landed hit shows the hit effect (a non-penetrating bullet ends).
    void Blast(Bullet& bullet, const engine::Collider* touched, bool reportHits);
};

}  // namespace VornQel
