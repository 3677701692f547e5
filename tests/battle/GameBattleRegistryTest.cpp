// The battle's object registry: lists and counts, the object pass with its queued changes, the target
// queries, the switch of the controlled hero and the hero pick by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/Player.h"
#include "battle_ui/BUIInput.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/SpecialAttribute.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;

namespace {

// An object that writes its updates into a journal and may act during the pass.
class Ticker : public Enemy {
public:
    // Replaces the enemy's update completely, so a Ticker has no AI, movement or death of its own.
    // The journal has to be set before the first pass, as it is used without a check.
    void Update(float) override {
        journal->push_back(tag);
        // Runs after the tag is written, so the journal keeps the unit even when the action moves
        // it to another list.
        if (onUpdate) onUpdate();
    }
    // Not owned: the journal must live as long as the unit can still be updated.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::function<void()> onUpdate;
};

// Hero leaves the registration to the test, while Foe enters its unit in the computer list at
// once. Tests can therefore choose the order, or the absence, of heroes in the player list.
class Registry : public qeltest::BattleFixture {
protected:
    void SetUp() override { StartBattle(); }
    Player* Hero(engine::Vector3 at = {}) {
        Player* p = MakeUnit<Player>(Clique::Player, 100, "Models/Characters/Enemies/Zombie", at);
        p->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
        return p;
    }
    Enemy* Foe(engine::Vector3 at) {
        Enemy* e = MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", at);
        battle->AddObjToComputerList(e);
        return e;
    }
};

}  // namespace

// The player list is walked before the computer list. An enemy appended during the walk is still
// updated in the same pass, but a change of sides waits for DeleteObjectsFromList.
TEST_F(Registry, ThePassUpdatesWhatIsAppendedAndMovesSidesAfterwards) {
    std::vector<std::string> journal;
    auto ticker = [&](Clique side, const std::string& tag) {
        Ticker* t = MakeUnit<Ticker>(side);
        t->journal = &journal;
        t->tag = tag;
        return t;
    };
    Ticker* hero = ticker(Clique::Player, "hero");
    Ticker* zombie = ticker(Clique::Computer, "zombie");
    // Made here but not registered; the zombie adds it from inside its update.
    Ticker* late = ticker(Clique::Computer, "late");
    battle->AddObjToPlayerList(hero);
    battle->AddObjToComputerList(zombie);
    // The hero turns during the pass, the zombie summons another enemy.
    hero->onUpdate = [&] { battle->AddObjToBetrayList(hero); };
    zombie->onUpdate = [&] {
        battle->AddObjToComputerList(late);
        zombie->onUpdate = nullptr;
    };

    battle->UpdateBattleObjects(0.1f);
    battle->DeleteObjectsFromList();

    // The hero appears once. Had it moved to the computer side at once, the walk over that list
    // would have updated it a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"hero", "zombie", "late"}));
    EXPECT_EQ(hero->clique, Clique::Computer);
    EXPECT_EQ(battle->GetPlayerObjCount(), 0);
    EXPECT_EQ(battle->GetComputerObjCount(), 3);
    // The turned hero is appended behind zombie (0) and late (1).
    EXPECT_EQ(battle->GetComputerObjByIndex(2), hero);

    // Removing what the list does not hold leaves the count.
    battle->RemoveObjFromPlayerList(zombie);
    // A removal that finds nothing must not count down to -1, and an index into the empty list
    // answers null.
    EXPECT_EQ(battle->GetPlayerObjCount(), 0);
    EXPECT_EQ(battle->GetPlayerByIndex(0), nullptr);
}

