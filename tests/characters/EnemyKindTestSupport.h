#pragma once
// The enemy-kind tests: the battle fixture with a controller that does not step itself, kinds made by the
// character builder, heroes on the player list, and frames of the battle's pass for the units a test
// names.
#include <initializer_list>
#include <string>

#include "battle/Player.h"
#include "characters/EnemyCharacters.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Clock.h"
#include "fixtures/BattleFixture.h"

namespace qeltest {

class EnemyKindTest : public BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    EnemyKindTest() {
        // The kinds' bullet pools and effects read the shipped tables.
        VornQel::DataCenter::Conf().LoadBulletDataFromDisk();
        VornQel::DataCenter::Conf().LoadEffectDataFromDisk();
        ownStates = true;
        StartBattle();
    }
    // A kind from the builder, spawned: its appearance is over and it is in its default state.
    template <class T>
    T* Kind(VornQel::Enemy::EnemyType type, engine::Vector3 at = {}) {
        auto* kind = dynamic_cast<T*>(MakeEnemy(type, at));
        EXPECT_NE(kind, nullptr) << VornQel::Enemy::Name(type);
        if (kind) Spawn(*kind);
        return kind;
    }
    // A hero on the player list; the first one is the controlled hero.
    VornQel::Player* Hero(engine::Vector3 at, int hp = 1000) {
        auto* hero = MakeUnit<VornQel::Player>(VornQel::QelActiveObject::Clique::Player, hp,
                                               "Models/NewCharacters/Mike", at);
        battle->AddObjToPlayerList(hero);
        if (!battle->m_player) battle->m_player = hero;
        return hero;
    }
    void Tick(std::initializer_list<VornQel::Character*> units, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame, 1);
            for (VornQel::Character* u : units) u->Update(engine::Clock::DeltaTime());
        }
    }
    static std::string StateOf(const VornQel::QelActiveObject* unit) {
        const auto& s = unit->GetCurrentAIState();
        return s ? s->name : "";
    }
    static std::shared_ptr<VornQel::HitInfo> Blow(float damage) {
        auto hit = std::make_shared<VornQel::HitInfo>();
        hit->damage = VornQel::MakeSection(damage, damage);
        hit->repelDistance = VornQel::MakeSection(0.0f, 0.0f);
        return hit;
    }
};

}  // namespace qeltest
