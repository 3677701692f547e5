// The objects that skills and elites place: mines, air strikes, the summoned dragon, tornadoes, spores
// and their blasts, spore projectiles, ground spikes, the teleport mark and the fire shield.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "combat/AIStateChase.h"
#include "combat/ArmerBomb.h"
#include "combat/AttackColliderSimple.h"
#include "combat/BattleBufferManager.h"
#include "combat/BlazeFireShield.h"
#include "combat/BuffTrigger.h"
#include "combat/BulletSpore.h"
#include "combat/HitResultInfo.h"
#include "combat/Mine.h"
#include "combat/Spore.h"
#include "combat/SporeDiCi.h"
#include "combat/SporeExplode.h"
#include "combat/SporeTeleport.h"
#include "combat/SummonDragon.h"
#include "combat/SupermanFirepower.h"
#include "combat/Tornado.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using EffectType = Defined::EFFECT_TYPE;
using Attr = SpecialAttribute::AttributeType;
using AttrEffect = SpecialAttribute::SpecialAttributeEffectType;

// One simulated frame, so thirty frames make a second and the waits below are frame counts: 210
// frames are 7 s. The value isn't exact in binary, and summed steps can land just beside a round
// time, so many checks leave a few frames of slack around the moment they test.
constexpr float kFrame = 1.0f / 30.0f;

// A unit that keeps what reached it: the record itself and a copy as it was at that moment.
class Target : public Enemy {
public:
    // Takes the place of Enemy::OnHit without calling it, so a blow has no effect beyond being
    // noted and a target can be struck again and again while its entries are counted. The record
    // must not be null, since it is dereferenced here.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        records.push_back(hit);
        // The copy is needed beside the pointer because senders share one record between victims.
        // A later blow may write a new repelDirection into it, while the copy still holds the
        // value this unit received.
        hits.push_back(*hit);
        HitResultInfo result;
        result.isHit = true;
        return result;
    }
    std::vector<std::shared_ptr<HitInfo>> records;
    std::vector<HitInfo> hits;
};

// A hero kind that lays a ring of four mines 3 units around itself, as a mine-laying skill does: built
// hidden when it loads, laid by its clip's "SetMine" event, the lying ones set off before a new ring.
class MineLayer : public Player {
public:
    // The base runs first so that the hero exists before its mines. When the template can't be
    // loaded the loop ends at once and the vector stays empty, which is why the test asserts four
    // mines before it uses them.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override {
        Player::Initialize(templ, objectName, position, rotation, layer);
        const engine::SceneObject* model =
            engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Mine/Mine");
        for (int i = 0; model && i < 4; ++i) {
            auto mine = std::make_unique<Mine>();
            mine->Initialize(*model, "Mine", {}, engine::Quaternion::Identity(),
                             GameLayer::AttackColliderPlayer);
            // A mine is built active, so it is hidden right away. Until SetMine shows it, all four
            // rest unseen at the origin, where an active one could be stepped on.
            mine->GetSceneObject()->SetActive(false);
            HitInfo record;
            record.damage = MakeSection(20.0f, 20.0f);
            mine->SetInfo(record, 2.5f);
            mines.push_back(std::move(mine));
        }
    }
    // Takes over only the "SetMine" event and hands all other names to Player, so the hero's other
    // clip events keep working.
    bool InvokeMethod(const std::string& methodName) override {
        if (methodName != "SetMine") return Player::InvokeMethod(methodName);
        // The same four objects are used for every ring, so the lying ones must go off where they
        // are before the loop below moves them. Mines that have already gone off are hidden and
        // are passed over.
        for (auto& m : mines)
            if (m->GetSceneObject()->ActiveSelf()) m->Detonate();
        const engine::Vector3 at = GetTransform()->Position();
        for (std::size_t i = 0; i < mines.size(); ++i) {
            // A quarter turn per mine, measured from world +z: index 0 lands at (0, 0, 3), 1 at
            // (3, 0, 0), 2 at (0, 0, -3) and 3 at (-3, 0, 0), each relative to the hero. The
            // hero's own rotation plays no part.
            const float a = static_cast<float>(i) * 3.14159265f / 2.0f;
            mines[i]->GetSceneObject()->SetActive(true);
            mines[i]->GetTransform()->Position(at +
                                               engine::Vector3{3.0f * std::sin(a), 0, 3.0f * std::cos(a)});
            mines[i]->SetMine();
        }
        return true;
    }
    // A mine hides itself when it goes off, so the active ones are exactly those that still lie.
    int Lying() const {
        return static_cast<int>(std::count_if(
            mines.begin(), mines.end(), [](const auto& m) { return m->GetSceneObject()->ActiveSelf(); }));
    }
    std::vector<std::unique_ptr<Mine>> mines;
};

// Holds what the tests share: a running battle, the effect pools, a stand-alone animator that
// records shake requests, and ownership of the placed objects. Tests of listed objects advance
// time through Tick, while those of plain scene components can step the world directly.
class PlacedObjectTest : public BattleFixture {
protected:
    PlacedObjectTest() {
        // Scripted random values are static and outlive a test, so they are cleared here and again
        // in the destructor. Otherwise values one test left unused would be drawn by the next.
        engine::Random::ClearScript();
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        world.RegisterResource("Models/ActiveObjects/Firepower",
                               ReadFixture("combat/Models/ActiveObjects/Firepower.xml"));
        world.RegisterResource("Models/Bullets/SporeBullet",
                               ReadFixture("combat/Models/Bullets/SporeBullet.xml"));
        // The effect tables are filled before any pool is, because pooled kinds are looked up
        // there by their enum value and Shown needs the file name from the same record.
        DataConf& conf = DataCenter::Conf();
        conf.LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
        conf.LoadSpecialEffectData(*engine::Resources::LoadText("Configs/SpecialAttributeEffect"));
        StartBattle();
        pools = engine::SceneObject::Create("Pools")->AddComponent<BattleBufferManager>();
        // The camera's shake animator: which shake a blast asks for.
        quake = engine::SceneObject::Create("CameraQuake")->AddComponent<engine::Animator>();
        battle->m_cameraQuakeControl = quake;
        // Gives the animator a value that stands for no request, so a test can tell a blast that
        // asked for no shake from one that did. Tests with several cases put it back to -1 between
        // them.
        quake->SetInteger("quakeId", -1);
    }
    // The battle ends the objects it lists: before they are freed.
    ~PlacedObjectTest() override {
        // A destructor's body runs before the members are destroyed, so the battle goes while
        // m_objects still owns live objects. The check is for the tests that have already
        // destroyed the battle themselves.
        if (GameBattle::Instance()) engine::DestroyImmediate(&battle->GetObject());
        engine::Random::ClearScript();
    }

    // The side and the layer are set separately because they answer different questions: clique
    // says whom the unit fights for, while blasts pick their victims by layer. The unit enters no
    // battle list here, so a test that wants it chased or targeted must add it.
    Target* Unit(engine::Vector3 at, Clique side, int layer) {
        Target* t = MakeUnit<Target>(side, 100, "Models/Characters/Enemies/TestEnemy", at);
        t->GetSceneObject()->Layer(layer);
        return t;
    }
    Target* Foe(engine::Vector3 at) { return Unit(at, Clique::Computer, GameLayer::Enemy); }
    Target* Hero(engine::Vector3 at) { return Unit(at, Clique::Player, GameLayer::Player); }

    // Builds an object from a template and keeps ownership in m_objects, so the returned pointer
    // is good until the fixture ends. Further arguments go to the constructor, as the owner does
    // for a bomb. A template that can't be loaded fails the test but still returns the object,
    // uninitialized.
    template <class T, class... Args>
    T* Make(const std::string& templ, engine::Vector3 at, int layer, Args&&... args) {
        auto obj = std::make_unique<T>(std::forward<Args>(args)...);
        engine::SceneObject* model = engine::AssetDocument::LoadTemplate(templ);
        EXPECT_NE(model, nullptr) << templ;
        if (model) obj->Initialize(*model, "Placed", at, engine::Quaternion::Identity(), layer);
        T* raw = obj.get();
        m_objects.push_back(std::move(obj));
        return raw;
    }

