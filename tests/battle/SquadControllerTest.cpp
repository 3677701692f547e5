// The squad leader's formation, steering and waiting, and the companions' seat ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/AllySeat.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using LeaderState = SquadController::State;

namespace {

// Gives every test a running battle and a squad leader built from its template. Tests drive the
// leader by calling its methods directly, so time passes for it only as far as they pass it to
// Update.
class SquadControllerTest : public qeltest::BattleFixture {
protected:
    SquadControllerTest() {
        StartBattle();
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Game/SquadController");
        leader.Initialize(*templ, "SquadController", {}, engine::Quaternion::Identity(), GameLayer::Player);
        leader.clique = Clique::Player;
    }
    ~SquadControllerTest() override {
        // Ended here in the destructor body, while the world of the base fixture still exists; the
        // base is torn down afterwards.
        leader.Destroy(true);
        // The platform is a global setting of the input class, so it is put back for whichever
        // test runs next.
        engine::Input::SetPlatform("Android");
    }

    // n living heroes on the player side.
    void Living(int n) {
        // Works by difference: it adds heroes until the count is reached, or moves the newest ones
        // to the dead list. Calling it again with the same n changes nothing. The vector holds
        // plain pointers and does not own the units.
        while (static_cast<int>(heroes.size()) < n) {
            QelActiveObject* hero = MakeUnit<Character>(Clique::Player, 100, "Models/NewCharacters/Mike");
            heroes.push_back(hero);
            battle->AddObjToPlayerAliveList(hero);
        }
        while (static_cast<int>(heroes.size()) > n) {
            battle->AddObjToPlayerDeadList(heroes.back());
            heroes.pop_back();
        }
    }

    // The angle of point j around the leader, in whole degrees 0..359.
    int PointAngle(int j) const {
        const engine::Vector3 p = leader.points[static_cast<std::size_t>(j)]->LocalPosition();
        const float deg = std::atan2(p.z, p.x) * engine::Math::kRad2Deg;
        // atan2 yields -180 to 180, so a full turn is added before the remainder: -54 becomes 306,
        // while 90 becomes 450 and then 90 again. Angle 0 lies along +x and 90 along +z.
        return (static_cast<int>(std::lround(deg)) + 360) % 360;
    }

    SquadController leader;
    std::vector<QelActiveObject*> heroes;
};

}  // namespace

TEST_F(SquadControllerTest, FormationAnglesByLivingCount) {
    const std::vector<std::vector<int>> cases = {
        {0}, {0, 180}, {90, 210, 330}, {45, 135, 225, 315}, {90, 162, 234, 306, 18}};
    // The points are spaced 360 / n apart. For five they start at 90 and go on in steps of 72, so
    // the last is 90 + 288 = 378, which is 18. The count changes on every pass, so each call
    // really lays the points out.
    for (std::size_t n = 1; n <= cases.size(); ++n) {
        Living(static_cast<int>(n));
        leader.UpdatePointsPosition();
        for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(PointAngle(static_cast<int>(j)), cases[n - 1][j]) << n;
        const engine::Vector3 p = leader.points[0]->LocalPosition();
        EXPECT_NEAR(p.Magnitude(), 1.8f, 1e-4f);
        EXPECT_FLOAT_EQ(leader.points[0]->GetObject().GetComponent<engine::SphereCollider>()->m_radius, 5.0f);
    }
}

TEST_F(SquadControllerTest, UnchangedCountDoesNotRelayButARadiusChangeDoes) {
    Living(2);
    leader.UpdatePointsPosition();
    // A position no layout would produce, so that a new layout could not go unnoticed.
    leader.points[1]->LocalPosition({7.0f, 0.0f, 7.0f});
    leader.UpdatePointsPosition();  // same count: left as it is
    EXPECT_FLOAT_EQ(leader.points[1]->LocalPosition().x, 7.0f);
    leader.SquadRadius(1.0f);  // same count, new radius: laid out again at once
    // With two living heroes point 1 sits at 180 degrees, so a radius of 1 puts it at x = -1.
    EXPECT_NEAR(leader.points[1]->LocalPosition().x, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(leader.m_characterController->m_radius, 1.5f);
    // The stored site has to follow the point, as both describe the same place.
    EXPECT_NEAR(leader.SquadSite[1].x, -1.0f, 1e-4f);
}

TEST_F(SquadControllerTest, WaitsForTheSquad) {
    struct Case {
        float distance;
        bool before;
        bool after;
    };
    // Waiting starts and ends at different distances, so the leader does not flicker between the
    // two. 5.5 starts it, 1.5 ends it, and at 3.0 in between the former state stays, whichever it
    // was.
    const Case cases[] = {{5.5f, false, true}, {3.0f, true, true}, {3.0f, false, false}, {1.5f, true, false}};
    for (const Case& c : cases) {
        // State and distance are both set by hand before each update, so no row depends on the one
        // before.
        leader.m_stayToWait = c.before;
        leader.neareastDistanceFromTeammember = c.distance;
        leader.Update(0.1f);
        EXPECT_EQ(leader.m_stayToWait, c.after) << c.distance;
    }
}

TEST_F(SquadControllerTest, LeftStickRampsToFullSpeedInTenCalls) {
    for (int i = 1; i <= 10; ++i) {
        // The arguments are strength and angle of the left stick, then of the right. No time is
        // passed in: the ramp grows by 0.1 per call, not per second.
        leader.UpdateInput(1.0f, 0.5f, 0.0f, 0.0f);
        EXPECT_NEAR(leader.m_left_lparam, std::min(0.1f * static_cast<float>(i), 1.0f), 1e-4f) << i;
    }
    EXPECT_NEAR(leader.MoveDirection().Magnitude(), 1.0f, 1e-4f);
    EXPECT_EQ(leader.SquadControllerState(), LeaderState::SquadControllerStateMove);
    leader.UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);  // released
    // A release is not ramped: the strength drops to 0 in a single call.
    EXPECT_FLOAT_EQ(leader.m_left_lparam, 0.0f);
    EXPECT_FALSE(leader.m_move);
    EXPECT_FALSE(leader.MoveKeyDown());
}

