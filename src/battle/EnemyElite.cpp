// The enemy's elite rank (looks, size, hit points, stronger hits) and its own special attributes: their
// set-up at every spawn, per-frame work, reactions to hits, additions to its own hits and undoing.
#include <algorithm>
#include <cmath>

#include "battle/CharacterBuilder.h"
#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/NodeGroup.h"
#include "battle/Player.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObjectDestroy.h"
#include "characters/EnemyHealthBomb.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/BuffTrigger.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayCombie.h"
#include "combat/Spore.h"
#include "combat/Tornado.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using AT = SpecialAttribute::AttributeType;
using Pool = BattleBufferManager::PreLoadObjectBufferType;

const DataConf& Conf() { return DataCenter::Conf(); }

int Roll100() { return engine::Random::Range(0, 100); }

float RandomIn(const NumberSection<float>& range) { return engine::Random::Range(range.left, range.right); }

// The pooled object kind of the record's effect at that position, if the record has one.
std::optional<SpecialAttribute::SpecialAttributeEffectType> EffectKind(AT type, std::size_t index) {
    auto record = Conf().GetSpecialAttributeData(type);
    // The bounds check lets callers ask for any position; a record with fewer effects gives
    // nullopt instead of an out-of-range read.
    if (!record || index >= record->effects.size()) return std::nullopt;
    return record->effects[index].type;
}

// The number of pooled objects the record plans for this effect. Zero for a missing record or
// position makes the callers' loops do nothing.
int EffectCount(AT type, std::size_t index) {
    auto record = Conf().GetSpecialAttributeData(type);
    if (!record || index >= record->effects.size()) return 0;
    return record->effects[index].bufferCount;
}

QelObject* FromAttributePool(AT type, std::size_t index) {
    auto kind = EffectKind(type, index);
    return kind ? BattleBufferManager::Instance()->GetSpecialObjectByType(*kind) : nullptr;
}

// The parent is set first and the local position zeroed after, so the object lands exactly on the
// point. Without a point it keeps its current parent and moves to that parent's origin.
void AttachAt(engine::SceneObject& obj, engine::SceneObject* point) {
    if (point) obj.GetTransform().SetParent(&point->GetTransform(), false);
    obj.GetTransform().LocalPosition({});
}

void StartEmit(engine::SceneObject& obj) {
    obj.SetActive(true);
    if (auto* combie = obj.GetComponent<EffectPlayCombie>()) combie->StartEmit(true);
}

// Scales both ends of a hit's damage. A new section is assigned instead of writing into the old
// one, because copies of a HitInfo may still refer to the same section.
void ScaleRange(std::shared_ptr<HitInfo>& hit, float left, float right) {
    if (!hit || !hit->damage) return;
    hit->damage = MakeSection(hit->damage->left * left, hit->damage->right * right);
}

// Shifts both ends of the range. Variation adds its bonus with this and takes it back with negated
// amounts.
void AddToRange(const std::shared_ptr<HitInfo>& hit, float left, float right) {
    if (!hit || !hit->damage) return;
    hit->damage = MakeSection(hit->damage->left + left, hit->damage->right + right);
}

}  // namespace

bool Enemy::HasSpecialAttribute(AttributeType type) const {
    // Attributes are the elites' and bosses': a rank-less enemy's listing does nothing.
    if (!isBoss && eliteType == EnemyEliteType::None) return false;
    return std::find(specialAttribute.begin(), specialAttribute.end(), type) != specialAttribute.end();
}

engine::Vector3 Enemy::PositionInCurrentRoom(const char* what) const {
    GameBattle* battle = GameBattle::Instance();
    NodeGroup* room = battle ? battle->m_nearestNodeGroup : nullptr;
    // With a room, each call draws another random spawn point, so several tornadoes or spores
    // spread out instead of stacking on the carrier.
    if (room) return room->GetRandomSpawnPointPosition();
    engine::Log::Warning(std::string("No current room for the ") + what + " of " + name +
                         ": placed at the carrier");
    engine::Transform* t = GetTransform();
    // An enemy without a transform has no position to fall back on, so the world origin is
    // returned.
    return t ? t->Position() : engine::Vector3{};
}

// Takes an effect from the pool, hangs it on the point and starts it. When the pool gives nothing,
// no effect shows and nothing is recorded.
void Enemy::ShowAttributeEffect(AttributeType type, std::size_t effectIndex, engine::SceneObject* point) {
    auto* effect = dynamic_cast<QelHalfStaticObject*>(FromAttributePool(type, effectIndex));
    engine::SceneObject* o = effect ? effect->GetSceneObject() : nullptr;
    if (!o) return;
    AttachAt(*o, point);
    StartEmit(*o);
    // The kind can be dereferenced directly because the pool lookup above succeeded through the
    // same EffectKind call. emplace keeps an effect already recorded for that kind.
    m_specialEffects.emplace(*EffectKind(type, effectIndex), effect);
}

// ---- Rank ----

