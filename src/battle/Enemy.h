#pragma once
// The enemy of the battle: the base of every enemy kind. Built once for the battle's pools and re-armed
// by Reset at every spawn, it turns its table row and the selected level into stats, keeps the over-head
// hp bar, wraps the damage pipeline with its hit reactions, runs the common melee and the skill release
// cycle, carries its elite rank and special attributes (some of them auras other enemies pick up), and
// on death counts the kill, cleans up and drops coins.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/NPC.h"
#include "combat/Buff.h"
#include "data/SpecialAttribute.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace VornQel {

class Bullet;
class EnemySpawnPoint;
class QelHalfStaticObject;
struct SkillRecord;

class Enemy : public NPC {
public:
    using EnemyType = VornQel::EnemyType;
    enum class EnemyEliteType { None = 0, Rank1 = 1, Rank2 = 2, Rank3 = 3 };
    enum class ReleaseSkillState { Ready = 0, Release = 1, End = 2, Over = 3 };

    // Where the enemy came from: the point (may be none) and its wave.
    class SpawnInfo {
    public:
        EnemySpawnPoint* spawnPoint = nullptr;
        int spawnWave = 0;
    };

    struct Skills;  // the table's skill records, defined with the data tables
    using AttributeType = SpecialAttribute::AttributeType;
    using EffectType = SpecialAttribute::SpecialAttributeEffectType;

    // The member name; a number that is no member gives its digits.
    static std::string Name(EnemyType type);
    // The selected level's monster level; 1 without a selected level.
    static int SelectedLevel();

    Enemy();

    // ---- Life ----
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using NPC::Initialize;
    // Stats from the table row and the selected level.
    void SetAttribute();
    // Re-arms a pooled enemy for another spawn.
    void Reset() override;
    void Update(float deltaTime) override;
    void Destroy(bool destroy) override;
    // Once per life: a second call before the next Reset does nothing.
    void OnDeath() override;
    void OnDeathOver() override;
    using NPC::Visible;
    void Visible(bool visible) override;
    void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    // The chase state, when "Chase" is one (spawn points call it).
    void StateToGuard();
    bool DeathHandled() const { return m_deathHandled; }

    // ---- Hits ----
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // A copy per call, with a buff list of its own: one attack's changes stay with that attack.
    std::shared_ptr<HitInfo> GetHitInfo() override;
    // The Vampire heals.
    void HitResult(const HitResultInfo& result) override;

    // ---- Speeds and animation ----
    float AtkFrequency() const override { return m_attFrequency; }
    void AtkFrequency(float value) override { m_attFrequency = value; }
    float MoveSpeed() const override { return m_moveSpeed; }
    void MoveSpeed(float speed) override;
    void UpdateAnimationSpeed() override {
        UpdateAnimationSpeed(isBoss || eliteType != EnemyEliteType::None);
    }
    virtual void UpdateAnimationSpeed(bool bossOrElite);
    virtual void UpdateAnimationSpeed(const std::string& animName, float speed);
    void SetAnimationsMixing() override;

    // ---- Melee ----
    virtual void OnMelee(AIState::AIPhase phase);
    virtual void OnSpecialAttack(AIState::AIPhase phase) { (void)phase; }

    // ---- Skill release cycle ----
    // The skill check on the caller's own timer.
    bool CheckUseSkill(float& time);
    void UseSkill(int skillId) override;
    virtual void updateSkills();
    virtual void OnReleaseSkillToBegin();
    virtual void OnReleaseSkillBegin();
    virtual void OnReleaseSkillToUpdate();
    virtual void OnReleaseSkillUpdate();
    virtual void OnReleaseSkillToEnd();
    virtual void OnReleaseSkillEnd();
    virtual void SetSkillHitInfo();
    void SetEliteSkillAttribute();
    // The skill in use (see EnemySkills.h), or nullptr.
    const SkillRecord* CurrentSkill() const;

    // ---- Elite rank and special attributes ----
    virtual void SetSpecialAttibute();
    void SetEliteAttribute();
    void UpdateSpecialAttribute();
    void DoSpecialAttributeOnHit(AttributeType type);
    void DoSpecialAttributeOnBeforeHit(AttributeType type, std::shared_ptr<HitInfo>& hit);
    void DoSpecialAttributeOnDeath();
    void DoSpecialAttributeEmitBalls(AttributeType type);
    void DoSpecialAttributeSummon();
    void DoSpecialAttributeSpawnSpores(int sporeType);
    void DoSpecialPlayEffect(AttributeType type, Character* creator, int effectIndex, bool autoDestroy);
    void RemoveSpecialAttribte(AttributeType type, bool disableEffect, bool creater);
    bool HasSpecialAttribute(AttributeType type) const;

