#pragma once
// The physics layers of the battle and the masks every query and hit volume uses, and the game's
// layer-collision matrix.
namespace VornQel {

class GameLayer {
public:
    GameLayer() = delete;

    static constexpr int UI = 8;
    static constexpr int Player = 9;  // heroes
    static constexpr int Ally = 10;   // allies of the heroes
    static constexpr int Enemy = 11;  // computer-side units
    static constexpr int BulletTrajectory = 12;
    static constexpr int BulletCollide = 13;
    static constexpr int AttackColliderPlayer = 14;  // melee hit volumes of the player side
    static constexpr int AttackColliderEnemy = 15;   // melee hit volumes of the computer side
    static constexpr int Door = 16;
    static constexpr int Trigger = 17;
    static constexpr int Stage = 18;
    static constexpr int ActiveItem = 19;
    static constexpr int BuffTrigger = 20;
    static constexpr int BulletCollidePlayer = 21;  // hero bullets
    static constexpr int BulletCollideAlly = 22;    // ally bullets
    static constexpr int BulletCollideEnemy = 23;   // enemy bullets
    static constexpr int UIPlayerModel = 24;
    static constexpr int StageEatPlayerBullet = 25;
    static constexpr int Blackhole = 26;
    static constexpr int Ground = 27;
    static constexpr int DropItem = 28;
    static constexpr int SquadController = 29;

    static constexpr int BitPlayer = 0x600;                // 9, 10
    static constexpr int BitEnemy = 0x800;                 // 11
    static constexpr int BitActiveItem = 0x80000;          // 19
    static constexpr int BitBlackhole = 0x4000000;         // 26
    static constexpr int BitStage = 0x50000;               // 16, 18
    static constexpr int BitSquadController = 0x20000000;  // 29
    static constexpr int BitEnemyAndStage = 0x40D0800;     // 11, 16, 18, 19, 26
    static constexpr int BitPlayerAndStage = 0x40D0600;    // 9, 10, 16, 18, 19, 26
    static constexpr int BitActiveObject = 0x4080E00;      // 9, 10, 11, 19, 26
    static constexpr int BitGround = 0x8000000;            // 27

    static constexpr int NavLayerDoor = 8;  // navigation area value of doors

    // Sets the game's matrix: every pair meets except a side's hit volumes and bullets against that side,
    // tracers and the squad leader meet only walls and doors (tracers black holes too), dropped items no
    // walker.
    static void ApplyCollisionMatrix();
};

}  // namespace VornQel
