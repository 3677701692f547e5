/*
 * Keeps a summoned dragon at its owner's position and hits the enemies on screen at a fixed
 * interval. Init has to come before DragonAppear, which reads the times it stores. Appearing
 * starts a timed disappearance and a damage routine side by side, and either the disappearance or
 * a hidden effect ends the damage.
 */
#include "combat/SummonDragon.h"

#include "battle/GameBattle.h"
#include "battle/QelActiveObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace VornQel {
namespace {

constexpr const char* kDisappearTag = "DragonDisappear";

// Whether the battle camera shows the point: in front of it and inside the screen.
bool OnScreen(const engine::Camera& camera, const engine::Vector3& world) {
    // The depth test matters because a point behind the camera can still project to coordinates
    // inside the screen.
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(engine::Screen::Width()) &&
           p.y <= static_cast<float>(engine::Screen::Height());
}

}  // namespace

void SummonDragon::Init(engine::SceneObject* owner, std::shared_ptr<HitInfo> hitInfo, float summonTime,
                        float damageInterval) {
    m_owner = owner;
    m_hitInfo = std::move(hitInfo);
    m_summonTime = summonTime;
    m_damageInterval = damageInterval;
}

void SummonDragon::Update() {
    if (engine::SceneObject* owner = m_owner.Get()) GetTransform().Position(owner->GetTransform().Position());
}

void SummonDragon::DragonAppear() {
    // Moves to the owner at once, so the effect does not start at the place of the last summon.
    Update();
    if (engine::SceneObject* effect = DragonEffect.Get()) effect->SetActive(true);
    // A new summon replaces the old one's schedule and routine.
    CancelInvoke(kDisappearTag);
    if (m_routine) StopRoutine(m_routine);
    Invoke([this] { DragonDisappear(); }, m_summonTime, kDisappearTag);
    m_routine = StartRoutine(DamageRoutine());
}

void SummonDragon::DragonDisappear() {
    if (engine::SceneObject* effect = DragonEffect.Get()) effect->SetActive(false);
    if (m_routine) StopRoutine(m_routine);
    m_routine = 0;
}

// The first pulse comes before any wait: with an interval of 1 s, pulses fall at about 0, 1 and 2
// s.
engine::Routine SummonDragon::DamageRoutine() {
    while (Pulse()) co_await engine::WaitSeconds{m_damageInterval};
}

// The result says whether to go on. A hidden effect ends the routine, while a missing battle,
// camera or record only skips this pulse.
bool SummonDragon::Pulse() {
    engine::SceneObject* effect = DragonEffect.Get();
    if (!effect || !effect->ActiveSelf()) return false;
    GameBattle* battle = GameBattle::Instance();
    engine::Camera* camera = battle ? battle->GetCamera() : nullptr;
    if (!camera || !m_hitInfo) return true;
    for (QelActiveObject* enemy : battle->GetEnemyList()) {
        engine::Transform* t = enemy ? enemy->GetTransform() : nullptr;
        if (t && OnScreen(*camera, t->Position())) enemy->OnHit(m_hitInfo);
    }
    return true;
}

}  // namespace VornQel
