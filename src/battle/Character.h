#pragma once
// The base of every fighting unit: heroes, enemies, the squad leader and summoned units. On top of the
// active object it holds the unit's attributes and combat rates, its skill and cool-down, its weapons,
// its moving, facing and firing state, navigation, buffs and sounds, its melee hit volumes, god time and
// the stun, freeze and rage flags, and it chooses animation clips by weapon and moving direction. Its
// per-frame update fixes the order: timers, buffs, state machine, weapon. Hits land in OnHit, the common
// damage pipeline.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterKinds.h"
#include "battle/HitInfo.h"
#include "battle/QelActiveObject.h"
#include "combat/AttackCollider.h"
#include "combat/BuffManager.h"
#include "combat/Weapon.h"
#include "data/NumberSection.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

class AudioManager;

class Character : public QelActiveObject, public IPathFinding {
public:
    using SkillType = VornQel::SkillType;

    Character* AsCharacter() override { return this; }

    // A unit's base combat values.
    class CharacterAttribute {
    public:
        int hpMax = 0;
        float moveSpeed = 0.0f;
        NumberSection<float> damage;
        float proCritical = 0.0f;  // percent
        float attackFrequence = 0.0f;
        float critDamage = 0.0f;
        int proStun = 0;  // not read
    };

    // One directional run clip of a hero.
    class MoveAnimation {
    public:
        void Init();

        std::string animName;
        engine::Vector3 velocity;  // the clip's own movement
        float weight = 0.0f;
        bool currentBest = false;
        float speed = 0.0f;
        float angle = 0.0f;
    };

    Character();
    ~Character() override;

    // The member name; a number that is no member gives its digits.
    static std::string Name(SkillType type);
    // The clip prefix of a weapon kind ("ShotGun", "MachineGun"...; empty for the others).
    static std::string GetPrefixNameByWeaponType(Weapon::WeaponType type);

    // ---- Life ----
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    // Timers count down, buffs update while alive, the state machine steps, then the weapon.
    void Update(float deltaTime) override;
    void Destroy(bool destroy) override;
    void OnCollide(ICollider*) override {}
    // The skill record during a skill attack, else the normal one (the objects themselves).
    std::shared_ptr<HitInfo> GetHitInfo() override { return skillAttack ? skillHitInfo : hitInfo; }
    IPathFinding* GetPathFinding() override { return nullptr; }
    IBuffManager* GetBuffManager() override;
    using QelActiveObject::Visible;
    // Also shows or hides the "Shadow" child.
    void Visible(bool visible) override;
    // Tells the triggers, removes every buff, dies, then the "DeadBlood" effect.
    void OnDeath() override;

    // ---- Hits and damage ----
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    virtual HitResultInfo GetHitDamage(const HitInfo& hit);
    void OnHurt(bool switchHurtState) override;
    void HitToSpawn(const HitInfo& hit);
    void DeadToSpawn(const HitInfo& hit);

    // ---- Moving and facing ----
    virtual float AtkFrequency() const { return 0.0f; }
    virtual void AtkFrequency(float) {}
    virtual engine::Vector3 FaceDirection() const { return m_faceDirection; }
    virtual void FaceDirection(const engine::Vector3& direction) { m_faceDirection = direction; }
    virtual void SetFaceDirectionImmediately(const engine::Vector3& direction) { FaceDirection(direction); }
    virtual engine::Vector3 MoveDirection() const { return m_moveDirection; }
    virtual void MoveDirection(const engine::Vector3& direction) { m_moveDirection = direction; }
    virtual void CreateCharacterAttribute();
    virtual void SetMove(bool move, const engine::Vector3& moveDirection);
    void SetMove(float speed, const engine::Vector3& moveDirection);
    virtual float MoveSpeed() const { return m_moveSpeed; }
    // Keeps the old speed, never below 0; navigation and animation speed follow.
    virtual void MoveSpeed(float speed);
    virtual float LastMoveSpeed() const { return m_lastMoveSpeed; }
    virtual void LastMoveSpeed(float speed) { m_lastMoveSpeed = speed; }
    virtual void UpdateAnimationSpeed() {}
    // Not stuck, not frozen and no immobility time left.
    virtual bool MoveAble() const { return !m_bStuck && !m_bFrozen && m_unableRepelTime <= 0.0f; }
    float SpeedY() const { return m_speedY; }
    // 0: on the ground again (controller and navigation back on); else flying or thrown.
    void SpeedY(float value);
    // The lower-body run clip for the angle between facing and moving.
    void UpdateLowerBodyMoveDir4();

