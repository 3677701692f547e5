/*
 * Drives a test model from keyboard and mouse. Start sets up the animation layers and measures the
 * camera distance; after that, each Update handles attacks, then walking, then the camera. Attack
 * and OnHit share index: the attack stores it, and the hit picks the hurt clip at the same place.
 */
#include "sound/player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

namespace {

// Drops the height, so the y of the result is the world's z.
engine::Vector2 Ground(const engine::Vector3& v) { return {v.x, v.z}; }

}  // namespace

void player::Describe(engine::TypeDescriber<player>& d) {
    d.Param("enemyObj", &player::enemyObj);
    d.Param("animations_Attack", &player::animations_Attack);
    d.Param("animations_Hurt", &player::animations_Hurt);
    d.Param("thirdPersonView", &player::thirdPersonView);
    d.Param("animations_Idle", &player::animations_Idle);
    d.Param("animations_Run", &player::animations_Run);
    d.Param("runSpeed", &player::runSpeed);
    d.Param("cameraAimTrs", &player::cameraAimTrs);
    d.Param("cmr", &player::cmr);
    d.Param("mouseMoveSensitivity", &player::mouseMoveSensitivity);
    // Registered by name as a message, which is how the events in the attack clips reach it.
    d.Message("OnHit", &player::OnHit);
}

// Searched anew on each call and null without an animated child, so callers check it.
engine::Animation* player::Model() const { return GetObject().GetComponentInChildren<engine::Animation>(); }

void player::Start() {
    if (engine::Animation* model = Model()) {
        std::vector<std::string> base = animations_Run;
        base.insert(base.begin(), animations_Idle);
        // Idle and run clips go to layer -1 while the attack clips' layer is left alone, which
        // keeps the fades that Update requests while walking or idle apart from a running attack.
        for (const std::string& name : base)
            if (engine::AnimationState* state = model->GetState(name)) state->Layer(-1);
        model->Play(animations_Idle);
    }
    moveDirectionN = Ground(GetTransform().Forward());
    // Measured once here. Without a camera or an aim object it stays 0, and an orbit would then
    // put the camera right on the aim point.
    if (cmr && cameraAimTrs)
        cmrToPlayerDis = engine::Vector3::Distance(cmr->GetTransform().Position(),
                                                   cameraAimTrs->GetTransform().Position());
    // Taken now so that the first frame does not turn the camera by the pointer's whole distance
    // from the origin.
    m_lastMouse = engine::Input::MousePosition();
}

void player::Attack(std::size_t i) {
    // Stored before the checks, so OnHit follows the last attack asked for even when no clip could
    // play.
    index = static_cast<int>(i);
    engine::Animation* model = Model();
    if (!model || i >= animations_Attack.size()) return;
    // Stopping first lets an attack that is still playing start over.
    model->Stop(animations_Attack[i]);
    model->CrossFade(animations_Attack[i]);
}

void player::Update() {
    engine::Animation* model = Model();
    // Attacks.
    for (std::size_t i = 0; i < keys_Attack.size(); ++i)
        if (engine::Input::GetKeyDown(keys_Attack[i])) Attack(i);
    if (engine::Input::GetMouseButtonDown(0)) Attack(0);
    // Walking: held keys add up; the last of W, S, A, D decides the run clip.
    engine::Transform& own = GetTransform();
    const engine::Vector2 f = Ground(own.Forward());
    // The right-hand direction on the ground: facing +z, f is (0, 1) and r is (1, 0).
    const engine::Vector2 r{f.y, -f.x};
    // In the order of keys_Move and animations_Run: forward, back, left, right. Reordering one of
    // them means reordering all three.
    const engine::Vector2 steps[] = {f, engine::Vector2{-f.x, -f.y}, engine::Vector2{-r.x, -r.y}, r};
    engine::Vector2 v;
    for (std::size_t i = 0; i < keys_Move.size() && i < 4; ++i) {
        if (!engine::Input::GetKey(keys_Move[i])) continue;
        v = engine::Vector2{v.x + steps[i].x * runSpeed, v.y + steps[i].y * runSpeed};
        if (model && i < animations_Run.size()) model->CrossFade(animations_Run[i]);
    }
    // Opposite keys cancel: W with S leaves v at zero, so the model stands and the idle clip is
    // requested after the run clips.
    if (std::fabs(v.x) > 0.01f || std::fabs(v.y) > 0.01f) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        moveDirectionN = engine::Vector2{v.x / length, v.y / length};
        if (thirdPersonView) {
            const engine::Vector3 current = own.Forward();
            const engine::Vector3 ground{current.x, 0.0f, current.z};
            // Turns part of the way each frame. Facing +z with D held at the default speed, (0, 0,
            // 1) and (0.2, 0, 0) blend to (0.12, 0, 0.4), about 17 degrees to the right.
            const engine::Vector3 turned = engine::Vector3::Lerp(ground, {v.x, 0.0f, v.y}, 0.6f);
            own.Forward({turned.x, current.y, turned.z});
        }
        own.Position(own.Position() + engine::Vector3{v.x, 0.0f, v.y} * runSpeed);
    } else if (model) {
        model->CrossFade(animations_Idle);
    }
    // Comes after the walk so that the camera aims from this frame's position.
    OrbitCamera();
}

void player::OrbitCamera() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const engine::Vector2 delta{mouse.x - m_lastMouse.x, mouse.y - m_lastMouse.y};
    // Updated before the early return, so a camera assigned later does not jump by the movement
    // made until then.
    m_lastMouse = mouse;
    if (!cmr || !cameraAimTrs) return;
    engine::Transform& camera = cmr->GetTransform();
    engine::Vector3 angles = camera.EulerAngles() + engine::Vector3{-delta.y * mouseMoveSensitivity,
                                                                    delta.x * mouseMoveSensitivity, 0.0f};
    // Angles read back as 0 .. 360; a pitch just below the horizon is negative.
    if (angles.x > 180.0f) angles.x -= 360.0f;
    // An angle read as 350 has become -10 and stops at 0; without the subtraction it would end at
    // 80.
    angles.x = std::clamp(angles.x, 0.0f, 80.0f);
    camera.EulerAngles(angles);
    const engine::Vector3 aim = cameraAimTrs->GetTransform().Position();
    // Forward must be read after the new angles are set, as it gives the side of the aim point on
    // which the camera sits.
    camera.Position(aim - camera.Forward() * cmrToPlayerDis);
    if (!thirdPersonView) {
        const engine::Vector3 look = aim - camera.Position();
        // With a camera distance of 0 there is no direction to face, so the model keeps its own.
        if (std::fabs(look.x) > 1e-6f || std::fabs(look.z) > 1e-6f)
            GetTransform().Forward({look.x, 0.0f, look.z});
    }
}

void player::OnHit() {
    // Index starts at 0, so a hit before any attack uses the first hurt clip. A shorter hurt list
    // means no reaction for the attacks beyond it.
    if (index < 0 || static_cast<std::size_t>(index) >= animations_Hurt.size()) return;
    const std::string& hurt = animations_Hurt[static_cast<std::size_t>(index)];
    for (const auto& enemy : enemyObj) {
        if (!enemy) continue;
        auto* animation = enemy->GetComponentInChildren<engine::Animation>();
        if (animation && animation->GetClip(hurt)) animation->CrossFade(hurt);
    }
}

}  // namespace VornQel