void Enemy::SetSpecialAttibute() {
    // The enemy takes one of three forms here: boss, ranked or ordinary. Pooled enemies return
    // with another rank, so each branch writes shader, scale, melee range and hit points itself
    // instead of relying on what the last life left.
    const engine::Color white(1, 1, 1, 1);
    // Repaints every material of the model. A null atmo leaves _AtmoColor untouched, which the
    // plain diffuse look of ordinary enemies uses.
    auto paint = [&](const engine::Shader& shader, const engine::Color* atmo) {
        for (const std::shared_ptr<engine::Material>& m : m_materials) {
            m->m_shader = shader.Name();
            m->SetColor("_Color", white);
            if (atmo) m->SetColor("_AtmoColor", *atmo);
        }
    };
    engine::Transform* wrap = GetTransform();
    auto scaleTo = [&](float s) {
        if (wrap) wrap->LocalScale({s, s, s});
    };
    if (isBoss) {
        // SetEliteAttribute applies its stat block to ranked enemies alone, so a boss without a
        // rank gets Rank1 before that call.
        if (eliteType == EnemyEliteType::None) eliteType = EnemyEliteType::Rank1;
        const engine::Color yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
        paint(m_shaderModelEdge, &yellow);
        SetEliteAttribute();
        scaleTo(bossScale);
        // Computed from the stored base range, not the current one, so repeated spawns do not
        // compound the factor: 2.0 at a scale of 1.1 gives 2.2 every time.
        meleeRange = m_baseMeleeRange * bossScale;
        // Starts again from m_hpNormal, so the boss multiple replaces the elite hit points set by
        // the call above and does not multiply them. With normal hit points of 100 and a multiple
        // of 8, the boss has 800.
        hpMax = static_cast<int>(Defined::s_statics.ENEMY_Boss_HP_Multiple * static_cast<float>(m_hpNormal));
        Hp(hpMax);
        baseAttribute.hpMax = hpMax;
        NegativeAffectEnable(false);
    } else if (eliteType != EnemyEliteType::None) {
        if (eliteType == EnemyEliteType::Rank1 || eliteType == EnemyEliteType::Rank2 ||
            eliteType == EnemyEliteType::Rank3)
            paint(m_shaderModelEdge, &UIUtil::UIGreenColor);
        // Scale and melee range come before SetEliteAttribute because Variation enlarges whatever
        // it finds. A base range of 2.0 becomes 2.2 here and 2.86 after Variation's extra 30
        // percent.
        scaleTo(eliteScale);
        meleeRange = m_baseMeleeRange * eliteScale;
        SetEliteAttribute();
        NegativeAffectEnable(false);
    } else {
        // Puts back everything a ranked life may have changed: shader, range, scale, damage, hit
        // points and speed all return to the stored normal values.
        paint(m_shaderDiffuse, nullptr);
        meleeRange = m_baseMeleeRange;
        scaleTo(1.0f);
        hitInfo->damage = MakeSection(m_damageNormal.left, m_damageNormal.right);
        hpMax = m_hpNormal;
        Hp(hpMax);
        baseAttribute.hpMax = hpMax;
        MoveSpeed(m_speedNormal);
        NegativeAffectEnable(true);
    }
}

