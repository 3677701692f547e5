#include "battle/HitInfo.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateMelee.h"

namespace VornQel {

void EnemyZombie::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                             const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    auto melee = std::make_shared<AIStateMelee>(this, "Melee", AIState::Controller::System);
    melee->SetCustomFunc([this](AIState::AIPhase phase) { OnMelee(phase); });
    // The claw only bites while a swing's events hold it on.
    m_baseMeleeRange = kMeleeRange;
    meleeRange = kMeleeRange;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    AddAIState("Melee", melee);
    shootAble = false;
}

HitResultInfo EnemyZombie::OnHit(std::shared_ptr<HitInfo> hit) {
    const auto& state = GetCurrentAIState();
    if (state && state->name == "Born") return HitResultInfo();
    return Enemy::OnHit(std::move(hit));
}

void EnemyZombie::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (engine::Transform* model = ModelTransform()) {
        model->Position(position);
        model->Rotation(rotation);
    }
}

}  // namespace VornQel
