/*
 * Builds the battle's objects ahead of time and hands them out by kind. Awake registers the one
 * live manager, and Init makes the root objects, loads the level data and fills the pools, with
 * the attributes listed at the spawn points adding special ones. The pooled objects made here
 * belong to m_owned, while the pools refer to them by raw pointer, so m_owned has to keep them as
 * long as a pool is in use. Taking goes through TakeFrom; GenerateEffectFromBuffer also places,
 * times and starts the effect it takes. The rest serves the showcase lists and the miasma overlay.
 */
#include "combat/BattleBufferManager.h"

#include <algorithm>

#include "battle/CharacterBuilder.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/QelActiveObject.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObjectDestroy.h"
#include "battle/QelObjectStub.h"
#include "battle/QelStaticObject.h"
#include "combat/Bullet.h"
#include "combat/BulletTriggerScript.h"
#include "combat/EffectControl.h"
#include "combat/EffectPlayCombie.h"
#include "combat/LinearMove.h"
#include "combat/Spore.h"
#include "combat/Tornado.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

using EffectType = Defined::EFFECT_TYPE;
using Attr = SpecialAttribute::AttributeType;
using AttrEffect = SpecialAttribute::SpecialAttributeEffectType;

// Serves twice in CreateGenericSpecialEffects: as the count for an entry that gives -1, and as the
// limit up to which a pool may be extended.
constexpr int kSpecialEffectCap = 30;
constexpr int kPickUps = 30;
constexpr int kDebugLevelEntry = 18;

engine::SceneObject* MakeRoot(const char* name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::Create(name, parent);
}

// -1 tells a missing pool from one of size 0. Callers test for size >= 0 before they subtract the
// size from a cap.
template <class Key>
int SizeOf(const std::map<Key, QelObjectBuffer>& pools, Key key) {
    auto it = pools.find(key);
    return it == pools.end() ? -1 : it->second.Size();
}

// Looks the key up with find rather than indexing, so asking for an unknown kind does not leave an
// empty pool behind in the map.
template <class Key>
QelObject* TakeFrom(std::map<Key, QelObjectBuffer>& pools, Key key) {
    auto it = pools.find(key);
    return it == pools.end() ? nullptr : it->second.GetObject();
}

}  // namespace

// ---- Life ----

BattleBufferManager::~BattleBufferManager() = default;

BattleBufferManager* BattleBufferManager::Instance() {
    if (!s_statics.instance) {
        // While the flag is up, Awake returns at once, so a manager made on demand skips the level
        // loading and pool building of Init. It has to be lowered again right after, or the next
        // scene's manager would stay idle too.
        s_statics.makingBare = true;
        auto* bare = engine::SceneObject::Create("BattleBufferManager")->AddComponent<BattleBufferManager>();
        s_statics.makingBare = false;
        s_statics.instance = bare;
    }
    return s_statics.instance.Get();
}

void BattleBufferManager::Awake() {
    // A second manager stays idle while a live one exists.
    if (s_statics.makingBare || s_statics.instance) return;
    // Set before Init, so that anything built there that asks for Instance() gets this manager and
    // not a second, bare one.
    s_statics.instance = this;
    Init();
}

// Only the registered manager ends the battle; one that stayed idle in Awake can go without
// touching it.
void BattleBufferManager::OnDestroy() {
    // The battle's lists hold the pooled enemies made here: a battle still running (a scene left in
    // mid-fight, objects going one by one) is ended while they live, not after they are freed.
    if (s_statics.instance.Get() == this)
        if (GameBattle* battle = GameBattle::Instance()) battle->Dispose();
}

// The order matters: the roots come first because the Create functions hang their holders below
// them, with "Effect" ahead of its child "SpecialEffects". The level records follow, and last the
// pools that are sized from them.
void BattleBufferManager::Init() {
    m_effectBuffer.clear();
    m_interactObjectListForUIExhibition.clear();
    m_interactObjectNeedDeleteListForUIExhibition.clear();
    s_statics.enemySceneObjectRoot = MakeRoot("Enemy");
    s_statics.activeObjectRoot = MakeRoot("ActiveObjects");
    s_statics.effectObjectRoot = MakeRoot("Effect");
    s_statics.bulletObjectRoot = MakeRoot("Bullet");
    s_statics.objectRoot = MakeRoot("objects");
    s_statics.specialEffectObjectRoot = MakeRoot("SpecialEffects", s_statics.effectObjectRoot.Get());
    // A debug or arena battle plays on a fixed level record.
    DataConf& conf = DataCenter::Conf();
    const bool arena = DataCenter::State().isPVPMode();
    if (Util::s_statics.debug || arena) {
        conf.LoadSelectGameLevelDataFromDisk("GameLevel_001");
        conf.SetCurrentGameLevel(DataCenter::State().selectLevelMode(), kDebugLevelEntry);
        DataCenter::Save().selectLevelDropData(std::make_shared<LevelDropData>());
    }
    // Before the sizing, which reads the (possibly rebuilt) spawn points.
    conf.LoadEnemySpawnInfoFromDisk();
    // An arena battle gets no enemies from spawn points, and so no special pools from their
    // attributes either; coins, crystals and the EFFECT_ADD_HP effects are made in both cases.
    if (!arena) CreateEnemyBuffer();
    CreateGoldBuffer();
    CreateCrystalBuffer();
    CreateEffectBufferByType(EffectType::EFFECT_ADD_HP, 10, -1);
}

