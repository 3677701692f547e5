// Cost of one in-game frame of the battle controller with 5 heroes, 30 enemies and 20 interact objects,
// all standing in idle states (goal: under 50 us in Release). The frame is the controller's own: the
// camera, the object pass with its queued changes, the touch pick and the shared cool-down.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameComponents.h"
#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/QelHalfStaticObject.h"
#include "engine/testing/World.h"

namespace {

using namespace VornQel;

template <class T>
T* Unit(std::vector<std::unique_ptr<QelObject>>& owned, const engine::Vector3& at) {
    engine::SceneObject* wrap = engine::SceneObject::Create("Unit");
    engine::SceneObject::Create("Model", wrap);
    wrap->GetTransform().Position(at);
    auto unit = std::make_unique<T>();
    T* raw = unit.get();
    raw->Initialize(wrap);
    raw->hpMax = 100;
    raw->Hp(100);
    auto idle = std::make_shared<AIState>(raw, "Idle", AIState::Controller::System);
    raw->AddAIState("Idle", idle);
    raw->SwitchFSM(idle);
    owned.push_back(std::move(unit));
    return raw;
}

void IdleBattleFrame(benchmark::State& state) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::SceneObject* root = engine::SceneObject::Create("Battle");
    auto* battle = root->AddComponent<GameBattle>();
    battle->Enabled(false);
    battle->mainCamera = engine::SceneObject::Create("Main Camera");
    std::vector<std::unique_ptr<QelObject>> owned;
    for (int i = 0; i < 5; ++i)
        battle->AddObjToPlayerList(Unit<Player>(owned, {static_cast<float>(i), 0, 0}));
    for (int i = 0; i < 30; ++i)
        battle->AddObjToComputerList(Unit<Enemy>(owned, {static_cast<float>(i), 0, 20}));
    for (int i = 0; i < 20; ++i) {
        auto prop = std::make_unique<QelHalfStaticObject>();
        prop->Initialize(engine::SceneObject::Create("Prop"));
        battle->AddObjToInteractObjectList(prop.get());
        owned.push_back(std::move(prop));
    }
    battle->CameraFocus(owned.front().get());
    battle->ChangeCameraState(GameBattle::CameraState::AdjustWideAngle, true);
    battle->m_gameState = GameBattle::State::Game;
    for (auto _ : state) battle->UpdateScene(1.0f / 30.0f);
    engine::DestroyImmediate(root);
}
BENCHMARK(IdleBattleFrame);

}  // namespace