    // One frame as the controller runs it: the object pass, the removals, then the engine's frame.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (GameBattle::Instance()) {
                // The order matters for what a test sees. A removal queued in the object pass is
                // carried out in the same frame, but one queued by a trigger during the engine's
                // step, or by a direct call between ticks, waits for the next Tick.
                battle->UpdateBattleObjects(kFrame);
                battle->DeleteObjectsFromList();
            }
            world.Step(kFrame);
        }
    }
    // Counts entries instead of merely finding one, so an object listed twice gives 2 and fails
    // the checks for 1.
    int Listed(const QelObject* obj) const {
        return static_cast<int>(
            std::count(battle->m_interactObjectList.begin(), battle->m_interactObjectList.end(), obj));
    }

    // The shown instances of a pooled effect kind.
    std::vector<engine::SceneObject*> Shown(EffectType type) const {
        // Goes from the enum value to the effect's record, then to the holder named after the
        // record's file, and collects that holder's active children. An unknown kind or an absent
        // pool root also gives an empty list, so tests check that an effect is there before they
        // check that it has ended.
        std::vector<engine::SceneObject*> out;
        auto record = DataCenter::Conf().GetEffectDataByIndex(static_cast<int>(type));
        engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
        if (!record || !root) return out;
        for (engine::Transform* holder : root->GetTransform().Children()) {
            if (holder->GetObject().Name() != record->fileName) continue;
            for (engine::Transform* effect : holder->Children())
                if (effect->GetObject().ActiveSelf()) out.push_back(&effect->GetObject());
        }
        return out;
    }

    // The shake last asked for, -1 when none.
    int QuakeId() const { return quake->GetInteger("quakeId"); }

    BattleBufferManager* pools = nullptr;
    engine::Animator* quake = nullptr;
    // Owns the objects made by Make or moved in by a test. Battle lists and locked targets refer
    // to them by raw pointer, so they have to stay here until the battle is gone.
    std::vector<std::unique_ptr<QelObject>> m_objects;
};

// ---- The shipped templates ----

TEST_F(PlacedObjectTest, TheShippedTemplatesCarryThePartsTheObjectsLookFor) {
    // Reports a template that won't load and returns null, so only that template's block is
    // skipped and the rest are still checked.
    auto load = [](const std::string& path) {
        engine::SceneObject* t = engine::AssetDocument::LoadTemplate("Models/ActiveObjects/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    };
    auto child = [](engine::SceneObject* t, const char* name) {
        engine::Transform* c = t ? t->GetTransform().FindInChildren(name) : nullptr;
        return c ? &c->GetObject() : nullptr;
    };
    if (engine::SceneObject* t = load("Bomb/Bomb")) {
        auto* anim = t->GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(anim, nullptr);
        EXPECT_NE(anim->GetClip("Walk"), nullptr);
        EXPECT_NE(anim->GetClip("Standby"), nullptr);
        EXPECT_NE(t->GetComponent<engine::NavAgent>(), nullptr);
        EXPECT_NE(t->GetComponentInChildren<EffectParticleContinuous>(true), nullptr);
    }
    if (engine::SceneObject* t = load("Mine/Mine")) {
        EXPECT_NE(t->GetComponent<MineTrigger>(), nullptr);
        auto* trigger = t->GetComponent<engine::SphereCollider>();
        EXPECT_TRUE(trigger && trigger->m_isTrigger);
        EXPECT_NE(t->GetComponentInChildren<EffectParticleContinuous>(true), nullptr);
    }
    if (engine::SceneObject* t = load("ZeroSkill/SummonDragon")) {
        auto* dragon = t->GetComponent<SummonDragon>();
        EXPECT_TRUE(dragon && dragon->DragonEffect.Get());
    }
    if (engine::SceneObject* t = load("Blaze/BlazeFireShield")) {
        auto* shield = t->GetComponent<BlazeFireShield>();
        EXPECT_TRUE(shield && shield->rotatePoint.Get());
    }
    if (engine::SceneObject* t = load("Spore/SporeGreenExplode")) {
        std::vector<int> types;
        for (SporeExplodeCollider* arm : t->GetComponentsInChildren<SporeExplodeCollider>(true)) {
            types.push_back(arm->type);
            EXPECT_NE(arm->GetObject().GetComponent<engine::Collider>(), nullptr);
        }
        // Comparing the whole vector pins down the number of arms, their types and their order
        // together: a third arm, two of one type or a swapped pair would all fail.
        EXPECT_EQ(types, (std::vector<int>{0, 1}));
    }
    for (const char* spike : {"Spore/SporeGreenDiCi", "Spore/SporePurpleDiCi"})
        if (engine::SceneObject* t = load(spike)) {
            EXPECT_NE(child(t, "AttackIndicate"), nullptr) << spike;
            EXPECT_NE(t->GetComponentInChildren<engine::NavObstacle>(true), nullptr) << spike;
            EXPECT_NE(t->GetComponentInChildren<engine::CapsuleCollider>(true), nullptr) << spike;
            EXPECT_NE(t->GetComponentInChildren<AttackColliderSimple>(true), nullptr) << spike;
        }
    if (engine::SceneObject* t = load("Spore/SporeTeleport")) {
        EXPECT_NE(child(t, "AttackIndicate"), nullptr);
        EXPECT_NE(child(t, "Attack"), nullptr);
        EXPECT_NE(child(t, "Attack_02"), nullptr);
    }
    // The tornado and the spores under the names their attributes' first effects give.
    DataConf& conf = DataCenter::Conf();
    // The path is followed as the data gives it: attribute record, its first effect, that effect's
    // file name. Renaming a template without changing the tables, or the reverse, therefore shows
    // up here.
    for (Attr a : {Attr::Tornado, Attr::PusBlood, Attr::Bomb, Attr::LiquidNitrogen}) {
        auto record = conf.GetSpecialAttributeData(a);
        ASSERT_TRUE(record && !record->effects.empty());
        auto effect = conf.GetSpecialEffectDataByIndex(static_cast<int>(record->effects[0].type));
        ASSERT_NE(effect, nullptr);
        engine::SceneObject* t = load(effect->fileName);
        // For the spores it is enough that the template loads; the parts checked below belong to
        // the tornado alone.
        if (!t || a != Attr::Tornado) continue;
        EXPECT_NE(t->GetComponent<engine::CharacterController>(), nullptr);
        auto* aura = t->GetComponentInChildren<BuffTrigger>(true);
        EXPECT_TRUE(aura && aura->affectType == Buff::AffectType::Hp);
    }
}

// ---- Mines ----

TEST_F(PlacedObjectTest, AMinesSideComesFromItsLayerAndItsBlastShowsAtHeightOne) {
    struct Case {
        int layer;
        Clique side;
        bool hitsEnemies;
    };
    for (const Case c : {Case{GameLayer::AttackColliderPlayer, Clique::Player, true},
                         Case{GameLayer::AttackColliderEnemy, Clique::Computer, false}}) {
        // The second case is played 50 units away, far outside the first mine's reach. All four
        // units stand 1 unit from their mine, so distance can't explain who is hit and who is
        // spared; only the layer can.
        const float x = c.hitsEnemies ? 0.0f : 50.0f;
        Target* enemy = Foe({x + 1.0f, 0, 0});
        Target* item = Unit({x - 1.0f, 0, 0}, Clique::Neutral, GameLayer::ActiveItem);
        Target* hero = Hero({x, 0, 1.0f});
        Target* ally = Unit({x, 0, -1.0f}, Clique::Player, GameLayer::Ally);
        // On a raised floor: the blast effect still shows at height 1.
        Mine* mine = Make<Mine>("Models/ActiveObjects/Mine/Mine", {x, 0.5f, 0}, c.layer);
        EXPECT_EQ(mine->clique, c.side);
        HitInfo record;
        record.damage = MakeSection(30.0f, 30.0f);
        mine->SetInfo(record, 2.5f);
        // The record was filled without a source, so SetInfo must have entered the mine itself.
        // Victims see the mine as their attacker.
        EXPECT_EQ(mine->hitInfo->source, mine);
        mine->SetMine();
        EXPECT_EQ(Listed(mine), 1);
        // Set off by a direct call before any frame has run, so the trigger has had no chance to
        // fire first and each count comes from this one blast.
        mine->Detonate();
        EXPECT_EQ(enemy->hits.size(), c.hitsEnemies ? 1u : 0u);
        EXPECT_EQ(item->hits.size(), c.hitsEnemies ? 1u : 0u);
        EXPECT_EQ(hero->hits.size(), c.hitsEnemies ? 0u : 1u);
        EXPECT_EQ(ally->hits.size(), c.hitsEnemies ? 0u : 1u);
        for (Target* t : {enemy, item, hero, ally})
            for (const HitInfo& h : t->hits) {
                EXPECT_EQ(h.source, mine);
                EXPECT_EQ(h.damage->left, 30.0f);
            }
        EXPECT_FALSE(mine->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(battle->GetCameraState(), GameBattle::CameraState::Quake);
        EXPECT_EQ(QuakeId(), static_cast<int>(Defined::CameraQuakeType::Quake_D));
        // Both the shake number and the camera state are put back, so the second case has to ask
        // for its own shake instead of passing on the first one's.
        quake->SetInteger("quakeId", -1);
        battle->ChangeCameraState(GameBattle::CameraState::Normal, true);
        // Detonate hides the mine at once but only queues its removal from the list; this frame's
        // removal pass carries it out.
        Tick();
        EXPECT_EQ(Listed(mine), 0);
        for (Target* t : {enemy, item, hero, ally}) t->GetSceneObject()->SetActive(false);
    }
    // Each blast took one pooled bomb effect, at the mine's x and z and height 1.
    const auto shown = Shown(EffectType::EFFECT_BOMB_1);
    ASSERT_EQ(shown.size(), 2u);
    for (engine::SceneObject* e : shown) EXPECT_FLOAT_EQ(e->GetTransform().Position().y, 1.0f);
    // For 2 s each.
    Tick(55);
    // The first effect has now run 57 frames and the second 56, both short of the 60 that make 2
    // s. Five more frames take them to 62 and 61, past the end.
    EXPECT_EQ(Shown(EffectType::EFFECT_BOMB_1).size(), 2u);
    Tick(5);
    EXPECT_TRUE(Shown(EffectType::EFFECT_BOMB_1).empty());
}

TEST_F(PlacedObjectTest, AnEnemySteppingOnAHeroMineSetsItOffAndAHiddenMineFeelsNothing) {
    Mine* mine = Make<Mine>("Models/ActiveObjects/Mine/Mine", {0, 0, 0}, GameLayer::AttackColliderPlayer);
    mine->SetInfo(HitInfo(), 2.5f);
    mine->GetSceneObject()->SetActive(false);
    Target* walker = Foe({0.3f, 0, 0});
    Tick(3);
    EXPECT_TRUE(walker->hits.empty());  // laid nowhere yet
    // The walker is taken away before the mine is laid, so that only the hero touches it at first.
    // When the walker is shown again below, it counts as entering the trigger although it hasn't
    // moved.
    walker->GetSceneObject()->SetActive(false);
    mine->GetSceneObject()->SetActive(true);
    mine->SetMine();
    Target* hero = Hero({0.3f, 0, 0});  // the own side walks over it
    Tick(3);
    EXPECT_TRUE(mine->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(hero->hits.empty());
    walker->GetSceneObject()->SetActive(true);
    Tick();
    EXPECT_EQ(walker->hits.size(), 1u);
    EXPECT_FALSE(mine->GetSceneObject()->ActiveSelf());
}

TEST_F(PlacedObjectTest, AMineLayingHeroLaysItsRingAgainAfterSettingOffTheLyingMines) {
    auto* jason = MakeUnit<MineLayer>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, 0});
    ASSERT_EQ(jason->mines.size(), 4u);
    EXPECT_EQ(jason->Lying(), 0);
    // Stands 0.2 beyond the place of mine 0 at (0, 0, 3), within its trigger. The other three
    // mines will lie about 4.4, 4.4 and 6.2 units away, more than the 2.5 given to SetInfo.
    Target* ahead = Foe({0, 0, 3.2f});
    Tick();
    EXPECT_TRUE(ahead->hits.empty());  // nothing lies yet
    ASSERT_TRUE(jason->InvokeMethod("SetMine"));
    EXPECT_EQ(jason->Lying(), 4);
    Tick();
    EXPECT_EQ(ahead->hits.size(), 1u);  // the first mine, straight ahead, went off under it
    EXPECT_EQ(jason->Lying(), 3);
    EXPECT_EQ(ahead->hits[0].source, jason->mines[0].get());
    // Laying again sets the three lying ones off (none reaches the enemy), then lays all four.
    jason->InvokeMethod("SetMine");
    // Checked before the next frame, so it covers only the three mines just set off. Mine 0 is
    // lying under the enemy again, but its trigger needs a frame to notice.
    EXPECT_EQ(ahead->hits.size(), 1u);
    EXPECT_EQ(jason->Lying(), 4);
    Tick();
    EXPECT_EQ(ahead->hits.size(), 2u);
    // The removals queued by the blasts took one listing each: every mine still lying is listed once.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Listed(jason->mines[i].get()), 1) << i;
}

TEST_F(PlacedObjectTest, WithoutABattleAMineUsesTheShowcaseListAndShakesNothing) {
    // The pools sit on a scene object of their own and survive the battle, so their showcase list
    // is there to take the mine over.
    engine::DestroyImmediate(&battle->GetObject());
    ASSERT_EQ(GameBattle::Instance(), nullptr);
    Mine* mine = Make<Mine>("Models/ActiveObjects/Mine/Mine", {0, 0, 0}, GameLayer::AttackColliderPlayer);
    mine->SetInfo(HitInfo(), 2.5f);
    mine->SetMine();
    const auto& listed = pools->ExhibitionObjects();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), mine), 1);
    mine->Detonate();
    // Going off only marks the mine for removal; as with the battle's list, it is the list's own
    // update that drops the entry.
    pools->UpdateInteractObjListForUIExhibition(kFrame);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), mine), 0);
}