// The dead enemy at 1 and the hidden one at 1.5 are nearer than the two at distance 3, so a
// missing filter would change the answer.
TEST_F(Registry, NearestTargetsSkipTheDeadAndKeepTheEarlierOfEqualDistances) {
    Player* hero = Hero();
    battle->AddObjToPlayerList(hero);
    Enemy* dead = Foe({0, 0, 1});
    dead->Hp(0);
    Enemy* hidden = Foe({0, 0, 1.5f});
    hidden->Visible(false);
    Enemy* first = Foe({3, 0, 0});
    Foe({-3, 0, 0});
    float d = -1.0f;
    // Two enemies stand at the same distance; the one registered first wins.
    EXPECT_EQ(battle->GetNearestObjFromComputerList({}, d), first);
    // The distance comes back squared, 3 * 3 = 9, so callers must compare it with a squared range.
    EXPECT_FLOAT_EQ(d, 9.0f);
    EXPECT_EQ(battle->GetNearestObjFromTargetList(hero), first);

    // An enemy whose locked target is now on its own side looks again; the distance query keeps it.
    Enemy* traitor = Foe({0, 0, 5});
    // Both stand in the computer list, so this lock points at an ally.
    first->lockedTarget = traitor;
    engine::Random::Script({99});
    EXPECT_EQ(battle->GetNearestObjFromTargetList(first), nullptr);  // no controlled hero yet
    // Locked again so that the second query starts from the same lock, whatever the first one did
    // to it.
    first->lockedTarget = traitor;
    float d2 = 0.0f;
    EXPECT_EQ(battle->GetNearestObjFromTargetListWithDistance(first, d2), traitor);
    // Measured from the asking enemy at (3, 0, 0) to (0, 0, 5): 9 + 25 = 34, again squared.
    EXPECT_FLOAT_EQ(d2, 3.0f * 3.0f + 5.0f * 5.0f);

    // The neutral side has no opponents: the queries answer with an empty list and a count of 0,
    // and log an error instead of failing.
    EXPECT_TRUE(battle->GetTargetList(Clique::Neutral).empty());
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Get target list error!! : Neutral"));
    EXPECT_EQ(battle->GetTargetCount(Clique::Neutral), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Get target count error!! : Neutral"));
}

// The leader stands farthest away at 10, the teammates at 1 and 4, so a choice by distance and a
// choice by control give different heroes.
TEST_F(Registry, TheEnemiesNearestHeroAndRandomTargets) {
    DataCenter::Save().squadMode = true;  // no camera flights
    Player* leader = Hero({0, 0, 10});
    Player* mate0 = Hero({0, 0, 1});
    Player* mate1 = Hero({0, 0, 4});
    for (Player* p : {leader, mate0, mate1}) battle->AddObjToPlayerList(p);
    battle->ChangeCurrentContorlPlayer(leader);
    battle->AddToTeammateList(mate0);
    battle->AddToTeammateList(mate1);
    // A second entry is refused with a warning; GetPlayer(2) below would otherwise find it.
    battle->AddToTeammateList(mate1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning, "AddToTeammateList ---- Already Contains"));

    EXPECT_EQ(battle->GetNearestObjFromPlayerList({}, false), mate0);
    // With true the answer is the controlled leader, although both teammates are nearer.
    EXPECT_EQ(battle->GetNearestObjFromPlayerList({}, true), leader);
    mate0->Hp(0);
    EXPECT_EQ(battle->GetNearestObjFromPlayerList({}, false), mate1);
    mate1->Visible(false);
    EXPECT_EQ(battle->GetNearestObjFromPlayerList({}, false), leader);  // no teammate left to go for

    EXPECT_EQ(battle->GetPlayer(-1), leader);
    // Index -1 is the controlled hero and 0 upwards are the teammates. The lookup goes by place
    // alone: mate0 is dead and is still found.
    EXPECT_EQ(battle->GetPlayer(0), mate0);
    EXPECT_EQ(battle->GetPlayer(-2), nullptr);
    EXPECT_EQ(battle->GetPlayer(2), nullptr);

    // Computer side, noControl: the drawn hero is under control, so the next one (wrapping to 0).
    Enemy* zombie = Foe({});
    battle->AddObjToPlayerDeadList(mate0);  // alive list: leader, mate1
    engine::Random::Script({1});
    // The order is fixed by hand: the draw of 1 hits the controlled leader at the end of the list,
    // and the search wraps round to mate1. That mate1 is hidden does not rule it out on this path.
    battle->m_cliquePlayerAliveList = {mate1, leader};
    EXPECT_EQ(battle->GetRandomObjFromTargetList(zombie, true), mate1);
    // Player side: only living, visible enemies are drawn.
    Enemy* dead = Foe({});
    dead->Hp(0);
    // With the dead enemy left out, zombie is the one candidate, and a draw of 0 takes it.
    engine::Random::Script({0});
    EXPECT_EQ(battle->GetRandomObjFromTargetList(leader, false), zombie);
}