// A first pool is taken as it is, without looking at the cap, so the caller has to size it. Only
// an existing pool is extended under the cap, where -1 means no limit.
template <class Key>
void BattleBufferManager::AppendOrRegister(std::map<Key, Pool>& pools, Key key, const Pool& pool, int cap) {
    auto it = pools.find(key);
    if (it == pools.end())
        pools.emplace(key, pool);
    else
        it->second.AddBuffer(pool, cap);
}

// Paths are put together from data records, so they are checked before anything is loaded. Null
// means refused or not found, and the warning has been logged by then.
engine::SceneObject* BattleBufferManager::InstantiateFromTable(const std::string& path,
                                                               engine::SceneObject* parent) {
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning("BattleBufferManager: refused template path " + path);
        return nullptr;
    }
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) {
        engine::Log::Warning("BattleBufferManager: no template " + path);
        return nullptr;
    }
    return engine::Instantiate(*templ, parent);
}

QelHalfStaticObject* BattleBufferManager::MakeEffect(const std::string& path, const std::string& name,
                                                     engine::SceneObject* parent) {
    engine::SceneObject* copy = InstantiateFromTable(path, parent);
    if (!copy) return nullptr;
    auto effect = std::make_unique<QelHalfStaticObject>();
    effect->Initialize(copy);
    effect->name = name;
    copy->Name(name);
    // Taken before the move, which leaves effect empty. The caller gets a plain pointer and must
    // not delete it, as m_owned now holds the object.
    QelHalfStaticObject* raw = effect.get();
    m_owned.push_back(std::move(effect));
    return raw;
}

// ---- Enemy pools ----

void BattleBufferManager::CreateEnemyBuffer() {
    // Without this root no pool is touched here. With the root but no chain below it, both maps
    // are made and stay empty until something is added.
    engine::SceneObject* spawnRoot = engine::SceneObject::Find("EnemySpawnPoint");
    if (!spawnRoot) return;
    m_enemyBuffer.emplace();
    engine::SceneObject* chain = spawnRoot->FindChild("SpawnPointChain");
    // Level totals in the order the kinds first appeared.
    std::vector<std::pair<Enemy::EnemyType, int>> totals;
    // The reference points into the vector, and a later call with a new kind may move the
    // elements. A result therefore has to be used up before total is called again.
    auto total = [&totals](Enemy::EnemyType type) -> int& {
        for (auto& [t, n] : totals)
            if (t == type) return n;
        totals.emplace_back(type, 0);
        return totals.back().second;
    };
    // Only FatCook, not its purple skin, summons zombies and zombie bombs.
    auto reserveForFatCook = [&](Enemy::EnemyType type) {
        if (type != Enemy::EnemyType::FatCook) return;
        // A maximum and not a sum: a level that already needs 25 zombies keeps 25, and one that
        // needs 5 is raised to 20. A second FatCook changes nothing.
        int& zombies = total(Enemy::EnemyType::Zombie);
        zombies = std::max(zombies, 20);
        int& bombs = total(Enemy::EnemyType::ZombieBomb);
        bombs = std::max(bombs, 10);
    };
    std::vector<Attr> attributes;
    if (chain) {
        // A level pools, per kind, the most that one point can produce.
        for (EnemySpawnPointMain* point : chain->GetComponentsInChildren<EnemySpawnPointMain>(false)) {
            // Counts are summed over the waves of one point and then compared between points: 3 +
            // 4 of a kind at one point and 5 at another give a level total of 7, not 12.
            std::vector<std::pair<Enemy::EnemyType, int>> own;
            for (const SpawnEnemyWave& wave : point->spawnWaves)
                for (const SpawnEnemyWave::SpawnInfo& info : wave.m_spawnInfos) {
                    auto it =
                        std::find_if(own.begin(), own.end(), [&](auto& p) { return p.first == info.type; });
                    if (it == own.end())
                        own.emplace_back(info.type, info.count);
                    else
                        it->second += info.count;
                    attributes.insert(attributes.end(), info.specialAttribute.begin(),
                                      info.specialAttribute.end());
                }
            for (const auto& [type, count] : own) {
                // Has to run before level is bound below, because it may add kinds to totals and
                // so leave that reference dangling.
                reserveForFatCook(type);
                int& level = total(type);
                level = std::max(level, count);
            }
        }
        // Events add up.
        for (EnemySpawnPointEvent* event : chain->GetComponentsInChildren<EnemySpawnPointEvent>(false)) {
            reserveForFatCook(event->type);
            // Added on top of what is there: a total of 7 from the points and events of 2 and 3
            // give 12.
            total(event->type) += event->count;
        }
    }
    // Built only after every point and event has been counted, so that a kind gets its pool in one
    // go.
    for (const auto& [type, count] : totals) CreateEnemyBufferByType(type, count);
    // Every listed attribute, duplicates included.
    m_specialEffectBuffer.emplace();
    // Runs after the enemy pools are made, since Summon and LifeLink add enemies to them.
    for (Attr attribute : attributes) CreateSpecialAttributeEffectBufferByType(attribute);
}