TEST_F(PlacedObjectTest, ABlastLogsAColliderWithoutABattleObjectAndHitsTheRest) {
    engine::Log::ClearCaptured();
    engine::SceneObject* crate = engine::SceneObject::Create("LooseCrate");
    crate->Layer(GameLayer::Enemy);
    // The crate lies at the origin, inside the blast, on a layer that a hero's mine hits, but
    // nothing links its collider to a battle object. The blast must report it by name and go on to
    // the enemy.
    crate->AddComponent<engine::SphereCollider>();
    Target* enemy = Foe({1.0f, 0, 0});
    Mine* mine = Make<Mine>("Models/ActiveObjects/Mine/Mine", {0, 0, 0}, GameLayer::AttackColliderPlayer);
    mine->SetInfo(HitInfo(), 2.5f);
    mine->Detonate();
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "ERROR!!------activeObj is null! LooseCrate"));
    EXPECT_EQ(enemy->hits.size(), 1u);
}

// ---- Walking bombs ----

class ArmerBombTest : public PlacedObjectTest {
protected:
    // The skill record has to be filled and given to the owner before the bomb is built, because
    // the bomb takes its wait, radius, speed and push distances from it while being made. The
    // owner stands 40 units away, outside all the blasts tested here.
    ArmerBombTest() {
        owner = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, -40});
        auto skill = std::make_shared<SkillWesker>();
        skill->limitTime = 4.0f;
        skill->damageRadius = 2.5f;
        skill->repelDis = NumberSection<float>(1.0f, 2.0f);
        skill->moveSpeed = 3.0f;
        owner->skillInfo = skill;
        owner->skillHitInfo->damage = MakeSection(50.0f, 50.0f);
        bomb = Make<ArmerBomb>("Models/ActiveObjects/Bomb/Bomb", {0, 0, 0}, 0, owner);
        // Hidden and unlisted until Place, so a test can set up its targets before the bomb's
        // first idle countdown begins.
        bomb->SetActive(false);
    }
    void Place() {
        bomb->SetActive(true);
        battle->AddObjToInteractObjectList(bomb);
    }
    std::string State() const { return bomb->GetCurrentAIState()->name; }
    bool Quaking() const { return battle->GetCameraState() == GameBattle::CameraState::Quake; }

    Player* owner = nullptr;
    ArmerBomb* bomb = nullptr;
};

