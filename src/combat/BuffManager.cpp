/*
 * Keeps at most one live buff of each kind on a character and the character's values in step with
 * it. AddBuff copies the incoming buff, tests its chance and counts it, then ApplyKind decides
 * whether it starts, stacks, refreshes or replaces the held one. Apply and Stack note the change
 * they made in preValue, and Undo later takes that amount back. UpdateBuffs advances the timers by
 * the frame time, runs the periodic ticks and removes what has expired. A buff has to leave
 * through RemoveBuff, since erasing the map entry alone would leave its change on the character.
 */
#include "combat/BuffManager.h"

#include <cmath>
#include <cstdlib>

#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/EffectNumManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/TeamSpecialAttribute.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

using Kind = Buff::AffectType;
using Effect = Defined::EFFECT_TYPE;
using NumType = EffectNumber::EffectNumType;

// Multiplied in when Confuse starts and divided out when it ends, so a scale change made in
// between by other code is kept.
constexpr float kCharmScale = 1.5f;

// The tolerance lets a timer that falls a hair short through float rounding count as due in this
// frame instead of the next.
bool Due(float timer, float due) { return timer + engine::Clock::kDueTolerance >= due; }

// These kinds are ranked by size whatever the sign, so a Defense buff of -0.5 replaces one of 0.3.
bool ComparesAbsolute(Kind kind) {
    return kind == Kind::Defense || kind == Kind::ShootRange || kind == Kind::SkillDamagePercent ||
           kind == Kind::HpMaxPercent;
}

// An effect started "until stopped" that nothing records or stops would hold its pooled object for
// the rest of the battle: it runs for the record's play time instead when the record has one.
float RecordPlayTimeOrUntilStopped(Effect type) {
    auto record = DataCenter::Conf().GetEffectDataByIndex(static_cast<int>(type));
    // A time of 0 asks for the record's own play time and -1 for running until stopped. A missing
    // record also gives -1.
    return record && record->playTime != -1.0f ? 0.0f : -1.0f;
}

// Returns null when there is nothing to attach to. The caller has to Record the result if the
// effect must end with its buff; otherwise the time passed in has to end it.
engine::SceneObject* ShowEffect(Effect type, engine::SceneObject* at, float time) {
    if (!at) return nullptr;
    engine::Transform& t = at->GetTransform();
    return BattleBufferManager::Instance()->GenerateEffectFromBuffer(type, t.Position(), time, &t, true);
}

void ShowNumber(const Character& c, NumType type, float num) {
    EffectNumManager* numbers = EffectNumManager::instance();
    if (!numbers) return;
    // A character without an effect point still gets its number, at the default position.
    const engine::SceneObject* point = c.m_effectPoint.Get();
    numbers->GenerageEffectNum(type, num, point ? point->GetTransform().Position() : engine::Vector3{});
}

// Confuse uses the same call both when it starts and when it ends.
void ChangeSides(Character& c) {
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToBetrayList(&c);
}

// Effects come from a pool, so they are moved off the character and switched off, not destroyed.
// Clearing the list makes a second call harmless.
void ParkEffects(Buff& buff) {
    engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
    for (auto& effect : buff.effectCallBack) {
        engine::SceneObject* obj = effect.Get();
        if (!obj) continue;
        obj->GetTransform().SetParent(root ? &root->GetTransform() : nullptr, true);
        obj->SetActive(false);
    }
    buff.effectCallBack.clear();
}

void Record(Buff& buff, engine::SceneObject* effect) {
    if (effect) buff.effectCallBack.emplace_back(effect);
}

// Shifts both ends by the same amount, so the width stays: 10 to 20 plus 5 becomes 15 to 25. It
// assigns a new section instead of writing into the old one, and a missing range counts as 0 to 0.
void AddToRange(SharedSection<float>& range, float amount) {
    const float l = range ? range->left : 0.0f;
    const float r = range ? range->right : 0.0f;
    range = MakeSection(l + amount, r + amount);
}