void BattleBufferManager::CreateEnemyBufferByType(Enemy::EnemyType type, int count) {
    if (!m_enemyBuffer) m_enemyBuffer.emplace();
    // The count is only known to be usable together with a record: without one the kind is skipped
    // with a warning and gets neither holder nor pool.
    auto record = DataCenter::Conf().GetEnemyDataByType(type);
    if (!record) {
        engine::Log::Warning("BattleBufferManager: no enemy record for " + Enemy::Name(type));
        return;
    }
    engine::SceneObject* holder =
        engine::SceneObject::Create(record->name, s_statics.enemySceneObjectRoot.Get());
    // Within the cap of the kind.
    int number = std::min(count, s_statics.enemyCap);
    const int size = SizeOf(*m_enemyBuffer, type);
    if (size >= 0 && size + number > s_statics.enemyCap) number = std::max(s_statics.enemyCap - size, 0);
    if (number <= 0) return;
    Pool pool(number);
    for (int i = 0; i < number; ++i) {
        std::unique_ptr<Enemy> enemy =
            CharacterBuilder::CreateEnemy(type, {}, engine::Quaternion::Identity(), GameLayer::Enemy);
        // An enemy that could not be built is left out and the loop goes on, so the pool may end
        // up with fewer than number.
        if (!enemy) continue;
        if (engine::Transform* t = enemy->GetTransform()) t->SetParent(&holder->GetTransform(), true);
        pool.AddObj(enemy.get());
        m_owned.push_back(std::move(enemy));
    }
    AppendOrRegister(*m_enemyBuffer, type, pool, -1);
}

// ---- Effect pools ----

void BattleBufferManager::CreateEffectBufferByType(EffectType type, int count, int accumulate) {
    // Unless it is -1, accumulate is a threshold on the present size: with 5, a pool of 6 is left
    // alone, while a pool of 5 still grows by count.
    const int size = SizeOf(m_effectBuffer, type);
    if (accumulate != -1 && size >= 0 && accumulate < size) return;
    auto record = DataCenter::Conf().GetEffectDataByIndex(static_cast<int>(type));
    if (!record) {
        engine::Log::Warning("BattleBufferManager: no effect record " +
                             std::to_string(static_cast<int>(type)));
        return;
    }
    // -1 asks for the number in the effect's record; a record with 0 or less then makes no pool.
    if (count == -1) count = record->bufferNum;
    if (count <= 0) return;
    engine::SceneObject* holder =
        engine::SceneObject::Create(record->fileName, s_statics.effectObjectRoot.Get());
    // A refused or missing template leaves its slots out.
    Pool pool(count);
    for (int i = 0; i < count; ++i) {
        QelHalfStaticObject* effect = MakeEffect("Effects/" + record->fileName, record->fileName, holder);
        // All copies use the same path, so after one failure there is no point in trying the rest.
        if (!effect) break;
        engine::SceneObject* obj = effect->GetSceneObject();
        // A play time of -1 marks an effect that gets no timer here. GenerateEffectFromBuffer adds
        // one later if such an effect is requested with a time.
        if (record->playTime != -1.0f) {
            auto* timer = obj->GetComponent<QelObjectDestroy>();
            if (!timer) timer = obj->AddComponent<QelObjectDestroy>();
            timer->m_time = record->playTime;
            // The object belongs to m_owned and is meant to be taken again, so the timer running
            // out must not destroy it.
            timer->m_destroy = false;
            timer->m_active = false;  // armed when the effect is taken
            if (record->animType == Defined::EffectAnimType::Particle &&
                !obj->GetComponent<EffectParticleContinuous>())
                obj->AddComponent<EffectParticleContinuous>();
        }
        obj->SetActive(false);
        pool.AddObj(effect);
    }
    AppendOrRegister(m_effectBuffer, type, pool, -1);
}

// ---- Coins and crystals ----

