#pragma once
// The hero of the battle: the base of every hero kind. It turns its roster record and its team's talents
// and evolutions into combat values, registers the hero states, runs the per-frame update (skill checks,
// reloads, teleports of stragglers, smooth turning), activates its weapon, uses its skill, takes hits
// through its own side of the damage pipeline, turns the two sticks into moving and firing, and hands
// control between the controlled hero, the teammates and squad mode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/AllySeat.h"
#include "battle/Character.h"
#include "data/Defined.h"
#include "data/TeamSpecialAttribute.h"

namespace VornQel {

class AudioTalkManager;
class HeroSkillInfo;
class PlayerData;
class TeamData;

class Player : public Character {
public:
    const std::string& AnimationRecordName() const override { return name; }
    Player* AsPlayer() override { return this; }
    const Player* AsPlayer() const override { return this; }
    enum class PlayerType {
        None = -1,
        Soldier = 0,
        Mike = 1,
        Swat = 2,
        Armer = 3,
        Policewoman = 4,
        Researcher = 5,
        Superman = 6,
        Ninjia_Fire = 7,
        Ninjia_Ice = 8,
    };

    using CharacterType = VornQel::CharacterType;

    using TalentType = TeamSpecialAttribute::TeamAttributeType;
    using EvolveType = TeamSpecialAttribute::TeamAttributeEvolveType;

    static constexpr float ALLY_TOFOLLOW_INBATTLE_DIS = 10.0f;
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        float ALLY_TOFOLLOW_DIS = 3.5f;
        // The seat ring around the controlled hero that the companion states draw from.
        AllySeat allySeat;
    };
    static Statics s_statics;
    static void ResetStatics();

    Player();
    ~Player() override;

    // The member name; a number that is no member gives its digits.
    static std::string Name(CharacterType type);

    // ---- Set-up ----
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Character::Initialize;
    // The hero's stats from its roster record and worn equipment.
    virtual void SetGameData(const PlayerData& data);
    // The team's talents (set-up effects) and evolutions.
    virtual void SetTeamAttributeData(const TeamData& data);
    // Talents work only on the player's side; evolutions on both.
    bool HasTalent(TalentType kind) const;
    bool HasEvolve(EvolveType kind) const;
    int TalentLevel(TalentType kind) const;
    int EvolveLevel(EvolveType kind) const;
    // The hero's own copy of its skill record at its skill level and star; a kind without a record is
    // logged and has its skill off.
    void TakeSkillInfo();
    bool SkillOff() const { return m_bSkillOff; }

    // ---- Update ----
    void Update(float deltaTime) override;
    void UpdateChangeToAutoControl();
    virtual void UpdateSkillOnAIControl();
    float MoveSpeed() const override { return Character::MoveSpeed(); }
    // Squad site 0 in squad mode also sets the leader's speed.
    void MoveSpeed(float speed) override;
    void UpdateAnimationSpeed() override;
    void InitMoveAnimations() override;
    void SetAnimationsMixing() override;
    void AddAnimationEvents() {}
    void SetAnimationsAttribute() {}

    // ---- Weapons and skills ----
    // Fire frequency, clip and reload time come from the weapon's base values, so a second call for the
    // same weapon changes nothing.
    void UseWeapon(int index) override;
    void WeaponsReset();
    virtual std::string getWeaponName() const;
    virtual Weapon::WeaponType getWeaponType() const;
    void UseSkill(int skillId) override;
    virtual void UseSkillNeedFindTarget(int skillId);
    void SkillStart() override;
    void SkillEnd() override;
    bool CheckSkillConditions() override { return !m_bSkillOff && Character::CheckSkillConditions(); }
    // The input lock of a skill state: set only for the controlled hero outside squad mode, and lifted
    // on the state's exit exactly when its enter set it, so that a control or squad-mode change during
    // the skill cannot leave the sticks locked.
    void SkillLockInput();
    void SkillReleaseInput();

    // ---- Hits ----
    std::shared_ptr<HitInfo> GetHitInfo() override;
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    HitResultInfo GetHitDamage(const HitInfo& hit) override;
    void HitResult(const HitResultInfo& result) override;
    void OnHurt(bool switchHurtState) override;
    void OnDeath() override;

    // ---- Side changes, revival, restart ----
    void Betray(Clique toClique) override;
    void Reset() override;
    // Back at the level's spawn point, weapons reset, standing.
    virtual void Restart();
    engine::Transform* GetMoveTransform() override { return GetSpawnTransform(); }
    IPathFinding* GetPathFinding() override { return this; }

