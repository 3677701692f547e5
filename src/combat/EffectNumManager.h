#pragma once
// The floating numbers of the battle (damage, heal, crit, miss, ignore, shield): copies of six hidden
// template labels, each popping over a world point, then rising (or, for a miss, sliding) while it fades,
// and destroyed at the end of its short life.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

namespace VornQel {

// The camera that battle numbers and billboards follow; nullptr when there is none.
engine::Camera* BattleCamera();

class EffectNumber : public engine::Component {
    ENGINE_COMPONENT(EffectNumber)
public:
    enum class EffectNumType { Damge = 0, Heal = 1, Crit = 2, Miss = 3, Ignore = 4, Shield = 5 };
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    // Decimal digits, a minus sign for a negative number, nothing else.
    void SetNum(int num);

    EffectNumType type = EffectNumType::Damge;
    Direction direction = Direction::Up;
    float speed = 3.0f;
    float acceleration = 3.0f;
    float m_time = 1.0f;  // life of the moving phase, seconds
    float m_timer = 0.0f;
    float m_deltaAlpha = 1.0f;  // fade time constant, seconds
    bool effectActive = false;  // past the pop phase
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 worldPosition;
    engine::Ref<engine::ui::Label> label;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdatePop(float dt);
    void UpdateMove(float dt);
};

class EffectNumManager : public engine::Component {
    ENGINE_COMPONENT(EffectNumManager)
public:
    // One number shown, kept in order for whoever needs to know what the battle showed.
    struct Shown {
        EffectNumber::EffectNumType type;
        int number;
        engine::Vector3 position;
    };

    static EffectNumManager* instance() { return s_statics.instance.Get(); }

    // num is truncated toward zero; a type outside the six shows nothing.
    void GenerageEffectNum(EffectNumber::EffectNumType type, float num, const engine::Vector3& pos);
    void GenerateEffectDamage(float num, const engine::Vector3& pos);
    void GenerateEffectHeal(float num, const engine::Vector3& pos);
    void GenerateEffectCrit(float num, const engine::Vector3& pos);
    void GenerateEffectShield(float num, const engine::Vector3& pos);
    void GenerateEffectMiss(const engine::Vector3& pos);
    void GenerateEffectIgnore(const engine::Vector3& pos);

    const std::vector<Shown>& ShownNumbers() const { return m_shown; }

    engine::Ref<engine::SceneObject> m_effectNumDamage;
    engine::Ref<engine::SceneObject> m_effectNumCrit;
    engine::Ref<engine::SceneObject> m_effectNumHeal;
    engine::Ref<engine::SceneObject> m_effectNumMiss;
    engine::Ref<engine::SceneObject> m_effectNumIgnore;
    engine::Ref<engine::SceneObject> m_effectNumShield;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::SceneObject>& TemplateOf(EffectNumber::EffectNumType type);
    void Generate(EffectNumber::EffectNumType type, int num, const engine::Vector3& pos);
    void PrepareTemplates();

    bool m_prepared = false;
    std::vector<Shown> m_shown;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<EffectNumManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline EffectNumManager::Statics EffectNumManager::s_statics;
inline void EffectNumManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
