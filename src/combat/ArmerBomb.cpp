/*
 * Runs a bomb as a small state machine whose states are built in Initialize and whose work is done
 * by the callbacks here. Idle waits and looks for a target, Chase closes in on it, and Death waits
 * briefly, blasts and destroys the bomb. The callbacks share m_timer, which each Enter phase
 * zeroes, and m_frameTime, which Update stores before the character's own update. Pursuit time,
 * radius and speed come from the creator's skill record; the field defaults stand when there is
 * none of the right type.
 */
#include "combat/ArmerBomb.h"

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/AIStateChase.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/HitResultInfo.h"
#include "combat/PlacedObject.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"

namespace VornQel {

ArmerBomb::ArmerBomb(Player* creator) : m_creator(creator) {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
}

void ArmerBomb::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                           const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Character::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    BattleBufferManager::ParkUnderActiveRoot(*wrap);
    // The hero's own copy of its skill record, so that heroes of one kind at different levels each
    // place their own bombs.
    float chaseSpeed = 0.0f;
    if (m_creator) {
        hitInfo = m_creator->skillHitInfo;
        if (auto skill = std::dynamic_pointer_cast<SkillWesker>(m_creator->skillInfo)) {
            m_explodeWaitTime = skill->limitTime;
            m_damageRadius = skill->damageRadius;
            chaseSpeed = skill->moveSpeed;
            if (hitInfo) {
                hitInfo->repelDistance = MakeSection(skill->repelDis.left, skill->repelDis.right);
                hitInfo->repelTime = 0.2f;
            }
        }
    }
    // A zero speed in the record leaves the character's own speed alone. This comes before
    // SetChase, which is given the resulting MoveSpeed().
    if (chaseSpeed > 0.0f) MoveSpeed(chaseSpeed);
    auto idle = std::make_shared<AIState>(this, "Idle", AIState::Controller::System);
    idle->SetCustomFunc([this](AIState::AIPhase p) { OnIdle(p); });
    stateChase = std::make_shared<AIStateChase>(this, "Chase", AIState::Controller::System);
    stateChase->SetChase(1000.0f, chaseSpeed, MoveSpeed());
    stateChase->animName = "Walk";
    stateChase->SetCustomFunc([this](AIState::AIPhase p) { OnChase(p); });
    auto death = std::make_shared<AIState>(this, "Death", AIState::Controller::System);
    death->SetCustomFunc([this](AIState::AIPhase p) { OnBomb(p); });
    AddAIState("Idle", idle);
    AddAIState("Chase", stateChase);
    AddAIState("Death", death);
    SetDefaultAIState(idle);
    SwitchFSM(idle);
    m_effectGlitter = wrap->GetComponentInChildren<EffectParticleContinuous>(true);
}

void ArmerBomb::LoadResources() {
    Character::LoadResources();
    // With -1 as the last argument each call adds six more effects to the pool, whatever it
    // already holds.
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_BOMB_1, 6, -1);
}

void ArmerBomb::Update(float deltaTime) {
    m_frameTime = deltaTime;
    Character::Update(deltaTime);
}

void ArmerBomb::Destroy(bool destroy) {
    Character::Destroy(destroy);
    PlacedObject::Unlist(this, true);
}

HitResultInfo ArmerBomb::OnHit(std::shared_ptr<HitInfo>) {
    HitResultInfo result;
    result.isHit = true;
    return result;
}

void ArmerBomb::SetActive(bool active) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    wrap->SetActive(active);
    // Hiding ends here. On showing, the side is taken from the creator again, so its side at that
    // moment counts.
    if (!active) return;
    if (m_creator) clique = m_creator->clique;
    if (EffectParticleContinuous* glitter = m_effectGlitter.Get()) glitter->StartEmit(true);
    if (HasNavigation()) ResumeNav();
    if (auto idle = GetDefaultAIState()) SwitchFSM(idle);
}