void BattleBufferManager::CreatePickUpBuffer(EffectType effect, const char* holderName, const char* model,
                                             const char* name, PreLoadObjectBufferType kind) {
    // Made first and on its own, so the pick-up's effect has its pool even when the model is
    // missing. Its count comes from the effect record, not from kPickUps.
    CreateEffectBufferByType(effect, -1, -1);
    engine::SceneObject* holder = engine::SceneObject::Create(holderName, s_statics.objectRoot.Get());
    engine::SceneObject* templ =
        engine::Resources::IsSafePath(model) ? engine::AssetDocument::LoadTemplate(model) : nullptr;
    if (!templ) {
        engine::Log::Warning(std::string("BattleBufferManager: no template ") + model);
        return;
    }
    Pool pool(kPickUps);
    for (int i = 0; i < kPickUps; ++i) {
        auto item = std::make_unique<QelStaticObject>();
        item->Initialize(*templ, name, {}, engine::Quaternion::Identity(), GameLayer::DropItem);
        item->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ITEM;
        if (engine::SceneObject* obj = item->GetSceneObject()) {
            obj->Name(name);
            obj->GetTransform().SetParent(&holder->GetTransform(), true);
            obj->SetActive(false);
        }
        pool.AddObj(item.get());
        m_owned.push_back(std::move(item));
    }
    AppendOrRegister(m_objectBuffer, kind, pool, -1);
}

void BattleBufferManager::CreateGoldBuffer() {
    CreatePickUpBuffer(EffectType::gold, "Gold", "Models/Items/Gold", "gold", PreLoadObjectBufferType::Gold);
}

void BattleBufferManager::CreateCrystalBuffer() {
    CreatePickUpBuffer(EffectType::crystal, "Crystal", "Models/Items/Crystal", "crystal",
                       PreLoadObjectBufferType::Crystal);
}

// Takes in a pool built elsewhere. Nothing is added to m_owned, so whoever made the objects still
// has to keep them alive.
void BattleBufferManager::AddObjectToPreloadBuffer(PreLoadObjectBufferType bufferType,
                                                   const QelObjectBuffer& buffer) {
    AppendOrRegister(m_objectBuffer, bufferType, buffer, -1);
}

void BattleBufferManager::AddObjectToSpecialEffectBuffer(SpecialAttribute::SpecialAttributeEffectType type,
                                                         const QelObjectBuffer& buffer) {
    // A battle without a spawn root has not made this map yet.
    if (!m_specialEffectBuffer) m_specialEffectBuffer.emplace();
    AppendOrRegister(*m_specialEffectBuffer, type, buffer, -1);
}

// ---- Elite-attribute pools ----

void BattleBufferManager::CreateFirstEffectObjectsLater(Attr type, const char* what) {
    // Their objects come with their own classes; until then the attribute only gets its generic effects.
    engine::Log::Warning(std::string("BattleBufferManager: ") + what + " of attribute " +
                         std::to_string(static_cast<int>(type)) + " are not built");
}

void BattleBufferManager::CreatePlacedAttributeObjects(Attr type) {
    // The first effect of the attribute names the pool, the count and the template.
    DataConf& conf = DataCenter::Conf();
    auto record = conf.GetSpecialAttributeData(type);
    if (!record || record->effects.empty()) return;
    const SpecialAttribute::SpecialAttributeEffectData& entry = record->effects[0];
    auto effectRecord = conf.GetSpecialEffectDataByIndex(static_cast<int>(entry.type));
    // Only the first entry counts, and its bufferCount is taken literally: the -1 that
    // CreateGenericSpecialEffects reads as a full pool makes nothing here.
    if (!effectRecord || entry.bufferCount < 1) return;
    const std::string path = "Models/ActiveObjects/" + effectRecord->fileName;
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning("BattleBufferManager: refused template path " + path);
        return;
    }
    const engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) {
        engine::Log::Warning("BattleBufferManager: no template " + path);
        return;
    }
    const std::string& file = effectRecord->fileName;
    // Drops the folder part: "A/B" becomes "B", and a name without a slash is kept whole.
    const std::string name = file.substr(file.rfind('/') == std::string::npos ? 0 : file.rfind('/') + 1);
    // A battle's first tornadoes make the shared seat ring, sized for this battle.
    if (type == Attr::Tornado && !m_tornadoSeatsMade) {
        Tornado::s_statics.allySeat = AllySeat();
        Tornado::s_statics.allySeat.Init(entry.bufferCount);
        // Attributes arrive with duplicates, so this method may run again for Tornado. The mark
        // keeps a later run from replacing a ring that is already in use.
        m_tornadoSeatsMade = true;
    }
    // Built, switched off, appended without a cap.
    Pool pool(entry.bufferCount);
    for (int i = 0; i < entry.bufferCount; ++i) {
        // Whatever is not Tornado, Bomb or LiquidNitrogen becomes a PusBlood spore. A further
        // attribute routed to this method needs a branch of its own.
        std::unique_ptr<QelActiveObject> obj;
        if (type == Attr::Tornado)
            obj = std::make_unique<Tornado>();
        else
            obj = std::make_unique<Spore>(type == Attr::Bomb             ? Spore::SporeType::Bomb
                                          : type == Attr::LiquidNitrogen ? Spore::SporeType::LiquidNitrogen
                                                                         : Spore::SporeType::PusBlood);
        obj->Initialize(*templ, name, {}, engine::Quaternion::Identity(), 0);
        engine::SceneObject* wrap = obj->GetSceneObject();
        // The object is neither pooled nor handed to m_owned at this point, so obj frees it on the
        // way out; those made before it stay in the pool.
        if (!wrap) break;
        wrap->SetActive(false);
        pool.AddObj(obj.get());
        m_owned.push_back(std::move(obj));
    }
    // Relies on CreateSpecialAttributeEffectBufferByType having made the map before it calls this
    // method.
    AppendOrRegister(*m_specialEffectBuffer, entry.type, pool, -1);
}

