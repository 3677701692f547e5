// The spawn-information document that rebuilds a battle scene's chain of main spawn points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/EnemySpawnPoint.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"
#include "data/Util.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"
#include "ui/SceneLoadingManager.h"

using engine::Log;
using engine::SceneObject;
using engine::Vector3;
using namespace VornQel;

namespace {

// The shipped document of "Level_1_01": two points, the first with a wave marker on its second wave.
class SpawnInfoTest : public qeltest::TableTest {
protected:
    // Builds the smallest scene the loader works on: a spawn root with one chain holding one main
    // point, an unrelated sibling, and two doors. The scene name is set as well, because it
    // decides which document LoadEnemySpawnInfoFromDisk reads.
    void SetUp() override {
        TableTest::SetUp();
        SceneLoadingManager::s_statics.currSceneName = "Level_1_01";
        m_spawnRoot = SceneObject::Create("EnemySpawnPoint");
        SceneObject* authored = SceneObject::Create("SpawnPointChain", m_spawnRoot);
        m_authoredPoint =
            SceneObject::Create("SpawnPointChain", authored)->AddComponent<EnemySpawnPointMain>();
        // Sits beside the chain under the same root but has another name, so a loader that cleared
        // all children of the root would be caught.
        m_untouched = SceneObject::Create("EnemySpawnPointEvent", m_spawnRoot);
        // A document names a door by number: openDoor 0 has to resolve to Door0 under this object.
        // Only 0 and 1 exist here.
        SceneObject* triggers = SceneObject::Create("Triggers");
        m_door = SceneObject::Create("Door0", triggers);
        SceneObject::Create("Door1", triggers);
    }
    // The scripted values are static, so any left unused would otherwise reach the draws of a
    // later test.
    void TearDown() override {
        engine::Random::ClearScript();
        TableTest::TearDown();
    }

    // Hands out the shipped document as text, so that a test can change a single attribute and
    // load the result without touching the file.
    static std::string Document() {
        return engine::Resources::LoadText("Configs/SpwanInfos/Level_1_01_si.xml").value_or("");
    }
    // The direct children of "EnemySpawnPoint" named as the chain.
    std::vector<SceneObject*> Chains() const {
        std::vector<SceneObject*> out;
        // Only direct children are examined. The points inside a chain are also named
        // "SpawnPointChain", and a deep search would count them as chains.
        for (engine::Transform* child : m_spawnRoot->GetTransform().Children())
            if (child->GetObject().Name() == "SpawnPointChain") out.push_back(&child->GetObject());
        return out;
    }
    // Returns an empty list unless there is exactly one chain, so a leftover second chain makes a
    // test's size check or at() fail instead of mixing old and new points.
    std::vector<EnemySpawnPointMain*> Points() const {
        const auto chains = Chains();
        return chains.size() == 1 ? chains[0]->GetComponentsInChildren<EnemySpawnPointMain>()
                                  : std::vector<EnemySpawnPointMain*>{};
    }
    // The scene still runs its own points.
    void ExpectAuthoredChain() const {
        // Two checks are needed: the first shows that the original point was not destroyed, the
        // second that no new chain was added next to it.
        EXPECT_TRUE(m_authoredPoint);
        EXPECT_EQ(Chains().size(), 1u);
    }

    engine::testing::World m_world;
    DataConf m_conf;
    SceneObject* m_spawnRoot = nullptr;
    // A Ref turns false once its object is destroyed, so it may be tested after a load that
    // removes the object. The raw m_door is only used for a comparison of addresses.
    engine::Ref<EnemySpawnPointMain> m_authoredPoint;
    engine::Ref<SceneObject> m_untouched;
    SceneObject* m_door = nullptr;
};

}  // namespace

