// Navigation meshes from scene geometry, paths around obstacles, area masks and agents steering.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct NavigationTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { NavMesh::Reset(); }
    void TearDown() override { NavMesh::Reset(); }

    SceneObject* Floor(Vector3 size) {
        auto* o = SceneObject::Create("Floor");
        auto* s = o->AddComponent<NavSurface>();
        s->m_center = Vector3(0, -0.5f, 0);
        s->m_size = Vector3(size.x, 1.0f, size.z);
        return o;
    }
};

}  // namespace

TEST_F(NavigationTest, ASceneWithoutGeometryGetsAFlatMesh) {
    NavMesh::RebuildIfDirty();
    ASSERT_TRUE(NavMesh::HasMesh());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0.5f, -20}, 1.0f, NavMesh::kAllAreas, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({10, 5, -20}, 1.0f, NavMesh::kAllAreas, hit));  // too far above
}

TEST_F(NavigationTest, PathsGoAroundAWallAndMasksExcludeAreas) {
    Floor({20, 1, 20});
    auto* wall = SceneObject::Create("Wall");
    auto* obstacle = wall->AddComponent<NavObstacle>();
    obstacle->m_center = Vector3(0, 1, 2);
    obstacle->m_size = Vector3(12, 2, 1);
    NavMesh::RebuildIfDirty();

    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, NavMesh::kAllAreas, corners));
    ASSERT_GE(corners.size(), 3u);  // it must turn around an end of the wall
    for (const Vector3& c : corners) EXPECT_FALSE(std::abs(c.x) < 5.5f && std::abs(c.z - 2) < 0.4f);
    EXPECT_NEAR(corners.back().z, 8.0f, 0.3f);

    // Disabling the obstacle opens the straight way at the next rebuild.
    obstacle->Enabled(false);
    NavMesh::RebuildIfDirty();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, NavMesh::kAllAreas, corners));
    EXPECT_EQ(corners.size(), 2u);

    // A solid box collider blocks the ground too; a trigger does not.
    auto* crate = SceneObject::Create("Crate");
    crate->GetTransform().Position({0, 1, 2});
    auto* box = crate->AddComponent<BoxCollider>();
    box->m_size = Vector3(12, 2, 1);
    NavMesh::MarkDirty();
    NavMesh::RebuildIfDirty();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, NavMesh::kAllAreas, corners));
    EXPECT_GE(corners.size(), 3u);
    box->m_isTrigger = true;
    NavMesh::MarkDirty();
    NavMesh::RebuildIfDirty();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, NavMesh::kAllAreas, corners));
    EXPECT_EQ(corners.size(), 2u);

    // A strip of area 3 across the floor: a mask without area 3 cannot cross it.
    auto* strip = SceneObject::Create("Strip")->AddComponent<NavAreaVolume>();
    strip->m_center = Vector3(0, 0, 2);
    strip->m_size = Vector3(30, 2, 2);
    strip->m_area = 3;
    NavMesh::RebuildIfDirty();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 2}, 0.5f, 1 << 3, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 2}, 0.5f, 1 << 0, hit));
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, 1 << 0, corners));
    EXPECT_LT(corners.back().z, 2.0f);  // a partial path stops before the strip
}

