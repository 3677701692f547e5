/*
 * Sends a hero or ally towards an opponent and fires its skill on arrival. Each update looks for
 * the target afresh through the battle's target list, passes its position to the navigation, and
 * calls UseSkill(0) once the owner is close enough or finds nobody.
 */
#include "combat/AIStateSkillFindTarget.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateSkillFindTarget::AIStateSkillFindTarget(QelActiveObject* owner, std::string stateName,
                                               Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateSkillFindTarget::OnUpdate(float deltaTime) {
    // Runs before the owner checks, so the base update happens for every owner.
    AIState::OnUpdate(deltaTime);
    Character* c = m_character;
    engine::Transform* self = c ? c->GetTransform() : nullptr;
    if (!self || !Reaction::IsHeroOrAlly(*c)) return;
    // Near the controlled hero first, then near the owner.
    QelActiveObject* target = nullptr;
    if (GameBattle* battle = GameBattle::Instance()) {
        Player* controlled = battle->GetPlayer();
        if (controlled && controlled->GetTransform())
            target = battle->GetNearestObjFromTargetList(controlled->GetTransform()->Position(),
                                                         controlled->clique);
        // The fallback measures from the owner with the owner's own clique.
        if (!target) target = battle->GetNearestObjFromTargetList(self->Position(), c->clique);
    }
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!target || !at) {
        c->UseSkill(0);
        return;
    }
    // Set again on each update, so the route follows a target that moves.
    if (IPathFinding* path = c->GetPathFinding(); path && path->HasNavigation())
        path->SetNavDesination(at->Position());
    const engine::Vector3 toTarget = at->Position() - self->Position();
    // Squared on both sides, and height counts: with a stopping distance of 2, an offset of (1, 1,
    // 1) gives 3 < 4 and the skill starts.
    if (toTarget.SqrMagnitude() < m_stoppingDistance * m_stoppingDistance) {
        self->LookAt(at->Position());
        c->UseSkill(0);
    }
}

}  // namespace VornQel