TEST_F(ArmerBombTest, ItReadsItsHerosOwnSkillRecordAndTakesNoDamage) {
    // Pointer equality: the bomb works with the hero's own record, not a copy. That is also why
    // the push distances 1 and 2 are read back from the owner's record below.
    EXPECT_EQ(bomb->hitInfo, owner->skillHitInfo);
    EXPECT_EQ(bomb->m_explodeWaitTime, 4.0f);
    EXPECT_EQ(bomb->m_damageRadius, 2.5f);
    EXPECT_EQ(owner->skillHitInfo->repelDistance->left, 1.0f);
    EXPECT_EQ(owner->skillHitInfo->repelDistance->right, 2.0f);
    EXPECT_EQ(bomb->MoveSpeed(), 3.0f);
    EXPECT_EQ(pools->EffectBufferSize(EffectType::EFFECT_BOMB_1), 6);
    EXPECT_EQ(bomb->GetPathFinding(), bomb);
    EXPECT_TRUE(bomb->OnHit(std::make_shared<HitInfo>()).isHit);
    // A hit is acknowledged but changes nothing. Hit points are 0 from the start, so they can't be
    // used to tell whether a bomb is still going.
    EXPECT_EQ(bomb->Hp(), 0);
}

TEST_F(ArmerBombTest, WithNothingToChaseItBlowsUpWhereItStandsAfterItsWaitAndThreeSecondsWithAQuake) {
    // Chasing and blasting find their victims differently. The pursuit takes targets from the
    // battle's list, which this unit isn't on, so the bomb stays idle; the blast finds what is
    // near on the enemy layers, so the unit is hit all the same.
    Target* unlisted = Foe({1.5f, 0, 0});  // near, but no target of the battle
    Target* hero = Hero({-1.5f, 0, 0});
    Place();
    EXPECT_EQ(bomb->clique, Clique::Player);
    // The wait of 4 s plus 3 s more makes 7 s, or 210 frames, so frame 209 must still be idle.
    Tick(209);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(Quaking());
    Tick(1);  // 7 s
    EXPECT_EQ(State(), "Death");
    EXPECT_TRUE(Quaking());
    EXPECT_EQ(QuakeId(), static_cast<int>(Defined::CameraQuakeType::Quake_D));
    EXPECT_TRUE(unlisted->hits.empty());
    // Entering Death shakes the camera at once but doesn't strike yet, as the empty list above
    // shows. The blast itself follows within these three frames.
    Tick(3);
    ASSERT_EQ(unlisted->records.size(), 1u);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_EQ(unlisted->records[0], owner->skillHitInfo);
    EXPECT_EQ(unlisted->hits[0].source, owner);
    // The push direction is the victim's position minus the bomb's, not shortened to length 1:
    // (1.5, 0, 0) minus the origin gives 1.5.
    EXPECT_NEAR(unlisted->hits[0].repelDirection.x, 1.5f, 1e-4f);
    EXPECT_EQ(unlisted->hits[0].damage->left, 50.0f);
    EXPECT_FALSE(bomb->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Listed(bomb), 0);
    const auto shown = Shown(EffectType::EFFECT_BOMB_1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->GetTransform().Position().y, 1.0f);
    // The blast fell somewhere in the three frames before, so after 57 more the effect is at most
    // about 60 frames old. Another 4 put it past its end in each case.
    Tick(57);  // the blast effect lasts 2 s
    EXPECT_EQ(Shown(EffectType::EFFECT_BOMB_1).size(), 1u);
    Tick(4);
    EXPECT_TRUE(Shown(EffectType::EFFECT_BOMB_1).empty());
}

TEST_F(ArmerBombTest, AChaseWithoutContactEndsInABlastAtItsWaitTimeWithoutAQuake) {
    // At 3 units per second the bomb covers about 12 of these 20 units in its 4 s, so it can't
    // touch the target before its time is up.
    Target* far = Foe({20, 0, 0});
    battle->AddObjToComputerList(far);
    Place();
    Tick(9);
    EXPECT_EQ(State(), "Chase");  // from 0.3 s
    // The chase starts at 0.3 s and lasts 4 s, so it ends at 4.3 s, near frame 129. The checks
    // stand on either side of it, at frames 127 and 130.
    Tick(118);
    EXPECT_EQ(State(), "Chase");
    Tick(3);  // 4 s of pursuit
    EXPECT_EQ(State(), "Death");
    EXPECT_FALSE(Quaking());
    EXPECT_EQ(QuakeId(), -1);
}

TEST_F(ArmerBombTest, ALostTargetSendsItBackToIdleWhoseCountdownStartsAgain) {
    Target* far = Foe({20, 0, 0});
    battle->AddObjToComputerList(far);
    Place();
    Tick(30);  // 1 s, 0.7 s of it chasing
    ASSERT_EQ(State(), "Chase");
    far->Hp(0);
    int frames = 0;
    // The limit of 30 frames keeps a bomb that never gives up from hanging the test. It also ends
    // before the chase's own 4 s, since 21 frames of pursuit plus 30 are well under 120, so a
    // timed blast can't be what ends the loop.
    while (State() == "Chase" && frames < 30) {
        Tick();
        ++frames;
    }
    ASSERT_EQ(State(), "Idle");
    // Seven seconds from this entry, not from the placement.
    Tick(209);
    EXPECT_EQ(State(), "Idle");
    Tick(1);
    EXPECT_EQ(State(), "Death");
    EXPECT_EQ(QuakeId(), static_cast<int>(Defined::CameraQuakeType::Quake_D));
}

TEST_F(ArmerBombTest, ContactIsBothRadiiPlusAMarginForACharacterAndFourUnitsForAnythingElse) {
    struct Case {
        bool character;
        float distance;
        bool contact;
    };
    // The bomb's radius 0.3 and the test unit's 0.4.
    const Case cases[] = {
        {true, 0.99f, true}, {true, 1.05f, false}, {false, 3.95f, true}, {false, 4.1f, false}};
    for (const Case& c : cases) {
        Target* unit = Foe({c.distance, 0, 0});
        auto post = std::make_unique<Spore>();  // a fighting object that is no character
        engine::SceneObject* postObject = engine::SceneObject::Create("Post");
        postObject->GetTransform().Position({c.distance, 0, 0});
        post->Initialize(postObject);
        QelActiveObject* target = c.character ? static_cast<QelActiveObject*>(unit) : post.get();
        // The character is listed even when the case is about the post, because the bomb needs
        // some target of the battle before it will leave Idle. The real target of the case
        // replaces it below.
        battle->AddObjToComputerList(unit);
        bomb->GetSceneObject()->GetTransform().Position({0, 0, 0});
        // The pursuit stands still here (no agent, no step), so that the distance stays the case's.
        if (engine::NavAgent* agent = bomb->GetNavMeshAgent()) agent->Enabled(false);
        // Disabling the agent isn't enough, since the state can also move the bomb by its own
        // step; with its speed at 0 neither can change the distance.
        std::dynamic_pointer_cast<AIStateChase>(bomb->GetAIState("Chase"))->m_speed = 0.0f;
        Place();
        Tick(10);
        ASSERT_EQ(State(), "Chase");
        // What the pursuit chose; the check of the next frame comes before that frame's step.
        bomb->GetSceneObject()->GetTransform().Position({0, 0, 0});
        // Set by hand only after the chase has begun, so the one frame that follows measures the
        // contact against exactly this object.
        bomb->lockedTarget = target;
        Tick();
        EXPECT_EQ(State() == "Death", c.contact) << c.distance;
        EXPECT_EQ(Quaking(), c.contact) << c.distance;
        battle->ChangeCameraState(GameBattle::CameraState::Normal, true);
        // The bomb is reused by the next case, so its target, its visibility and its list entries
        // are all undone here; a leftover target or listing would carry over into that case.
        bomb->lockedTarget = nullptr;
        bomb->SetActive(false);
        battle->RemoveObjFromActiveObjectList(bomb);
        battle->RemoveObjFromComputerList(unit);
        unit->GetSceneObject()->SetActive(false);
        post->GetSceneObject()->SetActive(false);
        // Moves ownership without moving the object, so a pointer to the post that is still held
        // somewhere stays valid until the fixture frees it after the battle.
        m_objects.push_back(std::move(post));
    }
}

// ---- Air strikes ----