// Works in two stages whose order matters: the rank's stats are written first, then each listed
// attribute adds to them. The reverse order would overwrite the additions to damage, speed and hit
// points.
void Enemy::SetEliteAttribute() {
    // The elite values; every ranked enemy and boss carries Rank1 from here on.
    if (eliteType != EnemyEliteType::None) {
        const float s = isBoss ? bossScale : eliteScale;
        eliteType = EnemyEliteType::Rank1;
        hpMax = static_cast<int>(Defined::s_statics.ENEMY_ELITE_HP_Multiple * static_cast<float>(m_hpNormal));
        Hp(hpMax);
        baseAttribute.hpMax = hpMax;
        // Calculated from the normal range, so 10 to 20 becomes 25 to 50 at every spawn.
        // baseAttribute.damage is not changed, so attribute shares below still refer to the base
        // range.
        hitInfo->damage = MakeSection(m_damageNormal.left * 2.5f, m_damageNormal.right * 2.5f);
        MoveSpeed(s * m_speedNormal);
        // The elite speed becomes the new base, so speed shares are taken from it. A normal speed
        // of 4 at scale 1.1 makes 4.4, and a 50 percent share then adds 2.2. The value is read
        // back through the getter to match what the setter stored.
        baseAttribute.moveSpeed = MoveSpeed();
        // Until the battle tutorial is finished, ranked enemies get three times the hit points.
        // baseAttribute.hpMax keeps the untripled number, so shares calculated from it do not grow
        // with the factor.
        if (!DataCenter::Save().BattleTutorialFinished) {
            hpMax *= 3;
            Hp(hpMax);
        }
    }
    // Each listed kind, in list order.
    const NumberSection<float> base = baseAttribute.damage;
    // Publishes the attribute in the shared registry with this enemy as its creator. The id is
    // kept because DoSpecialAttributeOnDeath needs it to withdraw the entry.
    auto registerAura = [&](AT type) {
        const int id = SpecialAttribute::AddEnemySpecailAttribute(
            std::make_shared<SpecialAttribute::SpecialAttributeGameData>(type, this));
        m_specialAttributeCreateId.push_back(id);
    };
    // A carrier that already receives the same kind shows the received effect at its feet, so its
    // own would be a second one on the same spot.
    auto groundUnlessReceived = [&](AT type) {
        if (!m_recieveSpecialAttributeCount.count(type))
            ShowAttributeEffect(type, 0, m_effectPointGround.Get());
    };
    for (AT type : specialAttribute) {
        switch (type) {
            // No values change here, even for the carrier. They arrive through
            // ReceiveSpecailAttributeFromCentre, which also picks up the carrier's own entry;
            // adding them here as well would count them twice.
            case AT::Reinforcement:
            case AT::Mania:
            case AT::Rapid:
            case AT::Dodge:
                registerAura(type);
                groundUnlessReceived(type);
                break;
            // Has two parts: the registry entry gives receivers the freezing blow at death, while
            // the trigger child slows those within 7 units as long as the carrier has it.
            case AT::Rifrigerate:
                registerAura(type);
                groundUnlessReceived(type);
                if (auto r = Conf().m_specialAttributeRifrigerate)
                    AddBuffTrigger("BuffTriggerRifrigerate", 7.0f, Buff::AffectType::MoveSpeed,
                                   r->reduceSpeed, -1.0f, Buff::CalcType::General);
                break;
            // Works through its trigger alone and is not registered, so other enemies do not
            // receive it.
            case AT::Decay:
                ShowAttributeEffect(type, 0, m_effectPointGround.Get());
                if (auto r = Conf().m_specialAttributeDecay)
                    AddBuffTrigger("BuffTriggerPoison", 10.0f, Buff::AffectType::Poison, r->reduceHpPercent,
                                   r->frequency, Buff::CalcType::Percentage);
                break;
            // reduceDamage is a running sum, not a setting, so RemoveSpecialAttribte must subtract
            // the same record value once for each time it was added.
            case AT::Harden:
                if (auto r = Conf().m_specialAttributeHarden) reduceDamage += r->reduceDamage;
                break;
            // Applies its changes directly to this enemy and not through the registry. Damage,
            // frequency and speed shares come from baseAttribute, while size and melee range
            // multiply the current values.
            case AT::Variation:
                if (auto r = Conf().m_specialAttributeVariation) {
                    AddToRange(hitInfo, base.left * r->damage, base.right * r->damage);
                    // Guards the division. With a base of 3.0 and a record value of 1.5, the
                    // frequency drops by 3.0 * (1 - 1 / 1.5) = 1.0.
                    if (r->attFrequency != 0.0f)
                        m_attFrequency -= baseAttribute.attackFrequence * (1.0f - 1.0f / r->attFrequency);
                    MoveSpeed(MoveSpeed() + baseAttribute.moveSpeed * r->addMoveSpeedPercent);
                    if (engine::Transform* t = GetTransform()) t->LocalScale(t->LocalScale() * 1.3f);
                    meleeRange += 0.3f * meleeRange;
                    ShowAttributeEffect(type, 0, m_effectPoint.Get());
                }
                break;
            // Timers restart at zero so a reused enemy does not inherit a half-elapsed wait from
            // its last life. The work itself is done in UpdateSpecialAttribute.
            case AT::Hellfire:
            case AT::Endure:
            case AT::Elegy:
            case AT::God:
            case AT::Summon:
                m_specialAttrTimer[type] = 0.0f;
                break;
            // These kinds need two timers: the first measures the wait before a series of spores,
            // the second the gap between spores.
            case AT::PusBlood:
            case AT::Bomb:
            case AT::LiquidNitrogen:
                m_specialAttrTimer[type] = 0.0f;
                m_specialAttrTimer2[type] = 0.0f;
                break;
            // The share is of baseAttribute.hpMax and its fraction is cut: 250 with a share of
            // 0.25 adds 62. The enemy is then filled to the new maximum.
            case AT::Strengthen:
                if (auto r = Conf().m_specialAttributeStrengthen) {
                    hpMax += static_cast<int>(r->hpMax * static_cast<float>(baseAttribute.hpMax));
                    Hp(hpMax);
                }
                break;
            // Neither has a visual at spawn. Vampire acts in HitResult and DeadSpawnBomb in
            // DoReceivedDeathAction, both for enemies that hold the entry.
            case AT::DeadSpawnBomb:
            case AT::Vampire:
                registerAura(type);
                break;
            // This effect is activated without StartEmit, unlike those shown by
            // ShowAttributeEffect. The weakening itself happens in DoSpecialAttributeOnBeforeHit.
            case AT::RangeWeaken:
                if (auto* effect = dynamic_cast<QelHalfStaticObject*>(FromAttributePool(type, 0)))
                    if (engine::SceneObject* o = effect->GetSceneObject()) {
                        AttachAt(*o, m_effectPoint.Get());
                        o->SetActive(true);
                        m_specialEffects.emplace(*EffectKind(type, 0), effect);
                    }
                break;
            case AT::Territory:
                groundUnlessReceived(type);
                break;
            case AT::InvalidSkill:
                // The flag the table names: skill hits do nothing while the attribute lasts.
                isIgnoreSkillDamage = true;
                groundUnlessReceived(type);
                break;
            // Makes sure the Cloned list exists without emptying one that is already there. Split
            // reads a non-empty list as having split already.
            case AT::Split:
                links.try_emplace(Defined::ObjectLinkType::Cloned);
                break;
            case AT::Tornado:
                SetUpTornadoes();
                break;
            case AT::LifeLink:
                SetUpLifeLink();
                break;
            default:
                break;
        }
    }
}

// Sets up a child object that applies a buff to those within the distance. The child's name is
// also how RemoveSpecialAttribte finds it for destruction, so the names must agree in both places.
void Enemy::AddBuffTrigger(const char* childName, float distance, Buff::AffectType affect, float value,
                           float interval, Buff::CalcType calc) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    engine::SceneObject* child = wrap->FindChild(childName);
    // Child and component are reused when present, so a second set-up reconfigures the one trigger
    // instead of stacking another on the enemy.
    if (!child) child = engine::SceneObject::Create(childName, wrap);
    child->Layer(GameLayer::BuffTrigger);
    child->GetTransform().LocalPosition({});
    auto* trigger = child->GetComponent<BuffTrigger>();
    if (!trigger) trigger = child->AddComponent<BuffTrigger>();
    trigger->TriggerDistance(distance);
    trigger->SetTrigger(affect, value, interval, -1.0f, calc);
}

