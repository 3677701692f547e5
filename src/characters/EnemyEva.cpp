/*
 * Runs an enemy built on a playable hero: it shoots with the weapon type from that hero's data and
 * at times casts a skill that weakens every living hero. Initialize sets up the states, a private
 * copy of the skill record and the weapon; a missing record leaves its part out without stopping
 * the rest. Update gathers time outside the skill state and lets CheckUseSkill decide when to
 * cast. OnSkillPollute does its work on entry, waits for the clip to end, and gives back weapon
 * and shooting on exit.
 */
#include <cmath>

#include "battle/BattleInterfaces.h"
#include "battle/GameBattle.h"
#include "battle/HitInfo.h"
#include "battle/Player.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateShootWithWeapon.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/EffectControl.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponPistol.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"

namespace VornQel {

void EnemyEva::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                          const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    using C = AIState::Controller;
    AddAIState("Shoot", std::make_shared<AIStateShootWithWeapon>(this, "Shoot", C::System));
    meleeAble = false;
    shootAble = true;
    shootRange = 15.0f;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    auto skill = std::make_shared<AIState>(this, "Skill", C::System);
    skill->SetCustomFunc([this](AIState::AIPhase phase) { OnSkillPollute(phase); });
    AddAIState("Skill", skill);
    if (engine::Transform* model = ModelTransform())
        if (engine::Transform* start = model->FindInChildren("Eva_Start")) {
            m_PolluteStartEffect = &start->GetObject();
            start->GetObject().SetActive(false);
        }
    // The fixed record of the zombie version, at level 1 and star 1.
    if (auto record = DataCenter::Conf().GetHeroSkillInfo(Player::CharacterType::Zombie_Eva, 1, 1)) {
        // The enemy holds its own clone, so changes made to its skill do not touch the record that
        // was looked up.
        skillInfo = record->Clone();
        m_skillTotalCDTime = skillInfo->CDTime;
    }
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::Eva_Pollution, 15, -1);
    if (auto hero = DataCenter::Conf().GetHeroDataByCharacterType(Player::CharacterType::Eva))
        if (std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(hero->weaponType, 1)) {
            // Ownership passes to the weapon slot, so gun is empty afterwards. The slot must be
            // filled before UseWeapon selects it.
            AddWeapon(0, std::move(gun));
            UseWeapon(0);
        }
    UpdateAnimationSpeed();
}

void EnemyEva::UseWeapon(int index) {
    Enemy::UseWeapon(index);
    if (auto* pistol = dynamic_cast<WeaponPistol*>(m_weapon)) {
        // One hand only, as the hero carries it: the left pistol, shown by the common take-up, is hidden.
        pistol->handType = WeaponPistol::HandType::Single;
        pistol->SetActive(true);
        if (WeaponPistolSingle* left = pistol->GetLeftGun()) left->SetActive(false);
    }
    if (!m_weapon || !hitInfo) return;
    // The list is created only when missing, so buffs already on the hit record are kept.
    if (!hitInfo->buffs) hitInfo->buffs = std::make_shared<HitInfo::BuffList>();
    // The values are passed in swapped order: extra[1] is the buff's amount and extra[0] comes
    // later in the call. Both entries have to exist.
    const auto& extra = m_weapon->attribute.extra;
    hitInfo->buffs->push_back(std::make_shared<Buff>(Buff::AffectType::AddDamage, extra[1], 0.0f, extra[0],
                                                     Buff::CalcType::Percentage, 0.0f));
}

void EnemyEva::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    if (!Alive()) return;
    // The timer stands still during a cast, so time spent in the skill does not count towards the
    // next one.
    if (EnemyKind::InState(*this, "Skill")) return;
    m_shootAbleTimer += deltaTime;
    if (CheckUseSkill(m_shootAbleTimer)) SwitchFSM(GetAIState("Skill"));
}

void EnemyEva::UseSkill(int skillId) {
    Enemy::UseSkill(skillId);
    if (HasNavigation()) StopNav(true);
    // Skips the switch when the skill state is already running, since entering it again would put
    // the debuffs on twice.
    const auto& state = GetCurrentAIState();
    if (!state || state->name != "Skill") SwitchFSM(GetAIState("Skill"));
}

void EnemyEva::OnSkillPollute(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter: {
            shootAble = false;
            AnimationStop(animUpperBody);
            EnemyKind::PlayOnce(*this, "Skill", 0.2f);
            // Firing stops before the weapon is hidden; Exit shows it again.
            if (m_weapon) {
                m_weapon->StopFire();
                m_weapon->SetActive(false);
            }
            if (engine::SceneObject* start = m_PolluteStartEffect.Get()) {
                start->SetActive(true);
                if (auto* effect = start->GetComponent<EffectControl>()) effect->StartEmit(true);
            }
            // Null when no record was loaded or when it is of another type. The clip and the god
            // time still run then, and only the debuffs are left out.
            auto* eva = dynamic_cast<SkillEva*>(skillInfo.get());
            GameBattle* battle = GameBattle::Instance();
            if (battle && eva) {
                const float time = eva->debuffTime;
                // Taking the absolute value and negating it makes each amount a reduction whatever
                // its sign: 0.3 and -0.3 both become -0.3. Each call makes a new buff, so heroes
                // do not share one.
                auto debuff = [&](Buff::AffectType type, float value) {
                    return std::make_shared<Buff>(type, -std::fabs(value), time, time,
                                                  Buff::CalcType::Percentage, 0.0f);
                };
                // Every living hero, wherever it stands.
                for (QelActiveObject* hero : battle->GetPlayerAliveList()) {
                    IBuffManager* buffs = hero && hero->Alive() ? hero->GetBuffManager() : nullptr;
                    if (!buffs) continue;
                    buffs->AddBuff(debuff(Buff::AffectType::MoveSpeed, eva->GetTargetMoveSpeedDecrease()),
                                   -1);
                    // A hero without a head point misses only the visible effect, which is given
                    // the same time as the debuffs; the two buffs after it are added either way.
                    if (engine::SceneObject* head = hero->m_effectPointUpHead.Get())
                        BattleBufferManager::Instance()->GenerateEffectFromBuffer(
                            Defined::EFFECT_TYPE::Eva_Pollution, head->GetTransform().Position(), time,
                            &head->GetTransform(), false);
                    buffs->AddBuff(debuff(Buff::AffectType::HitRate, eva->GetTargetHitRateDecrease()), -1);
                    buffs->AddBuff(debuff(Buff::AffectType::AddATK, eva->GetTargetAtkDecrease()), -1);
                }
            }
            m_bRage = true;
            // So large that it will not run out during the clip. The zero set in Exit is what ends
            // it, so the state must be left through Exit.
            SetGodTime(1.0e9f);
            break;
        }
        case AIState::AIPhase::Update:
            if (!EnemyKind::LowerBodyPlaying(*this)) ChangeToDefaultAIState();
            break;
        case AIState::AIPhase::Exit:
            if (m_weapon) m_weapon->SetActive(true);
            m_bRage = false;
            shootAble = true;
            SkillEnd();
            SetGodTime(0.0f);
            break;
    }
}

}  // namespace VornQel