TEST_F(PlacedObjectTest, AnAirStrikeBlastsAfterItsMarkAndTheShellsFallWithTheHerosOwnRecord) {
    struct Case {
        Clique heroSide;
        bool hitsEnemies;
    };
    for (const Case c : {Case{Clique::Player, true}, Case{Clique::Computer, false}}) {
        const float x = c.hitsEnemies ? 0.0f : 50.0f;
        Player* owner = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {x, 0, -30});
        // The hero is built the same way in both cases and only its side is switched, so the
        // strike must take its victims from the owner's side and not from the owner's class or
        // layer.
        owner->clique = c.heroSide;
        owner->skillHitInfo->damage = MakeSection(40.0f, 40.0f);
        Target* enemy = Foe({x + 1.0f, 0, 0});
        Target* hero = Hero({x - 1.0f, 0, 0});
        auto strike = std::make_unique<SupermanFirepower>(owner);
        SupermanFirepower* s = strike.get();
        // Ownership is handed over before the first assertion that could leave the test, so the
        // strike is freed with the other objects in either case; s keeps pointing at it.
        m_objects.push_back(std::move(strike));
        engine::SceneObject* model = engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Firepower");
        ASSERT_NE(model, nullptr);
        s->Initialize(engine::Instantiate(*model));
        EXPECT_EQ(s->hitInfo(), owner->skillHitInfo);
        s->GetSceneObject()->GetTransform().Position({x, 0, 0});
        s->SetActive(true);
        battle->AddObjToInteractObjectList(s);
        // 1 s of mark, then 10 units of fall at 40 per second.
        Tick(29);
        EXPECT_TRUE(s->m_firepowerLock->ActiveSelf());
        EXPECT_FALSE(s->m_firepowerBullet->ActiveSelf());
        Tick(1);
        EXPECT_FALSE(s->m_firepowerLock->ActiveSelf());
        EXPECT_TRUE(s->m_firepowerBullet->ActiveSelf());
        Tick(6);  // 1.2 s
        EXPECT_TRUE(enemy->hits.empty() && hero->hits.empty());
        Tick(4);  // 1.33 s
        Target* struck = c.hitsEnemies ? enemy : hero;
        Target* spared = c.hitsEnemies ? hero : enemy;
        ASSERT_EQ(struck->records.size(), 1u);
        EXPECT_TRUE(spared->hits.empty());
        EXPECT_EQ(struck->records[0], owner->skillHitInfo);  // the record itself, not a copy
        EXPECT_NEAR(struck->hits[0].repelDirection.x, c.hitsEnemies ? 1.0f : -1.0f, 1e-4f);
        EXPECT_FALSE(s->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Listed(s), 0);
        EXPECT_EQ(battle->GetCameraState(), GameBattle::CameraState::Quake);
        EXPECT_EQ(QuakeId(), static_cast<int>(Defined::CameraQuakeType::Quake_C));
        quake->SetInteger("quakeId", -1);
        battle->ChangeCameraState(GameBattle::CameraState::Normal, true);
        // Its hit effect shows at the centre for 3 s.
        const auto impact = Shown(EffectType::EFFECT_HIT_5);
        ASSERT_EQ(impact.size(), 1u);
        EXPECT_NEAR(impact[0]->GetTransform().Position().x, x, 1e-4f);
        // Landing near frame 38 makes the effect about 86 frames old here, just short of the 90
        // that make 3 s; six more frames take it past them.
        Tick(84);  // the blast came a frame or two before this check
        EXPECT_EQ(Shown(EffectType::EFFECT_HIT_5).size(), 1u);
        Tick(6);
        EXPECT_TRUE(Shown(EffectType::EFFECT_HIT_5).empty());
        // Used again, the shell starts from its template height.
        s->SetActive(true);
        // The same 10 units as on the first use. If the shell stayed where it landed, a reused
        // strike would have no height left to fall through.
        EXPECT_FLOAT_EQ(s->m_firepowerBullet->GetTransform().LocalPosition().y, 10.0f);
        s->SetActive(false);
        for (Target* t : {enemy, hero}) t->GetSceneObject()->SetActive(false);
    }
}

// ---- The summoned dragon ----

TEST_F(PlacedObjectTest, TheDragonHitsOnScreenEnemiesAtOnceAndEveryIntervalUntilItDisappears) {
    engine::SceneObject* cam = engine::SceneObject::Create("Model");
    cam->GetTransform().Position({0, 20, -10});
    cam->GetTransform().LookAt(engine::Vector3{0, 0, 0});
    cam->AddComponent<engine::Camera>();
    // The dragon picks its victims by what the battle's main camera sees, so a camera looking at
    // the origin has to be in place before it appears.
    battle->mainCameraModel = cam;
    Target* near = Foe({2.0f, 0, 0});
    Target* off = Foe({300.0f, 0, 0});  // within half the screen's pixels, but far out of view
    // Both enemies are listed, so being in view is the only thing that sets them apart.
    for (Target* t : {near, off}) battle->AddObjToComputerList(t);
    Target* owner = Hero({0, 0, 0});
    engine::SceneObject* model =
        engine::AssetDocument::LoadTemplate("Models/ActiveObjects/ZeroSkill/SummonDragon");
    ASSERT_NE(model, nullptr);
    // The dragon is a component of its template, so a copy of the scene object brings it along.
    // The scene owns it, and it goes neither through Make nor onto the battle's list.
    auto* dragon = engine::Instantiate(*model)->GetComponent<SummonDragon>();
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(dragon->DragonEffect.Get(), nullptr);
    EXPECT_FALSE(dragon->DragonEffect->ActiveSelf());
    auto record = std::make_shared<HitInfo>();
    // Owner, record, 2 s of life and a blow every 0.5 s. This has to come before DragonAppear,
    // which strikes the first time right away with the record given here.
    dragon->Init(owner->GetSceneObject(), record, 2.0f, 0.5f);
    dragon->DragonAppear();
    EXPECT_EQ(near->hits.size(), 1u);  // at once
    EXPECT_TRUE(off->hits.empty());
    EXPECT_EQ(near->records[0], record);
    // It follows its owner.
    owner->GetSceneObject()->GetTransform().Position({1, 0, 1});
    // Stepping the world without the battle's passes is enough, because the dragon runs on the
    // engine's frames alone.
    world.Step(kFrame, 15);  // 0.5 s
    EXPECT_EQ(near->hits.size(), 2u);
    EXPECT_FLOAT_EQ(dragon->GetTransform().Position().x, 1.0f);
    world.Step(kFrame, 45);  // to 2 s: the delayed disappearance
    EXPECT_FALSE(dragon->DragonEffect->ActiveSelf());
    EXPECT_EQ(near->hits.size(), 4u);  // 0, 0.5, 1 and 1.5 s
    // Another second, time for two more blows, shows that the repetition has stopped along with
    // the effect.
    world.Step(kFrame, 30);
    EXPECT_EQ(near->hits.size(), 4u);
    EXPECT_TRUE(off->hits.empty());
}

// ---- Tornadoes ----

