/*
 * Stocks a weapon with ready-made bullets so that firing need not create any. The bullet record
 * names a template, and each bullet is built from it, dressed by the caller, given the weapon's
 * hit values and parked inactive. The weapon's buffer hands the bullets out, while its m_bullets
 * list owns them.
 */
#include "combat/WeaponBulletPool.h"

#include "combat/BattleBufferManager.h"
#include "combat/LinearMove.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {

void WeaponBulletPool::Fill(Weapon& weapon, int size, const std::function<std::unique_ptr<Bullet>()>& make,
                            const std::function<void(Bullet&)>& dress) {
    // The bullet record and its template.
    auto record = DataCenter::Conf().GetBulletDataByIndex(weapon.attribute.bulletType);
    const engine::SceneObject* templ = record ? Bullet::LoadTemplate(record->fileNmae) : nullptr;
    // The buffer is replaced before the early return, so a missing template leaves an empty pool
    // and not the previous one.
    weapon.m_bulletBuffer = QelObjectBuffer(templ ? size : 0);
    if (!templ) return;
    // The holder under the bullet root.
    engine::SceneObject* holder = engine::SceneObject::Create(record->fileNmae);
    if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    // The bullets, parked.
    for (int i = 0; i < size; ++i) {
        std::unique_ptr<Bullet> bullet = make();
        bullet->Initialize(*templ, record->fileNmae, {}, engine::Quaternion::Identity(), 0);
        engine::SceneObject* obj = bullet->GetSceneObject();
        // A bullet without an object ends the filling, so the pool can hold fewer than `size`.
        if (!obj) break;
        Ensure<LinearMoveToDestroy>(*obj);
        // Runs once the object exists, since `dress` adds components to it, but before the hit
        // values: damage, repel time or repel distance set in `dress` would be overwritten below.
        dress(*bullet);
        bullet->hitInfo->damage = weapon.attribute.damage;
        bullet->hitInfo->repelTime = 0.2f;
        bullet->hitInfo->repelDistance = weapon.attribute.repelDis;
        obj->SetActive(false);
        obj->GetTransform().SetParent(&holder->GetTransform(), true);
        // The buffer takes the raw pointer before the move empties `bullet`. It stays valid when
        // m_bullets grows, because only the owning pointers move, not the bullets.
        weapon.m_bulletBuffer.AddObj(bullet.get());
        weapon.m_bullets.push_back(std::move(bullet));
    }
}

}  // namespace VornQel