float LowEnd(const std::shared_ptr<HitInfo>& hit) { return hit && hit->damage ? hit->damage->left : 0.0f; }

}  // namespace

// ---- Buff ----

int Buff::Amount(float base) const {
    // Truncation can swallow a small share: 0.25 of a base of 90 is 22.5 and gives 22, while 0.25
    // of a base of 3 is 0.75 and gives 0.
    switch (m_calcType) {
        case CalcType::General:
            return static_cast<int>(m_value + m_extraValue);
        case CalcType::Percentage:
            return static_cast<int>(m_value * base + m_extraValue);
        default:
            return 0;
    }
}

// ReduceATK is named apart from the sign test because its value is positive when it harms: Apply
// subtracts it. AddDamage counts as a debuff whatever its sign.
bool Buff::IsDebuff() const {
    return m_value < 0.0f || affectType == AffectType::ReduceATK || affectType == AffectType::AddDamage;
}

int Buff::Probability() const {
    // A debuff on a hero whose team has Nanotech is less likely to hold.
    const bool debuff =
        m_value < 0.0f || affectType == AffectType::ReduceATK || affectType == AffectType::AddDamage;
    // Relies on belong, so the holder must be set before the chance is asked for; AddBuff does it
    // in that order.
    auto* hero = PlayerOf(belong);
    if (!debuff || !hero) return m_probability;
    if (hero->objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER &&
        hero->objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY)
        return m_probability;
    using Talent = TeamSpecialAttribute::TeamAttributeType;
    const auto& record = DataCenter::Conf().m_teamAttributeNanotech;
    if (!record || !hero->HasTalent(Talent::Nanotech)) return m_probability;
    const float percent =
        TeamSpecialAttribute::LevelValue(record->reduceDebuffPercent, hero->TalentLevel(Talent::Nanotech));
    const float probability = static_cast<float>(m_probability);
    // The talent takes a share of the chance, not a fixed number of points: 80 percent with a
    // reduction of 0.25 becomes 80 - 20 = 60. The result is truncated to a whole percent.
    return static_cast<int>(probability - probability * percent);
}

// ---- BuffManager ----

std::shared_ptr<Buff> BuffManager::GetBuff(Kind type) {
    // Uses find because the index operator would insert an empty entry, which AddBuff would then
    // take for a held buff.
    auto it = m_buffs.find(type);
    return it == m_buffs.end() ? nullptr : it->second;
}

int BuffManager::AccumulateCount(Kind type) const {
    auto it = m_buffAccumulateCount.find(type);
    return it == m_buffAccumulateCount.end() ? 0 : it->second;
}

// Equal values are not stronger, so applying the same buff again refreshes the held one instead of
// replacing it.
bool BuffManager::Stronger(const Buff& a, const Buff& b) const {
    if (ComparesAbsolute(a.affectType)) return std::fabs(a.m_value) > std::fabs(b.m_value);
    return a.m_value > b.m_value;
}