TEST_F(NavigationTest, AgentsSteerInScaledTimeAndStopWhenAsked) {
    Floor({30, 1, 30});
    auto* o = SceneObject::Create("Runner");
    auto* agent = o->AddComponent<NavAgent>();
    agent->speed = 2.0f;
    world.Step(0.1f);
    ASSERT_TRUE(agent->Warp({0, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    EXPECT_NEAR(agent->RemainingDistance(), 10.0f, 0.3f);

    world.Step(0.25f, 4);  // 1 s at 2 units/s
    EXPECT_NEAR(o->GetTransform().Position().z, 2.0f, 0.1f);
    EXPECT_NEAR(agent->Velocity().z, 2.0f, 0.1f);
    EXPECT_NEAR(o->GetTransform().Forward().z, 1.0f, 1e-3f);

    agent->isStopped = true;
    world.Step(0.25f, 4);
    EXPECT_NEAR(o->GetTransform().Position().z, 2.0f, 0.1f);
    agent->isStopped = false;
    Clock::TimeScale(0.0f);  // paused: no scaled time, no steps
    world.Step(0.25f, 4);
    EXPECT_NEAR(o->GetTransform().Position().z, 2.0f, 0.1f);
    Clock::TimeScale(1.0f);
    world.Step(0.25f, 40);
    EXPECT_NEAR(o->GetTransform().Position().z, 10.0f, 0.3f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);

    EXPECT_FALSE(agent->Warp({0, 50, 0}));  // off the mesh
    DestroyImmediate(o);
    world.Step(0.25f);  // a destroyed agent leaves the registry quietly
}

TEST_F(NavigationTest, APathSampleFollowsTheRemainingPathUpToItsDistance) {
    Floor({30, 1, 30});
    auto* o = SceneObject::Create("Walker");
    auto* agent = o->AddComponent<NavAgent>();
    world.Step(0.1f);
    ASSERT_TRUE(agent->Warp({0, 0, 0}));
    NavMeshHit hit;
    // Standing: nowhere to go.
    EXPECT_TRUE(agent->SamplePathPosition(NavMesh::kAllAreas, 2.0f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    struct Case {
        float maxDistance;
        bool endsFirst;
        float distance;
    };
    for (const Case& c : {Case{2.0f, false, 2.0f}, Case{50.0f, true, 10.0f}, Case{0.0f, false, 0.0f}}) {
        EXPECT_EQ(agent->SamplePathPosition(NavMesh::kAllAreas, c.maxDistance, hit), c.endsFirst)
            << c.maxDistance;
        EXPECT_NEAR(hit.distance, c.distance, 0.3f) << c.maxDistance;
        EXPECT_NEAR(hit.position.z, c.distance, 0.3f) << c.maxDistance;
    }
    DestroyImmediate(o);
}

TEST_F(NavigationTest, AWalkingAgentKeepsItsCorridorUntilItsTargetMovesAway) {
    Floor({40, 1, 40});
    auto* o = SceneObject::Create("Chaser");
    auto* agent = o->AddComponent<NavAgent>();
    world.Step(0.1f);
    ASSERT_TRUE(agent->Warp({0, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    const long planned = NavAgentRegistry::PathSearches();
    const std::vector<Vector3> corridor = agent->PathCorners();

    // A target that moved a little: the same corridor, no search, the new destination reported.
    ASSERT_TRUE(agent->SetDestination({NavAgent::kReplanDistance * 0.5f, 0, 10}));
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned);
    EXPECT_EQ(agent->PathCorners(), corridor);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_FLOAT_EQ(agent->Destination().x, NavAgent::kReplanDistance * 0.5f);
    world.Step(0.1f);
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned);

    // Further away: a queued search, the old corridor walked until it is served in the frame's step.
    ASSERT_TRUE(agent->SetDestination({6, 0, 10}));
    EXPECT_TRUE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 0.0f);
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned);
    world.Step(0.1f);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned + 1);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->PathCorners().back().x, 6.0f, 0.3f);

    // A corridor that no longer holds is planned again at once: the agent was moved off it, or its
    // areas changed.
    o->GetTransform().Position(o->GetTransform().Position() + Vector3(0, 0, 2));
    ASSERT_TRUE(agent->SetDestination({6, 0, 10}));
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned + 2);
    agent->areaMask = 1;
    ASSERT_TRUE(agent->SetDestination({6, 0, 10}));
    EXPECT_EQ(NavAgentRegistry::PathSearches(), planned + 3);
    EXPECT_FALSE(agent->PathPending());
}

TEST_F(NavigationTest, QueuedSearchesAreServedOldestFirstWithinTheFramesBudget) {
    Floor({60, 1, 60});
    world.Step(0.1f);
    std::vector<NavAgent*> agents;
    const int count = NavAgentRegistry::kPathSearchesPerFrame * 2 + 3;
    for (int i = 0; i < count; ++i) {
        auto* agent = SceneObject::Create("Walker")->AddComponent<NavAgent>();
        world.Step(0.0f);
        ASSERT_TRUE(agent->Warp({static_cast<float>(i) - 10.0f, 0, -20}));
        ASSERT_TRUE(agent->SetDestination({static_cast<float>(i) - 10.0f, 0, 20}));
        agents.push_back(agent);
    }
    auto* late = SceneObject::Create("Late")->AddComponent<NavAgent>();
    world.Step(0.0f);
    // Every target jumps; the requests come in from the last agent to the first.
    for (int i = count - 1; i >= 0; --i)
        ASSERT_TRUE(agents[static_cast<std::size_t>(i)]->SetDestination({0, 0, 25}));
    const long before = NavAgentRegistry::PathSearches();
    // A standing agent waits behind them, standing, and counts the straight way meanwhile.
    ASSERT_TRUE(late->Warp({20, 0, 0}));
    ASSERT_TRUE(late->SetDestination({20, 0, 10}));
    EXPECT_TRUE(late->PathPending());
    EXPECT_FALSE(late->HasPath());
    EXPECT_NEAR(late->RemainingDistance(), 10.0f, 0.2f);
    EXPECT_EQ(NavAgentRegistry::PathSearches(), before);

    auto pending = [&] {
        int n = 0;
        for (NavAgent* a : agents) n += a->PathPending() ? 1 : 0;
        return n;
    };
    const int budget = NavAgentRegistry::kPathSearchesPerFrame;
    for (int frame = 1; pending() > 0; ++frame) {
        ASSERT_LE(frame, 3);
        world.Step(0.1f);
        EXPECT_EQ(pending(), std::max(count - frame * budget, 0)) << frame;
        EXPECT_EQ(NavAgentRegistry::PathSearches(), before + std::min(frame * budget, count + 1)) << frame;
        // The oldest requests, those of the last agents, went first; the late one comes last.
        for (int served = 0; served < std::min(frame * budget, count); ++served)
            EXPECT_FALSE(agents[static_cast<std::size_t>(count - 1 - served)]->PathPending()) << served;
        EXPECT_EQ(late->PathPending(), frame * budget <= count) << frame;
    }
    EXPECT_FALSE(late->PathPending());
    ASSERT_TRUE(late->HasPath());
    EXPECT_NEAR(late->PathCorners().back().z, 10.0f, 0.3f);
    for (NavAgent* a : agents) EXPECT_NEAR(a->PathCorners().back().z, 25.0f, 0.3f);

    // A disabled agent leaves the queue; the mesh changing plans every walking agent again at once.
    ASSERT_TRUE(agents[0]->SetDestination({10, 0, -25}));
    agents[0]->Enabled(false);
    EXPECT_FALSE(agents[0]->PathPending());
    ASSERT_TRUE(agents[1]->SetDestination({10, 0, -25}));
    EXPECT_TRUE(agents[1]->PathPending());
    Floor({60, 1, 61});
    NavMesh::RebuildIfDirty();
    EXPECT_FALSE(agents[1]->PathPending());
    EXPECT_NEAR(agents[1]->PathCorners().back().z, -25.0f, 0.3f);
}

TEST_F(NavigationTest, StandingAgentsAskingAtOnceShareTheFramesRationInTheirOrder) {
    Floor({60, 1, 60});
    world.Step(0.1f);
    const int count = NavAgentRegistry::kPathSearchesPerFrame * 3 + 2;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        auto* agent = SceneObject::Create("Walker")->AddComponent<NavAgent>();
        agent->speed = 1.0f;
        agents.push_back(agent);
    }
    world.Step(0.1f);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(agents[static_cast<std::size_t>(i)]->Warp({static_cast<float>(i) - 13.0f, 0, -20}));
    // They all stand and ask in one frame, as a wave's enemies do: the ration's worth are served at once,
    // the others wait in the order they asked, and none of those moves before its path comes.
    long before = NavAgentRegistry::PathSearches();
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) - 13.0f;
        EXPECT_TRUE(agents[static_cast<std::size_t>(i)]->SetDestination({x, 0, 20})) << i;
    }
    const int budget = NavAgentRegistry::kPathSearchesPerFrame;
    EXPECT_EQ(NavAgentRegistry::PathSearches() - before, budget);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(agents[static_cast<std::size_t>(i)]->PathPending(), i >= budget) << i;
    // A destination off the mesh is refused even while the search waits.
    EXPECT_FALSE(agents[static_cast<std::size_t>(count - 1)]->SetDestination({0, 50, 0}));
    ASSERT_TRUE(
        agents[static_cast<std::size_t>(count - 1)]->SetDestination({static_cast<float>(count - 14), 0, 20}));

    int served = budget;
    for (int frame = 1; served < count; ++frame) {
        ASSERT_LE(frame, 3);
        // Asking again every frame, as the steering states do, keeps an agent's place.
        for (NavAgent* a : agents) ASSERT_TRUE(a->SetDestination(a->Destination()));
        before = NavAgentRegistry::PathSearches();
        const std::vector<float> zBefore = [&] {
            std::vector<float> z;
            for (NavAgent* a : agents) z.push_back(a->GetTransform().Position().z);
            return z;
        }();
        world.Step(0.1f);
        EXPECT_LE(NavAgentRegistry::PathSearches() - before, budget) << frame;
        served = std::min(served + budget, count);
        for (int i = 0; i < count; ++i) {
            NavAgent* a = agents[static_cast<std::size_t>(i)];
            EXPECT_EQ(a->PathPending(), i >= served) << frame << " " << i;
            if (i >= served) {
                EXPECT_FLOAT_EQ(a->GetTransform().Position().z, zBefore[static_cast<std::size_t>(i)]);
            }
        }
    }
    world.Step(0.1f);
    for (int i = 0; i < count; ++i) {
        NavAgent* a = agents[static_cast<std::size_t>(i)];
        ASSERT_TRUE(a->HasPath()) << i;
        EXPECT_NEAR(a->PathCorners().back().x, static_cast<float>(i) - 13.0f, 0.3f) << i;
        EXPECT_NEAR(a->PathCorners().back().z, 20.0f, 0.3f) << i;
        EXPECT_GT(a->GetTransform().Position().z, -20.0f) << i;  // on its way
    }
}

