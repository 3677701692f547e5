/*
 * Lets a landed hit on an enemy heal the living player side before the bullet ends as usual. The
 * damage the target reports is turned into one equal share per living fighter, and each gets the
 * health, a number and an effect.
 */
#include "combat/BulletDoctor.h"

#include <cmath>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"

namespace VornQel {

void BulletDoctor::TriggerEnter(QelObject* obj) {
    HitResultInfo result;
    if (!TryHit(obj, false, result) || !result.isHit) return;
    GameBattle* battle = GameBattle::Instance();
    const bool onEnemy = obj->Layer() == GameLayer::Enemy;
    if (battle && onEnemy && result.damage > 0.0f) {
        // The share is split over the living player side; with nobody alive nobody is healed.
        const size_t alive = battle->GetPlayerAliveList().size();
        if (alive > 0) {
            // Rounded down per head: damage 100, share 0.3 and 4 alive give 7.5, so each gets 7; a
            // damage of 5 gives 0.
            const int heal = static_cast<int>(std::floor(result.damage * changeHpPercent / alive));
            for (QelActiveObject* mate : battle->GetTeammateList(Clique::Player)) {
                if (!mate || !mate->Alive()) continue;
                mate->Hp(mate->Hp() + heal);
                // The number appears at the effect point, or at the character itself when it has
                // none.
                engine::SceneObject* point = mate->m_effectPoint.Get();
                engine::Transform* where = point ? &point->GetTransform() : mate->GetTransform();
                if (EffectNumManager* numbers = EffectNumManager::instance(); numbers && where)
                    numbers->GenerateEffectHeal(static_cast<float>(heal), where->Position());
                BattleBufferManager::Instance()->GenerateEffectFromBuffer(
                    Defined::EFFECT_TYPE::Bloodthirst, {}, 0.0f, mate->GetTransform(), true);
            }
        }
    }
    // A landed hit ends the bullet.
    if (ICollider* collider = obj->GetCollider()) {
        collider->OnCollide(this);
        HitEffect();
    }
}

}  // namespace VornQel