// With accumulateMaxCount -1 the kind does not stack: a stronger buff replaces the held one and
// another refreshes it, apart from the kinds that ApplyKind treats specially. Another value is the
// number of applications that may count. A null buff, a missing character or a dead one ends the
// call without a change.
void BuffManager::AddBuff(std::shared_ptr<Buff> given, int accumulateMaxCount) {
    if (!given || !m_character) return;
    // The holder's own copy.
    auto buff = std::make_shared<Buff>(*given);
    // The copy must not list effects started for another holder, or parking this buff would switch
    // those off.
    buff->effectCallBack.clear();
    buff->belong = m_character;
    if (!m_character->Alive()) return;
    // Chance. A sure buff takes no draw: every draw from 0 to 99 would let it hold anyway.
    const int probability = buff->Probability();
    if (probability < 100 && engine::Random::Range(0, 100) > probability) return;
    // The given object may carry elapsed time, and the holder's copy has to start from zero.
    buff->m_timer = 0.0f;
    buff->m_interalTimer = 0.0f;
    // Application count.
    const Kind kind = buff->affectType;
    auto held = m_buffs.find(kind);
    // No count entry means this is the first application of the kind. Only then is the buff's own
    // effect started; it runs until stopped and is recorded so that removal can park it. It is
    // attached only when a bind object is set, otherwise it is just placed at the character.
    if (!m_buffAccumulateCount.count(kind)) {
        m_buffAccumulateCount[kind] = 1;
        if (buff->effect != Effect::NONE) {
            engine::SceneObject* bind = buff->effect_bindTransform.Get();
            engine::Transform& at = bind ? bind->GetTransform() : *m_character->GetTransform();
            Record(*buff, BattleBufferManager::Instance()->GenerateEffectFromBuffer(
                              buff->effect, at.Position(), -1.0f, bind ? &at : nullptr, true));
        }
    } else if (accumulateMaxCount != -1) {
        int& count = m_buffAccumulateCount[kind];
        // At the limit the new buff is dropped and only the held timers restart. With a limit of
        // 3, the first application sets the count to 1, the next two raise it to 3, and the fourth
        // ends up here.
        if (count >= accumulateMaxCount) {
            if (held != m_buffs.end()) {
                held->second->m_timer = 0.0f;
                held->second->m_interalTimer = 0.0f;
            }
            return;
        }
        count += 1;
    }
    // The kind's own step; the buff is stored when the kind holds nothing afterwards.
    Buff* heldBuff = held == m_buffs.end() ? nullptr : held->second.get();
    // ApplyKind may remove the held buff, which destroys the object behind heldBuff and erases the
    // count, so neither held nor heldBuff may be used after this call.
    const bool keep = ApplyKind(*buff, heldBuff, accumulateMaxCount);
    if (keep && !m_buffs.count(kind)) {
        m_buffs[kind] = buff;
        // Needed after a replacement, where RemoveBuff has erased the count along with the old
        // buff.
        if (!m_buffAccumulateCount.count(kind)) m_buffAccumulateCount[kind] = 1;
    } else if (!m_buffs.count(kind)) {
        // A dropped buff leaves no count and no running effect behind.
        m_buffAccumulateCount.erase(kind);
        ParkEffects(*buff);
    } else if (buff.get() != m_buffs[kind].get()) {
        // The kind already holds another buff, so effects recorded on this unused copy would have
        // no owner to stop them.
        ParkEffects(*buff);
    }
}

// Returns true when the new buff should be stored, and false when the held one stays or the buff
// does not suit the character. When it returns false for a repeated kind, the changes are already
// carried by the held buff.
bool BuffManager::ApplyKind(Buff& buff, Buff* held, int accumulateMaxCount) {
    Character& c = *m_character;
    const Kind kind = buff.affectType;
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 22) return true;  // stored, no change
    auto restart = [](Buff& b) {
        b.m_timer = 0.0f;
        b.m_interalTimer = 0.0f;
    };
    switch (kind) {
        // The kinds that show something on every application.
        case Kind::SkillAddHp:
            ShowEffect(Effect::EFFECT_ENERGYSHIELD_BEGIN, c.GetSceneObject(),
                       RecordPlayTimeOrUntilStopped(Effect::EFFECT_ENERGYSHIELD_BEGIN));
            // A repeat only shows the flash; the held buff's timers run on from where they are.
            return held == nullptr;
        case Kind::Exacerbate:
            ShowEffect(Effect::CURSE, c.GetSceneObject(), RecordPlayTimeOrUntilStopped(Effect::CURSE));
            if (held) {
                restart(*held);
                return false;
            }
            return Apply(buff);
        case Kind::Knell:
        case Kind::Confuse:
            // A repeat is ignored and the countdown runs on. Applying Confuse twice would scale
            // the character and change its side twice, while one stored buff undoes only one of
            // these.
            return held ? false : Apply(buff);
        case Kind::Miasma:
            Apply(buff);
            return held == nullptr;
        case Kind::SkillCoolDownCancel:
        case Kind::Invincible:
        case Kind::AddHp:
            // The held buff must be undone first. With a cool-down of 8 the first
            // SkillCoolDownCancel saves 8 and sets 0; without the undo a second would save that 0,
            // and the 8 would be lost.
            if (held) RemoveBuff(kind);
            return Apply(buff);
        default:
            break;
    }
    // The kinds that replace a weaker buff or stack.
    bool keep = true;
    if (!held) {
        keep = Apply(buff);
    } else if (accumulateMaxCount != -1) {
        // The held buff takes over the new amount and restarts, so the whole stack ends together.
        Stack(*held, buff);
        restart(*held);
        keep = false;
    } else if (!Stronger(buff, *held)) {
        restart(*held);
        keep = false;
    } else {
        // Undoing first gives Apply the unbuffed value as its base, so a percentage of current
        // defense or shoot range does not build on the old buff. The held object is gone after
        // this call.
        RemoveBuff(kind);
        // Set only around this Apply; ReduceATK reads it to decide whether to show its effect.
        m_replacing = true;
        keep = Apply(buff);
        m_replacing = false;
    }
    // Tests the character's total, not this buff's value, and shows the cover on refreshes and
    // stacks too. The effect is not recorded, so its time has to end it; that is why a time of -1
    // goes through the play time lookup.
    if (kind == Kind::ReduceDamage && c.reduceDamage > 0.0f) {
        const float time = buff.m_time == -1.0f
                               ? RecordPlayTimeOrUntilStopped(Effect::EFFECT_ENERGYSHIELD_COVER)
                               : buff.m_time;
        ShowEffect(Effect::EFFECT_ENERGYSHIELD_COVER, c.m_effectPoint.Get(), time);
    }
    return keep;
}

