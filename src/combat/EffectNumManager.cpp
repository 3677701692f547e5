/*
 * Shows battle numbers by copying a hidden template label for each one and letting the copy
 * animate and destroy itself. Generate is the path every kind goes through: it records the
 * request, picks the template, places the copy at a slightly shifted world point and activates it.
 * From then on the copy's Update runs on its own, first the pop, then the moving and fading phase,
 * with m_timer shared by both. A miss has no pop and moves at once. The templates are prepared
 * once, by Start or by the first number, whichever comes first.
 */
#include "combat/EffectNumManager.h"

#include <cmath>
#include <string>

#include "battle/GameBattle.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

using NumType = EffectNumber::EffectNumType;

// A damage number lives 0.3 s of pop plus 0.5 s of motion, 0.8 s in all; a crit lives 1.3 s and a
// miss, without the pop, 1 s.
constexpr float kPopTime = 0.3f;
// Shorter than the pop, so a crit rests at its final size for a moment before it moves.
constexpr float kCritShrinkTime = 0.2f;

// Template child, kind and direction, in the order the manager prepares them.
struct NumberTemplate {
    const char* child;
    NumType type;
    EffectNumber::Direction direction;
};
constexpr NumberTemplate kTemplates[] = {
    {"Damage", NumType::Damge, EffectNumber::Direction::Up},
    {"CritDamage", NumType::Crit, EffectNumber::Direction::Up},
    {"Heal", NumType::Heal, EffectNumber::Direction::Up},
    {"Miss", NumType::Miss, EffectNumber::Direction::Left},
    {"Ignore", NumType::Ignore, EffectNumber::Direction::Up},
    {"Shield", NumType::Shield, EffectNumber::Direction::Up},
};

}  // namespace

engine::Camera* BattleCamera() {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->GetCamera() : nullptr;
}

// ---- EffectNumber ----

void EffectNumber::SetNum(int num) {
    if (label) label->Text(std::to_string(num));
}

void EffectNumber::Awake() {
    if (!label) label = GetObject().GetComponentInChildren<engine::ui::Label>(true);
}

// The values depend on the type and on the scale the copy has by now, so Generate sets both before
// it activates the copy.
void EffectNumber::Start() {
    engine::Transform& t = GetTransform();
    switch (type) {
        case NumType::Crit:
            speed = 1.0f;
            m_time = 1.0f;
            m_deltaAlpha = 1.0f;
            originalScale = t.LocalScale();
            // A crit made at scale 2 starts at 6, and UpdatePop shrinks it back to 2.
            t.LocalScale(originalScale * 3.0f);
            break;
        case NumType::Miss:
            // UpdateMove slows this by 6 times the speed per second, so with short frames a miss
            // slides about 30 / 6 = 5 units in its life.
            speed = 30.0f;
            acceleration = 6.0f;
            m_time = 1.0f;
            m_deltaAlpha = 1.0f;
            break;
        default:
            speed = 1.0f;
            m_time = 0.5f;
            m_deltaAlpha = 0.5f;
            originalScale = t.LocalScale();
            break;
    }
}

void EffectNumber::Update() {
    const float dt = engine::Clock::DeltaTime();
    if (type != NumType::Miss && !effectActive)
        UpdatePop(dt);
    else
        UpdateMove(dt);
}

void EffectNumber::UpdatePop(float dt) {
    engine::Transform& t = GetTransform();
    // The copy stays where it was made while it pops.
    if (type == NumType::Crit) {
        const float f = m_timer / kCritShrinkTime;
        // Interpolates from the current scale, not from the first one, so the shrink runs ahead of
        // a straight line: with frames of 0.05 s a crit goes from 6 to 5, 3.5, 2.375 and then 2.
        const float x = t.LocalScale().x + (originalScale.x - t.LocalScale().x) * std::min(f, 1.0f);
        t.LocalScale({x, x, x});
    }
    m_timer += dt;
    if (m_timer + engine::Clock::kDueTolerance < kPopTime) return;
    // The moving phase reuses the timer and must start from 0, or the pop would be taken off its
    // life.
    m_timer = 0.0f;
    effectActive = true;
    // The shrink wrote the x scale to all three axes; this gives y and z their own values back.
    if (type == NumType::Crit) t.LocalScale(originalScale);
}

void EffectNumber::UpdateMove(float dt) {
    // Its life is over: gone at once.
    if (m_timer + engine::Clock::kDueTolerance >= m_time) {
        engine::Destroy(&GetObject());
        return;
    }
    // Fade, and move the followed world point.
    m_timer += dt;
    // Takes a share of what is left, not a fixed step, so after m_deltaAlpha seconds about 37% of
    // the alpha remains when the copy is destroyed.
    if (label && m_deltaAlpha > 0.0f) label->Alpha(label->Alpha() - label->Alpha() * dt / m_deltaAlpha);
    if (type == NumType::Miss) {
        worldPosition.x += (direction == Direction::Right ? 1.0f : -1.0f) * speed * dt;
        speed -= speed * acceleration * dt;
    } else {
        worldPosition.y += speed * dt;
    }
    // Onto the screen.
    if (engine::Camera* camera = BattleCamera())
        GetTransform().LocalPosition(Util::ScreenPointToUI(camera->WorldToScreenPoint(worldPosition)));
}

