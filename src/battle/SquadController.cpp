/*
 * Turns stick and keyboard input into the movement of a squad leader and carries a ring of up to
 * five formation points with it. UpdateInput sets the move and fire flags, the facing and the
 * state; Update then sweeps ahead for targets, brings the points to the leader, refreshes
 * SquadSite and calls Move in the moving states. The points hang under a separate object, so their
 * orientation can differ from the leader's. Update also reads neareastDistanceFromTeammember to
 * decide whether Move may advance.
 */
#include "battle/SquadController.h"

#include <cmath>
#include <limits>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace VornQel {

namespace {

// Angle 0 gives (1, 0, 0) and a quarter turn (0, 0, 1); the length is 1, so callers scale it
// themselves.
engine::Vector3 Direction(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// On this platform the keyboard axes are not read, and UpdateInput judges the left stick's release
// by its angle alone.
bool IsIos() { return engine::Input::Platform() == "IPhonePlayer"; }

}  // namespace

void SquadController::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                 const engine::Vector3& position, const engine::Quaternion& rotation, int) {
    // The largest float lies above the waiting limit of 5, so Update holds the leader until a
    // smaller distance is written here.
    neareastDistanceFromTeammember = std::numeric_limits<float>::max();
    Character::Initialize(templ, objectName, position, rotation, GameLayer::SquadController);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_SQUADCONTROLLER;
    MoveSpeed(4.0f);
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    m_meshRenderer.clear();
    for (engine::Renderer* r : wrap->GetComponentsInChildren<engine::Renderer>(true))
        m_meshRenderer.emplace_back(r);
    // The points are carried on their own parent, which keeps its rotation while the leader aims.
    engine::SceneObject* squadPoints = engine::SceneObject::Create("SquadPoints");
    m_squadPoints = squadPoints;
    squadPoints->GetTransform().Position(wrap->GetTransform().Position());
    for (int i = 0; i < kPointCount; ++i) {
        // A child that is not found leaves a null entry, which the loops over points skip.
        points[static_cast<std::size_t>(i)] =
            wrap->GetTransform().FindInChildren("point" + std::to_string(i));
        if (engine::Transform* p = points[static_cast<std::size_t>(i)])
            p->SetParent(&squadPoints->GetTransform(), true);
    }
    SquadRadius(1.8f);
    m_teammemberGuardDistance = 5.0f;
    ShowSquadController();
    // The halo is attached after the renderers were collected, so the toggle above does not hide
    // it.
    if (engine::SceneObject* halo =
            engine::AssetDocument::LoadTemplate("Models/Characters/LeaderHaloSquad")) {
        halo->Name("LeaderHaloSquad");
        halo->GetTransform().SetParent(&wrap->GetTransform(), false);
        halo->GetTransform().LocalPosition({});
        halo->GetTransform().LocalRotation(engine::Quaternion::Identity());
    }
    m_enemiesInTargetArea.clear();
}

void SquadController::CreateCharacterAttribute() {
    engine::SceneObject* wrap = GetSceneObject();
    m_characterController = wrap ? wrap->GetComponent<engine::CharacterController>() : nullptr;
}

// The controller stays 0.5 wider than the ring: 1.8 gives 2.3. The layout is forced because a new
// radius moves the points even when the head count is the same.
void SquadController::SquadRadius(float value) {
    m_squadRadius = value;
    if (engine::CharacterController* cc = m_characterController.Get()) cc->m_radius = value + 0.5f;
    LayOutPoints(true);
}

// Spaces the first n points evenly on the circle, n being the size of the alive list. An empty
// list keeps the last layout. Above five, the spacing still follows n but only five points are
// placed.
void SquadController::LayOutPoints(bool always) {
    GameBattle* battle = GameBattle::Instance();
    const int n = battle ? static_cast<int>(battle->GetPlayerAliveList().size()) : 0;
    if (n <= 0 || (n == m_teamCount && !always)) return;
    m_teamCount = n;
    const float start = (n == 3 || n == 5) ? 90.0f : n == 4 ? 45.0f : 0.0f;
    for (int j = 0; j < n && j < kPointCount; ++j) {
        engine::Transform* p = points[static_cast<std::size_t>(j)];
        if (!p) continue;
        // For n = 3, j = 1 and a radius of 1.8: 90 + 120 = 210 degrees, so the point lands near
        // (-1.56, 0, -0.9).
        const float t =
            (start + static_cast<float>(j) * 360.0f / static_cast<float>(n)) * engine::Math::kDeg2Rad;
        p->LocalPosition({m_squadRadius * std::cos(t), 0.0f, m_squadRadius * std::sin(t)});
        if (auto* sphere = p->GetObject().GetComponent<engine::SphereCollider>())
            sphere->m_radius = m_teammemberGuardDistance;
    }
    // Moving the points changes their world positions, so the copies in SquadSite have to be taken
    // again.
    RefreshSites();
}

