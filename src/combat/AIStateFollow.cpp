/*
 * Moves the owner toward m_target, which comes from SetFollow or, for a hero of the player clique
 * outside an arena battle, is picked on entry. Each update steers, lets UpdateAttack start or stop
 * an upper-body fire child, refreshes the navigation goal and works out the range at which
 * following ends. OnEnter and OnExit form a pair: the speed bonus added by the first is taken back
 * by the second.
 */
#include "combat/AIStateFollow.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/CompanionStates.h"
#include "combat/HeroControl.h"
#include "data/Util.h"

namespace VornQel {

using namespace CompanionStates;

AIStateFollow::AIStateFollow(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {}

void AIStateFollow::OnEnter() {
    if (!m_character) return;
    Character& c = *m_character;
    m_originalSpeed = 0.0f;
    if (c.IsPlayer()) {
        if (WeaponReady(c)) c.AnimationStop(c.animUpperBody);
        animName = c.animLowerBody;
        if (!HeroControl::InArenaBattle() && c.clique == QelActiveObject::Clique::Player) {
            if (GameBattle* battle = GameBattle::Instance()) m_target = battle->GetPlayer();
            // Half the base speed, so a base of 6 gives a bonus of 3. It is stored because OnExit
            // subtracts this very amount.
            m_originalSpeed = c.baseAttribute.moveSpeed * 0.5f;
            c.MoveSpeed(c.MoveSpeed() + m_originalSpeed);
        }
    }
    m_attack = false;
}

void AIStateFollow::OnExit() {
    // Exactly the bonus given on entry goes back: a hero that changed sides while following would
    // otherwise keep it for good.
    if (m_character && m_originalSpeed != 0.0f)
        m_character->MoveSpeed(m_character->MoveSpeed() - m_originalSpeed);
    m_originalSpeed = 0.0f;
}

void AIStateFollow::OnUpdate(float) {
    if (!m_character || !m_target) return;
    Character& c = *m_character;
    const engine::Vector3 targetPosition = PositionOf(m_target);
    c.MoveDirection(FlatDirection(PositionOf(&c), targetPosition));
    if (AutoAttack() && c.IsPlayer() && !HeroControl::InArenaBattle() && Util::s_statics.allyMoveAttack)
        UpdateAttack();
    if (c.HasNavigation()) c.SetNavDesination(targetPosition);
    // The range is set anew here, so a value passed to SetFollow lasts only until this point.
    if (HeroControl::InArenaBattle()) {
        m_fTargetRange = c.shootRange;
    } else {
        m_fTargetRange = EnemiesAlive() ? 11.0f : Player::s_statics.ALLY_TOFOLLOW_DIS + 1.0f;
    }
    // Half of the squared range is compared, so the hand-over comes at about 0.71 of the range: 11
    // gives a limit of 60.5, a distance of about 7.8.
    if (SqrDistance(&c, m_target) < m_fTargetRange * m_fTargetRange * 0.5f) {
        if (HeroControl::InArenaBattle()) {
            c.ChangeToDefaultAIState();
        } else {
            // A plain write, so that a parent running this state as its child replaces it too.
            NextState(StateOf(c, "FindSeat"));
        }
    }
}

void AIStateFollow::UpdateAttack() {
    Character& c = *m_character;
    GameBattle* battle = GameBattle::Instance();
    if (m_attack) {
        QelActiveObject* target = battle ? battle->GetNearestObjFromTargetList(&c) : nullptr;
        // A lost or dead target ends the fire just as distance does. The flag and the child change
        // together, so this Pop matches the Push below.
        if (!Living(target) || AtFireStop(SqrDistance(&c, target), c.shootRange)) {
            m_attack = false;
            Pop();
            c.AnimationStop(c.animUpperBody);
        }
    } else if (WeaponReady(c)) {
        QelActiveObject* target = battle ? battle->GetNearestObjFromTargetList(&c) : nullptr;
        if (Living(target) && InFireStart(SqrDistance(&c, target), c.shootRange)) {
            m_attack = true;
            Push(StateOf(c, "UpperFire"));
        }
    }
    // While not firing, the owner's own forward replaces the direction OnUpdate has just set
    // toward the target.
    if (!m_attack) {
        if (engine::Transform* t = c.GetTransform()) {
            c.MoveDirection(t->Forward());
            c.FaceDirection(t->Forward());
        }
        animName = c.animLowerBody;
    }
}

}  // namespace VornQel