// ---- EffectNumManager ----

void EffectNumManager::Awake() {
    if (!s_statics.instance) s_statics.instance = this;
}

void EffectNumManager::Start() { PrepareTemplates(); }

// Returns a reference so that PrepareTemplates can store through it. A type outside the cases gets
// the damage template.
engine::Ref<engine::SceneObject>& EffectNumManager::TemplateOf(NumType type) {
    switch (type) {
        case NumType::Crit:
            return m_effectNumCrit;
        case NumType::Heal:
            return m_effectNumHeal;
        case NumType::Miss:
            return m_effectNumMiss;
        case NumType::Ignore:
            return m_effectNumIgnore;
        case NumType::Shield:
            return m_effectNumShield;
        default:
            return m_effectNumDamage;
    }
}

void EffectNumManager::PrepareTemplates() {
    if (m_prepared) return;
    // Set before the loop, so a missing child is reported once and not looked for again with every
    // number.
    m_prepared = true;
    for (const NumberTemplate& entry : kTemplates) {
        engine::SceneObject* child = GetObject().FindChild(entry.child);
        if (!child) {
            engine::Log::Warning(std::string("EffectNumManager: no number template ") + entry.child);
            continue;
        }
        engine::SceneObject& templ = *child;
        EffectNumber* number = templ.GetComponent<EffectNumber>();
        if (!number) number = templ.AddComponent<EffectNumber>();
        number->type = entry.type;
        number->direction = entry.direction;
        TemplateOf(entry.type) = &templ;
        templ.SetActive(false);
    }
}

void EffectNumManager::GenerageEffectNum(NumType type, float num, const engine::Vector3& pos) {
    switch (type) {
        case NumType::Damge:
            GenerateEffectDamage(num, pos);
            break;
        case NumType::Heal:
            GenerateEffectHeal(num, pos);
            break;
        case NumType::Crit:
            GenerateEffectCrit(num, pos);
            break;
        case NumType::Miss:
            GenerateEffectMiss(pos);
            break;
        case NumType::Ignore:
            GenerateEffectIgnore(pos);
            break;
        case NumType::Shield:
            GenerateEffectShield(num, pos);
            break;
        default:
            break;
    }
}

void EffectNumManager::GenerateEffectDamage(float num, const engine::Vector3& pos) {
    Generate(NumType::Damge, static_cast<int>(num), pos);
}
void EffectNumManager::GenerateEffectHeal(float num, const engine::Vector3& pos) {
    Generate(NumType::Heal, static_cast<int>(num), pos);
}
void EffectNumManager::GenerateEffectCrit(float num, const engine::Vector3& pos) {
    Generate(NumType::Crit, static_cast<int>(num), pos);
}
void EffectNumManager::GenerateEffectShield(float num, const engine::Vector3& pos) {
    Generate(NumType::Shield, static_cast<int>(num), pos);
}
void EffectNumManager::GenerateEffectMiss(const engine::Vector3& pos) { Generate(NumType::Miss, 0, pos); }
void EffectNumManager::GenerateEffectIgnore(const engine::Vector3& pos) { Generate(NumType::Ignore, 0, pos); }

void EffectNumManager::Generate(NumType type, int num, const engine::Vector3& pos) {
    // A number may be asked for before Start has run.
    PrepareTemplates();
    // Recorded even when the template is missing and nothing appears.
    m_shown.push_back({type, num, pos});
    engine::SceneObject* templ = TemplateOf(type).Get();
    if (!templ) return;
    // The jittered point: sideways, or for a miss in height.
    engine::Vector3 point = pos;
    const float jitter = engine::Random::Range(-1.0f, 1.0f);
    if (type == NumType::Miss)
        point.y += jitter;
    else
        point.x += jitter;
    // A fresh copy beside the template.
    engine::Transform* parent = templ->GetTransform().Parent();
    engine::SceneObject* copy = engine::Instantiate(*templ, parent ? &parent->GetObject() : nullptr);
    if (!copy) return;
    copy->Name(templ->Name());
    copy->GetTransform().LocalScale(type == NumType::Crit ? engine::Vector3{2.0f, 2.0f, 1.0f}
                                                          : engine::Vector3{1.0f, 1.0f, 1.0f});
    EffectNumber* number = copy->GetComponent<EffectNumber>();
    if (!number) number = copy->AddComponent<EffectNumber>();
    number->type = type;
    // PrepareTemplates put an EffectNumber on each template it stored, so the pointer is read
    // without a check.
    number->direction = templ->GetComponent<EffectNumber>()->direction;
    number->worldPosition = point;
    if (!number->label) number->label = copy->GetComponentInChildren<engine::ui::Label>(true);
    if (type != NumType::Miss && type != NumType::Ignore) number->SetNum(num);
    // Overrides the template's fixed Left, so misses scatter to both sides.
    if (type == NumType::Miss)
        number->direction =
            engine::Random::Range(0, 2) == 0 ? EffectNumber::Direction::Left : EffectNumber::Direction::Right;
    // Shown.
    copy->SetActive(true);
}

}  // namespace VornQel
