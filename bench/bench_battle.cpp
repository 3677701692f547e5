// Frame cost and memory of a whole battle on the shipped first level, headless: five heroes in squad
// mode, the level's waves topped up to 30 live enemies, the heroes' wounds healed between frames.
// Reported as counters: the in-game frame's median and 99th percentile in microseconds, the same run's
// idle frame (the neutral scene) and their ratio, the bullets in flight after each frame (median and
// most), and the peak resident memory of the process (goals: under 500 us median, under 64 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/Enemy.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/TestSupport.h"

namespace {

using namespace VornQel;

constexpr int kEnemies = 30;
constexpr int kIdleFrames = 300;

// The team's gun for the measure: a fast machine gun whose slow tracers fly for two seconds, in the
// place of the shotgun, which hits by a sphere cast and sends no bullet: five heroes keep about a
// hundred bullets in the air.
constexpr const char* kTracerGun =
    R"(<Weapon type="1" name="Machinegun" modelFileName="Machinegun2" iconFileName="icon_mg">
    <Bullet type="1" speed="20" range="40" hitType="0" repelDis="0.5-1" repelTime="0.2" effectHitType="3" hitStrength="1"/>
    <Feature emitTimeInAnimation="0" deviationStart="3" deviationRecoverTime="0.5" deviationDeltaAngle="1" deviationMaxAngle="6"/>
    <UpgradePhase>
      <Phase damage="10-20" damageIncr="1" ammo="60" reload="1" fireFrequence="1200" rapid="1" rapidInterval="0"/>
    </UpgradePhase>
  </Weapon>)";

// The hero and weapon tables of the level battle with the heroes on the tracer gun.
void ArmWithTracerGuns() {
    std::string weapons = qeltest::ReadFixture("data/Weapons.xml");
    weapons.insert(weapons.rfind("</Weapons>"), kTracerGun);
    DataCenter::Conf().LoadWeaponData(weapons);
    std::string heroes = qeltest::ReadFixture("data/Heroes.xml");
    const std::string mike = R"(characterType="0" weaponType="0")";
    if (const auto at = heroes.find(mike); at != std::string::npos)
        heroes.replace(at, mike.size(), R"(characterType="0" weaponType="1")");
    DataCenter::Conf().LoadHeroData(heroes);
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    return samples[at];
}

// Seconds of one call.
template <class F>
double Time(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Brings pooled zombies in around the squad until the battle has kEnemies live enemies, as the spawn
// points would.
void TopUpEnemies(GameBattle& battle) {
    for (int i = 0; GameBattle::s_enemyCount < kEnemies && i < kEnemies; ++i) {
        const engine::Vector3 at{-15.0f + static_cast<float>(i % 10) * 3.0f, 0.0f,
                                 14.0f + static_cast<float>(i / 10) * 4.0f};
        Enemy* zombie = EnemySpawnPoint::PlacePooledEnemy(Enemy::EnemyType::Zombie, at);
        if (!zombie) break;
        if (engine::SceneObject* wrap = zombie->GetSceneObject()) wrap->SetActive(true);
        zombie->Reset();
        battle.AddObjToComputerList(zombie);
        GameBattle::s_enemyCount += 1;
    }
}

void HealHeroes(GameBattle& battle) {
    for (Player* hero : battle.GetAllTeammateList())
        if (hero && hero->Alive()) hero->Hp(hero->hpMax);
}

void BattleFrame(benchmark::State& state) {
    engine::Log::StartCapture();  // the battle's log lines are not the figure
    engine::testing::World world;
    qeltest::LevelBattle level(world);
    // The idle frame: the same engine with nothing but the neutral scene.
    level.Leave();
    std::vector<double> idle;
    for (int i = 0; i < kIdleFrames; ++i) idle.push_back(Time([&] { level.Frame(); }));
    // The battle: Game, the squad at the first point, its first wave in, then 30 enemies.
    ArmWithTracerGuns();
    if (!level.Start({}, 20261229u)) {
        state.SkipWithError("the level did not start");
        return;
    }
    level.ToGame();
    level.PlaceSquad({4, 0, 5});
    level.Frame(30 * 5);
    BattleBufferManager::Instance()->CreateEnemyBufferByType(Enemy::EnemyType::Zombie, kEnemies);
    std::vector<double> frames;
    std::vector<double> bullets;
    int fewest = kEnemies;
    for (auto _ : state) {
        // Fallen enemies are replaced between the measured frames, as the waves would, and the heroes'
        // wounds healed, so that every measured frame is one of the fight.
        TopUpEnemies(*level.Battle());
        HealHeroes(*level.Battle());
        fewest = std::min(fewest, GameBattle::s_enemyCount);
        frames.push_back(Time([&] { level.Frame(); }));
        bullets.push_back(qeltest::LevelBattle::LiveBullets());
    }
    const double idleMedian = Percentile(idle, 0.5);
    const double median = Percentile(frames, 0.5);
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = Percentile(frames, 0.99) * 1e6;
    state.counters["idle_median_us"] = idleMedian * 1e6;
    state.counters["over_idle"] = idleMedian > 0.0 ? median / idleMedian : 0.0;
    state.counters["fewest_enemies"] = fewest;
    state.counters["bullets_median"] = Percentile(bullets, 0.5);
    state.counters["bullets_most"] = Percentile(bullets, 1.0);
    state.counters["state"] = static_cast<double>(level.Battle()->GameState());
    state.counters["peak_rss_mb"] = static_cast<double>(qeltest::LevelBattle::PeakRssKb()) / 1024.0;
    level.Leave();
    engine::Log::StopCapture();
}
BENCHMARK(BattleFrame)->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace
