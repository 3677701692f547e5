// The auras an enemy receives from the battle's registry of live attributes: picked up from every
// carrier whatever the distance, given back when the entry goes, with their death and hit-result actions.
#include <cmath>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObjectStub.h"
#include "characters/EnemyHealthBomb.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"
#include "combat/EffectPlayCombie.h"
#include "combat/SpecialHitInfo.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

using AT = SpecialAttribute::AttributeType;

const DataConf& Conf() { return DataCenter::Conf(); }

// The pooled object of the record's effect at that position, or nullptr.
QelObject* FromPool(AT type, std::size_t index) {
    auto record = Conf().GetSpecialAttributeData(type);
    // A missing record and an effects list shorter than the index both give nullptr, so callers
    // need a single null check to cover every way of getting no object.
    if (!record || index >= record->effects.size()) return nullptr;
    return BattleBufferManager::Instance()->GetSpecialObjectByType(record->effects[index].type);
}

// These four kinds change the receiver's own numbers and carry a second effect for receivers.
// Vampire, Rifrigerate and DeadSpawnBomb are merely recorded on receipt and act later, through
// HitResult or DoReceivedDeathAction.
bool ChangesValues(AT type) {
    return type == AT::Reinforcement || type == AT::Mania || type == AT::Rapid || type == AT::Dodge;
}

}  // namespace

// Compares the registry with the entries already held: ids not yet held are applied and recorded,
// held ids gone from the registry are given back. Entries are keyed by id, not by kind, so two
// Reinforcement carriers count twice.
void Enemy::ReceiveSpecailAttributeFromCentre() {
    if (!SpecialAttribute::s_statics.enemySpecailAttributesCentre || !Alive()) return;
    const SpecialAttribute::Registry& centre = *SpecialAttribute::s_statics.enemySpecailAttributesCentre;
    // Every share is taken from the base range, not from the boosted one, so entries add up
    // linearly and can be given back in any order. With base 10 to 20 and a share of 0.2, each
    // entry adds 2 and 4; two of them make 14 to 28.
    const NumberSection<float> base = baseAttribute.damage;
    // New entries.
    for (const auto& [id, entry] : SpecialAttribute::Registry(centre)) {
        // An id already held is skipped, which lets this method run again and again without
        // applying the same entry twice.
        if (!entry || m_recieveSpecialAttribute.count(id)) continue;
        const AT type = entry->type;
        switch (type) {
            case AT::Reinforcement:
                if (auto r = Conf().m_specialAttributeReinforcement)
                    hitInfo->damage = MakeSection(hitInfo->damage->left + base.left * r->damage,
                                                  hitInfo->damage->right + base.right * r->damage);
                break;
            case AT::Mania:
                if (auto r = Conf().m_specialAttributeMania) {
                    hitInfo->critRate += static_cast<float>(r->proCrit);
                    hitInfo->critDamage += critDamage * r->critDamage;
                }
                break;
            case AT::Rapid:
                if (auto r = Conf().m_specialAttributeRapid) {
                    // Zero would divide by zero, so such a record leaves the frequency alone.
                    // Otherwise a base of 2.0 with a record value of 1.25 loses 2.0 * (1 - 0.8) =
                    // 0.4 and ends at 1.6, which is 2.0 / 1.25.
                    if (r->attFrequency != 0.0f)
                        m_attFrequency -= baseAttribute.attackFrequence * (1.0f - 1.0f / r->attFrequency);
                    MoveSpeed(MoveSpeed() + baseAttribute.moveSpeed * r->addMoveSpeedPercent);
                }
                break;
            case AT::Dodge:
                if (auto r = Conf().m_specialAttributeDodge)
                    dodgeRate = static_cast<std::uint16_t>(dodgeRate + r->proDodge);
                break;
            default:
                break;
        }
        // The received effect shows once per kind, and never on the carrier itself.
        if (ChangesValues(type) && entry->creater != this && !m_recieveSpecialAttributeCount.count(type))
            if (auto* effect = dynamic_cast<QelHalfStaticObject*>(FromPool(type, 1)))
                if (engine::SceneObject* o = effect->GetSceneObject()) {
                    if (engine::SceneObject* ground = m_effectPointGround.Get())
                        o->GetTransform().SetParent(&ground->GetTransform(), false);
                    o->GetTransform().LocalPosition({});
                    o->SetActive(true);
                    if (auto* combie = o->GetComponent<EffectPlayCombie>()) combie->StartEmit(true);
                    // FromPool returned an object for position 1, so the record exists and has at
                    // least two effects; that is why it is used here without another check.
                    auto record = Conf().GetSpecialAttributeData(type);
                    m_specialEffects.emplace(record->effects[1].type, effect);
                }
        // The entry is recorded whoever created it, so a carrier receives the values of its own
        // aura too; just the visual is withheld from it. The count must rise after the effect test
        // above, which relies on it being absent for the first entry of a kind.
        m_recieveSpecialAttribute[id] = entry;
        m_recieveSpecialAttributeCount[type] += 1;
    }
    // Entries that went.
    m_removeSpeAttrId.clear();
    // Ids are collected first because RemoveSpecialAttribteById erases from the very map this loop
    // walks.
    for (const auto& [id, entry] : m_recieveSpecialAttribute)
        if (!centre.count(id)) m_removeSpeAttrId.push_back(id);
    for (int id : std::vector<int>(m_removeSpeAttrId)) RemoveSpecialAttribteById(id);
}

// Gives back a single entry. An id that is not held is ignored, which DoSpecialAttributeOnDeath
// relies on: it passes all ids this enemy registered, received or not.
void Enemy::RemoveSpecialAttribteById(int id) {
    auto held = m_recieveSpecialAttribute.find(id);
    if (held == m_recieveSpecialAttribute.end()) return;
    const AT type = held->second ? held->second->type : AT::Random;
    bool last = false;
    auto count = m_recieveSpecialAttributeCount.find(type);
    if (count != m_recieveSpecialAttributeCount.end()) {
        count->second -= 1;
        // The count is erased rather than left at zero, because other code asks for a kind's
        // presence with count(). With two carriers, the first removal leaves 1 and keeps the
        // effect; the second reaches 0 and reports the last one.
        if (count->second <= 0) {
            m_recieveSpecialAttributeCount.erase(count);
            last = true;
        }
    }
    m_recieveSpecialAttribute.erase(held);
    RemoveRecieveSpecialAttribte(type, last, false);
}

// The arithmetic mirrors ReceiveSpecailAttributeFromCentre term by term. A change to a formula
// there needs the same change here, or values drift with every aura that comes and goes.
void Enemy::RemoveRecieveSpecialAttribte(AttributeType type, bool disableEffect, bool creater) {
    (void)creater;
    const NumberSection<float> base = baseAttribute.damage;
    switch (type) {
        case AT::Reinforcement:
            if (auto r = Conf().m_specialAttributeReinforcement)
                hitInfo->damage = MakeSection(hitInfo->damage->left - base.left * r->damage,
                                              hitInfo->damage->right - base.right * r->damage);
            break;
        case AT::Mania:
            if (auto r = Conf().m_specialAttributeMania) {
                hitInfo->critRate -= static_cast<float>(r->proCrit);
                hitInfo->critDamage -= critDamage * r->critDamage;
            }
            break;
        case AT::Rapid:
            if (auto r = Conf().m_specialAttributeRapid) {
                if (r->attFrequency != 0.0f)
                    m_attFrequency += baseAttribute.attackFrequence * (1.0f - 1.0f / r->attFrequency);
                MoveSpeed(MoveSpeed() - baseAttribute.moveSpeed * r->addMoveSpeedPercent);
            }
            break;
        // The subtraction is done as int and floored at zero, since a negative result would wrap
        // in the unsigned field: 3 - 5 would become 65534.
        case AT::Dodge:
            if (auto r = Conf().m_specialAttributeDodge)
                dodgeRate =
                    static_cast<std::uint16_t>(std::max(static_cast<int>(dodgeRate) - r->proDodge, 0));
            break;
        // Other kinds changed no values and showed no received effect, so there is nothing to
        // undo, effect included.
        default:
            return;
    }
    if (!disableEffect) return;
    auto record = Conf().GetSpecialAttributeData(type);
    if (!record || record->effects.size() < 2) return;
    auto shown = m_specialEffects.find(record->effects[1].type);
    if (shown == m_specialEffects.end()) return;
    if (engine::SceneObject* o = shown->second ? shown->second->GetSceneObject() : nullptr)
        if (auto* combie = o->GetComponent<EffectPlayCombie>()) combie->StopEmit();
    // Dropping the entry lets the next receipt of this kind record its new effect, since emplace
    // does not replace an existing key.
    m_specialEffects.erase(shown);
}

// Each Vampire entry held heals its carrier, not the attacker, by the full damage dealt. Damage of
// 12.7 is cut to 12, and two carriers get 12 each.
void Enemy::HitResult(const HitResultInfo& result) {
    if (!m_recieveSpecialAttributeCount.count(AT::Vampire)) return;
    const int heal = static_cast<int>(result.damage);
    for (const auto& [id, entry] : m_recieveSpecialAttribute) {
        if (!entry || entry->type != AT::Vampire || !entry->creater) continue;
        Character* carrier = entry->creater;
        carrier->Hp(carrier->Hp() + heal);
        engine::SceneObject* body = carrier->m_effectPoint.Get();
        if (EffectNumManager* numbers = EffectNumManager::instance())
            numbers->GenerageEffectNum(EffectNumber::EffectNumType::Heal, static_cast<float>(heal),
                                       body ? body->GetTransform().Position() : engine::Vector3{});
        if (auto* effect = dynamic_cast<QelHalfStaticObject*>(FromPool(AT::Vampire, 0)))
            if (engine::SceneObject* o = effect->GetSceneObject()) {
                if (body) o->GetTransform().SetParent(&body->GetTransform(), false);
                o->GetTransform().LocalPosition({});
                // Pooled objects keep the transform of their last use, so position and rotation
                // are both reset under the new parent.
                o->GetTransform().LocalRotation(engine::Quaternion::Identity());
                o->SetActive(true);
                if (auto* combie = o->GetComponent<EffectPlayCombie>()) combie->StartEmit(true);
            }
    }
}

// Runs for each entry still held when this enemy dies. Rifrigerate strikes everything around the
// body, DeadSpawnBomb may leave a bomb, and other kinds do nothing.
void Enemy::DoReceivedDeathAction(const SpecialAttribute::SpecialAttributeGameData& entry) {
    engine::Transform* self = GetTransform();
    if (!self) return;
    const engine::Vector3 here = self->Position();
    switch (entry.type) {
        case AT::Rifrigerate: {
            auto r = Conf().m_specialAttributeRifrigerate;
            if (auto* effect = dynamic_cast<QelHalfStaticObject*>(FromPool(AT::Rifrigerate, 1)))
                if (engine::SceneObject* o = effect->GetSceneObject()) {
                    engine::SceneObject* ground = m_effectPointGround.Get();
                    o->GetTransform().Position(ground ? ground->GetTransform().Position() : here);
                    o->SetActive(true);
                    if (auto* combie = o->GetComponent<EffectPlayCombie>()) combie->StartEmit(true);
                }
            // The mask picks the opposing side: a dying enemy that fights for the player strikes
            // enemies and active items, one on any other side strikes the player layer.
            const int mask = clique == Clique::Player ? (GameLayer::BitEnemy | GameLayer::BitActiveItem)
                                                      : GameLayer::BitPlayer;
            for (engine::Collider* c : engine::Physics::OverlapSphere(here, 2.0f, mask)) {
                if (!c) continue;
                QelObject* obj = QelObjectStub::GetObject<QelObject>(&c->GetObject());
                auto* target = dynamic_cast<QelActiveObject*>(obj);
                if (!target) {
                    engine::Log::Error("ERROR!!------activeObj is null! " + c->GetObject().Name());
                    continue;
                }
                // The hit is the carrier's, not the dying enemy's, and is requested anew per
                // target, because an enemy carrier's GetHitInfo returns a fresh copy. The freeze
                // written below therefore stays with one target, and the carrier's normal damage
                // goes along with it.
                std::shared_ptr<HitInfo> hit = entry.creater ? entry.creater->GetHitInfo() : nullptr;
                if (!hit) continue;
                auto freeze = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f),
                                                               r ? r->frozenTime : 0.0f, false);
                freeze->specialHitProbability = 100;
                hit->specialHit[Defined::SPECIAL_HIT_TYPE::FROZEN] = freeze;
                target->OnHit(hit);
            }
            break;
        }
        case AT::DeadSpawnBomb: {
            // A 10 % chance, whatever the record says.
            if (engine::Random::Range(0, 100) > 9) break;
            auto* bomb = dynamic_cast<EnemyHealthBomb*>(FromPool(AT::DeadSpawnBomb, 0));
            // Nothing is dropped when the pool yields no bomb or one without a scene object.
            if (!bomb || !bomb->GetSceneObject()) break;
            bomb->GetSceneObject()->GetTransform().Position(here);
            bomb->SetActive(true, this);
            if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToInteractObjectList(bomb);
            break;
        }
        default:
            break;
    }
}

}  // namespace VornQel
