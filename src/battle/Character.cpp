#include "battle/Character.h"

#include <algorithm>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "data/EnumName.h"

namespace VornQel {

Character::Character() : skillHitInfo(std::make_shared<HitInfo>()) { skillHitInfo->bSkill = true; }

std::string Character::Name(SkillType type) {
    return SequentialName(type, {"Dash", "Jump", "Throw", "Grab"});
}

bool Character::HasNavigation() {
    engine::NavAgent* agent = m_navMeshAgent.Get();
    return GameBattle::Instance() && agent && agent->Enabled();
}

void Character::SetNavDesination(const engine::Vector3& target) {
    m_move = true;
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
        agent->SetDestination(target);
        agent->isStopped = false;
    }
}

void Character::SetNavSpeed(float speed) {
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->speed = speed;
}

void Character::StopNav(bool) {
    m_move = false;
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->isStopped = true;
}

void Character::ResumeNav() {
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
        agent->Enabled(true);
        agent->isStopped = false;
        agent->isStopped = true;
    }
    m_move = false;
}

void Character::AddAttackCollider(AttackCollider* collider) {
    if (collider) m_attackCollider[collider->type].emplace_back(collider);
}

void Character::RemoveAttackCollider(AttackCollider* collider) {
    if (!collider) return;
    auto it = m_attackCollider.find(collider->type);
    if (it == m_attackCollider.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == collider; }),
               list.end());
    if (list.empty()) m_attackCollider.erase(it);
}

void Character::SetAttackCollider(bool enable, AttackCollider::AttackColliderType type, int index) {
    auto it = m_attackCollider.find(type);
    if (it == m_attackCollider.end()) return;
    auto apply = [&](AttackCollider* c) {
        if (!c) return;
        c->clique = static_cast<int>(clique);
        engine::SceneObject& obj = c->GetObject();
        if (clique == Clique::Player) obj.Layer(GameLayer::AttackColliderPlayer);
        if (clique == Clique::Computer) obj.Layer(GameLayer::AttackColliderEnemy);
        obj.SetActive(enable);
    };
    if (index == -1) {
        for (const auto& c : it->second) apply(c.Get());
    } else if (index >= 0 && static_cast<std::size_t>(index) < it->second.size()) {
        apply(it->second[static_cast<std::size_t>(index)].Get());
    }
}

}  // namespace VornQel
