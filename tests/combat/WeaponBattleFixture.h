#pragma once
// A battle for the weapon tests: the test hero and enemy templates, the weapon models under
// tests/fixtures/combat/Models/Weapons, the pistol, grenade and blade table and the shipped bullet table,
// heroes that carry a weapon, targets that keep the hits that reached them, and walls.
#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/physics/Collider.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {

// An enemy or hero that keeps what reached it and takes the damage.
class ShotTarget : public VornQel::Enemy {
public:
    VornQel::HitResultInfo OnHit(std::shared_ptr<VornQel::HitInfo> hit) override {
        hits.push_back(*hit);
        const float damage = hit->damage ? hit->damage->left : 0.0f;
        Hp(Hp() - static_cast<int>(damage));
        VornQel::HitResultInfo result;
        result.isHit = true;
        result.damage = damage;
        return result;
    }
    std::vector<VornQel::HitInfo> hits;
};

class WeaponBattleFixture : public BattleFixture {
protected:
    WeaponBattleFixture() {
        for (const char* model : {"TestPistol", "TestLauncher", "TestBlade"})
            world.RegisterResource(std::string("Models/Weapons/") + model,
                                   ReadFixture(std::string("combat/Models/Weapons/") + model + ".xml"));
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        VornQel::DataConf& conf = VornQel::DataCenter::Conf();
        conf.LoadWeaponData(ReadFixture("combat/Configs/WeaponsHandAndThrown.xml"));
        conf.LoadBulletDataFromDisk();
        StartBattle();
    }
    // A hero of the player side facing +z with the weapon in hand (its shooting range the weapon's).
    template <class T = VornQel::Enemy>
    T* Hero(std::unique_ptr<VornQel::Weapon> weapon, engine::Vector3 at = {}) {
        T* hero =
            MakeUnit<T>(VornQel::QelActiveObject::Clique::Player, 100, "Models/NewCharacters/TestHero", at);
        if (weapon) {
            hero->AddWeapon(0, std::move(weapon));
            hero->UseWeapon(0);
        }
        return hero;
    }
    ShotTarget* Foe(engine::Vector3 at, int hp = 100) {
        return MakeUnit<ShotTarget>(VornQel::QelActiveObject::Clique::Computer, hp,
                                    "Models/Characters/Enemies/TestEnemy", at);
    }
    // A box of that size on the layer.
    static engine::SceneObject* Wall(int layer, engine::Vector3 at, engine::Vector3 size = {0.4f, 4, 0.4f}) {
        engine::SceneObject* obj = engine::SceneObject::Create("Wall");
        obj->Layer(layer);
        obj->GetTransform().Position(at);
        obj->AddComponent<engine::BoxCollider>()->m_size = size;
        return obj;
    }
    void Step(float dt = 0.05f, int frames = 1) { world.Step(dt, frames); }
};

}  // namespace qeltest