TEST_F(SpawnInfoTest, DocumentOfTheSceneReplacesItsChainOfMainPoints) {
    // The draw happens during the load, so the value has to be scripted before the call.
    engine::Random::Script({32});  // the drawn attribute kind
    m_conf.LoadEnemySpawnInfoFromDisk();

    EXPECT_FALSE(m_authoredPoint);
    EXPECT_TRUE(m_untouched);
    ASSERT_EQ(Chains().size(), 1u);
    // The new chain adds no offset of its own, so the positions of its points pass through it
    // unchanged.
    EXPECT_EQ(Chains()[0]->GetTransform().LocalPosition(), Vector3::Zero());
    const auto points = Points();
    ASSERT_EQ(points.size(), 3u);

    const EnemySpawnPointMain& first = *points[0];
    EXPECT_EQ(first.Name(), "SpawnPointChain");
    EXPECT_EQ(first.GetTransform().Position(), Vector3(4, 0, 12));
    EXPECT_EQ(first.triggerDistance, 8.0f);
    EXPECT_EQ(first.frequency, 0.5f);
    EXPECT_EQ(first.spawnOneTime, 2);
    EXPECT_EQ(first.storyPoint, 0);
    EXPECT_FALSE(first.openDoor);
    ASSERT_EQ(first.spawnWaves.size(), 2u);
    // A wave's position marker is optional: the first wave has none and leaves the pointer null,
    // while the second wave has one. Readers have to test it.
    EXPECT_FALSE(first.spawnWaves[0].spawnPosition);
    ASSERT_EQ(first.spawnWaves[0].m_spawnInfos.size(), 1u);
    EXPECT_EQ(first.spawnWaves[0].m_spawnInfos[0].count, 16);
    EXPECT_TRUE(first.spawnWaves[0].m_spawnInfos[0].specialAttribute.empty());

    const SpawnEnemyWave& timed = first.spawnWaves[1];
    EXPECT_EQ(timed.waitSpawnTime, 10.0f);
    const SpawnEnemyWave::SpawnInfo& elite = timed.m_spawnInfos.at(0);
    EXPECT_EQ(elite.type, Enemy::EnemyType::Haoke);
    EXPECT_EQ(elite.eliteType, Enemy::EnemyEliteType::Rank1);
    EXPECT_EQ(elite.specialAttribute, (std::vector{SpecialAttribute::AttributeType::LifeLink}));
    ASSERT_TRUE(timed.spawnPosition);
    EXPECT_EQ(timed.spawnPosition->Name(), "EnemySpawnWavePoint");
    // The marker hangs below its point, but the document's position is a world position. The point
    // stands at (4, 0, 12) and the marker at (6, 0, 20); reading those numbers as local would add
    // the two together.
    EXPECT_EQ(timed.spawnPosition->GetObject().Parent(), &first.GetObject());
    EXPECT_EQ(timed.spawnPosition->GetTransform().Position(), Vector3(6, 0, 20));
    EXPECT_EQ(timed.spawnPosition->triggerDistance, 2.0f);

    // The pack of the same story step: eight at once on one spot before the squad.
    const EnemySpawnPointMain& pack = *points[1];
    EXPECT_EQ(pack.storyPoint, 0);
    EXPECT_EQ(pack.spawnOneTime, 8);
    const SpawnEnemyWave& burst = pack.spawnWaves.at(0);
    EXPECT_EQ(burst.waitSpawnTime, 20.0f);
    EXPECT_EQ(burst.m_spawnInfos.at(0).count, 8);
    ASSERT_TRUE(burst.spawnPosition);
    EXPECT_EQ(burst.spawnPosition->GetTransform().Position(), Vector3(4, 0, 7.5f));

    const EnemySpawnPointMain& second = *points[2];
    EXPECT_EQ(second.triggerDistance, -1.0f);
    // Compares addresses, so it has to be the Door0 object of this scene and not merely some door.
    EXPECT_EQ(second.openDoor.Get(), m_door);
    const auto& boss = second.spawnWaves.at(0).m_spawnInfos;
    ASSERT_EQ(boss.size(), 2u);
    EXPECT_TRUE(boss[0].isBoss);
    EXPECT_EQ(boss[0].specialAttribute, (std::vector{SpecialAttribute::AttributeType::Tornado}));
    EXPECT_FALSE(boss[1].isBoss);
    EXPECT_TRUE(boss[1].specialAttribute.empty());
}

TEST_F(SpawnInfoTest, LoadingTwiceLeavesOneChain) {
    m_conf.LoadEnemySpawnInfo(Document());
    // Held as a Ref because the second load destroys this point; a raw pointer would dangle, while
    // the Ref can still be asked.
    const engine::Ref<EnemySpawnPointMain> firstLoad = Points().at(0);
    m_conf.LoadEnemySpawnInfo(Document());
    // Counted right after the call, with no frame in between, so the old chain has to be gone by
    // the time the load returns.
    EXPECT_EQ(Chains().size(), 1u);
    EXPECT_FALSE(firstLoad);
    EXPECT_EQ(Points().size(), 3u);
    EXPECT_TRUE(m_untouched);
}