void BattleBufferManager::CreateProjectiles(const std::string& fileName, int count, int hitEffect,
                                            float speed, int impact, float frozenTime,
                                            PreLoadObjectBufferType kind) {
    const engine::SceneObject* templ = Bullet::LoadTemplate(fileName);
    if (!templ || count < 1) return;
    // One record is shared by all bullets of this call, so changing the speed or impact effect
    // through one bullet changes it for the whole batch.
    auto record = std::make_shared<Bullet::BulletAttribute>();
    record->speed = speed;
    record->effectHit = impact;
    Pool pool(count);
    for (int i = 0; i < count; ++i) {
        auto bullet = std::make_unique<Bullet>();
        bullet->Initialize(*templ, fileName, {}, engine::Quaternion::Identity(), 0);
        engine::SceneObject* obj = bullet->GetSceneObject();
        if (!obj) break;
        obj->AddComponent<LinearMoveToDestroy>();
        obj->AddComponent<BulletTriggerScript>();
        bullet->attribute = record;
        bullet->hitInfo->bSkill = true;
        bullet->hitInfo->hitEffect = static_cast<EffectType>(hitEffect);
        // Only a positive time adds the freeze; callers pass 0 for projectiles that should merely
        // hit.
        if (frozenTime > 0.0f)
            bullet->hitInfo->AddSpecialHit(
                Defined::SPECIAL_HIT_TYPE::FROZEN,
                std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), frozenTime, false));
        // Init must have made the special-effect root before projectiles can be created.
        obj->GetTransform().SetParent(&s_statics.specialEffectObjectRoot.Get()->GetTransform(), true);
        obj->SetActive(false);
        pool.AddObj(bullet.get());
        m_owned.push_back(std::move(bullet));
    }
    // These go to the object pools, so they are taken with GetObjectFromBuffer and not with
    // GetSpecialObjectByType, although an attribute asked for them.
    AppendOrRegister(m_objectBuffer, kind, pool, -1);
}

