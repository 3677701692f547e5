/*
 * Builds heroes and enemies along the same path: find the table record, pick the C++ class for the
 * kind, copy data into the new unit, load the model template named by the record and initialise
 * the unit from it. Choosing the class is split from the rest, so the kind alone decides the
 * behaviour and the record decides name and model. A step that fails logs an error and gives
 * nullptr, and the half-built unit is freed with its unique_ptr. Nothing is kept between calls. A
 * hero comes back ready for use, while an enemy comes back switched off.
 */
#include "battle/CharacterBuilder.h"

#include <functional>

#include "characters/EnemyBosses.h"
#include "characters/EnemyCharacters.h"
#include "characters/PlayerCharacters.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

// Returns the base pointer type rather than unique_ptr<T>, so every case of NewHero yields the
// same type.
template <class T>
std::unique_ptr<Player> MakeHero() {
    return std::make_unique<T>();
}
// The common return type gives each instance the same signature, which lets the instances sit in
// one table of function pointers in NewEnemy.
template <class T>
std::unique_ptr<Enemy> MakeEnemy() {
    return std::make_unique<T>();
}

}  // namespace

// The result is never nullptr. A new hero kind needs a case here, or it silently becomes a plain
// Player without its own behaviour.
std::unique_ptr<Player> CharacterBuilder::NewHero(Player::CharacterType type) {
    using C = Player::CharacterType;
    switch (type) {
        case C::Mike:
            return MakeHero<PlayerCharacterMike>();
        case C::Chris:
            return MakeHero<PlayerCharacterChris>();
        case C::Lili:
            return MakeHero<PlayerCharacterLili>();
        case C::Vasily:
            return MakeHero<PlayerCharacterVasily>();
        case C::Claire:
            return MakeHero<PlayerCharacterClaire>();
        case C::FireDragon:
            return MakeHero<PlayerCharacterFireDragon>();
        case C::Zero:
            return MakeHero<PlayerCharacterZero>();
        case C::Arnoud:
            return MakeHero<PlayerCharacterArnoud>();
        case C::XJohnX:
            return MakeHero<PlayerCharacterXJohnX>();
        case C::Clint:
            return MakeHero<PlayerCharacterClint>();
        case C::Eva:
            return MakeHero<PlayerCharacterEva>();
        case C::Jason:
            return MakeHero<PlayerCharacterJason>();
        case C::Tanya:
            return MakeHero<PlayerCharacterTanya>();
        case C::Bourne:
            return MakeHero<PlayerCharacterBourne>();
        case C::Rock:
            return MakeHero<PlayerCharacterRock>();
        case C::Wesker:
            return MakeHero<PlayerCharacterWesker>();
        case C::Halbrecht:
            return MakeHero<PlayerCharacterHalbrecht>();
        case C::Shepard:
            return MakeHero<PlayerCharacterShepard>();
        default:
            return std::make_unique<Player>();
    }
}

// The table is indexed directly by the enum value, so its order must follow EnemyType exactly; a
// kind inserted in the middle of the enum shifts all the later ones. Two types may share a class,
// as the pistol and shotgun policemen (6 and 7) do. Example: FatCook_Purple is 19, entry 19 makes
// an EnemyFatCook, and 19 lies in 17 to 28, so purple becomes true.
std::unique_ptr<Enemy> CharacterBuilder::NewEnemy(Enemy::EnemyType type, bool& purple) {
    using Make = std::unique_ptr<Enemy> (*)();
    // The class of each type, by value; 17 to 28 wear the "_Purple" model of their class.
    static constexpr Make kClasses[32] = {
        MakeEnemy<EnemyZombie>,
        MakeEnemy<EnemyZombieBomb>,
        MakeEnemy<EnemyZombieNurse>,
        MakeEnemy<EnemyHaoke>,
        MakeEnemy<EnemyWrestler>,
        MakeEnemy<EnemyFatCook>,
        MakeEnemy<EnemyZombiePoliceman>,
        MakeEnemy<EnemyZombiePoliceman>,
        MakeEnemy<EnemyPestilence>,
        MakeEnemy<EnemyCowboy>,
        MakeEnemy<EnemyHook>,
        MakeEnemy<EnemyDeadLight>,
        MakeEnemy<EnemySpore>,
        MakeEnemy<EnemyGuterTrennung>,
        MakeEnemy<EnemyButcher>,
        MakeEnemy<EnemyBlaze>,
        MakeEnemy<EnemyPestilenceJar>,
        MakeEnemy<EnemyZombieNurse>,
        MakeEnemy<EnemyHaoke>,
        MakeEnemy<EnemyFatCook>,
        MakeEnemy<EnemyPestilence>,
        MakeEnemy<EnemyCowboy>,
        MakeEnemy<EnemyDeadLight>,
        MakeEnemy<EnemySpore>,
        MakeEnemy<EnemyButcher>,
        MakeEnemy<EnemyBlaze>,
        MakeEnemy<EnemyPestilenceJar>,
        MakeEnemy<EnemyZombie>,
        MakeEnemy<EnemyZombieBomb>,
        MakeEnemy<EnemyGoldenGoblin>,
        MakeEnemy<EnemyEva>,
        MakeEnemy<EnemyShepard>,
    };
    using E = Enemy::EnemyType;
    const int v = static_cast<int>(type);
    // Set before the range check, so the caller gets a defined value (false) even when the type is
    // refused. The test relies on the purple kinds being consecutive in the enum.
    purple = v >= static_cast<int>(E::ZombieNurse_Purple) && v <= static_cast<int>(E::ZombieBomb_Purple);
    // Must come before the table access: 31 is the last valid index of the 32 entries.
    if (v < 0 || v > 31) {
        engine::Log::Error("CreateEnemy: no enemy type " + std::to_string(v));
        return nullptr;
    }
    return kClasses[v] ? kClasses[v]() : MakeEnemy<EnemyZombie>();
}

