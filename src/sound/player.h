#pragma once
// A developer viewer for test scenes: keys 1 to 3 (or the left mouse button for the first) play the
// model's attack clips, W, S, A and D walk it with its run clips, and the mouse orbits a camera around
// an aim point. OnHit, the target of the attack clips' events, plays the matching hurt clip on the
// objects of enemyObj. The mouse axes are the pointer's movement in pixels since the last frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace engine {
class Animation;
}

namespace VornQel {

class player : public engine::Component {
    ENGINE_COMPONENT(player)
public:
    std::vector<engine::Ref<engine::SceneObject>> enemyObj;
    std::vector<engine::KeyCode> keys_Attack{engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                             engine::KeyCode::Alpha3};
    int index = 0;
    std::vector<std::string> animations_Attack;
    std::vector<std::string> animations_Hurt;  // parallel to the attacks
    bool thirdPersonView = false;
    std::vector<engine::KeyCode> keys_Move{engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::A,
                                           engine::KeyCode::D};
    std::string animations_Idle;
    std::vector<std::string> animations_Run;  // forward, back, left, right
    float runSpeed = 0.2f;
    engine::Vector2 moveDirectionN{0.0f, 1.0f};
    engine::Ref<engine::SceneObject> cameraAimTrs;
    engine::Ref<engine::Camera> cmr;
    float mouseMoveSensitivity = 6.0f;
    float cmrToPlayerDis = 0.0f;

    void OnHit();

    static void Describe(engine::TypeDescriber<player>& d);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Animation* Model() const;
    void Attack(std::size_t i);
    void OrbitCamera();

    engine::Vector2 m_lastMouse;
};

}  // namespace VornQel