// Makes the change once and stores the amount in preValue, so Undo does not depend on a base that
// may have changed since. False means the kind does not fit this character, and AddBuff then drops
// the buff.
bool BuffManager::Apply(Buff& buff) {
    Character& c = *m_character;
    switch (buff.affectType) {
        case Kind::MoveSpeed:
            // A share of the base speed, not the current one, so repeats add evenly: base 4 with
            // value -0.5 gives preValue -2, and Undo later adds the 2 back.
            buff.preValue = c.baseAttribute.moveSpeed * buff.m_value;
            c.MoveSpeed(c.MoveSpeed() + buff.preValue);
            return true;
        case Kind::ReduceDamage:
            buff.preValue = buff.m_value;
            c.reduceDamage += buff.m_value;
            return true;
        case Kind::AddDamage:
            buff.preValue = buff.m_value;
            c.addDamage += buff.m_value;
            return true;
        case Kind::Poison:
            c.ChangeColor(Util::s_statics.color_posion);
            return true;
        case Kind::AddATK:
            // The share is taken from the low end of the base damage and moves both ends: a low
            // end of 40 with value 0.25 adds 10 to each.
            buff.preValue = c.baseAttribute.damage.left * buff.m_value;
            if (c.hitInfo) AddToRange(c.hitInfo->damage, buff.preValue);
            return true;
        case Kind::Exacerbate:
            c.ChangeColor(Util::s_statics.color_curse);
            return true;
        case Kind::Knell: {
            // Only shows the mark; Tick carries out the kill.
            Record(buff, ShowEffect(Effect::KNELL, c.GetSceneObject(), 0.0f));
            return true;
        }
        case Kind::Confuse:
            // The value is the hp the character has while confused, not a change. The hp from
            // before is kept in preValue and put back at the end, whatever happened to hp
            // meanwhile.
            buff.preValue = static_cast<float>(c.Hp());
            c.Hp(static_cast<int>(buff.m_value));
            ChangeSides(c);
            if (engine::Transform* t = c.GetTransform()) t->LocalScale(t->LocalScale() * kCharmScale);
            Record(buff, ShowEffect(Effect::CONFUSE, c.GetSceneObject(), -1.0f));
            return true;
        case Kind::ReduceATK:
            // Here preValue holds the reduction as a positive amount, so it is subtracted now and
            // added back by Undo.
            buff.preValue = c.baseAttribute.damage.left * buff.m_value;
            if (c.hitInfo) AddToRange(c.hitInfo->damage, -buff.preValue);
            if (!m_replacing) Record(buff, ShowEffect(Effect::WEAKNESS, c.m_effectPointUpHead.Get(), -1.0f));
            return true;
        case Kind::Bleeding:
            // A replacement shows its look too: the held one's undo has just reset the tint and parked
            // its effect.
            c.ChangeColor(Util::s_statics.color_bleeding);
            Record(buff, ShowEffect(Effect::laceration_DOT, c.m_effectPoint.Get(), -1.0f));
            return true;
        case Kind::HitRate: {
            const int before = c.hitInfo ? c.hitInfo->hitRate : c.hitRate;
            // Floored at 0 because the field is unsigned and a negative rate would wrap to a large
            // one. preValue keeps the change after the floor: from 80 with an amount of -100 the
            // rate is 0 and preValue is -80, which Undo turns back into 80.
            const int rate = std::max(before + buff.Amount(static_cast<float>(c.hitRate)), 0);
            c.hitRate = static_cast<std::uint16_t>(rate);
            buff.preValue = static_cast<float>(rate - before);
            return true;
        }
        case Kind::Miasma:
            BattleBufferManager::Instance()->ShowMiasma(true);
            return true;
        case Kind::Defense: {
            auto* hero = PlayerOf(&c);
            // Only a player object on the hero side has the defense value used here; for others
            // the buff is refused.
            if (!hero || !c.IsHeroSide()) return false;
            // Keeps the truncated amount actually added: 0.25 of a defense of 50 is 12.5, so 12 is
            // added and 12 is later taken back.
            buff.preValue = static_cast<float>(buff.Amount(hero->m_def));
            hero->m_def += buff.preValue;
            return true;
        }
        case Kind::ShootRange:
            if (!c.m_weapon) return false;
            buff.preValue = static_cast<float>(buff.Amount(c.shootRange));
            c.shootRange += buff.preValue;
            return true;
        case Kind::AtkPrequency:
            buff.preValue = c.baseAttribute.attackFrequence * buff.m_value;
            c.AtkFrequency(c.AtkFrequency() + buff.preValue);
            return true;
        case Kind::SkillCoolDownCancel:
            // The total is saved for Undo. Zeroing the running time as well ends a cool-down
            // already in progress, and that part is not restored.
            buff.preValue = c.m_skillTotalCDTime;
            c.m_skillTotalCDTime = 0.0f;
            c.m_skillCDTime = 0.0f;
            return true;
        case Kind::Invincible:
            c.SetGodTime(buff.m_time);
            return true;
        case Kind::SkillDamagePercent: {
            // The low end serves as the base for a percentage, and both ends then move by the same
            // amount. Without skill hit info the base is 0.
            const float low = LowEnd(c.skillHitInfo);
            const float f = low + static_cast<float>(buff.Amount(low));
            buff.preValue = f - low;
            if (c.skillHitInfo) AddToRange(c.skillHitInfo->damage, buff.preValue);
            return true;
        }
        case Kind::HpMaxPercent:
            // Moves only the maximum; the current hp is left alone here and in Undo.
            buff.preValue = static_cast<float>(buff.Amount(static_cast<float>(c.hpMax)));
            c.hpMax = static_cast<int>(std::floor(static_cast<float>(c.hpMax) + buff.preValue));
            return true;
        case Kind::AddHp: {
            ShowEffect(Effect::EFFECT_ADD_HP, c.GetSceneObject(), 0.0f);
            engine::Log::Warning("Show Add HP Effect");
            // A one-time change based on the current hp: 200 hp with 0.25 adds 50. preValue is not
            // set, because Undo has no step for this kind and the hp is kept.
            const int add = buff.Amount(static_cast<float>(c.Hp()));
            c.Hp(c.Hp() + add);
            return true;
        }
        default:  // Hp, SkillAddHp, SpecialAttributeHp: nothing at once
            return true;
    }
}