// Outside squad mode a change of hero starts the fly-and-zoom. Its zoom offset depends on the view
// in use, its hold time does not.
TEST_F(Registry, AControlSwitchFliesTheCameraOverTheView) {
    DataCenter::Save().squadMode = false;
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    battle->mainCamera = camera;
    Player* a = Hero();
    Player* b = Hero({5, 0, 0});
    battle->AddObjToPlayerList(a);
    battle->AddObjToPlayerList(b);
    battle->ChangeCurrentContorlPlayer(a);
    battle->AddToTeammateList(b);
    struct Case {
        Defined::CameraView view;
        float offset;
    };
    // The offset is 4.5 minus the height of the view: 4.5 - 13 = -8.5 for Far and 4.5 - 10 = -5.5
    // for Default.
    for (Case c : {Case{Defined::CameraView::Far, -8.5f}, Case{Defined::CameraView::Default, -5.5f},
                   Case{Defined::CameraView::Close, -4.0f}}) {
        // The view has to be set before the switch, because the switch works out the offset from
        // it.
        battle->SetCameraView(c.view);
        // No frame runs between the cases, so the flight of the last switch is still under way;
        // its lock is taken off by hand.
        battle->m_cameraLocked = false;
        Player* other = battle->GetPlayer() == a ? b : a;
        battle->ChangeCurrentContorlPlayer(other);
        EXPECT_EQ(battle->GetPlayer(), other);
        EXPECT_TRUE(other->m_bCurrentController);
        // The two heroes trade places: the new one leaves the teammate list and the old one enters
        // it, so the size stays 1.
        EXPECT_EQ(battle->GetTeammateList().size(), 1u);
        EXPECT_FLOAT_EQ(battle->m_camera_zoomTargetOffes, c.offset);
        EXPECT_FLOAT_EQ(battle->m_camera_zoomTimeToOut, 0.45882353f);
        EXPECT_EQ(battle->m_cameraState, GameBattle::CameraState::MoveAndZoom);
    }
    // The current hero, a dead hero or none change nothing.
    Player* current = battle->GetPlayer();
    Player* other = current == a ? b : a;
    other->Hp(0);
    for (Player* p : {current, other, static_cast<Player*>(nullptr)}) battle->ChangeCurrentContorlPlayer(p);
    EXPECT_EQ(battle->GetPlayer(), current);
}