void BattleBufferManager::CreateSpecialAttributeEffectBufferByType(Attr type) {
    if (!m_specialEffectBuffer) m_specialEffectBuffer.emplace();
    DataConf& conf = DataCenter::Conf();
    auto bulletFile = [&conf](int position) {
        auto r = conf.GetBulletDataByIndex(position);
        return r ? r->fileNmae : std::string();
    };
    // Decides whether the attribute's record entries get plain effect pools after the switch.
    // Hellfire, Summon and LifeLink build objects of their own and still keep it; a new case that
    // should replace the plain pools has to clear it.
    bool generic = true;
    switch (type) {
        case Attr::Electric:
            if (auto r = conf.GetSpecialAttributeData(type); r && !r->effects.empty())
                if (auto e = conf.GetSpecialEffectDataByIndex(static_cast<int>(r->effects[0].type)))
                    CreateProjectiles(e->fileName, r->effects[0].bufferCount, -1, 4.0f,
                                      static_cast<int>(EffectType::Leakage_Attack), 0.0f,
                                      PreLoadObjectBufferType::EnemySpecAttrLeakage);
            // Made even when a record for the projectiles above is absent, since the effect pool
            // has its own record and count.
            CreateEffectBufferByType(EffectType::Leakage_Attack, -1, -1);
            generic = false;
            break;
        case Attr::Hellfire:
            CreateProjectiles(bulletFile(static_cast<int>(Bullet::BULLET_TYPE::FIRE_BALL)), 16, -1, 10.0f, -1,
                              0.0f, PreLoadObjectBufferType::EnemySpecAttrFireBall);
            break;
        case Attr::DeadSpawnBomb:
            CreateFirstEffectObjectsLater(type, "health bombs");
            generic = false;
            break;
        case Attr::StrickBack: {
            auto record = conf.GetBulletDataByIndex(static_cast<int>(Bullet::BULLET_TYPE::ICE_BALL));
            // This record may be absent: the freeze time is then 0, and CreateProjectiles makes
            // ice balls without a freeze. The bullet record's hitType serves both as the hit
            // effect and as the impact effect.
            const auto& strick = conf.m_specialAttributeStrickBack;
            if (record)
                CreateProjectiles(record->fileNmae, 16, record->hitType, 2.0f, record->hitType,
                                  strick ? strick->frozenTime : 0.0f,
                                  PreLoadObjectBufferType::EnemySpecAttrIceBall);
            generic = false;
            break;
        }
        case Attr::PoisonClaw:
            CreateEffectBufferByType(EffectType::POISON, -1, -1);
            generic = false;
            break;
        case Attr::Exacerbate:
            CreateEffectBufferByType(EffectType::CURSE, -1, -1);
            generic = false;
            break;
        case Attr::Knell:
            CreateEffectBufferByType(EffectType::KNELL, -1, -1);
            generic = false;
            break;
        case Attr::Elegy:
            CreateEffectBufferByType(EffectType::CONFUSE, -1, -1);
            generic = false;
            break;
        case Attr::Grind:
            CreateEffectBufferByType(EffectType::WEAKNESS, -1, -1);
            generic = false;
            break;
        case Attr::Tornado:
        case Attr::PusBlood:
        case Attr::Bomb:
        case Attr::LiquidNitrogen:
            CreatePlacedAttributeObjects(type);
            generic = false;
            break;
        case Attr::Summon:
            if (const auto& summon = conf.m_specialAttributeSummon) {
                // These land in the ordinary enemy pools under the enemy cap, so an attribute
                // listed several times adds to them each time, but only up to that cap.
                CreateEnemyBufferByType(Enemy::EnemyType::Zombie, summon->zombie);
                CreateEnemyBufferByType(Enemy::EnemyType::ZombieBomb, summon->zombieBomb);
            }
            break;
        case Attr::LifeLink:
            // One of each per listing of the attribute, on top of what the spawn points asked for.
            CreateEnemyBufferByType(Enemy::EnemyType::Wrestler, 1);
            CreateEnemyBufferByType(Enemy::EnemyType::Haoke, 1);
            break;
        default:
            break;
    }
    if (generic) CreateGenericSpecialEffects(type);
}

void BattleBufferManager::CreateGenericSpecialEffects(Attr type) {
    DataConf& conf = DataCenter::Conf();
    if (type == Attr::Random) return;  // names no record
    auto record = conf.GetSpecialAttributeData(type);
    if (!record) return;
    for (const SpecialAttribute::SpecialAttributeEffectData& entry : record->effects) {
        int count = entry.bufferCount == -1 ? kSpecialEffectCap : entry.bufferCount;
        if (count < 1) continue;
        // Only what fits under the cap is made: objects past it would never be handed out.
        const int size = SizeOf(*m_specialEffectBuffer, entry.type);
        // With 22 objects in the pool, an entry of -1 asks for 30 and gets 30 - 22 = 8; at 30 the
        // entry is skipped.
        if (size >= 0) count = std::min(count, kSpecialEffectCap - size);
        if (count <= 0) continue;
        auto effectRecord = conf.GetSpecialEffectDataByIndex(static_cast<int>(entry.type));
        if (!effectRecord) {
            engine::Log::Warning("BattleBufferManager: no special effect record " +
                                 std::to_string(static_cast<int>(entry.type)));
            // Skips just this entry, so the attribute's other effects still get their pools.
            continue;
        }
        // Named after the file itself: a folder's slash in a name would break path lookups below the root.
        const std::string& file = effectRecord->fileName;
        const std::string name = file.substr(file.rfind('/') == std::string::npos ? 0 : file.rfind('/') + 1);
        Pool pool(count);
        for (int i = 0; i < count; ++i) {
            QelHalfStaticObject* effect =
                MakeEffect("Effects/" + file, name, s_statics.specialEffectObjectRoot.Get());
            if (!effect) break;
            engine::SceneObject* obj = effect->GetSceneObject();
            // Only a component added here is stopped, so that the pooled copy does not emit before
            // it is taken; one that came with the template is left as it is.
            if (!obj->GetComponent<EffectPlayCombie>()) obj->AddComponent<EffectPlayCombie>()->StopEmit();
            obj->SetActive(false);
            pool.AddObj(effect);
        }
        AppendOrRegister(*m_specialEffectBuffer, entry.type, pool, kSpecialEffectCap);
    }
}

// ---- Taking ----