// Adds a further application to the held buff. Each changed amount is also added to the held
// preValue, so one Undo takes back the whole stack: two speed buffs of -0.25 on a base of 4 leave
// preValue at -2.
void BuffManager::Stack(Buff& held, const Buff& buff) {
    Character& c = *m_character;
    switch (held.affectType) {
        case Kind::Hp:
        case Kind::Poison:
        case Kind::Bleeding:
        case Kind::SpecialAttributeHp:
            // These kinds act through their ticks, so raising the value makes each later tick
            // larger: two of -5 tick for -10.
            held.m_value += buff.m_value;
            return;
        case Kind::MoveSpeed: {
            const float add = c.baseAttribute.moveSpeed * buff.m_value;
            held.preValue += add;
            c.MoveSpeed(c.MoveSpeed() + add);
            return;
        }
        case Kind::ReduceDamage:
            held.preValue += buff.m_value;
            c.reduceDamage += buff.m_value;
            return;
        case Kind::AddDamage:
            held.preValue += buff.m_value;
            c.addDamage += buff.m_value;
            return;
        case Kind::AddATK: {
            const float add = c.baseAttribute.damage.left * buff.m_value;
            held.preValue += add;
            if (c.hitInfo) AddToRange(c.hitInfo->damage, add);
            return;
        }
        case Kind::ReduceATK: {
            const float add = c.baseAttribute.damage.left * buff.m_value;
            held.preValue += add;
            if (c.hitInfo) AddToRange(c.hitInfo->damage, -add);
            return;
        }
        case Kind::HitRate: {
            const int before = c.hitRate;
            const int base = c.hitInfo ? c.hitInfo->hitRate : c.hitRate;
            const int rate = std::max(base + held.Amount(static_cast<float>(c.hitRate)), 0);
            c.hitRate = static_cast<std::uint16_t>(rate);
            held.preValue += static_cast<float>(rate - before);
            return;
        }
        case Kind::Defense:
            if (auto* hero = PlayerOf(&c)) {
                const float add = static_cast<float>(buff.Amount(hero->m_def));
                held.preValue += add;
                hero->m_def += add;
            }
            return;
        case Kind::ShootRange: {
            const float add = static_cast<float>(buff.Amount(c.shootRange));
            held.preValue += add;
            c.shootRange += add;
            return;
        }
        case Kind::AtkPrequency: {
            const float add = c.baseAttribute.attackFrequence * buff.m_value;
            held.preValue += add;
            c.AtkFrequency(c.AtkFrequency() + add);
            return;
        }
        // The new application counts once more; its change joins the held buff's, so that the end of
        // the buff takes all of it back.
        case Kind::SkillDamagePercent: {
            // Apply overwrites preValue, so running it on the held buff would lose the sum of the
            // earlier applications. The copy is also needed because the given buff is const.
            Buff once = buff;
            Apply(once);
            held.preValue += once.preValue;
            return;
        }
        case Kind::HpMaxPercent: {
            Buff once = buff;
            Apply(once);
            held.preValue += once.preValue;
            return;
        }
        default:
            return;
    }
}

