/*
 * Maps a bullet kind to a template, builds the bullet on it and adds the parts it needs to fly.
 * The result is never null, even when no template is found, so a caller has to check
 * GetSceneObject before using the model.
 */
#include "combat/BulletBuilder.h"

#include "combat/BulletTriggerScript.h"
#include "combat/LinearMove.h"

namespace VornQel {

std::unique_ptr<Bullet> BulletBuilder::CreateBullet(Bullet::BULLET_TYPE type, QelActiveObject* creator,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
    using T = Bullet::BULLET_TYPE;
    const char* name = nullptr;
    switch (type) {
        case T::FAKE:
            name = "BulletFake";
            break;
        case T::RIFLE_FIRELINE:
            name = "Rifle_fireline";
            break;
        case T::SNIPER:
            name = "Sniper_03_Bullet";
            break;
        case T::GRENADE:
            name = "Grenade_01_bullet";
            break;
        default:
            return std::make_unique<Bullet>(creator);
    }
    // A plain bullet for every kind: the grenade's is a colliding one (trigger script), not a burning area.
    auto bullet = std::make_unique<Bullet>(creator);
    const engine::SceneObject* templ = Bullet::LoadTemplate(name);
    if (!templ) return bullet;
    bullet->Initialize(*templ, type == T::RIFLE_FIRELINE ? "trajectory" : name, position, rotation, 0);
    engine::SceneObject* o = bullet->GetSceneObject();
    if (!o) return bullet;
    // Only the grenade reacts to contacts through a script added here.
    if (type == T::GRENADE) o->AddComponent<BulletTriggerScript>();
    // Emit looks this mover up on the object; without it the bullet would not move.
    o->AddComponent<LinearMoveToDestroy>();
    o->SetActive(false);
    return bullet;
}

}  // namespace VornQel