void Enemy::SetUpTornadoes() {
    auto r = Conf().m_specialAttributeTornado;
    GameBattle* battle = GameBattle::Instance();
    const int count = EffectCount(AT::Tornado, 0);
    for (int i = 0; i < count; ++i) {
        auto* tornado = dynamic_cast<Tornado*>(FromAttributePool(AT::Tornado, 0));
        // A missing tornado skips just that turn of the loop; the remaining ones are still tried.
        if (!tornado || !tornado->GetSceneObject()) continue;
        // The damage is forced negative whatever sign the record uses: a drawn 5 and a drawn -5
        // both become -5. Without a record it is zero.
        tornado->SetDamage(-std::fabs(r ? RandomIn(r->damage) : 0.0f));
        tornado->m_aroundObj = this;
        tornado->GetSceneObject()->GetTransform().Position(PositionInCurrentRoom("tornado"));
        tornado->Layer(GameLayer::ActiveItem);
        tornado->SetActive(true, this);
        // RemoveSpecialAttribte walks this list to destroy the tornadoes, so one left out of it
        // would not be removed together with the attribute.
        links[Defined::ObjectLinkType::Summon].push_back(tornado);
        if (battle) battle->AddObjToInteractObjectList(tornado);
    }
}

// Brings in up to two partners, a Wrestler and a Haoke, which share life with this enemy. Either
// may be missing from the pool; the other is then still placed and linked.
void Enemy::SetUpLifeLink() {
    BattleBufferManager* pools = BattleBufferManager::Instance();
    Enemy* wrestler = pools->GetEnemyFromBuffer(EnemyType::Wrestler);
    Enemy* haoke = pools->GetEnemyFromBuffer(EnemyType::Haoke);
    DoSpecialPlayEffect(AT::LifeLink, this, 0, false);
    GameBattle* battle = GameBattle::Instance();
    for (Enemy* partner : {wrestler, haoke}) {
        if (!partner || !partner->GetSceneObject()) continue;
        // The rank is given before Reset so that re-arming already sees it. The hit points follow
        // after Reset, so that nothing it sets can replace the shared values.
        partner->eliteType = eliteType;
        partner->GetSceneObject()->GetTransform().Position(PositionInCurrentRoom("life-link partner"));
        partner->GetSceneObject()->SetActive(true);
        partner->Reset();
        partner->Hp(m_hp);
        partner->hpMax = hpMax;
        if (battle) battle->AddObjToComputerList(partner);
        // Each partner that joins raises the enemy count along with its entry in the battle's
        // list, so the two stay in step.
        GameBattle::s_statics.enemyCount += 1;
        LinkToShareLife(partner);
        DoSpecialPlayEffect(AT::LifeLink, partner, 0, false);
    }
    // The loop linked each partner to this enemy; this adds the missing side between the two
    // partners, so all three are linked to one another.
    if (wrestler && haoke && wrestler->GetSceneObject() && haoke->GetSceneObject())
        haoke->LinkToShareLife(wrestler);
}

// ---- Per frame ----

void Enemy::UpdateSpecialAttribute() {
    // Ordinary enemies may list attributes as well, but theirs were not set up, so their timers
    // must not run.
    if (!isBoss && eliteType == EnemyEliteType::None) return;
    const float dt = engine::Clock::DeltaTime();
    GameBattle* battle = GameBattle::Instance();
    // Walks a copy so that a change to the attribute list during the work cannot invalidate the
    // loop.
    for (AT type : std::vector<AT>(specialAttribute)) {
        switch (type) {
            case AT::Hellfire: {
                auto r = Conf().m_specialAttributeHellfire;
                float& t = m_specialAttrTimer[type];
                t += dt;
                // The timer returns to zero instead of subtracting the period, so any overshoot is
                // dropped. At a frequency of 5, firing at 5.02 means the next one comes a full 5
                // seconds later. Without a record nothing fires.
                if (r && t >= r->frequency) {
                    t = 0.0f;
                    DoSpecialAttributeEmitBalls(type);
                }
                break;
            }
            // This timer counts down, unlike the others. DoSpecialAttributeOnHit sets it to the
            // record's duration, and isEndure ends once it reaches zero.
            case AT::Endure: {
                float& t = m_specialAttrTimer[type];
                if (t > 0.0f) t -= dt;
                if (t <= 0.0f) {
                    isEndure = false;
                    t = 0.0f;
                }
                break;
            }
            case AT::Elegy: {
                auto r = Conf().m_specialAttributeElegy;
                // The wait does not advance while this enemy has a charmed target, while any hero
                // is on the betray list or while no battle runs, so after a charm it resumes from
                // where it stood.
                if (elegyTarget || !battle || !battle->GetPlayerBetrayList().empty() || !r) break;
                float& t = m_specialAttrTimer[type];
                t += dt;
                if (t < r->frequency) break;
                // Reset before a hero is picked, so when none is available the next attempt comes
                // after another full period and not on the next frame.
                t = 0.0f;
                auto* hero = dynamic_cast<Character*>(battle->GetRandomObjFromTargetList(this, true));
                if (!hero) break;
                elegyTarget = hero;
                // The buff's value is a share of the hero's maximum: 0.2 of 1000 hit points gives
                // 200.
                auto charm = std::make_shared<Buff>(Buff::AffectType::Confuse,
                                                    r->hp * static_cast<float>(hero->hpMax), 0.0f, -1.0f);
                charm->creater = this;
                if (IBuffManager* buffs = hero->GetBuffManager()) buffs->AddBuff(charm, -1);
                // The charmed hero is dropped as a locked target, so this enemy does not keep
                // pursuing the one it has just charmed.
                if (lockedTarget == hero) lockedTarget = nullptr;
                break;
            }
            case AT::God: {
                auto r = Conf().m_specialAttributeGod;
                float& t = m_specialAttrTimer[type];
                t += dt;
                if (r && t >= r->frequency) {
                    t = 0.0f;
                    // The god time and its ground effect use the same duration, so the visual ends
                    // together with the state.
                    SetGodTime(r->duration);
                    TimedEffect(type, m_effectPointGround.Get(), r->duration);
                }
                break;
            }
            case AT::PusBlood:
            case AT::Bomb:
            case AT::LiquidNitrogen: {
                float frequency = 0.0f;
                if (type == AT::PusBlood && Conf().m_specialAttributePusBlood)
                    frequency = Conf().m_specialAttributePusBlood->frequency;
                if (type == AT::Bomb && Conf().m_specialAttributeBomb)
                    frequency = Conf().m_specialAttributeBomb->frequency;
                if (type == AT::LiquidNitrogen && Conf().m_specialAttributeLiquidNitrogen)
                    frequency = Conf().m_specialAttributeLiquidNitrogen->frequency;
                // The second timer starts once the first passes the frequency. With a frequency of
                // 10, the first spore comes about 0.2 seconds after the 10 second mark and others
                // follow at that pace; a dry pool resets both timers.
                float& t1 = m_specialAttrTimer[type];
                float& t2 = m_specialAttrTimer2[type];
                t1 += dt;
                if (t1 < frequency) break;
                t2 += dt;
                if (t2 < 0.2f) break;
                t2 = 0.0f;
                // Spores follow every 0.2 s until the pool runs dry; then the wait starts again.
                if (!PlaceSpore(type)) {
                    t1 = 0.0f;
                    t2 = 0.0f;
                }
                break;
            }
            case AT::Summon: {
                auto r = Conf().m_specialAttributeSummon;
                float& t = m_specialAttrTimer[type];
                t += dt;
                if (r && t >= r->frequency) {
                    t = 0.0f;
                    DoSpecialAttributeSummon();
                }
                break;
            }
            default:
                break;
        }
    }
}

