#include "battle/GameLayer.h"

#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

struct IgnoredPair {
    int a;
    int b;
};

// A side's own hit volumes and bullets pass through that side.
constexpr IgnoredPair kIgnoredPairs[] = {
    {GameLayer::AttackColliderPlayer, GameLayer::Player}, {GameLayer::AttackColliderPlayer, GameLayer::Ally},
    {GameLayer::BulletCollidePlayer, GameLayer::Player},  {GameLayer::BulletCollidePlayer, GameLayer::Ally},
    {GameLayer::BulletCollideAlly, GameLayer::Player},    {GameLayer::BulletCollideAlly, GameLayer::Ally},
    {GameLayer::AttackColliderEnemy, GameLayer::Enemy},   {GameLayer::BulletCollideEnemy, GameLayer::Enemy},
};

}  // namespace

void GameLayer::ApplyCollisionMatrix() {
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) engine::Physics::IgnoreLayerCollision(a, b, false);
    for (const IgnoredPair& p : kIgnoredPairs) engine::Physics::IgnoreLayerCollision(p.a, p.b, true);
    // Tracers only show a shot that was already dealt: they stop at walls and black holes and meet
    // nothing else, so they never hit twice.
    for (int b = 0; b < 32; ++b) {
        const bool meets = b == Door || b == Stage || b == StageEatPlayerBullet || b == Blackhole;
        engine::Physics::IgnoreLayerCollision(BulletTrajectory, b, !meets);
    }
    // The invisible squad leader walks among its own heroes and is no one's target: only walls and
    // doors stop it, as they stop the heroes it leads. A scene's walls may sit on the default layer.
    for (int b = 0; b < 32; ++b) {
        const bool meets = b == 0 || b == Door || b == Stage || b == StageEatPlayerBullet;
        engine::Physics::IgnoreLayerCollision(SquadController, b, !meets);
    }
    // Dropped coins lie where walkers pass: they never block a hero, an ally or an enemy.
    for (int walker : {Player, Ally, Enemy}) engine::Physics::IgnoreLayerCollision(DropItem, walker, true);
}

}  // namespace VornQel