// Reverses one buff by its stored preValue and must run once for each stored buff. Kinds in the
// default branch have no lasting change to take back.
void BuffManager::Undo(Buff& buff) {
    Character& c = *m_character;
    switch (buff.affectType) {
        case Kind::MoveSpeed:
            c.MoveSpeed(c.MoveSpeed() - buff.preValue);
            return;
        case Kind::ReduceDamage:
            c.reduceDamage -= buff.preValue;
            return;
        case Kind::AddDamage:
            c.addDamage -= buff.preValue;
            return;
        case Kind::Poison:
        case Kind::Exacerbate:
        case Kind::Bleeding:
            c.ResetColor();
            return;
        case Kind::AddATK:
            if (c.hitInfo) AddToRange(c.hitInfo->damage, -buff.preValue);
            return;
        case Kind::Confuse: {
            // The cast gives null when there is no creator or it is not an Enemy, so only a living
            // enemy has its target cleared.
            auto* creator = dynamic_cast<Enemy*>(buff.creater);
            if (creator && creator->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY && creator->Alive())
                creator->elegyTarget = nullptr;
            c.Hp(static_cast<int>(buff.preValue));
            ChangeSides(c);
            if (engine::Transform* t = c.GetTransform())
                t->LocalScale(t->LocalScale() * (1.0f / kCharmScale));
            return;
        }
        case Kind::ReduceATK:
            if (c.hitInfo) AddToRange(c.hitInfo->damage, buff.preValue);
            return;
        case Kind::HitRate:
            // Floored again, because the rate may have been lowered by other code since the buff
            // was applied.
            c.hitRate = static_cast<std::uint16_t>(
                std::max(static_cast<int>(c.hitRate) - static_cast<int>(buff.preValue), 0));
            return;
        case Kind::Miasma:
            BattleBufferManager::Instance()->ShowMiasma(false);
            return;
        case Kind::Defense:
            if (auto* hero = PlayerOf(&c)) hero->m_def -= buff.preValue;
            return;
        case Kind::ShootRange:
            c.shootRange -= buff.preValue;
            return;
        case Kind::AtkPrequency:
            c.AtkFrequency(c.AtkFrequency() - buff.preValue);
            return;
        case Kind::SkillCoolDownCancel:
            c.m_skillTotalCDTime = buff.preValue;
            return;
        case Kind::Invincible:
            c.SetGodTime(0.0f);
            return;
        case Kind::SkillDamagePercent:
            if (c.skillHitInfo) AddToRange(c.skillHitInfo->damage, -buff.preValue);
            return;
        case Kind::HpMaxPercent:
            c.hpMax -= static_cast<int>(std::floor(buff.preValue));
            return;
        default:
            return;
    }
}

