// Cost of one 60 fps frame with 100 live colliding bullets among 30 enemies: the movers and every fixed
// step's trigger pairs and contact handling. A battle frame may spend about 0.5 ms (3 % of 16.7 ms) in
// all; the bullets must leave most of that.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameComponents.h"
#include "battle/GameLayer.h"
#include "combat/Bullet.h"
#include "combat/BulletTriggerScript.h"
#include "combat/LinearMove.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"

namespace {

using namespace VornQel;

void BulletsAmongEnemies(benchmark::State& state) {
    engine::testing::World world;
    RegisterGameComponents();
    GameLayer::ApplyCollisionMatrix();
    std::vector<std::unique_ptr<QelActiveObject>> enemies;
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject* obj = engine::SceneObject::Create("Enemy");
        obj->Layer(GameLayer::Enemy);
        obj->GetTransform().Position(
            {static_cast<float>(i % 6) * 3.0f, 0, 10.0f + static_cast<float>(i / 6) * 3.0f});
        obj->AddComponent<engine::SphereCollider>()->m_radius = 0.4f;
        auto e = std::make_unique<QelActiveObject>();
        e->Initialize(obj);
        e->clique = QelActiveObject::Clique::Computer;
        e->hpMax = 1000000000;
        e->Hp(e->hpMax);
        enemies.push_back(std::move(e));
    }
    QelActiveObject hero;
    hero.Initialize(engine::SceneObject::Create("Hero"));
    auto record = std::make_shared<Bullet::BulletAttribute>();
    record->speed = 20.0f;
    std::vector<std::unique_ptr<Bullet>> bullets;
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject* obj = engine::SceneObject::Create("Bullet");
        auto* sphere = obj->AddComponent<engine::SphereCollider>();
        sphere->m_isTrigger = true;
        sphere->m_radius = 0.1f;
        obj->AddComponent<LinearMoveToDestroy>();
        obj->AddComponent<BulletTriggerScript>();
        auto b = std::make_unique<Bullet>();
        b->Initialize(obj);
        b->Layer(GameLayer::BulletCollidePlayer);
        b->hitInfo->damage = MakeSection(1.0f, 1.0f);
        obj->SetActive(false);
        bullets.push_back(std::move(b));
    }
    int shot = 0;
    for (auto _ : state) {
        // Every bullet that ended flies again from its lane, so 100 stay in the air.
        for (auto& b : bullets) {
            if (b->GetSceneObject()->ActiveSelf()) continue;
            const float lane = static_cast<float>(shot++ % 16);
            b->SetBullet(&hero, record, engine::Vector3{lane, 0, 0}, engine::Vector3{0, 0, 1});
            b->Emit(30.0f);
        }
        world.Step(1.0f / 60.0f, 1);
    }
    state.counters["bullets"] = static_cast<double>(bullets.size());
}
BENCHMARK(BulletsAmongEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