TEST_F(PlacedObjectTest, TornadoesArePooledWithASeatRingPerBattleAndRunToAPointAroundTheirCentre) {
    pools->CreateSpecialAttributeEffectBufferByType(Attr::Tornado);
    EXPECT_EQ(pools->SpecialEffectBufferSize(AttrEffect::Tornado), 3);
    // The seat ring is static and shared by all the tornadoes, sized by the first batch of three.
    // The second batch doubles the pool to six but must leave the ring alone, since tornadoes may
    // already be using its seats.
    EXPECT_EQ(Tornado::s_statics.allySeat.seatCount, 3);
    pools->CreateSpecialAttributeEffectBufferByType(Attr::Tornado);  // a second batch: the ring stays
    EXPECT_EQ(pools->SpecialEffectBufferSize(AttrEffect::Tornado), 6);
    EXPECT_EQ(Tornado::s_statics.allySeat.seatCount, 3);
    auto* tornado = dynamic_cast<Tornado*>(pools->GetSpecialObjectByType(AttrEffect::Tornado));
    ASSERT_NE(tornado, nullptr);
    ASSERT_NE(tornado->buffTriggerHp.Get(), nullptr);
    EXPECT_EQ(tornado->GetCurrentAIState()->name, "Idle");
    // What an elite does with it.
    Enemy* elite = Foe({0, 0, 0});
    // The amount goes straight into the value of the tornado's hit point aura, so a drain is given
    // as a negative number.
    tornado->SetDamage(-25.0f);
    EXPECT_EQ(tornado->buffTriggerHp->value, -25.0f);
    tornado->SetAroundObj(elite);
    tornado->GetSceneObject()->GetTransform().Position({20, 0, 0});
    // The creator passed in decides the side: an enemy elite makes it a computer-side tornado.
    tornado->SetActive(true, elite);
    EXPECT_EQ(tornado->clique, Clique::Computer);
    battle->AddObjToInteractObjectList(tornado);
    EXPECT_TRUE(tornado->OnHit(std::make_shared<HitInfo>()).isHit);
    // Seat 0 at angle 0 and a distance of 10: the point (10, 0, 0), 10 units away, 2 s of running.
    engine::Random::Script({0, 0, 10});
    Tick(89);
    EXPECT_EQ(tornado->GetCurrentAIState()->name, "Idle");
    Tick(1);  // 3 s
    ASSERT_EQ(tornado->GetCurrentAIState()->name, "FindSeat");
    EXPECT_NEAR(tornado->m_targetPosition.x, 10.0f, 1e-3f);
    EXPECT_NEAR(tornado->m_time, 2.0f, 1e-3f);
    Tick(60);
    EXPECT_EQ(tornado->GetCurrentAIState()->name, "Idle");
    EXPECT_NEAR(tornado->GetSceneObject()->GetTransform().Position().x, 10.0f, 0.2f);
    // Unscripted, every run ends 5 to 15 units from the centre.
    for (int run = 0; run < 3; ++run) {
        // Each round is one idle time of 3 s, after which the new target and running time can be
        // read. The round then ends with the run itself, rounded up to whole frames plus one, so
        // that the tornado is idle again for the next.
        Tick(90);
        const float d = (tornado->m_targetPosition - elite->GetTransform()->Position()).Magnitude();
        EXPECT_GE(d, 5.0f - 1e-3f);
        EXPECT_LE(d, 15.0f + 1e-3f);
        Tick(static_cast<int>(std::ceil(tornado->m_time / kFrame)) + 1);
    }
    // Ending it hides it and unlists it.
    tornado->Destroy(false);
    Tick();
    EXPECT_FALSE(tornado->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Listed(tornado), 0);
}

TEST_F(PlacedObjectTest, AnEliteSetsUpItsPooledTornadoesAndClearingTheAttributeEndsThem) {
    // The pool is filled before the elite is spawned, because the elite takes its tornadoes from
    // it while its attributes are set up. One batch gives exactly the three that it links to
    // itself.
    pools->CreateSpecialAttributeEffectBufferByType(Attr::Tornado);
    Enemy* elite = MakeEnemy(Enemy::EnemyType::FatCook, {0, 0, 0});
    Spawn(*elite, false, Enemy::EnemyEliteType::Rank1, {Attr::Tornado});
    std::vector<Tornado*> out;
    for (QelActiveObject* obj : elite->links[Defined::ObjectLinkType::Summon])
        if (auto* t = dynamic_cast<Tornado*>(obj)) out.push_back(t);
    ASSERT_EQ(out.size(), 3u);
    for (Tornado* t : out) {
        EXPECT_TRUE(t->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(t->clique, Clique::Computer);
        EXPECT_EQ(t->m_creator, elite);
        // The record holds positive amounts and the elite turns them into a drain, so 20 to 30
        // becomes a value between -30 and -20.
        EXPECT_LE(t->buffTriggerHp->value, -20.0f);  // the record's 20 to 30, draining
        EXPECT_GE(t->buffTriggerHp->value, -30.0f);
        EXPECT_EQ(Listed(t), 1);
    }
    Tick(90);
    for (Tornado* t : out) EXPECT_EQ(t->GetCurrentAIState()->name, "FindSeat");
    elite->RemoveSpecialAttribte(Attr::Tornado, true, true);
    Tick();
    for (Tornado* t : out) {
        EXPECT_FALSE(t->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Listed(t), 0);
    }
}

TEST_F(PlacedObjectTest, TheNextBattlesFirstTornadoBatchMakesItsOwnRing) {
    pools->CreateSpecialAttributeEffectBufferByType(Attr::Tornado);
    ASSERT_EQ(Tornado::s_statics.allySeat.seatCount, 3);
    // Being static, the ring outlives the pool manager. The odd size of 7 makes a stale ring
    // visible: the first batch of a new manager must size it afresh, though a later batch of the
    // same manager leaves it as it is.
    Tornado::s_statics.allySeat.Init(7);  // what an earlier battle of another size left behind
    engine::DestroyImmediate(&pools->GetObject());
    pools = engine::SceneObject::Create("Pools")->AddComponent<BattleBufferManager>();
    pools->CreateSpecialAttributeEffectBufferByType(Attr::Tornado);
    EXPECT_EQ(Tornado::s_statics.allySeat.seatCount, 3);
}

// ---- Spores ----

TEST_F(PlacedObjectTest, EachSporeBurstsFiveSecondsAfterItIsShownWithTheBurstOfItsKind) {
    struct Case {
        Attr attribute;
        AttrEffect pool;
        EffectType burst;
        bool freezes;
        bool repels;
    };
    const Case cases[] = {
        {Attr::PusBlood, AttrEffect::SporePusBlood, EffectType::BURST_B_01, false, false},
        {Attr::Bomb, AttrEffect::SporeBomb, EffectType::EFFECT_BOMB_1, false, true},
        {Attr::LiquidNitrogen, AttrEffect::SporeLiquidNitrogen, EffectType::BURST_D_01, true, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // The cases lie 50 units apart, so no burst can reach the units of another.
        x += 50.0f;
        pools->CreateSpecialAttributeEffectBufferByType(c.attribute);
        EXPECT_EQ(pools->SpecialEffectBufferSize(c.pool), 5);
        EXPECT_EQ(pools->EffectBufferSize(c.burst), 5) << "one burst per spore";
        auto* spore = dynamic_cast<Spore*>(pools->GetSpecialObjectByType(c.pool));
        ASSERT_NE(spore, nullptr);
        Enemy* elite = Foe({x, 0, 20});
        // The distances enclose the burst's reach: the hero at 1.5 is hit and the one at 3 is not.
        // The enemy at 1 is closer than both and is spared only for its side.
        Target* hero = Hero({x + 1.5f, 0, 0});
        Target* far = Hero({x + 3.0f, 0, 0});
        Target* enemy = Foe({x - 1.0f, 0, 0});
        spore->GetSceneObject()->GetTransform().Position({x, 0, 0});
        spore->SetDamage(12.0f);
        // Showing the spore starts its fuse and gives it the elite's side. The listing that
        // follows is what makes Tick advance it, so both calls are needed for the burst.
        spore->SetActive(true, elite);
        battle->AddObjToInteractObjectList(spore);
        Tick(149);
        EXPECT_TRUE(hero->hits.empty());
        Tick(1);
        ASSERT_EQ(hero->hits.size(), 1u);
        EXPECT_TRUE(far->hits.empty());
        EXPECT_TRUE(enemy->hits.empty());
        const HitInfo& hit = hero->hits[0];
        // SetDamage takes a single number and enters it at both ends of the range, so the damage
        // is exactly 12 with no spread.
        EXPECT_EQ(hit.damage->left, 12.0f);
        EXPECT_EQ(hit.damage->right, 12.0f);
        EXPECT_NEAR(hit.repelDirection.x, 1.5f, 1e-4f);
        EXPECT_EQ(hit.specialHit.count(Defined::SPECIAL_HIT_TYPE::FROZEN) == 1, c.freezes);
        // The pointer is tested first because a kind that doesn't repel may have no distance at
        // all. Only the bomb spore is expected to carry the range from 2 to 4.
        EXPECT_EQ(hit.repelDistance && hit.repelDistance->left == 2.0f && hit.repelDistance->right == 4.0f,
                  c.repels);
        EXPECT_EQ(Shown(c.burst).size(), 1u);
        EXPECT_NE(battle->GetCameraState(), GameBattle::CameraState::Quake);  // no shake
        Tick();
        EXPECT_FALSE(spore->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Listed(spore), 0);
        EXPECT_TRUE(spore->OnHit(std::make_shared<HitInfo>()).isHit);
        // Shown again, the fuse starts from zero.
        spore->SetActive(true, elite);
        Tick(140);
        EXPECT_EQ(hero->hits.size(), 1u);
        // The blast burst ran its record's 1 s; the other kinds show theirs for 5 s.
        EXPECT_EQ(Shown(c.burst).size(), c.repels ? 0u : 1u);
        spore->SetActive(false, nullptr);
        // The burst was 141 frames old at the check above, inside the 150 frames of 5 s; twelve
        // more make it 153.
        Tick(12);
        EXPECT_TRUE(Shown(c.burst).empty());
        for (Target* t : {hero, far, enemy}) t->GetSceneObject()->SetActive(false);
    }
}

TEST_F(PlacedObjectTest, AFreezingSporesTimeComesFromItsAttributeRecord) {
    ASSERT_NE(DataCenter::Conf().m_specialAttributeLiquidNitrogen, nullptr);
    pools->CreateSpecialAttributeEffectBufferByType(Attr::LiquidNitrogen);
    auto* spore = dynamic_cast<Spore*>(pools->GetSpecialObjectByType(AttrEffect::SporeLiquidNitrogen));
    ASSERT_NE(spore, nullptr);
    // Reading with at() makes a record without a freezing entry fail the test, where operator[]
    // would quietly add an empty one.
    const auto& frozen = spore->hitInfo->specialHit.at(Defined::SPECIAL_HIT_TYPE::FROZEN);
    EXPECT_EQ(frozen->time, 2.0f);
    EXPECT_FALSE(frozen->disposable);
}

TEST_F(PlacedObjectTest, AHeroSidedSporeHitsEnemiesAndItems) {
    pools->CreateSpecialAttributeEffectBufferByType(Attr::PusBlood);
    auto* spore = dynamic_cast<Spore*>(pools->GetSpecialObjectByType(AttrEffect::SporePusBlood));
    ASSERT_NE(spore, nullptr);
    Player* charmed = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, 30});
    Target* enemy = Foe({1, 0, 0});
    Target* item = Unit({-1, 0, 0}, Clique::Neutral, GameLayer::ActiveItem);
    Target* hero = Hero({0, 0, 1});
    // The side comes from whoever is passed as creator, so the same pooled spore that harms heroes
    // for an elite turns on enemies and neutral items here.
    spore->SetActive(true, charmed);
    battle->AddObjToInteractObjectList(spore);
    Tick(150);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(item->hits.size(), 1u);
    EXPECT_TRUE(hero->hits.empty());
}