TEST_F(SquadControllerTest, RightAngleZeroIsAReleaseAndAimKeepsTheFormation) {
    Living(3);
    leader.UpdatePointsPosition();
    // An update of zero length settles the formation before its rotation is recorded.
    leader.Update(0.0f);
    const engine::Quaternion before = leader.m_squadPoints->GetTransform().Rotation();
    leader.UpdateInput(0.0f, 0.0f, 1.0f, engine::Math::kPi / 2.0f);  // aim along +z
    EXPECT_TRUE(leader.m_fire);
    EXPECT_EQ(leader.SquadControllerState(), LeaderState::SquadControllerStateAttack);
    EXPECT_FALSE(leader.FaceToMoveDirection());
    leader.Update(0.1f);
    const engine::Quaternion after = leader.m_squadPoints->GetTransform().Rotation();
    // Measured as the angle between both rotations, since a quaternion and its negative describe
    // the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(before, after), 0.0f, 1e-3f);
    EXPECT_NEAR(leader.GetTransform()->Forward().z, 1.0f, 1e-4f);

    // The stick is still at full strength here; the angle of exactly 0 alone makes it a release.
    leader.UpdateInput(0.0f, 0.0f, 1.0f, 0.0f);  // angle 0: released
    EXPECT_FALSE(leader.m_fire);
    EXPECT_FALSE(leader.FireKeyDown());
    EXPECT_EQ(leader.SquadControllerState(), LeaderState::SquadControllerStateIdle);
}

TEST(AllySeatTest, SectionsByCountAndAFullRingFreesItself) {
    AllySeat three;
    three.Init(3);
    ASSERT_EQ(three.Sections().size(), 3u);
    const float expected[3][2] = {{0, 120}, {120, 240}, {240, 360}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(three.Sections()[i].left, expected[i][0]);
        EXPECT_FLOAT_EQ(three.Sections()[i].right, expected[i][1]);
    }
    int a = -1, b = -1, c = -1;
    three.GetSeatAndPosition(a, false);
    three.GetSeatAndPosition(b, false);
    three.GetSeatAndPosition(c, false);
    EXPECT_TRUE(three.FreeSeats().empty());
    // Seats are drawn at random, so the test compares them with each other and not with fixed
    // numbers.
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // The seat number is passed in and overwritten, so d starts with a seat that was already given
    // out.
    int d = a;
    // Scripted zeros make the next draws predictable, which is why seat 0 can be expected below.
    engine::Random::Script({0, 0});
    const engine::Vector3 v = three.GetSeatAndPosition(d, false);  // full: freed first, then seat 0
    EXPECT_EQ(d, 0);
    EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-4f);
    // All three seats were freed and one was taken again at once, leaving two.
    EXPECT_EQ(three.FreeSeats().size(), 2u);
    // The script is shared by all users of Random, so it must not stay in place for later tests.
    engine::Random::Reset();

    AllySeat seven;
    seven.Init(7);
    // The width is a whole number of degrees, 360 / 7 = 51. The seventh section runs from 6 * 51 =
    // 306 to 357, and the last 3 degrees belong to no section.
    EXPECT_FLOAT_EQ(seven.Sections()[6].left, 306.0f);
    EXPECT_FLOAT_EQ(seven.Sections()[6].right, 357.0f);

    AllySeat none;
    none.Init(0);  // still one seat to draw from
    EXPECT_EQ(none.seatCount, 1);
    int s = -1;
    none.GetSeatAndPosition(s, false);
    EXPECT_EQ(s, 0);
}

TEST_F(SquadControllerTest, LooksAheadAsFarAsTheControlledHerosWeaponAndPicksTheNearestLiving) {
    Living(1);
    // Placed far behind the leader, so that only the range of its weapon can matter and not where
    // it stands.
    Player* controlled = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, -50});
    auto weapon = std::make_unique<Weapon>();
    weapon->attribute.attackRange = 10.0f;
    controlled->AddWeapon(0, std::move(weapon));
    controlled->UseWeapon(0);
    battle->m_player = controlled;
    Enemy* dead = MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {0, 0, 9});
    Enemy* far = MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {0, 0, 8});
    Enemy* near = MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {0, 0, 5});
    MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {0, 0, 15});  // out of reach
    dead->Hp(0);
    leader.FaceDirection({0, 0, 1});
    leader.Update(0.0f);
    const std::vector<QelActiveObject*> ahead = leader.GetEnemyListInTargetArea();
    // The area reaches 10 ahead, so the enemies at 5, 8 and 9 are listed and the one at 15 is not.
    // The list includes the dead one; GetNeareastEnemyInTargetArea has to leave it out by itself.
    EXPECT_EQ(ahead.size(), 3u);
    EXPECT_EQ(std::count(ahead.begin(), ahead.end(), far), 1);
    EXPECT_EQ(leader.GetNeareastEnemyInTargetArea(&leader), near);
}