bool ArmerBomb::TargetAvailable() {
    GameBattle* battle = GameBattle::Instance();
    // In an arena battle a locked target is enough to start the chase; elsewhere only the
    // nearest-object search decides.
    if (DataCenter::State().isPVPMode())
        return lockedTarget || (battle && battle->GetNearestObjFromTargetList(this));
    return battle && battle->GetNearestObjFromTargetList(this);
}

QelActiveObject* ArmerBomb::ChaseTarget() const {
    if (lockedTarget || !DataCenter::State().isPVPMode()) return lockedTarget;
    GameBattle* battle = GameBattle::Instance();
    engine::Transform* own = GetTransform();
    return battle && own ? battle->GetNearestObjFromTargetList(own->Position(), clique) : nullptr;
}

void ArmerBomb::OnIdle(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        m_timer = 0.0f;
        AnimationCrossFade("Standby", true, false, 0.2f);
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    // Both idle limits run on one timer: with a pursuit time of 4 the bomb looks for a target from
    // 0.3 s on and gives up at 4 + 3 = 7 s. The target test comes first, so one found in that last
    // frame is still chased.
    if (!PlacedObject::Reached(m_timer, kChaseDelay)) return;
    if (TargetAvailable()) {
        ChangeAIState("Chase", false);
        return;
    }
    // Nothing came: it blows up where it stands.
    if (PlacedObject::Reached(m_timer, m_explodeWaitTime + kIdleExtraTime)) {
        PlacedObject::Quake(Defined::CameraQuakeType::Quake_D);
        ChangeAIState("Death", false);
    }
}

void ArmerBomb::OnChase(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        m_timer = 0.0f;
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    // Tested before the target is looked up, so a bomb that has lost its target still goes off on
    // time. Idle time does not count, as Enter has zeroed the timer.
    if (PlacedObject::Reached(m_timer, m_explodeWaitTime)) {
        ChangeAIState("Death", false);
        return;
    }
    QelActiveObject* target = ChaseTarget();
    engine::Transform* own = GetTransform();
    engine::Transform* there = target ? target->GetTransform() : nullptr;
    if (!own || !there) return;
    const float d = (there->Position() - own->Position()).Magnitude();
    auto* character = dynamic_cast<Character*>(target);
    // Radii of 0.5 and 0.4 give a reach of 0.5 + 0.4 + 0.3 = 1.2, measured between the two
    // positions with height included.
    const float reach = character ? radius + character->radius + kContactMargin : kContactDistance;
    if (d > reach) return;
    PlacedObject::Quake(Defined::CameraQuakeType::Quake_D);
    ChangeAIState("Death", false);
}

void ArmerBomb::OnBomb(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        m_timer = 0.0f;
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    if (!PlacedObject::Reached(m_timer, kBlastDelay)) return;
    // The blast reads the bomb's transform, so it has to come before Destroy.
    Blast();
    Destroy(false);
}

void ArmerBomb::Blast() {
    engine::Transform* own = GetTransform();
    if (!own) return;
    const engine::Vector3 centre = own->Position();
    // The effect is drawn at the fixed height 1, while the damage below is centred on the bomb's
    // real position.
    PlacedObject::Effect(Defined::EFFECT_TYPE::EFFECT_BOMB_1, {centre.x, 1.0f, centre.z}, 2.0f);
    // A bomb without a creator counts as not on the hero's side and strikes the player layer.
    const bool heroSide = m_creator && m_creator->clique == Clique::Player;
    Player* creator = m_creator;
    PlacedObject::Blast(centre, m_damageRadius, heroSide ? GameLayer::BitEnemy : GameLayer::BitPlayer,
                        hitInfo, [&centre, creator](HitInfo& record, QelActiveObject& target) {
                            PlacedObject::RepelFrom(centre, record, target);
                            record.source = creator;
                        });
}

}  // namespace VornQel
