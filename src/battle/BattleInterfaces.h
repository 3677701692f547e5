/*
 * Four abstract interfaces split what a battle object can do into collision, fighting, path
 * finding and buffs. Hits travel as shared HitInfo records and are answered with HitResultInfo
 * values; buffs are shared objects too, while colliders and nav agents are passed as plain
 * pointers.
 */
#pragma once
// What battle objects expose through GetCollider, GetFighter, GetPathFinding and GetBuffManager.
#include <memory>

#include "combat/Buff.h"
#include "combat/HitResultInfo.h"
#include "engine/math/Vector3.h"

namespace engine {
// The forward declaration is enough for the pointer returned below; code that uses the agent needs
// its full header.
class NavAgent;
}

namespace VornQel {

class HitInfo;

class ICollider {
public:
    virtual ~ICollider() = default;
    virtual void OnCollide(ICollider* collider) = 0;
};

class IFighter {
public:
    virtual ~IFighter() = default;
    virtual HitResultInfo OnHit(std::shared_ptr<HitInfo> hitInfo) = 0;
    virtual void UpdateFire(float deltaTime) = 0;
    virtual std::shared_ptr<HitInfo> GetHitInfo() = 0;
    virtual void HitResult(const HitResultInfo& result) = 0;
};

class IPathFinding {
public:
    virtual ~IPathFinding() = default;
    virtual bool HasNavigation() = 0;
    virtual engine::NavAgent* GetNavMeshAgent() = 0;
    virtual void SetNavDesination(const engine::Vector3& target) = 0;
    virtual void SetNavSpeed(float speed) = 0;
    virtual void StopNav(bool stopUpdate) = 0;
};

class IBuffManager {
public:
    virtual ~IBuffManager() = default;
    virtual void AddBuff(std::shared_ptr<Buff> buff, int accumulateMaxCount) = 0;
    virtual bool HasBuff(Buff::AffectType type) = 0;
    virtual std::shared_ptr<Buff> GetBuff(Buff::AffectType type) = 0;
    virtual void RemoveBuff(Buff::AffectType type) = 0;
    virtual void RemoveAllBuffs() = 0;
    virtual void UpdateBuffs() = 0;
};

}  // namespace VornQel
