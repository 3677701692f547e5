#pragma once
// The battle's pool manager. So far it holds the roots that battle code parents its objects under, the
// effect and object lookups the characters make, and plain lists of the objects, attribute effects and
// enemies handed to it; filling the pools from the scene comes with the pool manager.
#include <map>
#include <vector>

#include "battle/Enemy.h"
#include "battle/QelObject.h"
#include "combat/SpecialAttribute.h"
#include "data/Defined.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class EffectControl;
class QelHalfStaticObject;

class BattleBufferManager : public engine::Component {
    ENGINE_COMPONENT(BattleBufferManager)
public:
    enum class PreLoadObjectBufferType {
        NinjiaKillSpawnBulletFire = 0,
        NinjiaKillSpawnBulletIce = 1,
        EnemySpecAttrLeakage = 2,
        EnemySpecAttrFireBall = 3,
        EnemySpecAttrIceBall = 4,
        Gold = 5,
        Crystal = 6,
    };

    // The scene's manager; a new empty one when asked for before the scene's own exists.
    static BattleBufferManager* Instance();

    void Awake() override;

    // A free pooled effect of that type, or nullptr (no pool, or every one in use).
    QelHalfStaticObject* GetEffectFromBuffer(Defined::EFFECT_TYPE type) {
        (void)type;
        return nullptr;
    }
    // The next inactive object of a preloaded pool, or nullptr; it stays inactive until the caller
    // activates it.
    QelObject* GetObjectFromBuffer(PreLoadObjectBufferType type);
    // The next inactive object of an attribute pool, or nullptr.
    QelObject* GetSpecialEffectByType(SpecialAttribute::SpecialAttributeEffectType type);
    // The next inactive enemy of the type, searching on from the one after the last handed out and
    // wrapping; nullptr when all are active. A type without a pool is an error.
    Enemy* GetEnemyFromBuffer(Enemy::EnemyType type);

    // Pool members, kept by the caller; an object already held is not added twice.
    void AddObjectToBuffer(PreLoadObjectBufferType type, QelObject* obj);
    void AddSpecialEffectToBuffer(SpecialAttribute::SpecialAttributeEffectType type, QelObject* obj);
    void AddEnemyToBuffer(Enemy* enemy);
    // A pooled effect started at the position (or bound to the object); nullptr when none is free.
    engine::SceneObject* GenerateEffectFromBuffer(Defined::EFFECT_TYPE type, const engine::Vector3& position,
                                                  float time, engine::Transform* bindObject, bool playAudio);

    // The full-screen miasma overlay, made from "Game/MiasmaUI" on first use: on shows "CoverOn" and
    // hides "CoverEnd"; off (only once it exists) the other way round.
    void ShowMiasma(bool on);

    engine::Ref<engine::SceneObject> m_miasmaUI;
    engine::Ref<EffectControl> m_miasmaCoverOn;
    engine::Ref<EffectControl> m_miasmaCoverEnd;

    static inline engine::Ref<engine::SceneObject> s_objectRoot;        // pooled battle objects
    static inline engine::Ref<engine::SceneObject> s_effectObjectRoot;  // detached effects

private:
    std::map<PreLoadObjectBufferType, std::vector<QelObject*>> m_objectBuffers;
    std::map<SpecialAttribute::SpecialAttributeEffectType, std::vector<QelObject*>> m_specialEffectBuffers;
    std::map<Enemy::EnemyType, std::vector<Enemy*>> m_enemyBuffers;
    std::map<Enemy::EnemyType, std::size_t> m_enemyNext;  // where the next enemy search starts

    static inline engine::Ref<BattleBufferManager> s_instance;
};

}  // namespace VornQel
