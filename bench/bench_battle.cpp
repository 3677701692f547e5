// Frame cost and memory of a whole battle on the shipped first level, headless: five heroes in squad
// mode, the level's waves topped up to a number of live enemies (30 as shipped; 300 with the cap raised
// here only), the heroes' wounds healed between frames, and slow tracers, each row's own, that keep about
// the number of bullets it is named for in the air at the median: a hundred, or a thousand. Reported as
// counters: the frame's median and 99th percentile in microseconds (the frame alone, nothing the
// benchmark does between frames), the bullets in flight it measured (median and most), the path searches
// a frame, the peak resident memory of the process, and for the larger rows "over_base", their median
// over the 30-enemy, 100-bullet row's (goals: that row's median under 60 us, 300 enemies within 8x, a
// thousand bullets within 3x, under 64 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <vector>

#include "Ratio.h"
#include "battle/Enemy.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/TestSupport.h"

namespace {

using namespace VornQel;

// The team's gun for the measure: a fast machine gun whose slow tracers fly at `speed` to what the shot
// hit (40 units at most), `rapid` to a shot, in the place of the shotgun, which hits by a sphere cast and
// sends no bullet.
std::string TracerGun(const char* speed, const char* rapid) {
    return std::string(
               R"(<Weapon type="1" name="Machinegun" modelFileName="Machinegun2" iconFileName="icon_mg">
    <Bullet type="1" speed=")") +
           speed +
           R"(" range="40" hitType="0" repelDis="0.5-1" repelTime="0.2" effectHitType="3" hitStrength="1"/>
    <Feature emitTimeInAnimation="0" deviationStart="3" deviationRecoverTime="0.5" deviationDeltaAngle="1" deviationMaxAngle="6"/>
    <UpgradePhase>
      <Phase damage="10-20" damageIncr="1" ammo="60" reload="1" fireFrequence="1200" rapid=")" +
           rapid + R"(" rapidInterval="0"/>
    </UpgradePhase>
  </Weapon>)";
}

// A row's tracers: a tracer lives as long as it takes to reach what the shot hit, so it is the speed (and
// for the crowded air the burst) that sets how many are in the air. Chosen by measuring the row.
struct Air {
    int enemies;
    int bullets;
    const char* speed;
    const char* rapid;
};
constexpr Air kAir[] = {
    {30, 100, "13", "1"},   // at most 3.1 s in the air
    {300, 100, "10", "1"},  // more targets, nearer: slower, at most 4 s
    {30, 1000, "2", "6"},   // bursts of six, at most 20 s
};

void ArmWithTracerGuns(const Air& air) {
    const std::string gun = TracerGun(air.speed, air.rapid);
    std::string weapons = qeltest::ReadFixture("data/Weapons.xml");
    weapons.insert(weapons.rfind("</Weapons>"), gun);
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

// Brings pooled zombies in around the squad until the battle has `enemies` live enemies, as the spawn
// points would: ten to a row 3 apart, or for more than 30 twenty to a row 1.5 apart.
void TopUpEnemies(GameBattle& battle, int enemies) {
    const int perRow = enemies > 30 ? 20 : 10;
    const float spacing = enemies > 30 ? 1.5f : 3.0f;
    const float rowSpacing = enemies > 30 ? 1.2f : 4.0f;
    for (int i = 0; GameBattle::s_statics.enemyCount < enemies && i < enemies; ++i) {
        const engine::Vector3 at{-15.0f + static_cast<float>(i % perRow) * spacing, 0.0f,
                                 14.0f + static_cast<float>(i / perRow) * rowSpacing};
        Enemy* zombie = EnemySpawnPoint::PlacePooledEnemy(Enemy::EnemyType::Zombie, at);
        if (!zombie) break;
        if (engine::SceneObject* wrap = zombie->GetSceneObject()) wrap->SetActive(true);
        zombie->Reset();
        battle.AddObjToComputerList(zombie);
        GameBattle::s_statics.enemyCount += 1;
    }
}

void HealHeroes(GameBattle& battle) {
    for (Player* hero : battle.GetAllTeammateList())
        if (hero && hero->Alive()) hero->Hp(hero->hpMax);
}

void BattleFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const int named = static_cast<int>(state.range(1));
    const Air* air = std::find_if(std::begin(kAir), std::end(kAir),
                                  [&](const Air& a) { return a.enemies == enemies && a.bullets == named; });
    if (air == std::end(kAir)) {
        state.SkipWithError("no tracers for this row");
        return;
    }
    engine::Log::StartCapture();  // the battle's log lines are not the figure
    engine::testing::World world;
    qeltest::LevelBattle level(world);
    // The battle: Game, the squad at the first point, its first wave in, then the enemies.
    ArmWithTracerGuns(*air);
    if (!level.Start({}, 20261229u)) {
        state.SkipWithError("the level did not start");
        return;
    }
    level.ToGame();
    level.PlaceSquad({4, 0, 5});
    level.Frame(30 * 5);
    BattleBufferManager::s_statics.enemyCap = std::max(enemies, 30);
    BattleBufferManager::Instance()->CreateEnemyBufferByType(Enemy::EnemyType::Zombie, enemies);
    std::vector<double> frames;
    std::vector<double> bullets;
    int fewest = enemies;
    const long searchesBefore = engine::NavAgentRegistry::PathSearches();
    for (auto _ : state) {
        // Fallen enemies are replaced between the measured frames, as the waves would, and the heroes'
        // wounds healed, so that every measured frame is one of the fight.
        state.PauseTiming();
        TopUpEnemies(*level.Battle(), enemies);
        HealHeroes(*level.Battle());
        fewest = std::min(fewest, GameBattle::s_statics.enemyCount);
        state.ResumeTiming();
        frames.push_back(Time([&] { level.Frame(); }));
        state.PauseTiming();
        bullets.push_back(qeltest::LevelBattle::LiveBullets());
        state.ResumeTiming();
    }
    const double median = Percentile(frames, 0.5);
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = Percentile(frames, 0.99) * 1e6;
    state.counters["fewest_enemies"] = fewest;
    state.counters["paths_per_frame"] =
        static_cast<double>(engine::NavAgentRegistry::PathSearches() - searchesBefore) /
        static_cast<double>(std::max<std::size_t>(frames.size(), 1));
    state.counters["bullets_median"] = Percentile(bullets, 0.5);
    state.counters["bullets_most"] = Percentile(bullets, 1.0);
    state.counters["state"] = static_cast<double>(level.Battle()->GameState());
    state.counters["peak_rss_mb"] = static_cast<double>(qeltest::LevelBattle::PeakRssKb()) / 1024.0;
    // The frame median of the 30-enemy, 100-bullet row is the baseline of the others.
    if (enemies == 30 && named == 100)
        qelbench::RecordBaseline("BattleFrame", median);
    else if (auto it = qelbench::Baselines().find("BattleFrame"); it != qelbench::Baselines().end())
        state.counters["over_base"] = median / it->second;
    level.Leave();
    BattleBufferManager::s_statics.enemyCap = 30;
    engine::Log::StopCapture();
}
// Enemies, then the bullets in the air at the median: about a hundred, or about a thousand.
BENCHMARK(BattleFrame)
    ->Args({30, 100})
    ->Args({300, 100})
    ->Args({30, 1000})
    ->Iterations(900)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