void BuffManager::RemoveBuff(Kind type) {
    auto it = m_buffs.find(type);
    if (it == m_buffs.end()) return;
    // This copy keeps the buff alive to the end of the function even if its map entry goes away
    // earlier. A kind that is not held has already returned, so removing twice is harmless.
    std::shared_ptr<Buff> buff = it->second;
    // Its effects go back to their pools.
    ParkEffects(*buff);
    // SkillAddHp shows the shield flash once more as it ends.
    if (type == Kind::SkillAddHp)
        ShowEffect(Effect::EFFECT_ENERGYSHIELD_BEGIN, m_character->GetSceneObject(),
                   RecordPlayTimeOrUntilStopped(Effect::EFFECT_ENERGYSHIELD_BEGIN));
    // Undo has to come before the erase, since preValue is the only record of what to take back.
    Undo(*buff);
    m_buffs.erase(type);
    m_buffAccumulateCount.erase(type);
}

void BuffManager::RemoveAllBuffs() {
    // The kinds are collected first because RemoveBuff erases from m_buffs, which would invalidate
    // a loop running over the map itself.
    std::vector<Kind> kinds;
    for (const auto& [kind, buff] : m_buffs) kinds.push_back(kind);
    for (Kind kind : kinds) RemoveBuff(kind);
    m_buffs.clear();
    m_buffAccumulateCount.clear();
    // Drops removals queued before this call, so they cannot hit a buff of the same kind added
    // later.
    m_removeBuffs.clear();
}

namespace {

// One tick of a buff that changes hp by its amount: false when the character died of it (its death has
// run), else it has flinched. The change is written out.
bool TakeHpTick(Character& c, const Buff& buff, int& change) {
    // The base is the maximum hp, so a percentage tick stays the same size as hp falls: -0.125 of
    // 800 takes 100 each time.
    change = buff.Amount(static_cast<float>(c.hpMax));
    c.Hp(c.Hp() + change);
    if (!c.Alive()) {
        c.OnDeath();
        return false;
    }
    c.OnHurt(true);
    return true;
}

}  // namespace

