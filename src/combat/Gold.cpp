/*
 * Runs a pickup as two states on the physics step: lying, where a timer counts towards the idle
 * time, and flying, where it chases the hero's head at a growing speed. An Emit call pushes the
 * rigid body and restarts the timer, and FixedUpdate then moves the state on. Both states can end
 * in Collect, which shows the effect, removes the body and deactivates the object. As the body is
 * gone by then, the vector Emit adds a new one when the object is used again.
 */
#include "combat/Gold.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

// Falls back from the anchor to the hero's own position, and to the origin for a hero without a
// transform.
engine::Vector3 AnchorOf(const engine::Ref<engine::SceneObject>& anchor, const Player& hero) {
    if (engine::SceneObject* o = anchor.Get()) return o->GetTransform().Position();
    return hero.GetTransform() ? hero.GetTransform()->Position() : engine::Vector3{};
}

}  // namespace

void Gold::Awake() { m_rigidBody = GetObject().GetComponent<engine::Rigidbody>(); }

void Gold::Start() {
    m_timer = 0.0f;
    speed = kStartSpeed;
    m_state = 0;
}

void Gold::Update() {
    GetTransform().Rotate({0.0f, kSpinDegreesPerSecond * engine::Clock::DeltaTime(), 0.0f});
}

void Gold::Emit(const engine::Vector3& force) {
    m_state = 0;
    m_timer = 0.0f;
    speed = kStartSpeed;
    m_loggedNoHero = false;
    m_force = force;
    engine::Rigidbody* body = GetObject().GetComponent<engine::Rigidbody>();
    if (!body) body = GetObject().AddComponent<engine::Rigidbody>();
    m_rigidBody = body;
    // Keeps physics from tumbling the pickup against the spin that Update gives it.
    body->m_freezeRotation = true;
    body->AddForce(force);
}

void Gold::Emit(float forceX, float forceY, float forceZ) {
    m_state = 0;
    m_timer = 0.0f;
    m_loggedNoHero = false;
    m_force = {forceX, forceY, forceZ};
    if (engine::Rigidbody* body = m_rigidBody.Get()) body->AddForce(m_force);
}

void Gold::Emit() {
    const int a = engine::Random::Range(50, 100);
    const int y = engine::Random::Range(300, 350);
    const int x = engine::Random::Range(0, 2) == 0 ? a : -a;
    Emit(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x));
}

void Gold::FixedUpdate() {
    GameBattle* battle = GameBattle::Instance();
    Player* hero = battle ? battle->m_player : nullptr;
    if (!hero) {
        // Nobody to fly to: it lies where it is until there is a controlled hero.
        if (!m_loggedNoHero) engine::Log::Warning("Gold: no controlled hero, the pickup waits");
        m_loggedNoHero = true;
        return;
    }
    const float dt = engine::Clock::DeltaTime();
    const engine::Vector3 at = GetTransform().Position();
    if (m_state == 0) {
        // Lying: taken at once from under the hero after a second, else flying after its idle time.
        const engine::Vector3 ground = AnchorOf(hero->m_effectPointGround, *hero);
        const float dx = ground.x - at.x;
        const float dz = ground.z - at.z;
        m_timer += dt;
        // Compares squared lengths and leaves height out: offsets of 0.6 and 0.8 give 1.0 and
        // still count as under the hero.
        if (dx * dx + dz * dz <= 1.0f && m_timer > 1.0f) {
            Collect(*hero);
        } else if (m_timer + engine::Clock::kDueTolerance >= m_idleTime) {
            m_state = 1;
        }
        return;
    }
    // Flying to the head, the distance taken before the move.
    const engine::Vector3 v = AnchorOf(hero->m_effectPointUpHead, *hero) - at;
    const float d2 = v.SqrMagnitude();
    GetTransform().Position(at + v.Normalized() * (speed * dt));
    // Compounds per step: 10, 10.4, 10.816, about double after 18 steps.
    speed *= 1.0f + accelerate;
    if (d2 <= 1.0f) Collect(*hero);
}

void Gold::Collect(Player& hero) {
    engine::SceneObject* point = hero.m_effectPoint.Get();
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::gold,
                                                              GetTransform().Position(), 0.0f,
                                                              point ? &point->GetTransform() : nullptr, true);
    // Removed at once, so the next push with a vector starts on a fresh body.
    if (engine::Rigidbody* body = m_rigidBody.Get()) engine::DestroyImmediate(body);
    m_rigidBody.Reset();
    GetObject().SetActive(false);
}

}  // namespace VornQel