    // ---- Input and facing ----
    // The sticks as magnitude (0..1) and angle (radians from the x axis); the right magnitude is unused.
    void UpdateInput(float leftMagnitude, float leftAngle, float rightMagnitude, float rightAngle);
    bool MoveKeyDown() const { return m_moveKeyDown; }
    void MoveKeyDown(bool value);
    bool FireKeyDown() const { return m_fireKeyDown; }
    void FireKeyDown(bool value);
    bool AutoControl() const { return m_bAutoControl; }
    void AutoControl(bool value) { m_bAutoControl = value; }
    bool HalfAutoControl() const { return m_bHalfAutoControl; }
    void HalfAutoControl(bool value) { m_bHalfAutoControl = value; }
    bool FaceToMoveDirection() const { return m_bFaceToMoveDirection; }
    void FaceToMoveDirection(bool value) { m_bFaceToMoveDirection = value; }
    engine::Vector3 FaceDirection() const override { return Character::FaceDirection(); }
    void FaceDirection(const engine::Vector3& direction) override;
    void SetFaceDirectionImmediately(const engine::Vector3& direction) override;
    void SetMove(bool move, const engine::Vector3& moveDirection) override;
    using Character::SetMove;
    void SetFire(bool fire, const engine::Vector3& fireDirection) override;
    void Move(const engine::Vector3& direction);

    // ---- Control roles ----
    bool CurrentController() const { return m_bCurrentController; }
    // Hands control to (or away from) the hero, with the default state of its new role.
    virtual void CurrentController(bool value);
    bool isAlly() const { return !m_bCurrentController; }
    virtual void SetHalo(bool enable);
    virtual void SetSquadMode(bool enable);
    int SquadSite() const { return m_squadSite; }
    void SquadSite(int value);

    PlayerType playerType = PlayerType::Soldier;
    CharacterType characterType = CharacterType::Mike;
    bool m_bCurrentController = false;  // the hero the user controls
    int seatId = -1;
    bool m_fireKeyDown = false;
    bool m_moveKeyDown = false;
    bool m_bAutoControl = false;
    bool m_bHalfAutoControl = false;
    std::string name;  // the hero record's name, beside the object's own
    int heroIndex = 0;
    Defined::RANK_TYPE rank{};
    std::string iconName;
    std::shared_ptr<PlayerData> playerData;  // its roster record (team site, levels)
    std::shared_ptr<TeamData> teamData;
    std::shared_ptr<HeroSkillInfo> skillInfo;  // the hero's own copy
    bool m_bChangeToControl = false;
    float m_fChangeToControlTimer = 0.0f;
    bool m_bFaceToMoveDirection = true;
    engine::Ref<engine::SceneObject> m_moveCopy;
    engine::Ref<engine::SceneObject> haloSceneObjectAlly;
    engine::Ref<engine::SceneObject> haloSceneObjectLeader;
    int m_squadSite = 0;  // its slot in the squad formation
    int m_orginalSquadSite = 0;
    bool m_skillNeedFindTarget = false;
    bool m_bPlayerLockAttackDirection = false;
    QelActiveObject* m_objAutoShootAreaTarget = nullptr;

    // Combat values.
    float m_def = 0.0f;
    std::uint16_t m_proStab = 0;
    float m_atkFrequencyPercent = 0.0f;
    float m_atkRange = 0.0f;
    std::uint16_t m_proResilience = 0;
    float m_clipPercent = 0.0f;
    float m_clipCDTime = 0.0f;
    float m_critDamagePercent = 0.0f;
    float UIHurtFlashTimer = 0.0f;
    std::vector<TalentType> m_teamAttributeTalentList;
    std::vector<EvolveType> m_teamAttributeEvolveList;
    int m_nextAttackCritTimes = 0;
    int m_shieldHp = 0;
    engine::Ref<engine::SceneObject> m_shieldHpEffectCallBack;
    bool m_finalBattleEnable = false;
    float originalMoveSpeed = 0.0f;
    int betrayHpMark = 0;
    bool willResurgence = false;

    // The voice-line component on the wrap object's child "AudioTalk", set by the hero's set-up.
    engine::Ref<AudioTalkManager> audioTalkManager;
    float m_playerRotateAngle = 0.0f;
    float m_playerRotateAngleMark = 0.0f;
    float m_left_lparam = 0.0f;
    float m_left_last_lparam = 0.0f;
    float m_right_last_lparam = 0.0f;
    float m_right_lparam_lasttime = -1.0f;
    float m_checkSkillConditionTimer = 0.0f;
    float m_checkSkillConditionInterval = 1.0f;

private:
    void RegisterStates();
    void UpdateTeleport();
    void UpdateSmoothTurning();
    void RampLeftStick(float leftMagnitude);
    void StopLeftStick();
    void FaceCheck(const engine::Vector3& move);
    void GuardAroundController();
    void SwitchToDefault(const std::shared_ptr<AIState>& state);
    void HideShield();
    HitResultInfo DamageAfterShield(const HitInfo& hit, HitResultInfo result);
    void ApplyEvolutionsOnHit(const HitInfo& hit, HitResultInfo& result);

    bool m_bSkillOff = false;
    bool m_skillLockedInput = false;
};

inline Player::Statics Player::s_statics;
inline void Player::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
