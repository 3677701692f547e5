#pragma once
// One attack as it reaches its target. Every active battle object keeps its own record; attackers hand
// out per-attack copies, which share the ranges, the buff list and the spawn infos with the record they
// were copied from and hold their own map of special hits (the entries themselves are shared).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/DeadSpawnInfo.h"
#include "combat/SpecialHitInfo.h"
#include "data/Defined.h"
#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Buff;
class QelActiveObject;

class HitInfo {
public:
    using BuffList = std::vector<std::shared_ptr<Buff>>;
    using SpecialHitMap = std::map<Defined::SPECIAL_HIT_TYPE, std::shared_ptr<SpecialHitInfo>>;

    HitInfo();
    // The copy of the member-wise kind is exactly the sharing rule above.
    HitInfo(const HitInfo&) = default;
    HitInfo& operator=(const HitInfo&) = default;

    void Copy(const HitInfo& hitInfo) { *this = hitInfo; }
    // Adds the entry when the type is absent; replaces a present one only when that one is disposable.
    void AddSpecialHit(Defined::SPECIAL_HIT_TYPE type, std::shared_ptr<SpecialHitInfo> specialHitInfo);

    SharedSection<float> damage;
    float repelTime = 0.2f;
    SharedSection<float> repelDistance;
    engine::Vector3 hitPoint;
    engine::Vector3 repelDirection;  // attacker towards target
    QelActiveObject* source = nullptr;
    float percentDamage = 0.0f;
    SharedSection<float> deadRepelDistance;  // empty: the death fall uses repelDistance
    std::shared_ptr<DeadSpawnInfo> deadSpawnInfo;
    std::shared_ptr<DeadSpawnInfo> hitSpawnInfo;
    std::shared_ptr<BuffList> buffs;
    float critRate = 0.0f;
    float critDamage = 0.0f;  // the damage of a critical hit, not a factor
    std::uint16_t hitRate = 100;
    std::uint16_t stabRate = 0;
    bool bSkill = false;
    bool bViolent = false;
    Defined::EFFECT_TYPE hitEffect = Defined::EFFECT_TYPE::NONE;
    SpecialHitMap specialHit;
    int hitStrength = 1;
};

}  // namespace VornQel
