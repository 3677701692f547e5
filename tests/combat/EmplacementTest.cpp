// Skill turrets: fire period and pools from the hero's record, the rise, the fire rhythm with its clip
// delay, targets and sides, the closing shot, the preview without a battle, an exhausted pool and the
// end of a placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "combat/Emplacement.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Resources.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;

namespace {

// A hero kind that sets up a turret with its skill: built hidden while it loads, placed 3 units along
// negative x facing the hero's way, guarding once the skill ends.
class TurretHero : public Player {
public:
    TurretHero(std::shared_ptr<HeroSkillInfo> record, bool twin) : m_record(std::move(record)), m_twin(twin) {
        characterType = twin ? CharacterType::Vasily : CharacterType::Arnoud;
    }

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override {
        Player::Initialize(templ, objectName, position, rotation, layer);
        skillInfo = m_record;  // its own copy, as its set-up takes it
        if (auto atk = skillInfo->GetATK()) skillHitInfo->damage = MakeSection(atk->left, atk->right);
        const char* path = m_twin ? "Models/ActiveObjects/Emplacement02/Emplacement02"
                                  : "Models/ActiveObjects/Emplacement/Emplacement";
        engine::SceneObject* model = engine::AssetDocument::LoadTemplate(path);
        ASSERT_NE(model, nullptr) << path;
        if (m_twin) {
            turret = std::make_unique<VasilyEmplacement>(this);
        } else {
            turret = std::make_unique<SoldierEmplacement>(this);
        }
        turret->Initialize(*model, m_twin ? "VasilyEmplacement" : "SoldierEmplacement", {},
                           engine::Quaternion::Identity(), 0);
        turret->SetActive(false);
    }
    // The squad's talent that lengthens placed turrets.
    void ProlongFirepower(float percent) {
        turret->Duration(turret->Duration() + percent * turret->Duration());
    }
    void PutEmplacement() {
        engine::Transform& t = *turret->GetTransform();
        t.Position(GetTransform()->Position() + engine::Vector3{-3, 0, 0});
        t.Forward(GetTransform()->Forward());
        turret->SetActive(true);
        if (GameBattle* battle = GameBattle::Instance()) {
            battle->AddObjToInteractObjectList(turret.get());
        } else {
            BattleBufferManager::Instance()->AddObjToInteractObjectListForUIExhibition(turret.get());
        }
    }

    std::unique_ptr<SkillEmplacement> turret;

private:
    std::shared_ptr<HeroSkillInfo> m_record;
    bool m_twin;
};

std::shared_ptr<SkillArnoud> SoldierRecord(float shotsPerMinute, float life, float speed = 40.0f) {
    auto r = std::make_shared<SkillArnoud>();
    r->upgradePhaseList.push_back({NumberSection<float>(30.0f, 30.0f), 0.0f});
    r->fireFrequence = shotsPerMinute;
    r->lifeTime = life;
    r->range = 18.0f;
    r->speed = speed;
    r->damageRadius = 1.0f;
    return r;
}

std::shared_ptr<SkillVasily> TwinRecord(float shotsPerMinute, float life) {
    auto r = std::make_shared<SkillVasily>();
    r->upgradePhaseList.push_back({NumberSection<float>(20.0f, 20.0f), 0.0f});
    r->fireFrequence = shotsPerMinute;
    r->lifeTime = life;
    r->range = 18.0f;
    r->speed = 40.0f;
    r->bulletType = static_cast<int>(Bullet::BULLET_TYPE::EMPLACEMENT_LAST_FIRE);
    r->effectHitType = 4;
    return r;
}

class Turrets : public qeltest::BattleFixture {
protected:
    Turrets() { DataCenter::Conf().LoadBulletData(*engine::Resources::LoadText("Configs/Bullet")); }
    // The battle goes before the heroes whose turrets it lists.
    ~Turrets() override {
        if (GameBattle::Instance()) engine::DestroyImmediate(&battle->GetObject());
        if (BattleBufferManager::HasInstance())
            BattleBufferManager::Instance()->RemoveAllObjFromActiveObjectListForUIExhibition();
    }

