/*
 * Keeps one shared time window for the room being fought and creates a chest when the room is
 * cleared before the window runs out. Main spawn points drive it in order: StartChain as they
 * start, EnterChainTrigger as they trigger, EndChain as they finish. startThisRoundTime links
 * these steps, with -1 marking a closed window. Update only serves the delayed showing of the
 * drop-box tips.
 */
#include "battle/EnemySpawnManager.h"

#include "battle/CharacterBuilder.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/RandomRewardManager.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/LevelDropData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

float BattleClock() { return static_cast<float>(engine::Clock::Time()); }

}  // namespace

// Each main point's Start runs this, so the round state is cleared again each time while iMaxRound
// adds up: three points, two of them with doors, add 2.
void EnemySpawnManager::StartChain(EnemySpawnPointMain& point) {
    startThisRoundTime = -1.0f;
    enterRoundTimes = 0;
    bAlreadySpawn = false;
    if (point.openDoor) iMaxRound += 1;
}

void EnemySpawnManager::EnterChainTrigger(EnemySpawnPointMain& point, float delay) {
    GameBattle* battle = GameBattle::Instance();
    const auto& drop = DataCenter::Save().selectLevelDropData();
    // The golden goblin, once per battle.
    if (!bAlreadySpawn && drop && drop->bDropGoldenMonster && battle) {
        // Set before the creation is tried, so a failed creation is not repeated by the next
        // trigger.
        bAlreadySpawn = true;
        // Without a wave-0 marker it appears at the main point itself.
        engine::Vector3 at = point.GetTransform().Position();
        if (!point.spawnWaves.empty())
            if (EnemySpawnWavePoint* marker = point.spawnWaves[0].spawnPosition.Get())
                at = marker->GetTransform().Position();
        Player* hero = battle->GetPlayer();
        const engine::Quaternion rotation =
            hero && hero->GetTransform() ? hero->GetTransform()->Rotation() : engine::Quaternion::Identity();
        if (Enemy* goblin = battle->Own(CharacterBuilder::CreateEnemy(Enemy::EnemyType::GoldenGoblin, at,
                                                                      rotation, GameLayer::Enemy))) {
            goblin->isBoss = false;
            goblin->eliteType = Enemy::EnemyEliteType::None;
            if (engine::SceneObject* wrap = goblin->GetSceneObject()) wrap->SetActive(true);
            // Reset comes after the flags and the activation, the same order BringIn keeps for
            // pooled enemies. The count is raised here because the goblin does not pass through
            // BringIn.
            goblin->Reset();
            GameBattle::s_statics.enemyCount += 1;
            battle->AddObjToComputerList(goblin);
        }
    }
    // The room's window opens after the delay.
    if (startThisRoundTime <= -1.0f && enterRoundTimes < iMaxRound) {
        // A point that triggers while the window is open does not move it. With a delay of 2 at
        // clock 100 the window opens at 102, and the tips wait for the same moment.
        startThisRoundTime = BattleClock() + delay;
        m_showTipsAt = startThisRoundTime;
    }
}

void EnemySpawnManager::Update() {
    if (m_showTipsAt >= 0.0f && BattleClock() >= m_showTipsAt) {
        m_showTipsAt = -1.0f;
        WaitShowDropBoxTips();
    }
}

void EnemySpawnManager::WaitShowDropBoxTips() {
    m_dropBoxTipsShown = true;
    UtilUIBattleDropboxManager::SetVisable(true);
}

float EnemySpawnManager::CountDownAboutDropRewardBox() const {
    const auto& drop = DataCenter::Save().selectLevelDropData();
    const float window = drop ? drop->fKillInTimeShowRewardBox : 60.0f;
    // Before the opening time the result exceeds the window: opened at 102 with 60 seconds, clock
    // 101 gives 61 and clock 130 gives 32.
    return window - (BattleClock() - startThisRoundTime);
}

void EnemySpawnManager::EndChain(EnemySpawnPointMain& point) {
    if (!point.openDoor) return;
    if (enterRoundTimes < iMaxRound) {
        // Reads startThisRoundTime, so it must run before the window is closed below.
        CheckDropRewardBox();
        m_dropBoxTipsShown = false;
        UtilUIBattleDropboxManager::SetVisable(false);
        // Drops a showing still pending, or the tips would come up after a room cleared within its
        // delay.
        m_showTipsAt = -1.0f;
    }
    startThisRoundTime = -1.0f;
    enterRoundTimes += 1;
}

void EnemySpawnManager::CheckDropRewardBox() {
    // A door point triggered while another room ran has no window of its own: the count-down would
    // read the closed marker as a time and reward it by how young the battle is.
    if (startThisRoundTime <= -1.0f || CountDownAboutDropRewardBox() < 0.0f) return;
    GameBattle* battle = GameBattle::Instance();
    Player* hero = battle ? battle->GetPlayer() : nullptr;
    RandomRewardManager* rewards = RandomRewardManager::Instance();
    if (!hero || !hero->GetTransform() || !rewards) return;
    // Behind the hero in its own frame, a little to the side or ahead.
    const engine::Transform& t = *hero->GetTransform();
    const float back = engine::Random::Range(1.5f, 3.0f);
    // The whole-number range leaves out its upper bound, so side and ahead are -2 to 1. As back is
    // at least 1.5, the chest stays behind the hero: back 2 with ahead 1 puts it 1 behind.
    const auto side = static_cast<float>(engine::Random::Range(-2, 2));
    const auto ahead = static_cast<float>(engine::Random::Range(-2, 2));
    const engine::Vector3 f = t.Forward();
    const engine::Vector3 r = t.Right();
    const engine::Vector3 p = t.Position();
    rewards->CreateChest(
        {p.x - f.x * back + r.x * side + f.x * ahead, p.y, p.z - f.z * back + r.z * side + f.z * ahead});
}

}  // namespace VornQel