// ---- Spore blasts and spore projectiles ----

class SporeBlastTest : public PlacedObjectTest {
protected:
    // The blast starts hidden because Explode is what shows it. The record carries a push of 3 on
    // purpose, so the tests can see that victims receive none while the record itself keeps it.
    SporeBlastTest() {
        blast = Make<SporeExplode>("Models/ActiveObjects/Spore/SporeGreenExplode", {}, 0);
        blast->GetSceneObject()->SetActive(false);
        record = std::make_shared<HitInfo>();
        record->damage = MakeSection(9.0f, 9.0f);
        record->repelDistance = MakeSection(3.0f, 3.0f);
    }
    SporeExplode* blast = nullptr;
    std::shared_ptr<HitInfo> record;
};

TEST_F(SporeBlastTest, ALineBlastSparesTheStruckObjectHitsEachOnceAndOnlyWhoCameInTime) {
    EXPECT_EQ(blast->clique, Clique::Computer);
    ASSERT_NE(blast->m_colliderX.Get(), nullptr);
    ASSERT_NE(blast->m_colliderZ.Get(), nullptr);
    EXPECT_FALSE(blast->m_colliderX->GetObject().ActiveSelf());
    Target* struck = Hero({0, 0, 0});
    Target* inArm = Hero({0, 0, 2});
    Target* beside = Hero({2, 0, 0});  // only the cross form's X arm reaches it
    Target* late = Hero({0, 0, -2});
    late->GetSceneObject()->SetActive(false);
    // Each Explode draws one random number. With 0 the single arm lies along the world's z axis,
    // where two of the units stand at 2 and -2; another value could leave them outside it.
    engine::Random::Script({0});
    blast->Explode(false, record, {0, 0, 0}, struck);
    EXPECT_EQ(Listed(blast), 1);
    EXPECT_TRUE(blast->m_colliderZ->GetObject().ActiveSelf());
    EXPECT_FALSE(blast->m_colliderX->GetObject().ActiveSelf());
    // The blast first gathers those who enter its arm and strikes them together a little later. At
    // this point, after three frames, it is still gathering, so a unit shown now is also caught.
    Tick(3);                     // 0.1 s
    blast->AddHitObject(inArm);  // a second entry changes nothing
    late->GetSceneObject()->SetActive(true);
    Tick(2);  // 0.17 s: collected, hit
    EXPECT_TRUE(struck->hits.empty());
    EXPECT_TRUE(beside->hits.empty());
    ASSERT_EQ(inArm->hits.size(), 1u);
    EXPECT_EQ(late->hits.size(), 1u) << "it entered at 0.13 s";
    EXPECT_EQ(inArm->hits[0].damage->left, 9.0f);
    // The blast strikes with a record of its own in which the push is zeroed, so the range of 3 in
    // the projectile's record must still be there afterwards.
    EXPECT_EQ(inArm->hits[0].repelDistance->right, 0.0f);
    EXPECT_EQ(inArm->hits[0].repelTime, 0.0f);
    EXPECT_EQ(record->repelDistance->right, 3.0f) << "the projectile's record is left alone";
    // The arm is switched off once the blow is dealt, so whoever walks in during the rest of the
    // display isn't hurt.
    EXPECT_FALSE(blast->m_colliderZ->GetObject().ActiveSelf());
    // Shows until 2 s, hides the frame after.
    Tick(54);
    EXPECT_TRUE(blast->GetSceneObject()->ActiveSelf());
    Tick(3);
    EXPECT_FALSE(blast->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Listed(blast), 0);
    EXPECT_TRUE(blast->m_explodeHitList.empty());
}

TEST_F(SporeBlastTest, TheCrossFormAlsoReachesSidewaysAndItsHitEffectsEnd) {
    // The effect's pool has to exist before the blast strikes, because the hit effect is taken
    // from it.
    pools->CreateEffectBufferByType(EffectType::EFFECT_HIT_1, 1, -1);
    record->hitEffect = EffectType::EFFECT_HIT_1;
    Target* beside = Hero({2, 0, 0});
    beside->m_effectPoint = beside->GetSceneObject();
    engine::Random::Script({0});
    // With true, the X arm and its own effect are switched on as well. A unit 2 units to the side,
    // which the line form misses, is now in reach.
    blast->Explode(true, record, {0, 0, 0}, nullptr);
    EXPECT_TRUE(blast->m_colliderX->GetObject().ActiveSelf());
    EXPECT_TRUE(blast->effectPlayManager->GetEffect("Attack_02")->ActiveSelf());
    Tick(5);
    EXPECT_EQ(beside->hits.size(), 1u);
    ASSERT_EQ(Shown(EffectType::EFFECT_HIT_1).size(), 1u);
    Tick(40);  // the record's play time of 1 s: back in its pool
    EXPECT_TRUE(Shown(EffectType::EFFECT_HIT_1).empty());
}

TEST_F(SporeBlastTest, ABlastSetOffAgainWhileShowingStartsOverAndIsListedOnce) {
    Target* inArm = Hero({0, 0, 2});
    engine::Random::Script({0, 0});
    blast->Explode(false, record, {0, 0, 0}, nullptr);
    Tick(30);  // 1 s: hit once, still showing
    ASSERT_EQ(inArm->hits.size(), 1u);
    // The second start must forget the first victims, or the unit still standing in the arm would
    // be taken for already struck. It must also not list the blast again: with two entries its
    // time would run double, and it would vanish after about 30 frames instead of 60.
    blast->Explode(false, record, {0, 0, 0}, nullptr);
    EXPECT_EQ(Listed(blast), 1);
    Tick(5);
    EXPECT_EQ(inArm->hits.size(), 2u);
    // Its own 2 s from the second start, at the frame rate of one listing.
    Tick(55);
    EXPECT_TRUE(blast->GetSceneObject()->ActiveSelf());
    Tick(3);
    EXPECT_FALSE(blast->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Listed(blast), 0);
}