    TurretHero* Hero(std::shared_ptr<HeroSkillInfo> record, bool twin = false, Clique side = Clique::Player) {
        auto hero = std::make_unique<TurretHero>(std::move(record), twin);
        engine::SceneObject* model = engine::AssetDocument::LoadTemplate("Models/NewCharacters/Mike");
        hero->Initialize(*model, "Hero", {0, 0, 0}, engine::Quaternion::Identity(),
                         side == Clique::Player ? GameLayer::Player : GameLayer::Enemy);
        hero->clique = side;
        hero->hpMax = 100;
        hero->Hp(100);
        m_heroes.push_back(std::move(hero));
        return m_heroes.back().get();
    }
    Enemy* Foe(engine::Vector3 at) {
        Enemy* foe = MakeUnit<Enemy>(Clique::Computer, 1000000, "Models/Characters/Enemies/Zombie", at);
        battle->AddObjToComputerList(foe);
        return foe;
    }
    // One battle frame: the object pass, the queued removals, then the engine's frame.
    void Frame(float dt) {
        if (GameBattle* b = GameBattle::Instance()) {
            b->UpdateBattleObjects(dt);
            b->DeleteObjectsFromList();
        } else if (BattleBufferManager::HasInstance()) {
            BattleBufferManager::Instance()->UpdateInteractObjListForUIExhibition(dt);
        }
        world.Step(dt, 1);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Placed, risen and guarding, as when the hero's skill ends after the rise.
    void Deploy(TurretHero& hero, float dt = 0.01f) {
        hero.PutEmplacement();
        Frames(static_cast<int>(0.3f / dt) + 1, dt);
        ASSERT_EQ(State(hero), "Idle");
        hero.turret->StateToGuard();
    }
    static std::string State(const TurretHero& hero) {
        const auto& s = hero.turret->GetCurrentAIState();
        return s ? s->name : std::string();
    }
    // Pooled bullets of the turret now in flight.
    static std::vector<Bullet*> Flying(const TurretHero& hero) {
        std::vector<Bullet*> out;
        for (QelObject* o : hero.turret->m_bulletBuffer.GetBuffer())
            if (o && o->GetSceneObject() && o->GetSceneObject()->ActiveSelf())
                out.push_back(static_cast<Bullet*>(o));
        return out;
    }

    std::vector<std::unique_ptr<TurretHero>> m_heroes;
};

}  // namespace

TEST_F(Turrets, PeriodPoolAndPlannedShotsComeFromTheHerosOwnRecord) {
    StartBattle();
    struct Case {
        bool twin;
        float perMinute;
        float life;
        float period;
        int pool;
        int planned;
    };
    const Case cases[] = {
        {false, 120, 20, 0.5f, 8, 40},
        {true, 120, 20, 0.5f, 16, 40},
        {false, 6, 20, 10.0f, 1, 2},  // four seconds hold no whole shot: still one bullet
        {true, 45, 3, 4.0f / 3.0f, 6, 2},
        {false, 0, 20, 1.0f, 4, 20},  // a broken rate keeps the one-second period
    };
    for (const Case& c : cases) {
        TurretHero* hero =
            c.twin ? Hero(TwinRecord(c.perMinute, c.life), true) : Hero(SoldierRecord(c.perMinute, c.life));
        SkillEmplacement& t = *hero->turret;
        EXPECT_FLOAT_EQ(t.m_fireFrequence, c.period) << c.perMinute;
        EXPECT_EQ(t.BulletBufferSize(), c.pool) << c.perMinute;
        EXPECT_EQ(t.m_bulletEmitCount, c.planned) << c.perMinute;
        EXPECT_FLOAT_EQ(t.Duration(), c.life);
        EXPECT_FLOAT_EQ(t.m_shootRange, 18.0f);
        EXPECT_FLOAT_EQ(t.m_fireTimer, c.period);  // the first shot needs no wait
        EXPECT_EQ(t.clique, Clique::Player);
        EXPECT_EQ(t.objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS);
        EXPECT_FALSE(t.GetSceneObject()->ActiveSelf());  // built hidden
        // The turret's hit is a copy of the hero's skill hit with its source and mark.
        EXPECT_NE(t.hitInfo, hero->skillHitInfo);
        EXPECT_EQ(t.hitInfo->source, hero);
        EXPECT_TRUE(t.hitInfo->bSkill);
        EXPECT_FLOAT_EQ(t.hitInfo->repelTime, 0.2f);
        EXPECT_FLOAT_EQ(t.hitInfo->damage->left, c.twin ? 20.0f : 30.0f);
        // The shipped model carries every part the turret takes.
        EXPECT_TRUE(t.m_spine.Get() && t.m_model.Get() && t.m_effectLight.Get() && t.m_effectAppear.Get() &&
                    t.m_effectDisappear.Get() && t.m_effectLightPoint.Get());
        EXPECT_TRUE(t.HasAnimation("Attack"));
        if (auto* soldier = dynamic_cast<SoldierEmplacement*>(&t)) {
            EXPECT_TRUE(soldier->m_firePoint.Get() && soldier->m_effectFire.Get() &&
                        soldier->m_weaponBonePoint.Get() && soldier->m_lastFireCharge.Get());
            ASSERT_NE(soldier->m_lastFireBullet, nullptr);  // one more, outside the pool
            EXPECT_EQ(soldier->bulletAttribute->damageType, Bullet::BULLET_DAMAGE_TYPE::MULTI);
            EXPECT_EQ(soldier->bulletAttribute->effectHit, 4);
        } else {
            auto& twin = static_cast<VasilyEmplacement&>(t);
            EXPECT_TRUE(twin.m_firePointLeft.Get() && twin.m_firePointRight.Get() &&
                        twin.m_effectFireLeft.Get() && twin.m_effectFireRight.Get() &&
                        twin.m_weaponBonePointLeft.Get() && twin.m_weaponBonePointRight.Get());
            EXPECT_EQ(t.bulletAttribute->damageType, Bullet::BULLET_DAMAGE_TYPE::SINGLE);
            EXPECT_FLOAT_EQ(t.bulletAttribute->life, 18.0f);
        }
    }
    // The talent lengthens the life by half and plans the shots again. Each turret adds its impact
    // effect to the pools at the effect's own pool size.
    DataCenter::Conf().LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
    BattleBufferManager* pools = BattleBufferManager::Instance();
    const int impacts = std::max(0, pools->EffectBufferSize(Defined::EFFECT_TYPE::EFFECT_HIT_5));
    TurretHero* talented = Hero(SoldierRecord(120, 20));
    EXPECT_EQ(pools->EffectBufferSize(Defined::EFFECT_TYPE::EFFECT_HIT_5) - impacts,
              DataCenter::Conf().GetEffectDataByIndex(4)->bufferNum);
    talented->ProlongFirepower(0.5f);
    EXPECT_FLOAT_EQ(talented->turret->Duration(), 30.0f);
    EXPECT_EQ(talented->turret->m_bulletEmitCount, 60);
    // It takes no damage.
    auto hit = std::make_shared<HitInfo>();
    hit->damage = MakeSection(50.0f, 50.0f);
    talented->turret->hpMax = 10;
    talented->turret->Hp(10);
    EXPECT_TRUE(talented->turret->OnHit(hit).isHit);
    EXPECT_EQ(talented->turret->Hp(), 10);
}

TEST_F(Turrets, TheFirstBulletLeavesThreeHundredthsAfterTheClipThenOnePerPeriod) {
    StartBattle();
    TurretHero* hero = Hero(SoldierRecord(120, 20));
    Foe({-3, 0, 10});
    SkillEmplacement& t = *hero->turret;
    hero->PutEmplacement();
    EXPECT_TRUE(battle->InInteractObjectList(&t));
    EXPECT_EQ(State(*hero), "Born");
    EXPECT_FALSE(t.m_model.Get()->ActiveSelf());
    Frames(31, 0.01f);
    EXPECT_EQ(State(*hero), "Idle");
    EXPECT_TRUE(t.m_model.Get()->ActiveSelf());
    // "Idle" waits for the hero, however long: the life does not run.
    const float risen = t.m_timer;
    Frames(50, 0.01f);
    EXPECT_FLOAT_EQ(t.m_timer, risen);
    t.StateToGuard();
    Frame(0.01f);  // "Guard" sees the target and asks for "Shoot"
    ASSERT_EQ(State(*hero), "Shoot");
    Frame(0.01f);  // the clip starts
    EXPECT_TRUE(t.AnimationPlaying("Attack"));
    Frames(2, 0.01f);
    EXPECT_TRUE(Flying(*hero).empty());
    Frame(0.01f);  // 0.03 s after the clip's start
    ASSERT_EQ(Flying(*hero).size(), 1u);
    EXPECT_EQ(t.m_iBulletCombo, 1);
    Bullet* first = Flying(*hero)[0];
    EXPECT_EQ(first->Layer(), GameLayer::BulletCollidePlayer);
    EXPECT_EQ(first->GetCreator(), &t);
    EXPECT_EQ(first->hitInfo->source, hero);
    EXPECT_NE(first->hitInfo, t.hitInfo);  // a record of its own
    // The spine turned to the target; the bullet flies that way.
    EXPECT_NEAR(first->Forward().z, 1.0f, 1e-3f);
    // The next clip a full period after the bullet, its bullet 0.03 s later.
    Frames(52, 0.01f);
    EXPECT_EQ(t.m_iBulletCombo, 1);
    Frame(0.01f);
    EXPECT_EQ(t.m_iBulletCombo, 2);
    // Neither "Guard" nor "Shoot" started the life again.
    EXPECT_NEAR(t.m_timer, risen + 0.58f, 1e-3f);
}

TEST_F(Turrets, ADyingTargetIsReplacedInTheSameFrameAndNoneLeftSendsItBackToGuard) {
    StartBattle();
    TurretHero* hero = Hero(SoldierRecord(120, 20));
    Enemy* nearFoe = Foe({-3, 0, 5});
    Enemy* farFoe = Foe({-3, 0, 12});
    Deploy(*hero);
    Frames(2, 0.01f);
    ASSERT_EQ(hero->turret->m_lockTarget, nearFoe);
    nearFoe->Hp(0);
    Frame(0.01f);
    EXPECT_EQ(hero->turret->m_lockTarget, farFoe);
    EXPECT_EQ(State(*hero), "Shoot");
    farFoe->Hp(0);
    Frame(0.01f);
    EXPECT_EQ(State(*hero), "Guard");
    const int shots = hero->turret->m_iBulletCombo;
    Frames(100, 0.01f);
    EXPECT_EQ(State(*hero), "Guard");
    EXPECT_EQ(hero->turret->m_iBulletCombo, shots);
}

TEST_F(Turrets, AComputerSideTurretShootsTheControlledHeroOnTheEnemyBulletLayer) {
    StartBattle();
    Player* controlled = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {-3, 0, -8});
    battle->AddObjToPlayerList(controlled);
    battle->m_player = controlled;
    TurretHero* opponent = Hero(SoldierRecord(120, 20), false, Clique::Computer);
    Deploy(*opponent);
    Frames(5, 0.01f);
    EXPECT_EQ(opponent->turret->clique, Clique::Computer);
    EXPECT_EQ(opponent->turret->m_lockTarget, controlled);
    ASSERT_EQ(Flying(*opponent).size(), 1u);
    EXPECT_EQ(Flying(*opponent)[0]->Layer(), GameLayer::BulletCollideEnemy);
    EXPECT_NEAR(Flying(*opponent)[0]->Forward().z, -1.0f, 1e-3f);
}

