// Every hero the development server serves goes into a battle of the first level with its own weapon and
// skill, five at a time, with the server's own hero, weapon and skill tables in place of the fixtures'.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "devserver/DevPlayer.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "fixtures/LevelBattle.h"

namespace {

using namespace VornQel;

TEST(DevServerHeroes, EachGoesIntoALevelWithTheWeaponAndSkillOfItsKind) {
    std::string error;
    const auto tables = qeldev::ReadPlayTables(error);
    ASSERT_FALSE(tables.empty()) << error;
    constexpr int kKinds = static_cast<int>(CharacterType::Shepard) + 1;
    for (int first = 0; first < kKinds; first += 5) {
        engine::testing::World world;
        qeltest::LevelBattle battle(world);
        DataConf& conf = DataCenter::Conf();
        for (const auto& [name, text] : tables) {
            if (name == "heroesConfig") conf.LoadHeroData(text);
            if (name == "weaponsConfig") conf.LoadWeaponData(text);
            if (name == "heroSkillConfig") conf.LoadHeroSkillData(text);
        }
        std::vector<int> indexes;
        for (int kind = first; kind < std::min(first + 5, kKinds); ++kind) {
            const auto hero = conf.GetHeroDataByCharacterType(static_cast<CharacterType>(kind));
            ASSERT_NE(hero, nullptr) << kind;
            indexes.push_back(hero->index);
        }
        battle.HeroIndexes(indexes);
        qeltest::LevelBattle::Team team;
        team.heroes = static_cast<int>(indexes.size());
        engine::Log::StartCapture();
        ASSERT_TRUE(battle.Start(team, 11)) << first;
        battle.ToGame();
        battle.Frame(150);

        std::vector<int> kinds;
        for (QelActiveObject* object : battle.Battle()->GetPlayerList()) {
            auto* hero = dynamic_cast<Player*>(object);
            if (!hero) continue;
            kinds.push_back(static_cast<int>(hero->characterType));
            ASSERT_NE(hero->m_weapon, nullptr) << Player::Name(hero->characterType);
            EXPECT_EQ(static_cast<int>(hero->m_weapon->type), static_cast<int>(hero->characterType))
                << Player::Name(hero->characterType);
            EXPECT_FALSE(hero->SkillOff()) << Player::Name(hero->characterType);
        }
        EXPECT_EQ(kinds.size(), indexes.size()) << first;
        // No record the heroes need is missing and none of their weapons lacks a phase.
        for (const engine::Log::Line& line : engine::Log::Captured())
            for (const char* fault :
                 {"Have no this type weapon", "Weapon: ", "no skill record", "Have no this hero!!"})
                EXPECT_EQ(line.text.find(fault), std::string::npos) << first << ": " << line.text;
        engine::Log::StopCapture();
    }
}

}  // namespace