bool BattleBufferManager::HasFreeEnemy(Enemy::EnemyType type) const {
    // Has to come first, because at() below throws for a kind without a pool.
    if (!HasEnemyPool(type)) return false;
    for (QelObject* obj : m_enemyBuffer->at(type).GetBuffer()) {
        engine::SceneObject* wrap = obj ? obj->GetSceneObject() : nullptr;
        // Free is read off the scene object: switched off, or not there, counts as free. Nothing
        // is taken, so the answer holds only until the next enemy is switched on.
        if (obj && (!wrap || !wrap->ActiveSelf())) return true;
    }
    return false;
}

Enemy* BattleBufferManager::GetEnemyFromBuffer(Enemy::EnemyType type) {
    // Tested apart from the taking, so that a kind that was never pooled is logged, while a null
    // from an existing pool passes silently.
    if (!m_enemyBuffer || !m_enemyBuffer->count(type)) {
        engine::Log::Warning("BattleBufferManager: no enemy pool for " + Enemy::Name(type));
        return nullptr;
    }
    // The cast is unchecked and rests on CreateEnemyBufferByType putting nothing but Enemy objects
    // into these pools.
    return static_cast<Enemy*>(TakeFrom(*m_enemyBuffer, type));
}

QelHalfStaticObject* BattleBufferManager::GetEffectFromBuffer(EffectType type) {
    // Unchecked as well: the effect pools are filled from MakeEffect. The special pools hold mixed
    // classes and need the dynamic cast below.
    return static_cast<QelHalfStaticObject*>(TakeFrom(m_effectBuffer, type));
}

QelHalfStaticObject* BattleBufferManager::GetSpecialEffectByType(AttrEffect type) {
    // An attribute pool may hold spores, tornadoes or bombs, which are no effects.
    return dynamic_cast<QelHalfStaticObject*>(GetSpecialObjectByType(type));
}

QelObject* BattleBufferManager::GetSpecialObjectByType(AttrEffect type) {
    if (!m_specialEffectBuffer) return nullptr;
    return TakeFrom(*m_specialEffectBuffer, type);
}

QelObject* BattleBufferManager::GetObjectFromBuffer(PreLoadObjectBufferType type) {
    if (!m_objectBuffer.count(type)) {
        engine::Log::Warning("BattleBufferManager: no object pool " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return TakeFrom(m_objectBuffer, type);
}

// The time picks how the effect ends: -1 leaves no timer running, a positive value is used as
// given, and 0 falls back to the timer's own m_time. Null comes back for NONE and when the pool
// yields nothing, so callers have to test the result before using it.
engine::SceneObject* BattleBufferManager::GenerateEffectFromBuffer(EffectType type,
                                                                   const engine::Vector3& position,
                                                                   float time, engine::Transform* bindObject,
                                                                   bool playAudio) {
    if (type == EffectType::NONE) return nullptr;
    QelHalfStaticObject* effect = GetEffectFromBuffer(type);
    engine::SceneObject* obj = effect ? effect->GetSceneObject() : nullptr;
    if (!obj) return nullptr;
    engine::Transform& t = obj->GetTransform();
    if (bindObject) {
        t.SetParent(bindObject, false);
        // A bound effect sits at the origin of the object it is bound to, and the position
        // argument is ignored.
        t.LocalPosition({});
    } else {
        t.Position(position);
    }
    // A timed request on an effect built without a timer gets one, so that it still ends.
    auto* timer = obj->GetComponent<QelObjectDestroy>();
    if (time == -1.0f) {
        if (timer) {
            timer->Enabled(false);
            timer->CancelInvoke();  // an earlier timed use must not end this one
        }
    } else {
        if (!timer) {
            timer = obj->AddComponent<QelObjectDestroy>();
            auto record = DataCenter::Conf().GetEffectDataByIndex(static_cast<int>(type));
            // The record's play time is used only when positive, so the -1 of an untimed effect
            // never becomes a duration; the component's own default stays instead.
            timer->m_time = record && record->playTime > 0.0f ? record->playTime : timer->m_time;
        }
        timer->Enabled(true);
        if (time > 0.0f)
            timer->TimeDestroy(time, false);
        else
            timer->TimeDestroy(timer->m_time, false);
    }
    obj->SetActive(true);
    // A group takes precedence: EffectControl is started only on an object that has no
    // EffectPlayCombie.
    if (auto* group = obj->GetComponent<EffectPlayCombie>())
        group->StartEmit(playAudio);
    else if (auto* control = obj->GetComponent<EffectControl>())
        control->StartEmit(playAudio);
    return obj;
}

void BattleBufferManager::GenerateBomb(const engine::Vector3& position, float radius,
                                       QelActiveObject* source) {
    if (!source) return;
    GenerateEffectFromBuffer(EffectType::EFFECT_BOMB_1, position, 2.0f, nullptr, true);
    // The source hears nothing back.
    const int mask = source->clique == QelActiveObject::Clique::Computer ? GameLayer::BitActiveObject
                                                                         : GameLayer::BitEnemy;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, radius, mask)) {
        auto* target =
            dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&collider->GetObject()));
        if (!target) continue;
        std::shared_ptr<HitInfo> hit = source->GetHitInfo();
        // The record is the source's and the same for every target, so without one the remaining
        // colliders need no look. The explosion effect has been shown by then.
        if (!hit) return;
        // Each target gets its own copy, because the direction differs from target to target and
        // the source is cleared without touching the source's own record.
        auto own = std::make_shared<HitInfo>(*hit);
        if (engine::Transform* t = target->GetTransform()) own->repelDirection = t->Position() - position;
        own->source = nullptr;
        target->OnHit(own);
    }
}

