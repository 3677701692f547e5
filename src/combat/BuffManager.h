#pragma once
// The buffs one character holds, at most one per kind: a new buff of a held kind replaces a weaker one,
// or, with a stack limit, is absorbed by the held one. Each kind changes the character when it is
// applied and takes exactly that change back when it ends; the periodic kinds tick every frame while
// the character lives.
#include <map>
#include <memory>
#include <vector>

#include "battle/BattleInterfaces.h"
#include "combat/Buff.h"

namespace VornQel {

class Character;

class BuffManager : public IBuffManager {
public:
    explicit BuffManager(Character* character) : m_character(character) {}

    // Keeps a copy of its own: a buff reached through a hit shared by several targets never carries one
    // holder's timers, undo values or effects to another. accumulateMaxCount -1: one buff per kind, the
    // stronger wins; n: the held buff absorbs up to n applications.
    void AddBuff(std::shared_ptr<Buff> buff, int accumulateMaxCount) override;
    bool HasBuff(Buff::AffectType type) override { return m_buffs.count(type) > 0; }
    std::shared_ptr<Buff> GetBuff(Buff::AffectType type) override;
    // Parks the buff's effects, undoes it and drops it; nothing when the kind is not held.
    void RemoveBuff(Buff::AffectType type) override;
    void RemoveAllBuffs() override;
    // The per-frame tick; the character calls it while it lives.
    void UpdateBuffs() override;

    int AccumulateCount(Buff::AffectType type) const;

private:
    // The kind's step of AddBuff; false when the new buff is dropped.
    bool ApplyKind(Buff& buff, Buff* held, int accumulateMaxCount);
    // The change of a first (or replacing) buff.
    bool Apply(Buff& buff);
    // The held buff absorbs a new application.
    void Stack(Buff& held, const Buff& buff);
    void Undo(Buff& buff);
    // One tick of a periodic kind; false when the owner died of it.
    bool Tick(Buff& buff);
    bool Stronger(const Buff& a, const Buff& b) const;

    Character* m_character;
    std::map<Buff::AffectType, std::shared_ptr<Buff>> m_buffs;
    std::vector<Buff::AffectType> m_removeBuffs;
    std::map<Buff::AffectType, int> m_buffAccumulateCount;
    bool m_replacing = false;  // a stronger buff takes the place of a weaker one
};

}  // namespace VornQel
