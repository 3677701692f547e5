/*
 * Ties a buff to the time a character spends inside a trigger sphere. Entering records the
 * character in m_container and adds the buff through its buff manager; leaving, switching the area
 * off or a purge erases the record and, if the character still exists (and, in a purge, lives),
 * removes the buff kind. The map is keyed by raw pointer, so a stored key is dereferenced only
 * after Present has confirmed it through the scene object kept beside it. Update purges first and
 * then counts the area's own life.
 */
#include "combat/BuffTrigger.h"

#include <vector>

#include "battle/Character.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "engine/core/Clock.h"

namespace VornQel {
namespace {

Character* CharacterOf(const engine::Collider& other) {
    return dynamic_cast<Character*>(QelObjectStub::GetObject<QelObject>(&other.GetObject()));
}

// The character of an entry while it still exists: its object is there and still leads back to it (a
// teardown may free the character before its object).
Character* Present(Character* c, const engine::Ref<engine::SceneObject>& object) {
    // c is compared, not read through, because it may already be freed; an object that now leads
    // to another character also gives null.
    engine::SceneObject* o = object.Get();
    return o && QelObjectStub::GetObject<QelObject>(o) == c ? c : nullptr;
}

}  // namespace

void BuffTrigger::Describe(engine::TypeDescriber<BuffTrigger>& d) {
    using K = Buff::AffectType;
    d.Param("affectType", &BuffTrigger::affectType,
            {{"Hp", K::Hp},
             {"MoveSpeed", K::MoveSpeed},
             {"SkillAddHp", K::SkillAddHp},
             {"ReduceDamage", K::ReduceDamage},
             {"AddDamage", K::AddDamage},
             {"Poison", K::Poison},
             {"AddATK", K::AddATK},
             {"Exacerbate", K::Exacerbate},
             {"Knell", K::Knell},
             {"Confuse", K::Confuse},
             {"ReduceATK", K::ReduceATK},
             {"Bleeding", K::Bleeding},
             {"HitRate", K::HitRate},
             {"SpecialAttributeHp", K::SpecialAttributeHp},
             {"Miasma", K::Miasma},
             {"Defense", K::Defense},
             {"ShootRange", K::ShootRange},
             {"AtkPrequency", K::AtkPrequency},
             {"SkillCoolDownCancel", K::SkillCoolDownCancel},
             {"Invincible", K::Invincible},
             {"SkillDamagePercent", K::SkillDamagePercent},
             {"HpMaxPercent", K::HpMaxPercent},
             {"AddHp", K::AddHp}});
    d.Param("value", &BuffTrigger::value);
    d.Param("interal", &BuffTrigger::interal);
    d.Param("time", &BuffTrigger::time);
    d.Param("calcType", &BuffTrigger::calcType,
            {{"General", Buff::CalcType::General}, {"Percentage", Buff::CalcType::Percentage}});
}

void BuffTrigger::SetTrigger(Buff::AffectType type, float buffValue, float buffInteral, float buffTime,
                             Buff::CalcType calc) {
    affectType = type;
    value = buffValue;
    interal = buffInteral;
    time = buffTime;
    calcType = calc;
}

void BuffTrigger::TriggerDistance(float radius) {
    if (collider) collider->m_radius = radius;
}

void BuffTrigger::Awake() { collider = GetComponent<engine::SphereCollider>(); }

void BuffTrigger::Start() {
    m_timer = 0.0f;
    m_container.clear();
    if (engine::SphereCollider* sphere = collider.Get()) {
        sphere->m_isTrigger = true;
        sphere->m_center = {};
    }
}

void BuffTrigger::Update() {
    Purge();
    // -1 is compared exactly and means no time limit; the purge above still has to run for such an
    // area.
    if (time == -1.0f) return;
    m_timer += engine::Clock::DeltaTime();
    // With time 5 the area switches off on the frame that brings the timer to 5 within the
    // tolerance; a time of 0 ends it on the first update.
    if (m_timer + engine::Clock::kDueTolerance < time) return;
    // Zeroed before switching off, so an area enabled again runs its full time.
    m_timer = 0.0f;
    GetObject().SetActive(false);
}

void BuffTrigger::TakeAway(Character& c) const {
    if (IBuffManager* buffs = c.GetBuffManager()) buffs->RemoveBuff(affectType);
}

void BuffTrigger::Purge() {
    for (auto it = m_container.begin(); it != m_container.end();) {
        engine::SceneObject* obj = it->second.sceneObject.Get();
        Character* c = Present(it->first, it->second.sceneObject);
        // obj needs no null check of its own: a non-null c means Present found the object.
        if (c && c->Alive() && obj->ActiveInHierarchy()) {
            ++it;
            continue;
        }
        // Alive but inactive, so the buff would otherwise stay on; a dead character is only
        // forgotten.
        if (c && c->Alive()) TakeAway(*c);
        it = m_container.erase(it);
    }
}

void BuffTrigger::OnTriggerEnter(engine::Collider& other) {
    // Stage colliders and objects that are no character are ignored.
    if (other.GetObject().Layer() == GameLayer::Stage) return;
    Character* c = CharacterOf(other);
    if (!c) return;
    // Stale entries go first: a character put away here and brought back would otherwise be taken
    // for one still inside and get no buff.
    Purge();
    if (m_container.count(c)) return;
    IBuffManager* buffs = c->GetBuffManager();
    if (!buffs) return;
    auto buff = std::make_shared<Buff>(affectType, value, interal, time, calcType, 0.0f);
    m_container[c] = {engine::Ref<engine::SceneObject>(c->GetSceneObject()), buff};
    buffs->AddBuff(buff, -1);
}

void BuffTrigger::OnTriggerExit(engine::Collider& other) {
    Character* c = CharacterOf(other);
    auto it = c ? m_container.find(c) : m_container.end();
    if (it == m_container.end()) return;
    if (Present(c, it->second.sceneObject)) TakeAway(*c);
    m_container.erase(it);
}

void BuffTrigger::OnDisable() {
    // A teardown may have freed a character before its object: only those still present lose the buff.
    for (auto& [c, entry] : m_container)
        if (Character* present = Present(c, entry.sceneObject)) TakeAway(*present);
    m_container.clear();
}

}  // namespace VornQel
