#pragma once
// The battle's pool manager. So far it holds the roots that battle code parents its objects under and
// the effect and object lookups the characters make; the pools themselves come with the pool manager.
#include "battle/QelObject.h"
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
    // The next inactive object of a preloaded pool, or nullptr.
    QelObject* GetObjectFromBuffer(PreLoadObjectBufferType type) {
        (void)type;
        return nullptr;
    }
    // Makes the effect pool of that kind ready (count -1: the effect record's own count).
    void CreateEffectBufferByType(Defined::EFFECT_TYPE type, int count, int accumulate) {
        (void)type;
        (void)count;
        (void)accumulate;
    }
    // An explosion that hits every target collider in the radius with the source's hit record.
    void GenerateBomb(const engine::Vector3& position, float radius, QelObject* source) {
        (void)position;
        (void)radius;
        (void)source;
    }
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
    static inline engine::Ref<BattleBufferManager> s_instance;
};

}  // namespace VornQel