TEST_F(SpawnInfoTest, SceneWithoutDocumentOrOutsideDebugBuildsKeepsItsPoints) {
    SceneLoadingManager::s_statics.currSceneName = "Level_9_99";
    m_conf.LoadEnemySpawnInfoFromDisk();
    ExpectAuthoredChain();

    SceneLoadingManager::s_statics.currSceneName = "Level_1_01";
    // This scene does have a document, so only the flag can be what keeps the load from replacing
    // the chain.
    Util::s_statics.debugBuild = false;
    m_conf.LoadEnemySpawnInfoFromDisk();
    // The flag is static and outlives this test, so it is put back before the checks.
    Util::s_statics.debugBuild = true;
    ExpectAuthoredChain();
}

TEST_F(SpawnInfoTest, DocumentThatCannotBeUsedIsReportedAndChangesNothing) {
    using qeltest::Replaced;
    const std::string doc = Document();
    struct Case {
        std::string text;
        const char* reason;  // in the error
    };
    // Each text differs from a usable document in one respect, and the reason has to name the
    // value or attribute at fault. In the PosZ case the zero of 40 is a letter O: a number
    // followed by other characters is refused, not cut down to 4.
    const Case cases[] = {
        {Replaced(doc, "enemyType=\"14\"", "enemyType=\"32\""), "32 is no enemy type"},
        {Replaced(doc, "enemyType=\"3\"", "enemyType=\"-1\""), "-1 is no enemy type"},
        {Replaced(doc, "eliteType=\"3\"", "eliteType=\"4\""), "4 is no elite rank"},
        {Replaced(doc, "type=\"26\"", "type=\"33\""), "33 is no attribute kind"},
        {Replaced(doc, "count=\"16\"", "count=\"-16\""), "a count cannot be negative"},
        {Replaced(doc, " frequency=\"1\"", ""), "\"frequency\""},
        {Replaced(doc, "PosZ=\"40\"", "PosZ=\"4O\""), "\"PosZ\""},
        {Replaced(doc, "</SpawnInfos>", "</SpawnInfo>"), "not well-formed"},
        {"<SpawnInfos><SpawnPoint PosX=\"0\" PosY=\"0\" PosZ=\"0\" triggerDistance=\"-1\" frequency=\"1\" "
         "spawnOneTime=\"1\" storyPoint=\"0\" openDoor=\"-1\"/></SpawnInfos>",
         "spawn point 0 has no <SpawnWave>"},
    };
    for (const Case& c : cases) {
        // Only TableLoadError is caught; another exception type would end the test as a failure.
        // If nothing is thrown, the failure is recorded and the remaining cases still run.
        try {
            m_conf.LoadEnemySpawnInfo(c.text);
            ADD_FAILURE() << "loaded despite " << c.reason;
        } catch (const TableLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Checked after every case: the whole document has to be read and validated before the old
        // chain is removed or a new object is created.
        ExpectAuthoredChain();
    }

    // From the battle's wake-up the failure is a log line, not an escape.
    engine::Resources::Register("Configs/SpwanInfos/Level_1_02_si.xml",
                                qeltest::Replaced(Document(), "enemyType=\"14\"", "enemyType=\"40\""));
    SceneLoadingManager::s_statics.currSceneName = "Level_1_02";
    // LoadEnemySpawnInfo throws, but this entry point catches the error and logs it with both the
    // path and the reason, so the scene goes on with its own points.
    m_conf.LoadEnemySpawnInfoFromDisk();
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Configs/SpwanInfos/Level_1_02_si.xml"));
    EXPECT_TRUE(Log::Contains("40 is no enemy type"));
    ExpectAuthoredChain();
}

TEST_F(SpawnInfoTest, DoorIndexWithoutSuchTriggerGivesNoDoor) {
    for (const char* index : {"2", "-3"}) {
        m_conf.LoadEnemySpawnInfo(
            qeltest::Replaced(Document(), "openDoor=\"0\"", std::string("openDoor=\"") + index + "\""));
        EXPECT_FALSE(Points().at(1)->openDoor) << index;
    }
}

TEST_F(SpawnInfoTest, SceneWithoutSpawnRootFailsBeforeAnythingChanges) {
    // Destroying the root takes the authored chain with it, so a chain found by the last check
    // could only have been created by the failed load.
    engine::DestroyImmediate(m_spawnRoot);
    EXPECT_THROW(m_conf.LoadEnemySpawnInfo(Document()), TableLoadError);
    EXPECT_EQ(SceneObject::Find("SpawnPointChain"), nullptr);
}