// Both heroes lie on the camera's line of sight, at depths 10 and 13, so one screen point covers
// both. A touch picks when it begins and not while it moves.
TEST_F(Registry, ATapPicksTheNearerOfOverlappingActiveHeroes) {
    engine::SceneObject* cam = engine::SceneObject::Create("Model");
    cam->GetTransform().Position({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    battle->mainCameraModel = cam;
    Player* near = Hero({0, 0, 0});
    Player* farther = Hero({0, 0, 3});
    // Projecting the near hero's position gives the tap point, so the test does not depend on the
    // screen size.
    const engine::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    auto tap = [&](BUIInput::InputType type) {
        BUIInput input;
        input.inputType = type;
        input.position = {screen.x, screen.y};
        return battle->GetCurrentSelectPlayer({input});
    };
    EXPECT_EQ(tap(BUIInput::InputType::Began), near);
    EXPECT_EQ(tap(BUIInput::InputType::Moved), nullptr);
    // An inactive scene object drops out of the pick and uncovers the hero behind it.
    near->GetSceneObject()->SetActive(false);
    EXPECT_EQ(tap(BUIInput::InputType::Began), farther);
    farther->GetSceneObject()->SetActive(false);
    EXPECT_EQ(tap(BUIInput::InputType::Began), nullptr);
}

// The spawn state and the attribute centre are static and would outlive the battle, so Dispose has
// to empty them as well as end the objects.
TEST_F(Registry, DisposeEndsEveryObjectOnceAndLeavesNoBattle) {
    DataCenter::Save().squadMode = true;
    Player* hero = Hero();
    battle->AddObjToPlayerList(hero);
    battle->ChangeCurrentContorlPlayer(hero);
    // Registered in the computer list by Foe, so both sides have an object to end.
    Enemy* zombie = Foe({});
    // Spawn state and attribute entries that point at this battle's objects.
    GameBattle::s_statics.enemyCount = 1;
    // Values other than zero are planted first, or the checks for 0 and empty below would pass
    // without any clearing.
    GameBattle::s_statics.enemyLimitCount = 30;
    GameBattle::s_statics.envetProcessingCount = 1;
    GameBattle::s_statics.enemyWaitToVisibleList.emplace_back();
    GameBattle::s_statics.objectWaitToTeleport.push_back(hero);
    SpecialAttribute::AddEnemySpecailAttribute(std::make_shared<SpecialAttribute::SpecialAttributeGameData>(
        SpecialAttribute::AttributeType::Reinforcement, zombie));
    battle->Dispose();
    // The unit objects can still be asked after the end; what they have lost is their scene
    // object.
    EXPECT_EQ(hero->GetSceneObject(), nullptr);
    EXPECT_EQ(zombie->GetSceneObject(), nullptr);
    EXPECT_EQ(battle->GetPlayer(), nullptr);
    EXPECT_EQ(GameBattle::Instance(), nullptr);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
    EXPECT_EQ(GameBattle::s_statics.enemyLimitCount, 0);
    EXPECT_EQ(GameBattle::s_statics.envetProcessingCount, 0);
    EXPECT_TRUE(GameBattle::s_statics.enemyWaitToVisibleList.empty());
    EXPECT_TRUE(GameBattle::s_statics.objectWaitToTeleport.empty());
    EXPECT_FALSE(SpecialAttribute::s_statics.enemySpecailAttributesCentre.has_value());
}

namespace {

// The first two modes end the unit in the same place, after the base has handled the hit, and
// differ in the damage alone. FromDeath ends it inside OnDeath, and WrapDestroyed destroys the
// scene object without calling Destroy on the unit.
enum class EndMode { SurvivingHit, LethalHit, FromDeath, WrapDestroyed };

// A unit that ends itself while it handles a hit, the hit coming from inside its own update (as its
// own bullet or skill may land on it) so that it ends in the middle of the object pass.
template <class Base>
class SelfEnding : public Base {
public:
    void Update(float deltaTime) override {
        ++updates;
        Base::Update(deltaTime);
        // The exchange empties pendingHit before the call, so the hit lands once, at the end of
        // the first update.
        if (pendingHit) this->OnHit(std::exchange(pendingHit, nullptr));
    }
    // The result is taken before the unit ends, so nothing is asked of the base afterwards.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        HitResultInfo result = Base::OnHit(std::move(hit));
        if (mode == EndMode::SurvivingHit || mode == EndMode::LethalHit) this->Destroy(true);
        if (mode == EndMode::WrapDestroyed) engine::Destroy(this->GetSceneObject());
        return result;
    }
    void OnDeath() override {
        Base::OnDeath();
        // The unit is expected to see a single update, so this death comes out of the hit itself,
        // and the unit ends while the base's OnHit is still running.
        if (mode == EndMode::FromDeath) this->Destroy(true);
    }
    EndMode mode = EndMode::SurvivingHit;
    std::shared_ptr<HitInfo> pendingHit;
    int updates = 0;
};

}  // namespace

// Every way of ending is tried on both sides, because each side has its own list and its own
// count.
TEST_F(Registry, AUnitThatEndsItselfLeavesTheListsAtOnceAndIsNeverUpdatedAgain) {
    struct Case {
        const char* what;
        EndMode mode;
        bool hero;
    };
    const Case cases[] = {
        {"enemy, destroyed on a surviving hit", EndMode::SurvivingHit, false},
        {"enemy, destroyed on a lethal hit", EndMode::LethalHit, false},
        {"enemy, destroyed from its death", EndMode::FromDeath, false},
        {"enemy, wrap object destroyed", EndMode::WrapDestroyed, false},
        {"hero, destroyed on a surviving hit", EndMode::SurvivingHit, true},
        {"hero, destroyed on a lethal hit", EndMode::LethalHit, true},
        {"hero, destroyed from its death", EndMode::FromDeath, true},
        {"hero, wrap object destroyed", EndMode::WrapDestroyed, true},
    };
    for (const Case& c : cases) {
        const Clique side = c.hero ? Clique::Player : Clique::Computer;
        Character* victim = nullptr;
        int* victimUpdates = nullptr;
        auto hit = std::make_shared<HitInfo>();
        // Every mode but SurvivingHit gets 500 damage, which kills; 10 leaves the unit alive, so
        // there the end comes from Destroy alone.
        const bool lethal = c.mode != EndMode::SurvivingHit;
        hit->damage = MakeSection(lethal ? 500.0f : 10.0f, lethal ? 500.0f : 10.0f);
        hit->repelDistance = MakeSection(2.0f, 2.0f);  // the reaction and death states slide the body
        hit->repelDirection = {0.0f, 0.0f, 1.0f};
        if (c.hero) {
            auto* unit = MakeUnit<SelfEnding<Player>>(side);
            unit->mode = c.mode;
            unit->pendingHit = hit;
            victim = unit;
            victimUpdates = &unit->updates;
        } else {
            auto* unit = MakeUnit<SelfEnding<Enemy>>(side);
            unit->mode = c.mode;
            unit->pendingHit = hit;
            victim = unit;
            victimUpdates = &unit->updates;
        }
        hit->source = MakeUnit(c.hero ? Clique::Computer : Clique::Player);
        std::vector<std::string> journal;
        // The follower stands right behind the victim. If the entry were erased in the middle of
        // the walk, the follower would slide into the place just visited and miss its update.
        Ticker* follower = MakeUnit<Ticker>(side);
        follower->journal = &journal;
        follower->tag = "follower";
        auto add = [&](QelActiveObject* obj) {
            if (c.hero)
                battle->AddObjToPlayerList(obj);
            else
                battle->AddObjToComputerList(obj);
        };
        add(victim);
        add(follower);
        // Read after both units are in, so the victim's end must lower it by exactly one.
        const int countBefore = c.hero ? battle->m_iCliquePlayerObjCount : battle->m_iCliqueComputerObjCount;

        for (int frame = 0; frame < 4; ++frame) {
            // The rolls are laid out anew for each frame, beginning with the 0 that lets the hit
            // land. What remains is cleared before the world steps.
            engine::Random::Script({0, 99, 10, 0, 0, 0});
            battle->UpdateBattleObjects(0.1f);
            battle->DeleteObjectsFromList();
            engine::Random::ClearScript();
            world.Step(0.1f);
        }

        // The hit lands in the first frame; the other three show that the ended unit is not
        // reached again.
        EXPECT_EQ(*victimUpdates, 1) << c.what;
        EXPECT_EQ(journal.size(), 4u) << c.what;  // the one after it in the pass was never skipped
        const auto list = c.hero ? battle->GetPlayerList() : battle->GetEnemyList();
        EXPECT_EQ(std::count(list.begin(), list.end(), victim), 0) << c.what;
        EXPECT_EQ(std::count(list.begin(), list.end(), follower), 1) << c.what;
        EXPECT_EQ(c.hero ? battle->m_iCliquePlayerObjCount : battle->m_iCliqueComputerObjCount,
                  countBefore - 1)
            << c.what;
        // The victim's object is still readable after its end, so the flag can be asked here.
        EXPECT_TRUE(victim->Ended()) << c.what;
        // The follower writes into a journal that dies with this case, so it must not be met by
        // the next case's pass. It is on one of the lists; removing it from the other changes
        // nothing.
        battle->RemoveObjFromPlayerList(follower);
        battle->RemoveObjFromComputerList(follower);
    }
}

// The object type cannot tell heroes apart here, as a hero and a plain enemy both carry the ally
// type. The lookups have to go by what the unit really is.
TEST_F(Registry, HeroLookupsFindOnlyHeroesOfTheHeroSide) {
    // On the hero side besides the heroes: an ally that is no hero and a turned enemy.
    Player* leader = Hero();
    Player* second = Hero();
    // Sites 0 and 2 are taken and 1 is left free, so a lookup by list position instead of by site
    // would give wrong answers.
    leader->m_squadSite = 0;
    second->m_squadSite = 2;
    Enemy* ally = MakeUnit<Enemy>(Clique::Player);
    ally->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY;
    ally->clique = Clique::Player;
    Enemy* turned = MakeUnit<Enemy>(Clique::Player);
    second->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY;  // a teammate counts as well
    for (QelActiveObject* obj : std::initializer_list<QelActiveObject*>{ally, leader, turned, second})
        battle->AddObjToPlayerList(obj);

    const struct {
        int site;
        Player* hero;
    } cases[] = {{0, leader}, {2, second}, {1, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(battle->GetPlayerBySquadSite(c.site), c.hero) << "site " << c.site;
    // The heroes come out in the order of the player list, with the two others left out.
    EXPECT_EQ(battle->GetAllTeammateList(), (std::vector<Player*>{leader, second}));

    // The cheap type question answers as the type itself does.
    const QelObject* constLeader = leader;
    // The question also works through a const base pointer, and a null pointer is answered with
    // null.
    EXPECT_EQ(PlayerOf(constLeader), leader);
    EXPECT_EQ(PlayerOf(ally), nullptr);
    EXPECT_EQ(PlayerOf(static_cast<QelObject*>(nullptr)), nullptr);
}