TEST_F(SporeBlastTest, AnArmEnteredByAColliderWithoutABattleObjectAddsNothing) {
    engine::SceneObject* loose = engine::SceneObject::Create("Loose");
    loose->Layer(GameLayer::Player);
    loose->AddComponent<engine::SphereCollider>();
    loose->GetTransform().Position({0, 0, 1});
    blast->Explode(false, record, {0, 0, 0}, nullptr);
    // Read while the blast is still gathering, before the blow at about 0.17 s, so the list is
    // empty because nothing was added and not because it has been cleared.
    Tick(2);
    EXPECT_TRUE(blast->m_explodeHitList.empty());
}

TEST_F(PlacedObjectTest, WithoutABattleABlastsArmsHideThemselves) {
    engine::DestroyImmediate(&battle->GetObject());
    engine::SceneObject* model =
        engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Spore/SporeGreenExplode");
    ASSERT_NE(model, nullptr);
    // No frame runs between the copy and the check, so the arms must already hide themselves while
    // being instantiated.
    engine::SceneObject* copy = engine::Instantiate(*model);
    for (SporeExplodeCollider* arm : copy->GetComponentsInChildren<SporeExplodeCollider>(true))
        EXPECT_FALSE(arm->GetObject().ActiveSelf());
}

TEST_F(PlacedObjectTest, ASporeProjectileBlastsWhereverItEnds) {
    Target* hero = Hero({0, 0, 3});
    auto* spore = Make<BulletSpore>("Models/Bullets/SporeBullet", {0, 0, 0}, GameLayer::BulletCollideEnemy);
    ASSERT_NE(spore->m_explode, nullptr);
    EXPECT_FALSE(spore->m_explode->GetSceneObject()->ActiveSelf());
    Enemy* boss = Foe({0, 0, -20});
    spore->SetBullet(boss, nullptr, {0, 0, 0}, engine::Quaternion::Identity());
    // Set after SetBullet and before Emit, so the flight uses it: at 6 units per second the hero 3
    // units away is reached in 0.5 s, or about 15 of the 20 frames below.
    spore->attribute->speed = 6.0f;
    spore->hitInfo->damage = MakeSection(5.0f, 5.0f);
    // Along +z into the hero: the struck hero is spared by the blast it sets off.
    spore->Emit(15.0f);
    Tick(20);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FALSE(spore->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(spore->m_explode->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(spore->m_explode->m_bulletHitObj, hero);
    // Long enough for the blast to deal its blow, so a count that stays at 1 shows that the struck
    // hero was left out of it.
    Tick(10);
    EXPECT_EQ(hero->hits.size(), 1u);
    // At the end of its flight, with nobody struck.
    hero->GetSceneObject()->SetActive(false);
    // More than the 2 s that a blast is shown, so the first one is hidden again and the next check
    // can only see a new one.
    Tick(70);
    spore->GetSceneObject()->GetTransform().Position({10, 0, 0});
    // The argument is the length of the flight: 3 units at 6 per second end after about 15 frames
    // near z 3, give or take a step of 0.2. Emit must also clear the hero struck earlier, or the
    // new blast would wrongly spare him.
    spore->Emit(3.0f);
    EXPECT_EQ(spore->m_hitObj, nullptr);
    Tick(20);
    EXPECT_FALSE(spore->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(spore->m_explode->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(spore->m_explode->GetTransform()->Position().z, 3.0f, 0.3f);
    EXPECT_EQ(spore->m_explode->m_bulletHitObj, nullptr);
    // Parked again, a second ending sets off nothing.
    Tick(70);
    // The projectile has already ended and is hidden, so ending it again must not set off a blast
    // at the place where it was parked.
    spore->Destroy(false);
    EXPECT_FALSE(spore->m_explode->GetSceneObject()->ActiveSelf());
}

// ---- Spikes, the teleport mark, the fire shield ----

TEST_F(PlacedObjectTest, ASpikeWarnsForItsAppearTimeHurtsForItsLifeAndLeavesTheList) {
    Target* hero = Hero({0, 0, 0});
    auto* spike = Make<SporeDiCi>("Models/ActiveObjects/Spore/SporeGreenDiCi", {0, 0, 0}, 0);
    spike->GetSceneObject()->SetActive(false);
    ASSERT_NE(spike->m_attackCollider.Get(), nullptr);
    // The collider that deals the damage sits on a child, so it is told which object it belongs
    // to.
    EXPECT_EQ(spike->m_attackCollider->belong.Get(), spike->GetSceneObject());
    auto record = std::make_shared<HitInfo>();
    record->damage = MakeSection(6.0f, 6.0f);
    // The record, then 1 s of warning and 2 s of life. The hero stands right on the spot, so only
    // the disabled collider keeps him unharmed during the warning.
    spike->DiCiAppear(record, 1.0f, 2.0f);
    EXPECT_EQ(Listed(spike), 1);
    EXPECT_TRUE(spike->m_attackIndicate->ActiveSelf());
    EXPECT_FALSE(spike->m_capsuleCollider->Enabled());
    // The obstacle is off as well while the mark is shown, so the spike doesn't block paths before
    // it is really there.
    EXPECT_FALSE(spike->m_navMeshObstacle->Enabled());
    Tick(29);
    EXPECT_TRUE(hero->hits.empty());
    Tick(3);
    EXPECT_FALSE(spike->m_attackIndicate->ActiveSelf());
    EXPECT_TRUE(spike->m_capsuleCollider->Enabled());
    EXPECT_TRUE(spike->m_navMeshObstacle->Enabled());
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(hero->hits[0].damage->left, 6.0f);
    EXPECT_NE(spike->m_attackCollider->hitInfo, record) << "a copy";
    // Frame 88 of the 90 that the warning and the life add up to; five more bring it to 93, when
    // the spike is hidden and unlisted.
    Tick(56);
    EXPECT_TRUE(spike->GetSceneObject()->ActiveSelf());
    Tick(5);
    EXPECT_FALSE(spike->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Listed(spike), 0);
}

TEST_F(PlacedObjectTest, TheTeleportMarkFollowsTheBossesCalls) {
    auto* mark = Make<SporeTeleport>("Models/ActiveObjects/Spore/SporeTeleport", {0, 0, 0}, 0);
    mark->GetSceneObject()->SetActive(false);
    EXPECT_EQ(mark->clique, Clique::Computer);
    // Moves the mark to the given place and shows the warning. TeleportStart then replaces the
    // warning with the first effect, and TeleportEnd shows the second.
    mark->SetAttackIndicate({4, 0, 5});
    EXPECT_TRUE(mark->m_attackIndicate->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->GetTransform()->Position().z, 5.0f);
    mark->TeleportStart();
    EXPECT_TRUE(mark->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(mark->m_attackIndicate->ActiveSelf());
    EXPECT_TRUE(mark->effectPlayManager->GetEffect("Attack")->ActiveSelf());
    mark->TeleportEnd();
    EXPECT_TRUE(mark->effectPlayManager->GetEffect("Attack_02")->ActiveSelf());
    // The mark changes only through the boss's calls and needs no updates of its own, so it never
    // joins the battle's list.
    EXPECT_EQ(Listed(mark), 0);
}

TEST_F(PlacedObjectTest, TheFireShieldFollowsItsBossAndSpinsAtAHundredDegreesASecond) {
    engine::SceneObject* model =
        engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Blaze/BlazeFireShield");
    ASSERT_NE(model, nullptr);
    auto* shield = engine::Instantiate(*model)->GetComponent<BlazeFireShield>();
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(shield->rotatePoint.Get(), nullptr);
    Target* boss = Foe({3, 0, 4});
    shield->hostTransform = boss->GetSceneObject();
    // Three steps of 0.1 s at 100 degrees per second turn the shield by 30 degrees, while its
    // position is taken from the boss.
    world.Step(0.1f, 3);
    EXPECT_FLOAT_EQ(shield->GetTransform().Position().x, 3.0f);
    EXPECT_NEAR(shield->rotatePoint->GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace qeltest