TEST_F(Turrets, InAnArenaItTakesItsHerosLockedTargetAndOtherwiseTheNearest) {
    StartBattle();
    DataCenter::State().isPVPMode(true);
    for (bool locked : {true, false}) {
        TurretHero* hero = Hero(SoldierRecord(120, 20));
        Enemy* nearFoe = Foe({-3, 0, 4});
        Enemy* farFoe = Foe({-3, 0, 9});
        hero->lockedTarget = locked ? farFoe : nullptr;
        Deploy(*hero);
        Frame(0.01f);
        EXPECT_EQ(State(*hero), "Shoot");
        EXPECT_EQ(hero->turret->m_lockTarget, locked ? farFoe : nearFoe) << locked;
        nearFoe->Hp(0);
        farFoe->Hp(0);
        Frames(2, 0.01f);
    }
    DataCenter::State().isPVPMode(false);
}

TEST_F(Turrets, TheClosingShotPiercesOnlyWhenThePlannedShotsWereFired) {
    StartBattle();
    struct Case {
        float enemyArrives;  // seconds after the placement
        bool piercing;
    };
    // A 10 s period over a 20 s life plans 2 shots: found at once, it fires both, and the third is the
    // last; found late, it fired one and closes with an ordinary bullet.
    for (const Case& c : {Case{0.0f, true}, Case{15.0f, false}}) {
        TurretHero* hero = Hero(SoldierRecord(6, 20, 60.0f));
        auto& t = static_cast<SoldierEmplacement&>(*hero->turret);
        Enemy* foe = Foe({-3, 0, 1000});
        Deploy(*hero, 0.05f);
        float at = 0.3f;
        bool wentThroughSkill = false;
        while (State(*hero) != "Death" && at < 30.0f) {
            if (at >= c.enemyArrives) foe->GetTransform()->Position({-3, 0, 10});
            Frame(0.05f);
            at += 0.05f;
            wentThroughSkill = wentThroughSkill || State(*hero) == "Skill";
            if (State(*hero) == "Skill") {
                EXPECT_FALSE(t.m_lastFireBullet->GetSceneObject()->ActiveSelf());
            }
        }
        EXPECT_TRUE(wentThroughSkill) << c.enemyArrives;
        EXPECT_NEAR(at, 21.0f, 0.11f) << "1 s after the life, counted from the placement";
        EXPECT_EQ(t.m_lastFireBullet->GetSceneObject()->ActiveSelf(), c.piercing) << c.enemyArrives;
        if (c.piercing) {
            EXPECT_TRUE(t.m_lastFireBullet->attribute->isPenetrate);
            EXPECT_FALSE(t.bulletAttribute->isPenetrate);  // bullets still flying keep stopping
        }
        EXPECT_EQ(t.m_iBulletCombo, 0);  // reset when "Skill" ends
        foe->Hp(0);
    }
}