// Runs one periodic step. False means the character died and its death has run, so the caller must
// stop working on the buffs.
bool BuffManager::Tick(Buff& buff) {
    Character& c = *m_character;
    switch (buff.affectType) {
        case Kind::Hp: {
            int change = 0;
            if (!TakeHpTick(c, buff, change)) return false;
            ShowNumber(c, NumType::Damge, static_cast<float>(std::abs(change)));
            return true;
        }
        case Kind::SkillAddHp: {
            // Has no death check or flinch, unlike the kinds that go through TakeHpTick.
            const int change = buff.Amount(static_cast<float>(c.hpMax));
            c.Hp(c.Hp() + change);
            ShowNumber(c, NumType::Heal, static_cast<float>(change));
            ShowEffect(Effect::EFFECT_ADD_HP, c.GetSceneObject(), 0.0f);
            return true;
        }
        case Kind::Poison:
        case Kind::Bleeding: {
            int change = 0;
            if (!TakeHpTick(c, buff, change)) return false;
            ShowNumber(c, NumType::Damge, static_cast<float>(change));
            ShowEffect(Effect::POISON, c.GetSceneObject(), RecordPlayTimeOrUntilStopped(Effect::POISON));
            return true;
        }
        case Kind::Knell:
            if (buff.creater && buff.creater->Alive()) {
                // The kill needs a tick in the frame in which the time runs out, since UpdateBuffs
                // removes the expired buff at the end of that same update. An interval of 0 ticks
                // every frame and so meets this.
                if (buff.m_time != -1.0f && Due(buff.m_timer, buff.m_time)) {
                    c.Hp(0);
                    c.OnDeath();
                    return false;
                }
            } else {
                // With the creator gone or dead the mark is lifted without a kill. It is queued
                // instead of removed here, so the removal happens after the ticks.
                m_removeBuffs.push_back(Kind::Knell);
            }
            return true;
        case Kind::SpecialAttributeHp: {
            const int change = buff.Amount(static_cast<float>(c.hpMax));
            c.Hp(c.Hp() + change);
            // The change is whole, so this means zero or less: a change of 0 still makes the
            // character flinch, and only a positive one counts as healing.
            if (change < 1) {
                if (!c.Alive()) {
                    c.OnDeath();
                    return false;
                }
                c.OnHurt(true);
                ShowNumber(c, NumType::Damge, static_cast<float>(change));
            } else {
                ShowNumber(c, NumType::Heal, static_cast<float>(change));
            }
            return true;
        }
        default:
            return true;
    }
}

void BuffManager::UpdateBuffs() {
    const float dt = engine::Clock::DeltaTime();
    // Timers and ticks, over a snapshot: a death inside a tick removes every buff.
    std::vector<std::shared_ptr<Buff>> buffs;
    // The copied shared pointers also keep the buff being ticked alive if its own tick removes it
    // from the map.
    for (const auto& [kind, buff] : m_buffs) buffs.push_back(buff);
    for (const std::shared_ptr<Buff>& buff : buffs) {
        buff->m_timer += dt;
        buff->m_interalTimer += dt;
        if (!Due(buff->m_interalTimer, buff->m_interal)) continue;
        // Subtracting instead of resetting carries the remainder over: with an interval of 0.5 and
        // frames of 0.2, the tick at 0.6 leaves 0.1. At most one tick runs per buff and frame, so
        // a long frame is caught up over the following ones.
        buff->m_interalTimer -= buff->m_interal;
        // After a death the remaining snapshot entries may no longer be held, and ticking them
        // would act on a dead character.
        if (!Tick(*buff)) return;
    }
    // Only queues the kinds, because removing them here would change the map under the loop. A
    // Knell already queued by its tick may be queued twice, and RemoveBuff ignores the second.
    for (const auto& [kind, buff] : m_buffs)
        if (buff->m_time != -1.0f && Due(buff->m_timer, buff->m_time)) m_removeBuffs.push_back(kind);
    std::vector<Kind> queued;
    // Swapping empties the member list before the removals start, so a kind queued during them
    // waits for the next update and does not disturb this loop.
    queued.swap(m_removeBuffs);
    for (Kind kind : queued) RemoveBuff(kind);
}

}  // namespace VornQel
