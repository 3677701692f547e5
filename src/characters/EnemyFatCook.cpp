/*
 * Runs a big enemy that shoots between its melee swings and whose special attack starts a random
 * skill while calling in other enemies. On entry OnSpecialAttack picks the skill and queues six
 * zombies, then it only waits for the skill to finish.
 */
#include "battle/EnemySkills.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "characters/EnemyCharacters.h"
#include "engine/core/Random.h"
#include "sound/AudioManager.h"

namespace VornQel {

void EnemyFatCook::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                              const engine::Vector3& position, const engine::Quaternion& rotation,
                              int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    EnemyKind::AddMelee(*this, kMeleeRange);
    EnemyKind::AddSpecialAttack(*this);
    shootRange = kShootRange;
    shootAble = false;
    isBig = true;
}

void EnemyFatCook::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    EnemyKind::CountDown(*this);
}

void EnemyFatCook::OnMelee(AIState::AIPhase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyFatCook::OnSpecialAttack(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter: {
            if (audioManager) audioManager->PlayAudio("Skill");
            const int rows = skillInfos ? static_cast<int>(skillInfos->list.size()) : 0;
            // The pick is an index into the skill rows. With no rows no skill starts, but the
            // summon below still goes ahead.
            if (rows > 0) UseSkill(engine::Random::Range(0, rows));
            m_bRage = true;
            DoSummon();
            break;
        }
        case AIState::AIPhase::Update:
            // Both conditions must hold: no skill is current and its release is over. Either one
            // alone keeps the state waiting.
            if (!CurrentSkill() && m_releaseSkillState == ReleaseSkillState::Over) ChangeToDefaultAIState();
            break;
        case AIState::AIPhase::Exit:
            shootAble = false;
            m_bRage = false;
            m_skillTimer = 0.0f;
            break;
    }
}

void EnemyFatCook::DoSummon() {
    // The room's spawn nodes bring them in at their own places.
    auto queue = [](EnemyType type, int count) {
        // Nothing is created here. Each entry carries only a type and joins a static list, behind
        // whatever is already waiting there.
        for (int i = 0; i < count; ++i) {
            EnemySpawnPointMain::EnemyWaitSpawnInfo info;
            info.type = type;
            GameBattle::s_statics.enemyWaitToVisibleList.push_back(info);
        }
    };
    queue(EnemyType::Zombie, 4);
    queue(EnemyType::ZombieBomb, 2);
}

}  // namespace VornQel