    // ---- Firing and weapons ----
    virtual void SetFire(bool fire, const engine::Vector3& fireDirection);
    // Once per index: hidden, owned, mounted on the right hand.
    void AddWeapon(int index, std::unique_ptr<Weapon> weapon);
    void RemoveWeapon(int index);
    virtual void UseWeapon(int index);
    void UpdateWeaponAnimation();
    // index -1 steps to the next (or previous) slot; then the "Shift" state runs the change.
    void ChangeWeapon(bool forward, int index);
    void DoChangeWeapon() { UseWeapon(m_weaponIndex); }

    // ---- Melee hit volumes ----
    virtual void AddAttackCollider(AttackCollider* collider);
    virtual void RemoveAttackCollider(AttackCollider* collider);
    // Switches the volumes of a kind (index -1: all of them) on or off, on the hit-volume layer of the
    // unit's side (a Neutral unit's volumes keep theirs); nothing when the kind has none.
    virtual void SetAttackCollider(bool enable, AttackCollider::AttackColliderType type, int index);

    // ---- Navigation ----
    // A battle runs and the unit has an enabled agent.
    bool HasNavigation() override;
    engine::NavAgent* GetNavMeshAgent() override { return m_navMeshAgent.Get(); }
    void SetNavDesination(const engine::Vector3& target) override;
    void SetNavSpeed(float speed) override;
    void StopNav(bool stopUpdate) override;
    // The agent is ready but stands.
    virtual void ResumeNav();

    // ---- Skills ----
    virtual void UseSkill(int skillId);
    virtual void SkillStart() { skillAttack = true; }
    virtual void SkillEnd() { skillAttack = false; }
    virtual bool SkillInCDTime() const { return m_skillCDTime > 0.0f; }
    virtual bool CheckSkillConditions() { return !SkillInCDTime(); }
    float GetSkillCDTime() const { return m_skillCDTime; }
    float GetSkillTotalCDTime() const { return m_skillTotalCDTime; }
    // Time left = the full cool-down.
    void FillCDTime() { m_skillCDTime = m_skillTotalCDTime; }
    // The callback of "SkillReady": rage and god time while the skill gathers, then "Skill".
    virtual void OnSkillReady(AIState::AIPhase phase);

    // ---- Other ----
    virtual void SetGodTime(float time) { m_godTime = time; }
    virtual bool NegativeAffectEnable() const { return m_bNegativeAffectEnable; }
    virtual void NegativeAffectEnable(bool enable) { m_bNegativeAffectEnable = enable; }
    bool isRage() const { return m_bRage || isEndure; }
    void isRage(bool rage) { m_bRage = rage; }
    void LinkToShareLife(QelActiveObject* target);
    void AddToGrabList(Character* c) { m_grabList.push_back(c); }
    void RemoveFromGrabList(Character* c);
    void ClearGrabList() { m_grabList.clear(); }
    void TargetDead() { m_bStuck = false; }
    int CurrentRandAnimIndex() const { return m_iRankAnimIndex; }
    static engine::Transform* GetSpawnTransform();
    virtual void InitMoveAnimations() {}
    virtual void SetAnimationsMixing() {}

    // ---- Animation names ----
    // Heroes and allies: by weapon; enemies: their kind's clip; others: empty.
    std::string GetAnimationName(const std::string& animName, int count);
    virtual std::string GetAnimationNameByWeapon(const std::string& animName, int count);
    // The name a unit's own animation records are kept under; a hero keeps its own name beside the
    // object's (its two-gun phase changes only the hero's).
    virtual const std::string& AnimationRecordName() const { return name; }
    virtual int GetAnimationCountByName(const std::string& animName);