    // ---- Auras received ----
    virtual void ReceiveSpecailAttributeFromCentre();
    void RemoveSpecialAttribteById(int id);
    void RemoveRecieveSpecialAttribte(AttributeType type, bool disableEffect, bool creater);

    // ---- Utilities without a battle caller ----
    void Clone(const Enemy& other);
    static void SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* modelObject,
                                                   const engine::Color& color, float outline);

    int proResurge = 0;  // reserved
    SpawnInfo spawnInfo;
    EnemyType enemyType = EnemyType::Zombie;
    std::string enemyName;
    std::string enemyAnimTag;  // the key of the kind's animation records
    bool isBoss = false;
    EnemyEliteType eliteType = EnemyEliteType::None;
    int m_hpNormal = 0;
    NumberSection<float> m_damageNormal;
    float m_speedNormal = 0.0f;
    std::vector<std::shared_ptr<engine::Material>> m_materials;
    engine::Shader m_shaderDiffuse;
    engine::Shader m_shaderCOL;  // reserved
    engine::Shader m_shaderModelEdge;
    std::vector<AttributeType> specialAttribute;
    std::vector<int> m_specialAttributeCreateId;
    std::map<int, std::shared_ptr<SpecialAttribute::SpecialAttributeGameData>> m_recieveSpecialAttribute;
    std::map<AttributeType, float> m_specialAttrTimer;
    std::map<AttributeType, float> m_specialAttrTimer2;
    std::map<int, float> m_recieveSpecialAttrTimer;
    std::map<AttributeType, int> m_recieveSpecialAttributeCount;
    std::vector<int> m_removeSpeAttrId;
    std::map<EffectType, QelHalfStaticObject*> m_specialEffects;
    float eliteScale = 1.1f;
    float bossScale = 1.1f;
    float m_baseMeleeRange = 0.0f;
    float m_resHpTimer = 0.0f;  // reserved
    int m_usedSkillCount = 0;
    float m_useSkillCD = 0.0f;
    Character* elegyTarget = nullptr;  // the character an Elegy elite has charmed
    float m_attFrequency = 0.0f;
    float m_proFirstAttackLose = 0.0f;
    engine::Ref<engine::SceneObject> m_hpBar;
    float m_showHpBarTimer = 2.0f;
    bool isBig = false;
    ReleaseSkillState m_releaseSkillState = ReleaseSkillState::Over;
    float m_skillTimer = 0.0f;
    float m_shootAbleTimer = 0.0f;
    engine::Vector3 m_skillTargetPos;
    engine::Vector3 m_skillMoveDir;
    QelActiveObject* m_skillTarget = nullptr;
    float m_skillTargetHorizDis = 0.0f;
    float m_attackTimer = 0.0f;
    std::string m_attackAnimName;
    std::string m_waitAttackAnimName;
    // The table row's skill list (EnemySkills.h); null for a row without one.
    std::shared_ptr<const Skills> skillInfos;
    int currentSkill = -1;  // index into skillInfos; -1: none

private:
    // Forgets the spawn data and every elite attribute with its timers and effects.
    void ClearSpawnData();
    void SetUpHpBar(engine::SceneObject* bar);
    void PlaceHpBar();
    void ShowHpBar(bool show);
    void Drop();
    void EmitCoin(bool crystal, int value, float scale, float idleTime, const engine::Vector3& force);
    // A position in the current room, or the carrier's own (with a warning) when there is no room.
    engine::Vector3 PositionInCurrentRoom(const char* what) const;
    void ShowAttributeEffect(AttributeType type, std::size_t effectIndex, engine::SceneObject* point);
    // false when the pool had no free spore of that kind.
    bool PlaceSpore(AttributeType type);
    void TimedEffect(AttributeType type, engine::SceneObject* point, float seconds);
    void AddBuffTrigger(const char* childName, float distance, Buff::AffectType affect, float value,
                        float interval, Buff::CalcType calc);
    void SetUpTornadoes();
    void SetUpLifeLink();
    void Split();
    void FireBullet(Bullet& bullet, QelActiveObject& towards, float damageFactor, float distance);
    void DoReceivedDeathAction(const SpecialAttribute::SpecialAttributeGameData& entry);
    void FinishSkill();
    bool m_deathHandled = false;
    // The copies this enemy split off; they are built, not pooled, and live as long as it does.
    std::vector<std::unique_ptr<Enemy>> m_splitOffs;
};

}  // namespace VornQel