TEST_F(NavigationTest, ScenesWithoutGeometryShareOneFlatMesh) {
    std::vector<Vector3> first, second;
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(world.LoadSceneDocument("Empty" + std::to_string(load),
                                            "<Scene><Object name=\"Crate\"/></Scene>"));
        world.Step(0.1f);
        ASSERT_TRUE(NavMesh::HasMesh());
        ASSERT_TRUE(NavMesh::CalculatePath({-150, 0, -150}, {120, 0, 170}, NavMesh::kAllAreas,
                                           load ? second : first));
    }
    EXPECT_EQ(NavMesh::Builds(), 1);
    EXPECT_EQ(first, second);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({190, 0.5f, -190}, 1.0f, NavMesh::kAllAreas, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 203}, 1.0f, NavMesh::kAllAreas, hit));

    // Another extent is a mesh of its own; a reset starts over.
    NavMesh::BuildFlat(50.0f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 60}, 1.0f, NavMesh::kAllAreas, hit));
    NavMesh::BuildFlat();
    EXPECT_EQ(NavMesh::Builds(), 2);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 60}, 1.0f, NavMesh::kAllAreas, hit));
    NavMesh::Reset();
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_EQ(NavMesh::Builds(), 0);
    NavMesh::BuildFlat();
    EXPECT_EQ(NavMesh::Builds(), 1);
    ASSERT_TRUE(NavMesh::CalculatePath({-150, 0, -150}, {120, 0, 170}, NavMesh::kAllAreas, second));
    EXPECT_EQ(first, second);
}
