#include "combat/AIStateSkillDash.h"

#include <algorithm>
#include <limits>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"
#include "engine/core/Clock.h"

namespace VornQel {

namespace {
using Kind = AttackCollider::AttackColliderType;
}

AIStateSkillDash::AIStateSkillDash(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

bool AIStateSkillDash::ControlledHero() const {
    auto* hero = PlayerOf(m_character);
    return hero && Reaction::IsPlayerType(*hero) && hero->m_bCurrentController;
}

void AIStateSkillDash::OnEnter() {
    AIState::OnEnter();
    Character* c = m_character;
    if (!c) return;
    const bool controlled = ControlledHero();
    GameBattle* battle = GameBattle::Instance();
    m_lockedInput = controlled;
    m_slowedTime = false;
    if (controlled) GameBattle::s_statics.bInputLocked = true;
    m_phase = DashPhase::Dash;
    c->AnimationStop(c->animUpperBody);
    c->AnimationStop(c->animLowerBody);
    if (Reaction::IsHeroOrAlly(*c)) {
        if (engine::Transform* t = c->GetTransform()) c->MoveDirection(t->Forward());
        c->UpdateLowerBodyMoveDir4();
        animName = c->animLowerBody;
        animName2 = c->GetAnimationNameByWeapon("Skill", 1);
        c->animUpperBody = animName2;
    }
    c->SetAnimationSpeed(animName, 2.0f);
    c->AnimationPlay(animName, true, false);
    c->AnimationPlay(animName2, false, true);
    m_direction = c->MoveDirection();
    c->SetAttackCollider(true, Kind::Dash, -1);
    c->SetGodTime(std::numeric_limits<float>::infinity());
    if (controlled && battle) battle->SetCameraZoomIn(m_dashTime, -m_cameraZoomOffes, 1.0f, 0.0f);
    // The dash timer too: a dash cut off in its fatigue would leave the next one no charge at all.
    m_timer = 0.0f;
    m_timerFatigue = 0.0f;
    m_cameraZoomWaitFrameCounter = 0;
    m_animChargeLower = Reaction::IsHeroOrAlly(*c) ? c->GetAnimationNameByWeapon("Charge_Lower", 1) : "";
}

void AIStateSkillDash::StartFatigue() {
    Character* c = m_character;
    m_phase = DashPhase::Fatigue;
    c->AnimationStop(animName);
    c->AnimationStop(animName2);
    animName = m_animChargeLower;
    c->animLowerBody = animName;
    c->AnimationPlay(animName, false, true);
    animName2.clear();
    c->animUpperBody.clear();
    c->SetAttackCollider(false, Kind::Dash, -1);
}

void AIStateSkillDash::OnUpdate(float deltaTime) {
    AIState::OnUpdate(deltaTime);
    Character* c = m_character;
    if (!c) return;
    GameBattle* battle = GameBattle::Instance();
    if (m_phase == DashPhase::Dash) {
        // Every frame of the dash moves, the last one only for what is left of its time: the charge
        // covers its speed times its time whatever the frame times.
        const float step = std::min(deltaTime, m_dashTime - m_timer);
        m_timer += deltaTime;
        if (battle && step > 0.0f)
            Reaction::MoveAlongGround(*c, m_characterController.Get(), m_direction, m_dashSpeed * step);
        if (m_timer + engine::Clock::kDueTolerance >= m_dashTime) StartFatigue();
        return;
    }
    m_timerFatigue += deltaTime;
    if (m_timerFatigue > m_fatigueTime) {
        m_timer = 0.0f;
        c->ChangeToDefaultAIState();
    } else if (m_timerFatigue > m_fatigueTime / 12.0f) {
        if (battle) battle->SetCameraZoomOut(0.3f);
        engine::Clock::TimeScale(1.0f);
        m_slowedTime = false;
    } else if (ControlledHero()) {
        // A brief slow motion at the end of the charge.
        engine::Clock::TimeScale(0.1f);
        m_slowedTime = true;
    }
}

void AIStateSkillDash::OnExit() {
    AIState::OnExit();
    // A change of control during the dash must not leave the input locked or the time slowed.
    if (m_lockedInput) GameBattle::s_statics.bInputLocked = false;
    m_lockedInput = false;
    if (m_slowedTime) engine::Clock::TimeScale(1.0f);
    m_slowedTime = false;
    if (!m_character) return;
    m_character->SetAttackCollider(false, Kind::Dash, -1);
    m_character->SetGodTime(0.0f);
}

}  // namespace VornQel
