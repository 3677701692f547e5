#pragma once
// One timed change of a character's values. A hit carries a list of these and hands the same objects to
// every target it reaches. So far only the record itself exists; the buff manager applies it.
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

    AffectType affectType;
    CalcType m_calcType = CalcType::General;
    float m_value = 0.0f;
    float m_time = 0.0f;     // seconds; -1 until removed
    float m_interal = 0.0f;  // tick interval of the periodic kinds
    float m_extraValue = 0.0f;
    float m_timer = 0.0f;  // seconds since (re)start
    Character* creater = nullptr;
    int m_probability = 100;  // percent
};

}  // namespace VornQel
