#pragma once
// The base of every fighting unit: heroes, enemies, the squad leader and summoned units. On top of the
// active object it holds the unit's attributes, skill cool-down, rage, its target and its melee hit
// volumes grouped by kind.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/HitInfo.h"
#include "battle/NumberSection.h"
#include "battle/QelActiveObject.h"
#include "combat/AttackCollider.h"
#include "engine/nav/NavComponents.h"

namespace VornQel {

class Character : public QelActiveObject, public IPathFinding {
public:
    enum class SkillType { Dash = 0, Jump = 1, Throw = 2, Grab = 3 };

    // A unit's base combat values.
    class CharacterAttribute {
    public:
        int hpMax = 0;
        float moveSpeed = 0.0f;
        NumberSection<float> damage;
        float proCritical = 0.0f;  // percent
        float attackFrequence = 0.0f;
        float critDamage = 0.0f;
        int proStun = 0;  // not read
    };

    Character();

    // The member name; a number that is no member gives its digits.
    static std::string Name(SkillType type);

    // Time left = the full cool-down.
    void FillCDTime() { m_skillCDTime = m_skillTotalCDTime; }

    // ---- Navigation ----
    // A battle runs and the unit has an enabled agent.
    bool HasNavigation() override;
    engine::NavAgent* GetNavMeshAgent() override { return m_navMeshAgent.Get(); }
    void SetNavDesination(const engine::Vector3& target) override;
    void SetNavSpeed(float speed) override;
    void StopNav(bool stopUpdate) override;
    // The agent is ready but stands.
    void ResumeNav();

    // ---- Melee hit volumes ----
    virtual void AddAttackCollider(AttackCollider* collider);
    virtual void RemoveAttackCollider(AttackCollider* collider);
    // Switches the volumes of a kind (index -1: all of them) on or off, on the hit-volume layer of the
    // unit's side (a Neutral unit's volumes keep theirs); nothing when the kind has none.
    virtual void SetAttackCollider(bool enable, AttackCollider::AttackColliderType type, int index);

    CharacterAttribute baseAttribute;
    float m_skillTotalCDTime = 0.0f;  // skill cool-down length, seconds
    float m_skillCDTime = 0.0f;       // time left
    std::shared_ptr<HitInfo> skillHitInfo;
    bool m_bRage = false;  // hits that are not skill hits cause no hurt or repel reaction
    QelActiveObject* lockedTarget = nullptr;
    bool m_move = false;
    engine::Ref<engine::NavAgent> m_navMeshAgent;
    std::map<AttackCollider::AttackColliderType, std::vector<engine::Ref<AttackCollider>>> m_attackCollider;
};

}  // namespace VornQel
