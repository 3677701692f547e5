// The spawn points: the main point's trigger, wave timers and spawn ticks; the wave markers; the event
// and timed points; and the step every spawn shares: a pooled enemy placed, armed, re-armed and counted.
#include "battle/EnemySpawnPoint.h"

#include <algorithm>

#include "battle/EnemySpawnManager.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/TriggerEvent.h"
#include "battle/Tutorial.h"
#include "battle_ui/MinimapPane.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sound/AudioTalkManager.h"

namespace VornQel {
namespace {

// One limit for the whole battle, compared with the shared enemyCount. The points test it once
// before a tick, not between the spawns of that tick.
constexpr int kEnemyLimit = 30;

bool InGame() {
    GameBattle* battle = GameBattle::Instance();
    return battle && battle->GameState() == GameBattle::State::Game;
}

// Scatters over a square, not a circle: radius 2 around x 10 gives x from 8 to 12, and a corner
// lies about 2.8 away. The height is set to 0 whatever the centre's height.
engine::Vector3 Scattered(const engine::Vector3& around, float radius) {
    const float u = engine::Random::Range(-radius, radius);
    const float v = engine::Random::Range(-radius, radius);
    return {around.x + u, 0.0f, around.z + v};
}

}  // namespace

// ---- Placing a pooled enemy ----

Enemy* EnemySpawnPoint::PlacePooledEnemy(Enemy::EnemyType type, const engine::Vector3& position) {
    // Only takes and places the enemy. The caller sets its flags afterwards and then runs BringIn,
    // which activates, resets and counts it.
    Enemy* enemy = BattleBufferManager::Instance()->GetEnemyFromBuffer(type);
    if (!enemy) return nullptr;
    // An enemy of another type than the one asked for is still returned, but it keeps its own
    // position and rotation.
    if (enemy->enemyType == type)
        if (engine::Transform* t = enemy->GetTransform()) {
            t->Position(position);
            t->Rotation(engine::Quaternion::Identity());
        }
    return enemy;
}

namespace {

// Activation, re-arming and the count, once the kind has set its flags.
void BringIn(Enemy& enemy) {
    if (engine::SceneObject* wrap = enemy.GetSceneObject()) wrap->SetActive(true);
    enemy.Reset();
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToComputerList(&enemy);
    GameBattle::s_statics.enemyCount += 1;
}

}  // namespace

// The fields are overwritten before BringIn because a pooled enemy may still hold the values of an
// earlier use, and BringIn's Reset must find the new ones in place.
void ArmWaitingEnemy(Enemy& enemy, const EnemySpawnPointMain::EnemyWaitSpawnInfo& info) {
    enemy.spawnInfo = info.spawnInfo;
    enemy.isBoss = info.isBoss;
    enemy.eliteType = info.eliteType;
    enemy.specialAttribute.clear();
    enemy.specialAttribute = info.specialAttribute;
    BringIn(enemy);
}

void EnemySpawnWavePoint::SpawnEnemy(const EnemySpawnPointMain::EnemyWaitSpawnInfo& info) {
    const engine::Vector3 at = Scattered(GetTransform().Position(), triggerDistance);
    if (Enemy* enemy = PlacePooledEnemy(info.type, at)) ArmWaitingEnemy(*enemy, info);
}

// ---- Main point ----

void EnemySpawnPointMain::Start() {
    // Sorts the waves by how they begin. Wave 0 without a wait is current at once, waves with a
    // wait go to the timed list, and the others are reached through the chain in SpawnEnemy. Waits
    // of 0, 0 and 20 give current wave 0 and timed wave 2, while wave 1 follows the end of wave 0.
    if (!spawnWaves.empty() && spawnWaves[0].waitSpawnTime <= 0) m_currentSpawnWaves.push_back(0);
    for (std::size_t i = 0; i < spawnWaves.size(); ++i) {
        spawnWaves[i].Init(static_cast<int>(i));
        if (spawnWaves[i].waitSpawnTime > 0) m_timeToSpawnWaves.push_back(static_cast<int>(i));
    }
    if (EnemySpawnManager* manager = EnemySpawnManager::Instance()) manager->StartChain(*this);
}

void EnemySpawnPointMain::Update() {
    // Frozen outside the fight, before its story step and at the enemy limit.
    GameBattle* battle = GameBattle::Instance();
    // Returning here also stops m_totalTime and m_time, so timed waves are put off for as long as
    // the battle is full or out of the Game state. InGame proves the battle pointer used below.
    if (m_finished || !InGame() || GameBattle::s_statics.storyPoint < storyPoint ||
        GameBattle::s_statics.enemyCount >= kEnemyLimit)
        return;
    const float dt = engine::Clock::DeltaTime();
    // The trigger.
    if (!m_triggered) {
        Player* hero = battle->GetPlayer();
        if (!hero || !hero->GetTransform()) return;
        const float d = (hero->GetTransform()->Position() - GetTransform().Position()).SqrMagnitude();
        // Compares squares to avoid a root: a distance of 5 triggers at 25 or less. With -1 the
        // distance is not tested, but a hero with a transform is still needed.
        if (triggerDistance != -1 && d > triggerDistance * triggerDistance) return;
        Trigger();
    }
    // Timed waves whose time has come.
    m_totalTime += dt;
    // Due waves are collected first and erased in a second loop, since erasing from
    // m_timeToSpawnWaves while iterating over it would invalidate the iteration.
    m_timeToSpawnDoneWaves.clear();
    for (int wave : m_timeToSpawnWaves)
        if (spawnWaves[static_cast<std::size_t>(wave)].waitSpawnTime <= m_totalTime) {
            AddCurrentSpawnWave(wave);
            m_timeToSpawnDoneWaves.push_back(wave);
        }
    for (int wave : m_timeToSpawnDoneWaves)
        m_timeToSpawnWaves.erase(std::find(m_timeToSpawnWaves.begin(), m_timeToSpawnWaves.end(), wave));
    // The spawn tick.
    m_time += dt;
    if (frequency < m_time) {
        // Restarts from zero and drops the excess: at a frequency of 0.5 with frames of 0.2 the
        // tick comes on the third frame, at 0.6, and the next wait begins at 0.
        m_time = 0.0f;
        SpawnEnemy();
    }
}

void EnemySpawnPointMain::Trigger() {
    GameBattle* battle = GameBattle::Instance();
    // Finish takes this back. Points running at the same time share the counter, and the one that
    // brings it to zero advances the story.
    GameBattle::s_statics.envetProcessingCount += 1;
    GameBattle::s_statics.enemyLimitCount = kEnemyLimit;
    m_triggered = true;
    battle->bMainPointInProcess = true;
    MinimapPane::SetSpawnPointInBattle(GetObject().InstanceId());
    if (Player* hero = battle->GetPlayer())
        if (AudioTalkManager* talk = hero->audioTalkManager.Get()) talk->PlayFire();
    if (EnemySpawnManager* manager = EnemySpawnManager::Instance())
        manager->EnterChainTrigger(*this, spawnWaves.empty() ? 0.0f : spawnWaves[0].waitSpawnTime);
    // The lessons a first fight starts.
    using Phase = Tutorial::TutorialPhaseState;
    Tutorial* tutorial = Tutorial::Instance();
    const DataSave& save = DataCenter::Save();
    // Each lesson starts only from Phase::None, so a later point's trigger does not restart one
    // already begun. The fire lesson belongs to saves whose battle tutorial is unfinished, the
    // mode lesson to the others.
    if (save.BattleTutorialFinished) {
        // Leaving squad mode is taught in a squad's battle: a lone hero is already under manual control
        // and the lesson would hold the battle for a press it cannot make.
        if (!save.tutorialChangeMode && Util::s_statics.squadMode &&
            tutorial->TutorialPahseChangeMode() == Phase::None)
            tutorial->TutorialPahseChangeMode(Phase::InProgress);
    } else if (tutorial->TutorialPahseFire() == Phase::None) {
        tutorial->TutorialPahseFire(Phase::InProgress);
    }
}

void EnemySpawnPointMain::KillEnemy(int spawnWave) {
    // A wave number outside the list is ignored.
    if (spawnWave >= 0 && spawnWave < static_cast<int>(spawnWaves.size()))
        spawnWaves[static_cast<std::size_t>(spawnWave)].Kill();
}

void EnemySpawnPointMain::AddCurrentSpawnWave(int wave) {
    // The upper bound also ends the chain: when wave 2 of three ends, SpawnEnemy asks for wave 3,
    // nothing is added and the current list can run empty.
    if (wave < 0 || wave >= static_cast<int>(spawnWaves.size())) return;
    if (std::find(m_currentSpawnWaves.begin(), m_currentSpawnWaves.end(), wave) == m_currentSpawnWaves.end())
        m_currentSpawnWaves.push_back(wave);
}

void EnemySpawnPointMain::SpawnEnemy() {
    // A point without waves would hold its story step for ever.
    if (spawnWaves.empty()) {
        engine::Log::Warning("EnemySpawnPointMain " + GetObject().Name() +
                             " has no waves: it finishes at once");
        Finish();
        return;
    }
    if (spawnOneTime <= 0) return;
    for (int pass = 0; pass < spawnOneTime; ++pass) {
        // Indexes appended during the pass are served in it.
        m_spawnDoneWaves.clear();
        // Loops by index and reads the size anew, because AddCurrentSpawnWave may append to this
        // vector and so invalidate iterators.
        for (std::size_t i = 0; i < m_currentSpawnWaves.size(); ++i) {
            const int index = m_currentSpawnWaves[i];
            SpawnEnemyWave& wave = spawnWaves[static_cast<std::size_t>(index)];
            wave.SpawnEnemy(*this);
            if (!wave.WaveEnd()) continue;
            // Only the chain's own wave moves the chain on. If wave 0 ends, m_iWave becomes 1 and
            // wave 1 is served in this same pass; if timed wave 2 ends while m_iWave is 1, it
            // stays 1.
            if (index == m_iWave) m_iWave = index + 1;
            m_spawnDoneWaves.push_back(index);
            AddCurrentSpawnWave(m_iWave);
        }
        // Removed only after the loop, so that no index shifts under i.
        for (int done : m_spawnDoneWaves) std::erase(m_currentSpawnWaves, done);
        // A timed wave still waiting keeps the point alive even with no current wave. The return
        // after Finish stops the remaining passes, so the shared counter is lowered once.
        if (m_currentSpawnWaves.empty() && m_timeToSpawnWaves.empty()) {
            Finish();
            return;
        }
    }
}

void EnemySpawnPointMain::Finish() {
    m_finished = true;
    if (EnemySpawnManager* manager = EnemySpawnManager::Instance()) manager->EndChain(*this);
    GameBattle::s_statics.envetProcessingCount -= 1;
    // Every point takes its own mark away and opens its own door, so that two points finishing in
    // turn still leave the minimap empty and the battle can be won.
    MinimapPane::SetSpawnPointEnable(GetObject().InstanceId(), false);
    if (engine::SceneObject* door = openDoor.Get())
        if (auto* trigger = door->GetComponent<TriggerEvent>()) trigger->Enable(true);
    // With two points running the counter goes from 2 to 1 at the first finish and to 0 at the
    // second, and only the second advances storyPoint and may win the battle.
    if (GameBattle::s_statics.envetProcessingCount <= 0) {
        GameBattle::s_statics.storyPoint += 1;
        GameBattle::s_statics.envetProcessingCount = 0;
        GameBattle::s_statics.enemyLimitCount = 0;
        if (GameBattle* battle = GameBattle::Instance()) {
            battle->bMainPointInProcess = false;
            // Counts the marks left after this point's own was taken away above; the battle is won
            // when none remain.
            if (MinimapPane::GetSpawnPointLeftCount() <= 0) battle->GameState(GameBattle::State::Win);
        }
    }
    engine::Destroy(&GetObject());
}

// ---- Event point ----

void EnemySpawnPointEvent::Awake() { spawnOneTime = std::max(spawnOneTime, 1); }

void EnemySpawnPointEvent::ExecuteEvent(const std::string& eventName) {
    if (eventName == "Enter") {
        // Only an exhausted point starts over. With a count of 10, a point switched off after 6
        // goes on from 6 at the next "Enter".
        if (m_hasSpawned >= count) m_hasSpawned = 0;
        m_enable = true;
        GetObject().SetActive(true);
    } else if (eventName == "Exit") {
        m_enable = false;
    } else if (eventName == "Destroy") {
        engine::Destroy(&GetObject());
    }
}

void EnemySpawnPointEvent::Update() {
    if (!m_enable || GameBattle::s_statics.enemyCount >= kEnemyLimit || m_hasSpawned >= count) return;
    m_time += engine::Clock::DeltaTime();
    if (frequency < m_time) {
        m_time = 0.0f;
        for (int i = 0; i < spawnOneTime; ++i) SpawnEnemy();
    }
}

void EnemySpawnPointEvent::SpawnEnemy() {
    // Whole offsets of -1 or 0 on each axis.
    const engine::Vector3 p = GetTransform().Position();
    const engine::Vector3 at{p.x + static_cast<float>(engine::Random::Range(-1, 1)), 0.0f,
                             p.z + static_cast<float>(engine::Random::Range(-1, 1))};
    Enemy* enemy = PlacePooledEnemy(type, at);
    // A pool with no free enemy leaves m_hasSpawned as it was, so the miss does not use up the
    // count and a later tick tries again.
    if (!enemy) return;
    enemy->spawnInfo.spawnPoint = this;
    enemy->isBoss = isBoss;
    enemy->eliteType = eliteType;
    if (stay) enemy->StateToGuard();
    BringIn(*enemy);
    m_hasSpawned += 1;
}

// ---- Timed point ----

void EnemySpawnPointByTime::Update() {
    if (!InGame() || GameBattle::s_statics.enemyCount >= kEnemyLimit) return;
    m_time += engine::Clock::DeltaTime();
    if (frequency < m_time) {
        m_time = 0.0f;
        for (int i = 0; i < spawnOneTime; ++i) SpawnEnemy();
    }
}

void EnemySpawnPointByTime::SpawnEnemy() {
    Player* hero = GameBattle::Instance() ? GameBattle::Instance()->GetPlayer() : nullptr;
    if (!hero || !hero->GetTransform()) return;
    // The centre is the hero's position at this moment, not the point's own, so the spawns follow
    // the hero around the level.
    Enemy* enemy = PlacePooledEnemy(type, Scattered(hero->GetTransform()->Position(), triggerDistance));
    if (!enemy) return;
    enemy->spawnInfo.spawnPoint = this;
    BringIn(*enemy);
}

}  // namespace VornQel