TEST_F(Turrets, TheTwinFiresTwoBulletsFromItsBarrelsAndEndsWithoutAClosingShot) {
    StartBattle();
    TurretHero* hero = Hero(TwinRecord(120, 2), true);
    Foe({-3, 0, 10});
    auto& t = static_cast<VasilyEmplacement&>(*hero->turret);
    Deploy(*hero);
    Frames(5, 0.01f);
    std::vector<Bullet*> pair = Flying(*hero);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(pair[0]->Position().x, t.m_firePointLeft.Get()->GetTransform().Position().x, 0.05f);
    EXPECT_NEAR(pair[1]->Position().x, t.m_firePointRight.Get()->GetTransform().Position().x, 0.05f);
    EXPECT_EQ(pair[0]->attribute, t.bulletAttribute);
    EXPECT_EQ(t.m_iBulletCombo, 1);
    EXPECT_EQ(t.GetAIState("Skill"), nullptr);
    Frames(170, 0.01f);  // the life of 2 s less the rise
    EXPECT_EQ(State(*hero), "Death");
}

TEST_F(Turrets, WithoutABattleItFiresAtNothingOncePerPeriodAndLeavesThePreviewList) {
    TurretHero* hero = Hero(SoldierRecord(60, 3));
    BattleBufferManager* pools = BattleBufferManager::Instance();
    Deploy(*hero);
    const auto& shown = pools->ExhibitionObjects();
    ASSERT_EQ(std::count(shown.begin(), shown.end(), hero->turret.get()), 1);
    // Risen at 0.3 s: shots at about 0.33, 1.36 and 2.39 s; the life ends at 3 s.
    Frames(4, 0.01f);
    ASSERT_EQ(Flying(*hero).size(), 1u);
    EXPECT_NEAR(Flying(*hero)[0]->Forward().z, 1.0f, 1e-3f);  // where the spine faces: the hero's way
    std::vector<int> combos;
    for (int second = 0; second < 3; ++second) {
        Frames(second == 0 ? 96 : 100, 0.01f);
        combos.push_back(hero->turret->m_iBulletCombo);
    }
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(State(*hero), "Death");
    Frames(180, 0.01f);
    EXPECT_FALSE(hero->turret->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), hero->turret.get()), 0);
    // Placed again: from the rise, listed once.
    Deploy(*hero);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), hero->turret.get()), 1);
}

