#pragma once
// The battle scene's pool manager. Everything a battle shows or spawns is instantiated in advance,
// parked inactive under a few named scene roots and handed out by kind: enemies, pooled effects, what
// the elite attributes need, coins and crystals. Taking an object is the pool's circular search; it
// goes back by being deactivated. Nothing is freed while the battle runs: the manager owns the battle
// objects it made and they die with it. It also keeps the showcase lists that the hero preview uses
// when no battle runs.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/QelObject.h"
#include "battle/QelObjectBuffer.h"
#include "data/Defined.h"
#include "data/SpecialAttribute.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class EffectControl;
class QelActiveObject;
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

    ~BattleBufferManager() override;

    // The live instance; when there is none, a bare manager that has run no initialisation.
    static BattleBufferManager* Instance();
    // Whether the scene's manager has woken and initialised.
    static bool HasInstance() { return static_cast<bool>(s_statics.instance); }

    // ---- Building the pools ----
    void Init();
    void CreateEnemyBuffer();
    // Up to count enemies of the kind, within the cap of 30 per kind.
    void CreateEnemyBufferByType(Enemy::EnemyType type, int count);
    void CreateSpecialAttributeEffectBufferByType(SpecialAttribute::AttributeType type);
    // count -1: the record's bufferNum; accumulate other than -1: nothing when the pool already holds
    // more than accumulate.
    void CreateEffectBufferByType(Defined::EFFECT_TYPE type, int count, int accumulate);
    void CreateGoldBuffer();
    void CreateCrystalBuffer();
    // Registers a pool built elsewhere, or appends its objects (the caller keeps owning them).
    void AddObjectToPreloadBuffer(PreLoadObjectBufferType bufferType, const QelObjectBuffer& buffer);
    // Takes a battle object made elsewhere for one of these pools: it lives as long as the pools do.
    void KeepObject(std::unique_ptr<QelObject> object) { m_owned.push_back(std::move(object)); }
    // The same for an elite-attribute pool (spores, tornadoes and health bombs are built by their owners).
    void AddObjectToSpecialEffectBuffer(SpecialAttribute::SpecialAttributeEffectType type,
                                        const QelObjectBuffer& buffer);

    // ---- Taking: nullptr when the kind has no pool or every object is in use ----
    bool HasEnemyPool(Enemy::EnemyType type) const { return m_enemyBuffer && m_enemyBuffer->count(type); }
    // Whether an enemy of the kind is free (inactive) now; nothing is taken.
    bool HasFreeEnemy(Enemy::EnemyType type) const;
    Enemy* GetEnemyFromBuffer(Enemy::EnemyType type);
    QelHalfStaticObject* GetEffectFromBuffer(Defined::EFFECT_TYPE type);
    QelHalfStaticObject* GetSpecialEffectByType(SpecialAttribute::SpecialAttributeEffectType type);
    // The next free object of an elite-attribute pool whatever its class (effects, spores, tornadoes,
    // health bombs); the caller checks the class it needs.
    QelObject* GetSpecialObjectByType(SpecialAttribute::SpecialAttributeEffectType type);
    QelObject* GetObjectFromBuffer(PreLoadObjectBufferType type);
    // Takes, places (bound at local zero, or at the position), times and starts a pooled effect. time -1
    // runs until stopped, above 0 for that long, otherwise for the time it was last armed with.
    engine::SceneObject* GenerateEffectFromBuffer(Defined::EFFECT_TYPE type, const engine::Vector3& position,
                                                  float time, engine::Transform* bindObject, bool playAudio);
    // A blast with the source's current hit on every object of the other side within the radius.
    void GenerateBomb(const engine::Vector3& position, float radius, QelActiveObject* source);

    // Pool sizes, for the code that sizes its own requests; -1 when the kind has no pool.
    int EffectBufferSize(Defined::EFFECT_TYPE type) const;
    int EnemyBufferSize(Enemy::EnemyType type) const;
    int SpecialEffectBufferSize(SpecialAttribute::SpecialAttributeEffectType type) const;
    int ObjectBufferSize(PreLoadObjectBufferType type) const;
    bool HasEnemyBuffer() const { return m_enemyBuffer.has_value(); }
    bool HasSpecialEffectBuffer() const { return m_specialEffectBuffer.has_value(); }

    // ---- Showcase lists of the hero preview ----
    void AddObjToInteractObjectListForUIExhibition(QelObject* obj);
    void AddToInteractObjectNeedDeleteListForUIExhibition(QelObject* obj);
    void RemoveObjFromActiveObjectListForUIExhibition(QelObject* obj);
    void RemoveAllObjFromActiveObjectListForUIExhibition();
    void UpdateInteractObjListForUIExhibition(float deltaTime);
    const std::vector<QelObject*>& ExhibitionObjects() const { return m_interactObjectListForUIExhibition; }

    // The full-screen miasma overlay, made from "Game/MiasmaUI" on first use: on shows "CoverOn" and
    // hides "CoverEnd"; off (only once it exists) the other way round.
    void ShowMiasma(bool on);

    engine::Ref<engine::SceneObject> m_miasmaUI;
    engine::Ref<EffectControl> m_miasmaCoverOn;
    engine::Ref<EffectControl> m_miasmaCoverEnd;

    // Hangs a pooled battle object under the active-object root (when there is one).
    static void ParkUnderActiveRoot(engine::SceneObject& object, bool keepWorldPosition = true) {
        if (engine::SceneObject* root = s_statics.activeObjectRoot.Get())
            object.GetTransform().SetParent(&root->GetTransform(), keepWorldPosition);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Pool = QelObjectBuffer;

    // A copy of a template named by table text, only through the resources (which refuse paths that
    // leave the resource root); nullptr with a warning when refused or missing.
    static engine::SceneObject* InstantiateFromTable(const std::string& path, engine::SceneObject* parent);
    template <class Key>
    static void AppendOrRegister(std::map<Key, Pool>& pools, Key key, const Pool& pool, int cap);
    QelHalfStaticObject* MakeEffect(const std::string& path, const std::string& name,
                                    engine::SceneObject* parent);
    void CreatePickUpBuffer(Defined::EFFECT_TYPE effect, const char* holder, const char* model,
                            const char* name, PreLoadObjectBufferType kind);
    void CreateGenericSpecialEffects(SpecialAttribute::AttributeType type);
    void CreateFirstEffectObjectsLater(SpecialAttribute::AttributeType type, const char* what);
    // The tornadoes or spores of an attribute, from its first effect's template.
    void CreatePlacedAttributeObjects(SpecialAttribute::AttributeType type);
    // Elite projectiles from a bullet template name: skill hits with that hit effect, flying at that speed
    // with that impact effect; a frozen time above 0 gives each hit a lasting freeze.
    void CreateProjectiles(const std::string& fileName, int count, int hitEffect, float speed, int impact,
                           float frozenTime, PreLoadObjectBufferType kind);

    std::map<Defined::EFFECT_TYPE, Pool> m_effectBuffer;
    std::optional<std::map<Enemy::EnemyType, Pool>> m_enemyBuffer;
    std::optional<std::map<SpecialAttribute::SpecialAttributeEffectType, Pool>> m_specialEffectBuffer;
    std::map<PreLoadObjectBufferType, Pool> m_objectBuffer;
    std::vector<QelObject*> m_interactObjectListForUIExhibition;
    std::vector<QelObject*> m_interactObjectNeedDeleteListForUIExhibition;
    std::vector<std::unique_ptr<QelObject>> m_owned;  // every battle object made here
    bool m_tornadoSeatsMade = false;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The scene roots battle code parents its objects under; the next battle's manager replaces them.
        engine::Ref<engine::SceneObject> enemySceneObjectRoot;
        engine::Ref<engine::SceneObject> activeObjectRoot;
        engine::Ref<engine::SceneObject> effectObjectRoot;
        engine::Ref<engine::SceneObject> bulletObjectRoot;
        engine::Ref<engine::SceneObject> objectRoot;
        engine::Ref<engine::SceneObject> specialEffectObjectRoot;
        engine::Ref<BattleBufferManager> instance;
        bool makingBare = false;
        // How many enemies of one kind the pools hold at most (a benchmark raises it to measure crowds).
        int enemyCap = 30;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BattleBufferManager::Statics BattleBufferManager::s_statics;
inline void BattleBufferManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