void SquadController::RefreshSites() {
    for (int k = 0; k < kPointCount; ++k)
        if (engine::Transform* p = points[static_cast<std::size_t>(k)])
            SquadSite[static_cast<std::size_t>(k)] = p->Position();
}

void SquadController::FaceAlong(const engine::Vector3& direction) {
    FaceDirection(direction);
    if (engine::Transform* t = GetTransform()) t->Forward(direction);
}

void SquadController::Update(float) {
    engine::Transform* t = GetTransform();
    if (!t) return;
    GameBattle* battle = GameBattle::Instance();
    // Look-ahead, as far as the controlled hero's weapon reaches.
    m_enemiesInTargetArea.clear();
    const Player* hero = battle ? battle->GetPlayer() : nullptr;
    const float reach = hero && hero->m_weapon ? hero->m_weapon->attribute.attackRange : 0.0f;
    const int mask =
        clique == Clique::Computer ? GameLayer::BitPlayer : GameLayer::BitEnemy + GameLayer::BitActiveItem;
    const engine::Vector3 at = t->Position();
    // The sphere starts at height 1 and has the squad's radius, so 1.8 covers a lane 3.6 wide.
    // Without a hero or weapon the reach is 0.
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll({at.x, 1.0f, at.z}, m_squadRadius, FaceDirection(), reach, mask))
        if (hit.collider)
            if (auto* obj = QelObjectStub::GetObject<QelActiveObject>(&hit.collider->GetObject()))
                m_enemiesInTargetArea.push_back(obj);
    // While aiming only the leader turns; the formation keeps its orientation.
    if (engine::SceneObject* squadPoints = m_squadPoints.Get()) {
        if (m_fire) {
            squadPoints->GetTransform().Position(at);
        } else {
            t->Forward(FaceDirection());
            squadPoints->GetTransform().Position(at);
            squadPoints->GetTransform().Rotation(t->Rotation());
        }
    }
    // Taken before the state step below, so points and sites catch up with this frame's move on
    // the next Update.
    RefreshSites();
    switch (m_state) {
        case State::SquadControllerStateMove:
            if (m_move)
                Move(MoveDirection());
            else
                m_state = m_fire ? State::SquadControllerStateAttack : State::SquadControllerStateIdle;
            break;
        case State::SquadControllerStateMoveAttack:
            if (m_move) {
                Move(MoveDirection());
                if (!m_fire) m_state = State::SquadControllerStateMove;
            } else {
                m_state = m_fire ? State::SquadControllerStateAttack : State::SquadControllerStateIdle;
            }
            break;
        case State::SquadControllerStateAttack:
            if (!m_fire) m_state = m_move ? State::SquadControllerStateMove : State::SquadControllerStateIdle;
            break;
        // Update does not leave Idle by itself; MoveKeyDown, FireKeyDown or the state setter does.
        case State::SquadControllerStateIdle:
            break;
    }
    // Wait while the nearest hero is far from its point, go on once one is close.
    const float d = neareastDistanceFromTeammember;
    // The gap between 5 and 2 keeps the leader from stopping and starting: 6 makes it wait, 3
    // leaves it waiting, 1.5 lets it go. A value of 5 or less is used once and then reset to the
    // maximum, so a new one must arrive before the next Update or the leader waits again.
    if (d > 5.0f) {
        m_stayToWait = true;
    } else {
        if (d < 2.0f) m_stayToWait = false;
        neareastDistanceFromTeammember = std::numeric_limits<float>::max();
    }
}