// Takes one spore from the kind's pool, sets its damage and puts it into the battle. The return
// value is the signal that UpdateSpecialAttribute uses to end a series.
bool Enemy::PlaceSpore(AttributeType type) {
    auto* spore = dynamic_cast<Spore*>(FromAttributePool(type, 0));
    if (!spore || !spore->GetSceneObject()) return false;
    float d = 0.0f;
    if (type == AT::PusBlood && Conf().m_specialAttributePusBlood)
        d = Conf().m_specialAttributePusBlood->damage;
    if (type == AT::Bomb && Conf().m_specialAttributeBomb) d = Conf().m_specialAttributeBomb->damage;
    if (type == AT::LiquidNitrogen && Conf().m_specialAttributeLiquidNitrogen)
        d = Conf().m_specialAttributeLiquidNitrogen->damage;
    spore->GetSceneObject()->GetTransform().Position(PositionInCurrentRoom("spore"));
    const NumberSection<float> r = hitInfo && hitInfo->damage ? *hitInfo->damage : NumberSection<float>();
    // Each end of the enemy's range is raised by the record's share before the draw. A range of 10
    // to 20 with a share of 0.5 gives a spore between 15 and 30.
    spore->SetDamage(engine::Random::Range(r.left + r.left * d, r.right + r.right * d));
    spore->SetActive(true, this);
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToInteractObjectList(spore);
    return true;
}

// Shows the kind's first effect for a set time. It is not put into m_specialEffects, because its
// timer component ends it without help from this enemy.
void Enemy::TimedEffect(AttributeType type, engine::SceneObject* point, float seconds) {
    QelObject* effect = FromAttributePool(type, 0);
    engine::SceneObject* o = effect ? effect->GetSceneObject() : nullptr;
    if (!o) return;
    AttachAt(*o, point);
    // A pooled object may still have the timer from its last use; it is reused, so there is one
    // countdown per object.
    auto* timer = o->GetComponent<QelObjectDestroy>();
    if (!timer) timer = o->AddComponent<QelObjectDestroy>();
    timer->TimeDestroy(seconds, false);
    StartEmit(*o);
}

// ---- Hits received ----

void Enemy::DoSpecialAttributeOnHit(AttributeType type) {
    // Chance-based reactions roll anew on each call, so every hit received is an independent try.
    GameBattle* battle = GameBattle::Instance();
    switch (type) {
        case AT::Electric: {
            auto r = Conf().m_specialAttributeElectric;
            if (!r || Roll100() > r->probability) break;
            auto* bolt = dynamic_cast<Bullet*>(
                BattleBufferManager::Instance()->GetObjectFromBuffer(Pool::EnemySpecAttrLeakage));
            QelActiveObject* hero = battle ? battle->GetRandomObjFromTargetList(this, false) : nullptr;
            // The bolt carries 30 percent of the enemy's damage range, so 10 to 20 becomes 3 to 6,
            // and flies at a randomly chosen target.
            if (bolt && hero) FireBullet(*bolt, *hero, 0.3f, 15.0f);
            break;
        }
        case AT::Endure: {
            auto r = Conf().m_specialAttributeEndure;
            if (!r || Roll100() > r->probability) break;
            isEndure = true;
            // A further successful roll while the state is on sets the timer to the full duration
            // again; durations do not add up.
            m_specialAttrTimer[type] = r->duration;
            TimedEffect(type, m_effectPointGround.Get(), r->duration);
            break;
        }
        // No roll here: every hit received adds a speed buff and an attack buff of the same
        // duration, both with the record's accumulate value.
        case AT::Bloodsucking: {
            auto r = Conf().m_specialAttributeBloodsucking;
            if (!r) break;
            IBuffManager* buffs = GetBuffManager();
            buffs->AddBuff(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, r->addSpeedPercent, -1.0f,
                                                  r->duration, Buff::CalcType::Percentage, 0.0f),
                           r->accumulate);
            buffs->AddBuff(std::make_shared<Buff>(Buff::AffectType::AddATK, r->damage, -1.0f, r->duration,
                                                  Buff::CalcType::Percentage, 0.0f),
                           r->accumulate);
            break;
        }
        case AT::StrickBack:
            DoSpecialAttributeEmitBalls(type);
            break;
        case AT::Split:
            Split();
            break;
        default:
            break;
    }
}

