#pragma once
// The buffs one character holds, at most one per kind. So far it keeps, replaces, times and removes
// them; what each kind changes on the character comes with the buffs themselves.
#include <map>
#include <memory>

#include "battle/BattleInterfaces.h"
#include "combat/Buff.h"

namespace VornQel {

class Character;

class BuffManager : public IBuffManager {
public:
    explicit BuffManager(Character* owner) : m_owner(owner) {}

    // Keeps a copy of its own: a buff reached through a hit shared by several targets never carries one
    // holder's timers to another. With -1 a running kind keeps the stronger of the two values (a weaker
    // one restarts the running buff's timer); a positive limit lets that many applications add up.
    void AddBuff(std::shared_ptr<Buff> buff, int accumulateMaxCount) override;
    bool HasBuff(Buff::AffectType type) override { return m_buffs.count(type) > 0; }
    std::shared_ptr<Buff> GetBuff(Buff::AffectType type) override;
    void RemoveBuff(Buff::AffectType type) override;
    void RemoveAllBuffs() override;
    // Advances the timers; a buff ends at the first update after its time (-1: until removed).
    void UpdateBuffs() override;

private:
    Character* m_owner;
    std::map<Buff::AffectType, std::shared_ptr<Buff>> m_buffs;
    std::map<Buff::AffectType, int> m_accumulateCount;
};

}  // namespace VornQel