void SquadController::UpdateInput(float left_wparam, float left_lparam, float, float right_lparam) {
    if (m_bStuck) return;
    // Left stick; the keyboard axes win where they are read.
    const float h = IsIos() ? 0.0f : engine::Input::GetAxisRaw("Horizontal");
    const float v = IsIos() ? 0.0f : engine::Input::GetAxisRaw("Vertical");
    const bool released = IsIos() ? left_lparam == 0.0f : (left_wparam == 0.0f && left_lparam == 0.0f);
    if (h != 0.0f || v != 0.0f) {
        if (!m_bFrozen && !m_bStuck) {
            const engine::Vector3 k{h, 0.0f, v};
            SetMove(true, k);
            if (!m_moveKeyDown) MoveKeyDown(true);
            if (!m_fire) FaceAlong(k);
        }
    } else if (released) {
        if (!IsIos()) m_left_lparam = 0.0f;
        // In PVP the move flag is cleared only through MoveKeyDown(false) below, once per release;
        // otherwise on each released call.
        if (!DataCenter::State().isPVPMode()) SetMove(false, FaceDirection());
        if (m_moveKeyDown) MoveKeyDown(false);
    } else if (!m_bFrozen && !m_bStuck) {
        // From rest the length grows by 0.1 per call whatever the stick's magnitude, so full speed
        // takes about ten calls; the ramp follows the call rate, not time.
        if (m_left_lparam < 1.0f)
            m_left_lparam = std::min(m_left_lparam + 0.1f, 1.0f);
        else if (left_wparam < 1.0f && left_wparam != m_left_last_lparam)
            m_left_lparam = left_wparam;
        m_left_last_lparam = left_wparam;
        const engine::Vector3 d = Direction(left_lparam) * m_left_lparam;
        SetMove(true, d);
        if (!m_moveKeyDown) MoveKeyDown(true);
        if (!m_fire) FaceAlong(d);
    }
    // Right stick: an angle of 0 is a release.
    if (right_lparam != 0.0f) {
        // Handled after the left stick, because FireKeyDown picks the state from the current
        // m_move.
        const engine::Vector3 f = Direction(right_lparam);
        m_right_last_lparam = right_lparam;
        if (!m_fire) SetFire(true, f);
        if (!m_fireKeyDown) FireKeyDown(true);
        m_bFaceToMoveDirection = false;
        FaceAlong(f);
    } else {
        if (m_fireKeyDown) FireKeyDown(false);
        if (m_fire) SetFire(false, m_fireDirection);
    }
}

// A press forces the Move state even while firing. A release leaves the state alone; Update then
// finds m_move cleared and steps to Attack or Idle.
void SquadController::MoveKeyDown(bool value) {
    m_moveKeyDown = value;
    SetMove(value, FaceDirection());
    if (value) m_state = State::SquadControllerStateMove;
}

void SquadController::FireKeyDown(bool value) {
    m_fireKeyDown = value;
    if (value)
        m_state = m_move ? State::SquadControllerStateMoveAttack : State::SquadControllerStateAttack;
    else
        m_state = m_move ? State::SquadControllerStateMove : State::SquadControllerStateIdle;
}

void SquadController::SetFire(bool fire, const engine::Vector3&) { m_fire = fire; }

// The length of direction scales the speed: at speed 4, a half-length direction and a frame of
// 0.02 s give a step of 0.04.
void SquadController::Move(const engine::Vector3& direction) {
    if (m_stayToWait) return;
    const engine::Vector3 step = direction * (MoveSpeed() * engine::Clock::DeltaTime());
    if (engine::CharacterController* cc = m_characterController.Get(); cc && cc->IsActiveAndEnabled())
        cc->Move(step);
    else if (engine::Transform* t = GetTransform())
        t->Position(t->Position() + step);
}

// Compares squared distances, measured from the world origin when source is missing. The first
// entry is the starting candidate without an Alive test; later ones must be alive and strictly
// nearer. With squared distances 9, 4 (dead) and 5, the third is returned.
QelActiveObject* SquadController::GetNeareastEnemyInTargetArea(Character* source) const {
    if (m_enemiesInTargetArea.empty()) return nullptr;
    const engine::Vector3 from =
        source && source->GetTransform() ? source->GetTransform()->Position() : engine::Vector3{};
    auto sqr = [&](QelActiveObject* o) {
        engine::Transform* t = o ? o->GetTransform() : nullptr;
        return t ? (t->Position() - from).SqrMagnitude() : std::numeric_limits<float>::max();
    };
    QelActiveObject* best = m_enemiesInTargetArea.front();
    float bound = sqr(best);
    for (QelActiveObject* o : m_enemiesInTargetArea)
        if (o && o->Alive() && sqr(o) < bound) {
            best = o;
            bound = sqr(o);
        }
    return best;
}

void SquadController::ShowSquadController() {
    // The first toggle (at set-up) hides the meshes; the flag then says what the next one does.
    for (const engine::Ref<engine::Renderer>& r : m_meshRenderer)
        if (engine::Renderer* renderer = r.Get()) renderer->Enabled(m_tempShowSC);
    m_tempShowSC = !m_tempShowSC;
}

}  // namespace VornQel