// Splits the enemy once it falls below the record's share of its maximum. Both halves then have
// equal hit points and are linked as clones of each other.
void Enemy::Split() {
    auto r = Conf().m_specialAttributeSplit;
    if (!r) return;
    auto cloned = links.find(Defined::ObjectLinkType::Cloned);
    // One clone per enemy: a non-empty list stops a second split. The copy is linked back below,
    // so it does not split again either while that link stands.
    if (cloned != links.end() && !cloned->second.empty()) return;
    // The threshold itself does not trigger. With a share of 0.5 and a maximum of 1000, 500 hit
    // points return here and 499 go on.
    if (static_cast<float>(m_hp) >= r->hp * static_cast<float>(hpMax)) return;
    // Sets the new amount first because the copy takes over m_hp further down. With a newHp of 0.3
    // and a maximum of 1000, both continue with 300.
    Hp(static_cast<int>(r->newHp * static_cast<float>(hpMax)));
    engine::Transform* t = GetTransform();
    if (!t) return;
    std::unique_ptr<Enemy> copy =
        CharacterBuilder::CreateEnemy(enemyType, t->Position(), t->Rotation(), Layer());
    if (!copy) return;
    Enemy* other = copy.get();
    // Ownership moves into m_splitOffs, while the raw pointer taken before stays valid because the
    // object itself does not move. The copy is therefore destroyed with this enemy at the latest,
    // and links to it must not outlive that.
    m_splitOffs.push_back(std::move(copy));
    // Boss flag and rank are copied before Reset so that the copy is re-armed with the same
    // standing; the hit points are set after it so that they are not replaced.
    other->isBoss = isBoss;
    other->eliteType = eliteType;
    other->GetSceneObject()->SetActive(true);
    other->Reset();
    other->Hp(m_hp);
    links[Defined::ObjectLinkType::Cloned].push_back(other);
    other->links[Defined::ObjectLinkType::Cloned].push_back(this);
    GameBattle::s_statics.enemyCount += 1;
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToComputerList(other);
    DoSpecialPlayEffect(AT::Split, this, 0, true);
    DoSpecialPlayEffect(AT::Split, other, 0, true);
}

void Enemy::DoSpecialAttributeOnBeforeHit(AttributeType type, std::shared_ptr<HitInfo>& hit) {
    // RangeWeaken measures from the attacker, so a hit without a source passes through unchanged,
    // for Territory too.
    if (!hit || !hit->source) return;
    switch (type) {
        case AT::RangeWeaken: {
            auto r = Conf().m_specialAttributeRangeWeaken;
            engine::Transform* a = hit->source->GetTransform();
            engine::Transform* b = GetTransform();
            if (!r || !a || !b) break;
            const engine::Vector3 d = a->Position() - b->Position();
            // The factor grows with the attacker's distance: at a reduceDamage of 0.1, a hit from
            // 3 units keeps 30 percent and one from 10 units keeps all of it.
            const float f = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) * r->reduceDamage;
            ScaleRange(hit, f, f);
            break;
        }
        case AT::Territory:
            // Plain damage drops to a tenth while the critical value rises fivefold: a range of
            // 100 to 200 becomes 10 to 20, and a critDamage of 2 becomes 10.
            ScaleRange(hit, 0.1f, 0.1f);
            hit->critDamage *= 5.0f;
            break;
        default:
            break;
    }
}

// ---- Own hits ----

std::shared_ptr<HitInfo> Enemy::GetHitInfo() {
    // During a skill attack the skill's own record is the source, so additions made to hitInfo,
    // such as the Variation bonus, do not reach it from here.
    std::shared_ptr<HitInfo> own = skillAttack ? skillHitInfo : hitInfo;
    if (!own) return nullptr;
    // The copy is shallow: its buff list is still the one of the record until an attribute fires.
    // The list must therefore be replaced before anything is added to it.
    auto copy = std::make_shared<HitInfo>(*own);
    // The first attribute that fires gives the copy a list of its own, which starts with the record's
    // buffs and gathers every attribute that fires: the record's shared list is never written, so a buff
    // that fired once is not carried by later hits, and none replaces another.
    bool ownList = false;
    auto fire = [&](std::shared_ptr<Buff> buff) {
        if (!ownList) {
            auto list = std::make_shared<HitInfo::BuffList>();
            if (copy->buffs) *list = *copy->buffs;
            copy->buffs = std::move(list);
            ownList = true;
        }
        copy->buffs->push_back(std::move(buff));
    };
    // With a probability of 30, the rolls 0 to 29 fire. The poison value is forced negative
    // whatever sign the record uses.
    if (HasSpecialAttribute(AT::PoisonClaw))
        if (auto r = Conf().m_specialAttributePoisonClaw; r && Roll100() < r->probability)
            fire(std::make_shared<Buff>(Buff::AffectType::Poison, -std::fabs(RandomIn(r->damage)), 1.0f,
                                        r->duration, Buff::CalcType::Percentage, 0.0f));
    if (HasSpecialAttribute(AT::Exacerbate))
        if (auto r = Conf().m_specialAttributeExacerbate; r && Roll100() < r->probability)
            fire(std::make_shared<Buff>(Buff::AffectType::Exacerbate, RandomIn(r->damage), -1.0f,
                                        r->duration));
    if (HasSpecialAttribute(AT::Knell))
        if (auto r = Conf().m_specialAttributeKnell; r && Roll100() < r->probability) {
            auto knell = std::make_shared<Buff>(Buff::AffectType::Knell, 0.0f, -1.0f, 30.0f);
            // The buff remembers who applied it, as the charm of Elegy does; the other buffs added
            // here are given no creator.
            knell->creater = this;
            fire(knell);
        }
    // Unlike the attributes above there is no roll, so every hit of a Grind carrier lowers both
    // the target's attack and its speed.
    if (HasSpecialAttribute(AT::Grind))
        if (auto r = Conf().m_specialAttributeGrind) {
            fire(std::make_shared<Buff>(Buff::AffectType::ReduceATK, r->reduceAtt, r->duration, r->duration,
                                        Buff::CalcType::Percentage, 0.0f));
            // Pushing directly is right at this point, because the fire call just before has
            // already given the copy a list of its own.
            copy->buffs->push_back(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, r->reduceMoveSpeed,
                                                          r->duration, r->duration,
                                                          Buff::CalcType::Percentage, 0.0f));
        }
    return copy;
}

