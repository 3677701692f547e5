#include "combat/BuffManager.h"

#include <cmath>
#include <vector>

#include "battle/Character.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VornQel {

void BuffManager::AddBuff(std::shared_ptr<Buff> buff, int accumulateMaxCount) {
    if (!buff || !m_owner || !m_owner->Alive()) return;
    // A sure buff takes no draw, so that it never consumes a roll meant for something else.
    if (buff->m_probability < 100 && engine::Random::Range(0, 100) >= buff->m_probability) return;
    auto own = std::make_shared<Buff>(*buff);
    own->m_timer = 0.0f;
    auto it = m_buffs.find(own->affectType);
    if (it == m_buffs.end()) {
        m_buffs.emplace(own->affectType, own);
        m_accumulateCount[own->affectType] = 1;
        return;
    }
    Buff& running = *it->second;
    if (accumulateMaxCount > 0) {
        int& count = m_accumulateCount[own->affectType];
        if (count < accumulateMaxCount) {
            running.m_value += own->m_value;
            count += 1;
        }
        running.m_timer = 0.0f;
    } else if (std::fabs(own->m_value) > std::fabs(running.m_value)) {
        it->second = own;
    } else {
        running.m_timer = 0.0f;
    }
}

std::shared_ptr<Buff> BuffManager::GetBuff(Buff::AffectType type) {
    auto it = m_buffs.find(type);
    return it == m_buffs.end() ? nullptr : it->second;
}

void BuffManager::RemoveBuff(Buff::AffectType type) {
    m_buffs.erase(type);
    m_accumulateCount.erase(type);
}

void BuffManager::RemoveAllBuffs() {
    m_buffs.clear();
    m_accumulateCount.clear();
}

void BuffManager::UpdateBuffs() {
    std::vector<Buff::AffectType> ended;
    const float dt = engine::Clock::DeltaTime();
    for (auto& [type, buff] : m_buffs) {
        if (buff->m_time >= 0.0f && buff->m_timer >= buff->m_time) ended.push_back(type);
        buff->m_timer += dt;
    }
    for (Buff::AffectType type : ended) RemoveBuff(type);
}

}  // namespace VornQel
