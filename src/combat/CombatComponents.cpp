/*
 * Names the combat component types to the engine's component registry, one template call per type,
 * all from a single function. The types are given at compile time, which is why the headers that
 * declare them are included here. Battle objects that are not components, such as ChargeBolt, have
 * no line in the list; the trigger component that drives it does.
 */
#include "GameComponents.h"
#include "combat/AttackCollider.h"
#include "combat/AttackColliderSimple.h"
#include "combat/BattleBufferManager.h"
#include "combat/BlazeFireShield.h"
#include "combat/BuffManagerComponent.h"
#include "combat/BuffTrigger.h"
#include "combat/BulletBlackholeLogic.h"
#include "combat/BulletDelayShoot.h"
#include "combat/BulletTriggerScript.h"
#include "combat/ChargeBolt.h"
#include "combat/EffectAudioBehaviour.h"
#include "combat/EffectCompanions.h"
#include "combat/EffectControl.h"
#include "combat/EffectEmit.h"
#include "combat/EffectNumManager.h"
#include "combat/EffectParent.h"
#include "combat/EffectPlayCombie.h"
#include "combat/FireLine.h"
#include "combat/Gold.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/Item.h"
#include "combat/LinearMove.h"
#include "combat/Mine.h"
#include "combat/SporeExplode.h"
#include "combat/SummonDragon.h"

namespace VornQel {

void RegisterCombatComponents() {
    engine::ComponentRegistry::Of<EffectNumManager>();
    // Visual effects.
    engine::ComponentRegistry::Of<EffectNumber>();
    // The base is listed beside its variants, since it can start and stop an effect by itself.
    engine::ComponentRegistry::Of<EffectControl>();
    engine::ComponentRegistry::Of<EffectParticleContinuous>();
    engine::ComponentRegistry::Of<EffectParent>();
    engine::ComponentRegistry::Of<EffectParent_Other>();
    engine::ComponentRegistry::Of<EffectPlayedByAnimation>();
    engine::ComponentRegistry::Of<EffectPlayedByAnimator>();
    engine::ComponentRegistry::Of<EffectPlayCombie>();
    engine::ComponentRegistry::Of<EffectAudioBehaviour>();
    engine::ComponentRegistry::Of<EffectAnimationEmit>();
    engine::ComponentRegistry::Of<EffectAnimationEmitPool>();
    engine::ComponentRegistry::Of<EffectParticleEmit>();
    engine::ComponentRegistry::Of<EffectParticleEmitPool>();
    // This and AutoLookAtCamera share the header EffectCompanions.h.
    engine::ComponentRegistry::Of<Crazy_UVAnimation>();
    engine::ComponentRegistry::Of<AutoLookAtCamera>();
    // Buffs.
    engine::ComponentRegistry::Of<BuffTrigger>();
    // The leading :: picks the BuffManager of the global namespace; without it the lookup would
    // start in VornQel.
    engine::ComponentRegistry::Of<::BuffManager>();
    // Pools.
    engine::ComponentRegistry::Of<Gold>();
    engine::ComponentRegistry::Of<ItemSceneObject>();
    // The pool manager is a component as well as the object that bullets reach through Instance().
    engine::ComponentRegistry::Of<BattleBufferManager>();
    engine::ComponentRegistry::Of<MineTrigger>();
    engine::ComponentRegistry::Of<SporeExplodeCollider>();
    engine::ComponentRegistry::Of<SummonDragon>();
    engine::ComponentRegistry::Of<BlazeFireShield>();
    // Hit volumes and bullets.
    engine::ComponentRegistry::Of<AttackCollider>();
    engine::ComponentRegistry::Of<LinearMove>();
    engine::ComponentRegistry::Of<LinearMoveToDestroy>();
    engine::ComponentRegistry::Of<HomingMoveToDestroy>();
    // Both this and BulletTriigerChargeBolt below react to a collider entering a bullet's trigger.
    engine::ComponentRegistry::Of<BulletTriggerScript>();
    engine::ComponentRegistry::Of<BulletDelayShoot>();
    engine::ComponentRegistry::Of<AttackColliderSimple>();
    // The spelling is the type's own and has to match its declaration.
    engine::ComponentRegistry::Of<BulletTriigerChargeBolt>();
    engine::ComponentRegistry::Of<BulletBlackholeLogic>();
    engine::ComponentRegistry::Of<FireLine>();
}

}  // namespace VornQel