// ---- Projectiles, summons, spores, effects ----

void Enemy::FireBullet(Bullet& bullet, QelActiveObject& towards, float damageFactor, float distance) {
    // Without a damage range the bullet gets zero damage instead of failing.
    const NumberSection<float> r = hitInfo && hitInfo->damage ? *hitInfo->damage : NumberSection<float>();
    if (bullet.hitInfo) {
        bullet.hitInfo->damage = MakeSection(r.left * damageFactor, r.right * damageFactor);
        bullet.hitInfo->source = this;
    }
    // The collision layer depends on the shooter's side, so an enemy fighting for the player fires
    // bullets of the allied kind.
    bullet.Layer(clique == Clique::Computer ? GameLayer::BulletCollideEnemy : GameLayer::BulletCollideAlly);
    engine::SceneObject* body = m_effectPoint.Get();
    const engine::Vector3 from = body ? body->GetTransform().Position() : engine::Vector3{};
    // A target without a transform yields the start point itself, so the direction passed on is
    // zero.
    const engine::Vector3 to = towards.GetTransform() ? towards.GetTransform()->Position() : from;
    bullet.SetBullet(this, nullptr, from, to - from);
    bullet.Emit(distance);
}

void Enemy::DoSpecialAttributeEmitBalls(AttributeType type) {
    BattleBufferManager* pools = BattleBufferManager::Instance();
    if (type == AT::Hellfire) {
        DoSpecialPlayEffect(AT::Hellfire, this, 0, true);
        engine::SceneObject* body = m_effectPoint.Get();
        const engine::Vector3 from = body ? body->GetTransform().Position() : engine::Vector3{};
        const NumberSection<float> r = hitInfo && hitInfo->damage ? *hitInfo->damage : NumberSection<float>();
        // Eight balls at steps of 45 degrees, from 0 to 315, make a full circle around the enemy.
        // Each carries 30 percent of its damage range; when the pool gives no ball, that direction
        // stays empty.
        for (int i = 0; i < 8; ++i) {
            auto* ball = dynamic_cast<Bullet*>(pools->GetObjectFromBuffer(Pool::EnemySpecAttrFireBall));
            if (!ball) continue;
            if (ball->hitInfo) {
                ball->hitInfo->damage = MakeSection(r.left * 0.3f, r.right * 0.3f);
                ball->hitInfo->source = this;
            }
            ball->Layer(clique == Clique::Computer ? GameLayer::BulletCollideEnemy
                                                   : GameLayer::BulletCollideAlly);
            ball->SetBullet(this, from,
                            engine::Quaternion::Euler({0.0f, 45.0f * static_cast<float>(i), 0.0f}));
            ball->Emit(20.0f);
        }
    } else if (type == AT::StrickBack) {
        GameBattle* battle = GameBattle::Instance();
        QelActiveObject* hero = battle ? battle->GetRandomObjFromTargetList(this, false) : nullptr;
        // The target is settled before a ball is taken, so none leaves the pool without something
        // to fly at.
        if (!hero) return;
        if (auto* ball = dynamic_cast<Bullet*>(pools->GetObjectFromBuffer(Pool::EnemySpecAttrIceBall)))
            FireBullet(*ball, *hero, 1.0f, 15.0f);
    }
}

void Enemy::DoSpecialAttributeSummon() {
    // The numbers are fixed; the record's own counts are not used.
    auto queue = [](EnemyType type) {
        // The summoned enemies are queued in the battle's waiting list and not built here, so
        // calling this does not yet put them on the field.
        EnemySpawnPointMain::EnemyWaitSpawnInfo entry;
        entry.type = type;
        GameBattle::s_statics.enemyWaitToVisibleList.push_back(entry);
    };
    for (int i = 0; i < 5; ++i) queue(EnemyType::Zombie);
    for (int i = 0; i < 3; ++i) queue(EnemyType::ZombieBomb);
    // The effect lasts as long as its data says; without a record or effect data the time stays
    // zero.
    float seconds = 0.0f;
    if (auto kind = EffectKind(AT::Summon, 0))
        if (auto fx = Conf().GetSpecialEffectDataByIndex(static_cast<int>(*kind))) seconds = fx->playTime;
    TimedEffect(AT::Summon, m_effectPoint.Get(), seconds);
}