    CharacterAttribute baseAttribute;
    float reduceDamage = 0.0f;
    float addDamage = 0.0f;
    std::uint16_t hitRate = 100;
    std::uint16_t dodgeRate = 0;
    std::uint16_t critRate = 0;
    float critDamage = 0.0f;
    bool isEndure = false;             // not pushed about by hits (counts as rage)
    bool isIgnoreSkillDamage = false;  // skill hits do nothing
    float m_skillTotalCDTime = 0.0f;   // skill cool-down length, seconds
    float m_skillCDTime = 0.0f;        // time left
    std::shared_ptr<HitInfo> skillHitInfo;
    bool skillAttack = false;
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<engine::SceneObject> spawnTransform;  // set by the battle controller
    };
    static Statics s_statics;
    static void ResetStatics();
    engine::Ref<engine::SceneObject> m_shadowObject;
    bool m_move = false;
    bool m_fire = false;
    engine::Vector3 m_fireDirection;
    std::map<int, std::unique_ptr<Weapon>> m_weaponMap;
    Weapon* m_weapon = nullptr;  // in hand
    Weapon* m_weaponChange = nullptr;
    int m_weaponIndex = 0;
    bool shootAble = false;
    float shootRange = 0.0f;
    bool meleeAble = false;
    float meleeRange = 0.0f;
    float m_godTime = 0.0f;          // positive: no damage
    float m_unableRepelTime = 0.0f;  // positive: cannot move
    bool m_bStuck = false;
    bool m_bRage = false;  // hits that are not skill hits cause no hurt or repel reaction
    bool m_bFrozen = false;
    std::vector<Character*> m_grabList;
    std::map<Defined::ObjectLinkType, std::vector<QelActiveObject*>> links;
    QelActiveObject* lockedTarget = nullptr;
    int m_iRankAnimIndex = 0;
    bool m_bInReload = false;
    int m_level = 0;
    int m_rank = 0;
    std::map<AttackCollider::AttackColliderType, std::vector<engine::Ref<AttackCollider>>> m_attackCollider;
    engine::Ref<engine::NavAgent> m_navMeshAgent;
    engine::Ref<engine::CharacterController> m_characterController;
    float radius = 0.0f;
    std::unique_ptr<AudioManager> audioManager;
    engine::Vector3 velocity;
    engine::Vector3 lastPosition;
    engine::Vector3 localVelocity;
    float speed = 0.0f;
    float angle = 0.0f;
    std::vector<MoveAnimation> moveAnimations;
    int bestAnimation = -1;      // index into moveAnimations; -1 before one was chosen
    bool m_fixedWeapon = false;  // the hero's own clip set instead of weapon-prefixed clips
    float m_skillReadyTimer = 0.0f;

protected:
    engine::Vector3 m_moveDirection;
    engine::Vector3 m_faceDirection;
    float m_moveSpeed = 0.0f;
    float m_lastMoveSpeed = 0.0f;
    float m_speedY = 0.0f;
    bool m_bNegativeAffectEnable = true;
    std::unique_ptr<BuffManager> m_buffManager;

private:
    // The steps of OnHit, in the order it takes them.
    struct LandingHit;
    // A dead or hidden unit, god mode or god time, a skill hit on a unit that ignores them.
    bool IgnoresHit(const LandingHit& landing);
    // A copy with the Exacerbate buff's damage, or the record itself.
    std::shared_ptr<HitInfo> ScaledForThisTarget(const std::shared_ptr<HitInfo>& hit);
    // The hit roll against the dodge rate; a skill hit always lands. A miss shows as such.
    bool RollsHit(const LandingHit& landing);
    // The damage with its extras (the frozen nova bonus, the camera quake, a spawn), taken from the hp.
    void DamageByHit(LandingHit& landing);
    // The attacker locks on; an elite shows in the target panel.
    void LockOnAttacker(const LandingHit& landing);
    // Buffs, then a freeze, or the hurt reaction unless rage or immobility holds it off.
    HitResultInfo ReactToHit(LandingHit& landing);
    bool FreezeByHit(LandingHit& landing);
    HitResultInfo RepelOrHurt(LandingHit& landing);
    // A charmed hero is freed instead; any other unit dies, thrown back by the hit.
    HitResultInfo DieOfHit(LandingHit& landing);
    // The hurt clip on the upper body.
    void CrossFadeHurt();
    void PlayOwnEffect(const std::string& effectName);
    // Whether the skill ready phase locked the input, so that its end lifts exactly that lock.
    bool m_skillReadyLockedInput = false;
};

inline Character::Statics Character::s_statics;
inline void Character::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
