#pragma once
// One timed change of a character's values or state. A hit carries a list of these and hands the same
// objects to every target it reaches; each holder keeps a copy of its own (see BuffManager::AddBuff).
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class Character;

class Buff {
public:
    enum class AffectType {
        Hp = 0,
        MoveSpeed = 1,
        SkillAddHp = 2,
        ReduceDamage = 3,
        AddDamage = 4,
        Poison = 5,
        AddATK = 6,
        Exacerbate = 7,
        Knell = 8,
        Confuse = 9,
        ReduceATK = 10,
        Bleeding = 11,
        HitRate = 12,
        SpecialAttributeHp = 13,
        Miasma = 14,
        Defense = 15,
        ShootRange = 16,
        AtkPrequency = 17,
        SkillCoolDownCancel = 18,
        Invincible = 19,
        SkillDamagePercent = 20,
        HpMaxPercent = 21,
        AddHp = 22,
    };
    // General: the value is an amount; Percentage: a fraction of a base (-0.3 is minus 30 %).
    enum class CalcType { General = 0, Percentage = 1 };

    Buff(AffectType type, float value, float interal, float time)
        : affectType(type), m_value(value), m_time(time), m_interal(interal) {}
    Buff(AffectType type, float value, float interal, float time, CalcType calcType, float extraValue)
        : affectType(type),
          m_calcType(calcType),
          m_value(value),
          m_time(time),
          m_interal(interal),
          m_extraValue(extraValue) {}

    // What the buff contributes on a base: int(value + extra) or int(value x base + extra), truncated
    // toward zero; another calc type contributes nothing.
    int Amount(float base) const;
    // The chance to take hold, in percent. A hero's team talent that softens debuffs lowers it for the
    // debuffs a hero receives.
    int Probability() const;
    bool IsDebuff() const;

    AffectType affectType;
    CalcType m_calcType = CalcType::General;
    float m_value = 0.0f;
    float m_time = 0.0f;     // seconds; -1 until removed
    float m_interal = 0.0f;  // tick interval of the periodic kinds; 0 or less ticks every frame
    float m_extraValue = 0.0f;
    float m_timer = 0.0f;         // seconds since (re)start
    float m_interalTimer = 0.0f;  // seconds since the last tick
    float preValue = 0.0f;        // what this buff changed, kept to undo it exactly
    Character* belong = nullptr;
    Character* creater = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> effectCallBack;  // effects started for it
    int m_probability = 100;                                       // percent
    Defined::EFFECT_TYPE effect = Defined::EFFECT_TYPE::NONE;
    engine::Ref<engine::SceneObject> effect_bindTransform;
};

}  // namespace VornQel