void Enemy::DoSpecialAttributeSpawnSpores(int sporeType) {
    // 0 means PusBlood, 1 means Bomb, and every other number, negative ones included, gives
    // LiquidNitrogen.
    const AT type = sporeType == 0 ? AT::PusBlood : sporeType == 1 ? AT::Bomb : AT::LiquidNitrogen;
    const int count = EffectCount(type, 0);
    // The result is ignored, since a dry pool just makes the remaining turns do nothing.
    for (int i = 0; i < count; ++i) PlaceSpore(type);
}

// Plays an effect on the given character, which need not be this enemy; the life link and the
// split use it for their partners. Effects shown this way are not recorded in m_specialEffects.
void Enemy::DoSpecialPlayEffect(AttributeType type, Character* creator, int effectIndex, bool autoDestroy) {
    if (!creator || effectIndex < 0) return;
    auto* effect =
        dynamic_cast<QelHalfStaticObject*>(FromAttributePool(type, static_cast<std::size_t>(effectIndex)));
    engine::SceneObject* o = effect ? effect->GetSceneObject() : nullptr;
    if (!o) return;
    AttachAt(*o, creator->m_effectPoint.Get());
    // Set after the effect is attached, so a pooled object does not bring along the scale of an
    // earlier use.
    o->GetTransform().LocalScale(engine::Vector3::One());
    if (autoDestroy) {
        float seconds = 0.0f;
        if (auto kind = EffectKind(type, 0))
            if (auto fx = Conf().GetSpecialEffectDataByIndex(static_cast<int>(*kind))) seconds = fx->playTime;
        auto* timer = o->GetComponent<QelObjectDestroy>();
        if (!timer) timer = o->AddComponent<QelObjectDestroy>();
        timer->TimeDestroy(seconds, false);
    }
    StartEmit(*o);
}

// ---- Death and undoing ----

void Enemy::DoSpecialAttributeOnDeath() {
    // Own auras are withdrawn first: other enemies give them back when they next compare with the
    // registry, and this enemy gives back its own share at once. The walk uses a copy of the ids.
    for (int id : std::vector<int>(m_specialAttributeCreateId)) {
        SpecialAttribute::RemoveEnemySpecialAttribute(id);
        RemoveSpecialAttribteById(id);
    }
    // Mirrors the condition of the set-up: attributes of a rank-less enemy were not applied, so
    // taking them back would push its values below normal.
    if (isBoss || eliteType != EnemyEliteType::None)
        for (AT type : std::vector<AT>(specialAttribute)) RemoveSpecialAttribte(type, false, true);
    // This enemy's own entries are gone by now, so the actions that run are those of auras
    // received from other carriers. The map is copied because the hits dealt in an action could
    // change it.
    for (const auto& [id, entry] : std::map<int, std::shared_ptr<SpecialAttribute::SpecialAttributeGameData>>(
             m_recieveSpecialAttribute))
        if (entry) DoReceivedDeathAction(*entry);
}

// Takes back the direct changes of SetEliteAttribute, one kind at a time. Kinds known just by
// timers or registry entries fall through to the default and need nothing here.
void Enemy::RemoveSpecialAttribte(AttributeType type, bool disableEffect, bool creater) {
    (void)disableEffect;
    switch (type) {
        case AT::Decay:
        case AT::Rifrigerate:
            // The trigger child belongs to the carrier, so it is destroyed only when the caller
            // says this enemy created the attribute.
            if (creater)
                if (engine::SceneObject* wrap = GetSceneObject())
                    if (engine::SceneObject* child = wrap->FindChild(
                            type == AT::Decay ? "BuffTriggerPoison" : "BuffTriggerRifrigerate"))
                        engine::Destroy(child);
            break;
        case AT::Harden:
            if (auto r = Conf().m_specialAttributeHarden) reduceDamage -= r->reduceDamage;
            break;
        case AT::Variation:
            if (auto r = Conf().m_specialAttributeVariation) {
                const NumberSection<float> base = baseAttribute.damage;
                // The negated shares take off exactly what was added, as long as
                // baseAttribute.damage has not changed: with a base of 10 and a share of 0.5, the
                // 5 goes again.
                AddToRange(hitInfo, -base.left * r->damage, -base.right * r->damage);
                if (r->attFrequency != 0.0f)
                    m_attFrequency += baseAttribute.attackFrequence * (1.0f - 1.0f / r->attFrequency);
                MoveSpeed(MoveSpeed() - baseAttribute.moveSpeed * r->addMoveSpeedPercent);
                if (engine::Transform* t = GetTransform()) t->LocalScale(t->LocalScale() * 0.7f);
                meleeRange -= 0.3f * meleeRange;
            }
            break;
        case AT::Strengthen:
            // Cut to a whole number in the same way as when it was added, so 62.5 counts as 62
            // both times and the maximum returns to its earlier value.
            if (auto r = Conf().m_specialAttributeStrengthen)
                hpMax -= static_cast<int>(r->hpMax * static_cast<float>(baseAttribute.hpMax));
            break;
        case AT::InvalidSkill:
            isIgnoreSkillDamage = false;
            break;
        case AT::Tornado: {
            auto summoned = links.find(Defined::ObjectLinkType::Summon);
            if (summoned == links.end()) break;
            // Destroying a tornado may change the links, so the loop walks a copy of the list.
            for (QelActiveObject* obj : std::vector<QelActiveObject*>(summoned->second))
                if (obj) obj->Destroy(false);
            break;
        }
        default:
            break;
    }
}

}  // namespace VornQel