// ---- Sizes ----

int BattleBufferManager::EffectBufferSize(EffectType type) const { return SizeOf(m_effectBuffer, type); }
// -1 covers both cases, no enemy pools at all and none of this kind.
int BattleBufferManager::EnemyBufferSize(Enemy::EnemyType type) const {
    return m_enemyBuffer ? SizeOf(*m_enemyBuffer, type) : -1;
}
int BattleBufferManager::SpecialEffectBufferSize(AttrEffect type) const {
    return m_specialEffectBuffer ? SizeOf(*m_specialEffectBuffer, type) : -1;
}
int BattleBufferManager::ObjectBufferSize(PreLoadObjectBufferType type) const {
    return SizeOf(m_objectBuffer, type);
}

// ---- Showcase lists ----

void BattleBufferManager::AddObjToInteractObjectListForUIExhibition(QelObject* obj) {
    m_interactObjectListForUIExhibition.push_back(obj);
}

void BattleBufferManager::AddToInteractObjectNeedDeleteListForUIExhibition(QelObject* obj) {
    // Only queued here: the object leaves the list at the end of the next showcase update, after
    // the listed objects have had their turn.
    m_interactObjectNeedDeleteListForUIExhibition.push_back(obj);
}

void BattleBufferManager::RemoveObjFromActiveObjectListForUIExhibition(QelObject* obj) {
    auto& list = m_interactObjectListForUIExhibition;
    // Removes one entry at most and ignores an object that is not listed, so queueing the same
    // object twice for deletion does no damage.
    if (auto it = std::find(list.begin(), list.end(), obj); it != list.end()) list.erase(it);
}

void BattleBufferManager::RemoveAllObjFromActiveObjectListForUIExhibition() {
    for (QelObject* obj : m_interactObjectListForUIExhibition)
        if (obj) obj->Destroy(false);
    m_interactObjectListForUIExhibition.clear();
}

void BattleBufferManager::UpdateInteractObjListForUIExhibition(float deltaTime) {
    // Over a copy: an object's update may queue or add showcase objects.
    const std::vector<QelObject*> objects = m_interactObjectListForUIExhibition;
    // Objects added during this loop are not in the copy and get their first update in the next
    // call.
    for (QelObject* obj : objects)
        if (obj) obj->Update(deltaTime);
    for (QelObject* obj : m_interactObjectNeedDeleteListForUIExhibition)
        RemoveObjFromActiveObjectListForUIExhibition(obj);
    m_interactObjectNeedDeleteListForUIExhibition.clear();
}

// ---- Miasma overlay ----

void BattleBufferManager::ShowMiasma(bool on) {
    if (!m_miasmaUI) {
        // Switching off an overlay that was never shown does not load it.
        if (!on) return;
        engine::SceneObject* overlay = InstantiateFromTable("Game/MiasmaUI", nullptr);
        // m_miasmaUI stays unset after a failed load, so the next request to show the overlay
        // tries again.
        if (!overlay) return;
        m_miasmaUI = overlay;
        engine::Transform& t = overlay->GetTransform();
        auto effectAt = [&t](const char* path) -> EffectControl* {
            engine::Transform* child = t.Find(path);
            return child ? child->GetObject().GetComponentInChildren<EffectControl>(true) : nullptr;
        };
        // Looked up once and kept. A path missing from the template gives null, and that effect is
        // then skipped below.
        m_miasmaCoverOn = effectAt("Camera/CoverOn");
        m_miasmaCoverEnd = effectAt("Camera/CoverEnd");
    }
    // Switching off has an effect of its own: CoverEnd is started while CoverOn is stopped, and
    // the other way round when switching on.
    EffectControl* shown = on ? m_miasmaCoverOn.Get() : m_miasmaCoverEnd.Get();
    EffectControl* hidden = on ? m_miasmaCoverEnd.Get() : m_miasmaCoverOn.Get();
    if (hidden) hidden->StopEmit();
    if (shown) shown->StartEmit(true);
}

}  // namespace VornQel