// The order matters: the two data calls come before the hit points are filled, and all of that
// comes before Initialize, which therefore sees a hero with its data in place.
std::unique_ptr<Player> CharacterBuilder::CreatePlayerByCharacterType(const TeamData& teamData,
                                                                      const PlayerData& playerData,
                                                                      const engine::Vector3& position,
                                                                      const engine::Quaternion& rotation,
                                                                      int layer) {
    auto record = DataCenter::Conf().GetHeroDataByIndex(playerData.heroIndex);
    if (!record) {
        engine::Log::Error("CreatePlayerByCharacterType: no hero record " +
                           std::to_string(playerData.heroIndex));
        return nullptr;
    }
    std::unique_ptr<Player> hero = NewHero(record->characterType);
    hero->name = record->name;
    // Stored separately from the class choice, so a hero that fell back to a plain Player still
    // knows its kind.
    hero->characterType = record->characterType;
    hero->SetGameData(playerData);
    hero->SetTeamAttributeData(teamData);
    // Reads hpMax after the player and team data were applied, so a maximum changed by them is the
    // one the hero starts with.
    hero->Hp(hero->hpMax);
    const std::string path = "Models/NewCharacters/" + record->modelFileName;
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) {
        engine::Log::Error("CreatePlayerByCharacterType: no model " + path);
        return nullptr;
    }
    hero->Initialize(*templ, record->name, position, rotation, layer);
    // Assigned after Initialize, unlike for an enemy, so code that runs inside Initialize does not
    // see this assignment yet.
    hero->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
    // An arena battle starts with the skill cooling down.
    if (DataCenter::State().isPVPMode()) hero->FillCDTime();
    return hero;
}

// Resolves a team site to its player data and hands over to the other overload. The negative check
// comes first because the cast to an unsigned size would turn -1 into a huge number; with three
// sites, 0 to 2 pass and 3 is refused. A site without a hero is refused too.
std::unique_ptr<Player> CharacterBuilder::CreatePlayerByCharacterType(const TeamData& teamData, int siteNum,
                                                                      const engine::Vector3& position,
                                                                      const engine::Quaternion& rotation,
                                                                      int layer) {
    if (siteNum < 0 || static_cast<std::size_t>(siteNum) >= teamData.teamSitesData.size() ||
        !teamData.teamSitesData[static_cast<std::size_t>(siteNum)].playerData) {
        engine::Log::Error("CreatePlayerByCharacterType: no hero on site " + std::to_string(siteNum));
        return nullptr;
    }
    return CreatePlayerByCharacterType(teamData,
                                       *teamData.teamSitesData[static_cast<std::size_t>(siteNum)].playerData,
                                       position, rotation, layer);
}

std::unique_ptr<Enemy> CharacterBuilder::CreateEnemy(Enemy::EnemyType type, const engine::Vector3& position,
                                                     const engine::Quaternion& rotation, int layer) {
    auto record = DataCenter::Conf().GetEnemyDataByType(type);
    bool purple = false;
    std::unique_ptr<Enemy> enemy = NewEnemy(type, purple);
    // NewEnemy has already logged the bad type, so no second error line is written. Leaving here
    // also keeps an out-of-range type from reaching the name lookup below.
    if (!enemy) return nullptr;
    if (!record) {
        engine::Log::Error("CreateEnemy: no enemy record for " + Enemy::Name(type));
        return nullptr;
    }
    // Read by the kind's initialisation.
    enemy->enemyType = type;
    enemy->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY;
    // The tag leaves out the "_Purple" suffix that the model path gets, so the skin changes the
    // model loaded but not the animation tag.
    enemy->enemyAnimTag = record->modelFileName;
    const std::string path = "Models/Characters/Enemies/" + record->modelFileName + (purple ? "_Purple" : "");
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) {
        engine::Log::Error("CreateEnemy: no model " + path);
        return nullptr;
    }
    enemy->Initialize(*templ, record->name, position, rotation, layer);
    // It waits in its pool.
    if (engine::SceneObject* wrap = enemy->GetSceneObject()) wrap->SetActive(false);
    return enemy;
}

}  // namespace VornQel