TEST_F(Turrets, AnExhaustedPoolSkipsTheShot) {
    StartBattle();
    // One shot a second, four bullets, each flying 18 units at 1 unit a second.
    TurretHero* hero = Hero(SoldierRecord(60, 20, 1.0f));
    Foe({-3, 0, 17});
    Deploy(*hero);
    Frames(620, 0.01f);
    EXPECT_EQ(hero->turret->m_iBulletCombo, 6);
    EXPECT_EQ(Flying(*hero).size(), 4u);
    EXPECT_EQ(State(*hero), "Shoot");
}

TEST_F(Turrets, GuardDuringTheRiseShowsTheModel) {
    StartBattle();
    TurretHero* hero = Hero(SoldierRecord(120, 20));
    hero->PutEmplacement();
    Frames(10, 0.01f);
    ASSERT_FALSE(hero->turret->m_model.Get()->ActiveSelf());
    hero->turret->StateToGuard();
    EXPECT_EQ(State(*hero), "Guard");
    EXPECT_TRUE(hero->turret->m_model.Get()->ActiveSelf());
}

TEST_F(Turrets, APlacementEndsHiddenAndOffTheInteractListAndTheNextStartsOver) {
    StartBattle();
    TurretHero* hero = Hero(SoldierRecord(120, 1));
    Deploy(*hero);
    Frames(70, 0.01f);  // the life of 1 s less the rise, with nothing to shoot
    EXPECT_EQ(State(*hero), "Death");
    EXPECT_TRUE(hero->turret->m_effectDisappear.Get()->Root()->ActiveSelf());
    Frames(178, 0.01f);
    EXPECT_FALSE(hero->turret->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(battle->InInteractObjectList(hero->turret.get()));
    hero->PutEmplacement();
    EXPECT_EQ(State(*hero), "Born");
    EXPECT_FLOAT_EQ(hero->turret->m_timer, 0.0f);
    EXPECT_FALSE(hero->turret->m_effectDisappear.Get()->Root()->ActiveSelf());
    EXPECT_TRUE(battle->InInteractObjectList(hero->turret.get()));
}
